#pragma once
// What an older generation of the event client knew of the user: identity, session count and first open.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lf {

struct LegacyState {
    std::optional<std::string> userId;
    int64_t sessionNumber = 0;  // 0 when there is none
    std::optional<int64_t> firstOpen;

    bool HasUserId() const { return userId.has_value(); }
    bool HasSessionNumber() const { return sessionNumber > 0; }
    bool HasFirstOpen() const { return firstOpen.has_value(); }
    bool IsComplete() const { return HasUserId() && HasSessionNumber() && HasFirstOpen(); }

    // Each field from this state where it is known there, else from `older`.
    LegacyState Fallback(const LegacyState& older) const;

    // The value rules shared by every source.
    static std::optional<std::string> UserId(const std::optional<std::string>& text);
    static int64_t Number(std::string_view text);
    static std::optional<int64_t> Timestamp(std::string_view text);
};

}  // namespace lf
