#pragma once
// How configuration texts read as numbers and switches: whole decimal numbers with an optional sign and white
// space around them, within the type's range; the words true and false in any letter case. Anything else
// (a decimal point, a thousands separator, 1 or yes for a switch) does not parse.
#include <cstdint>
#include <optional>
#include <string_view>

namespace lf {

std::optional<int32_t> TryParseInt32(std::string_view text);
std::optional<int64_t> TryParseInt64(std::string_view text);
std::optional<bool> TryParseBool(std::string_view text);

}  // namespace lf
