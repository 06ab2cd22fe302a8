/*
 * Defines the upgrade types and a table pairing each with its name as text.
 */
#pragma once
// The three upgrades the player buys between runs.
#include <cstdint>

#include "foundation/save/EnumNames.h"

namespace lf {

enum class UpgradeType : int32_t { FireRate = 10, Damage = 20, Revenue = 30 };

template <>
struct EnumNames<UpgradeType> {
    static std::span<const std::pair<UpgradeType, std::string_view>> Table() {
        using enum UpgradeType;
        // Static, because the returned span only points at the array and outlives the call.
        static constexpr std::pair<UpgradeType, std::string_view> table[] = {
            {FireRate, "FireRate"}, {Damage, "Damage"}, {Revenue, "Revenue"}};
        return table;
    }
};

}  // namespace lf
