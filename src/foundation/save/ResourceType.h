/*
 * Lists the resource types and ties each to its name, which lets EnumName and EnumFromName accept
 * them.
 */
#pragma once
// The kinds of things the player holds: currencies, lives, tickets and boosters.
#include <cstdint>

#include "foundation/save/EnumNames.h"

namespace lf {

// A new value also needs a row in the table below; without one, EnumName returns none for it.
enum class ResourceType : int32_t {
    None = 0,
    CoinToken = 1,
    DiamondToken = 2,
    LifeToken = 3,
    LifeTokenInf = 4,
    RemoveAdsToken = 5,
    AdFreeToken = 6,
    DamagePlus5Token = 7,
    DamagePlus10Token = 8,
    Revenue15Token = 9,
    EndlessCoinToken = 10,
};

template <>
struct EnumNames<ResourceType> {
    static std::span<const std::pair<ResourceType, std::string_view>> Table() {
        using enum ResourceType;
        // Static storage keeps the table alive after the call, since the returned span only points
        // to it. Names are matched exactly, so text holding an old spelling is no longer found
        // once a name here changes.
        static constexpr std::pair<ResourceType, std::string_view> table[] = {
            {None, "None"},
            {CoinToken, "CoinToken"},
            {DiamondToken, "DiamondToken"},
            {LifeToken, "LifeToken"},
            {LifeTokenInf, "LifeTokenInf"},
            {RemoveAdsToken, "RemoveAdsToken"},
            {AdFreeToken, "AdFreeToken"},
            {DamagePlus5Token, "DamagePlus5Token"},
            {DamagePlus10Token, "DamagePlus10Token"},
            {Revenue15Token, "Revenue15Token"},
            {EndlessCoinToken, "EndlessCoinToken"},
        };
        return table;
    }
};

}  // namespace lf
