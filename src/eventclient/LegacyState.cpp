/*
 * Holds the rules by which stored texts become a user ID, a session number or a first-open time,
 * and merges two states field by field. Text that breaks a rule yields nothing or 0 instead of an
 * error, so a bad value counts as unknown and Fallback can fill it from another source.
 */
#include "eventclient/LegacyState.h"

#include <charconv>

#include "eventclient/Utf8.h"

namespace lf {
namespace {

constexpr size_t kMaxUserIdLength = 4096;  // in characters, so UTF-16 units
constexpr int64_t kMaxTimestamp = 253402300799999;

// Allows blanks around the number and a leading plus, which from_chars would refuse: +42 between
// blanks gives 42, while 42x gives nothing.
std::optional<int64_t> ParseInvariant(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

LegacyState LegacyState::Fallback(const LegacyState& older) const {
    return {HasUserId() ? userId : older.userId, HasSessionNumber() ? sessionNumber : older.sessionNumber,
            HasFirstOpen() ? firstOpen : older.firstOpen};
}

std::optional<std::string> LegacyState::UserId(const std::optional<std::string>& text) {
    if (!text || utf8::Utf16Length(*text) > kMaxUserIdLength) return std::nullopt;
    if (text->find_first_not_of(" \t\r\n\v\f") == std::string::npos) return std::nullopt;
    return text;
}

// The largest 64-bit value is refused too, so an accepted number can be raised by one without
// overflow.
int64_t LegacyState::Number(std::string_view text) {
    auto value = ParseInvariant(text);
    return value && *value >= 1 && *value < INT64_MAX ? *value : 0;
}

std::optional<int64_t> LegacyState::Timestamp(std::string_view text) {
    auto value = ParseInvariant(text);
    if (value && *value >= 1 && *value <= kMaxTimestamp) return value;
    return std::nullopt;
}

}  // namespace lf
