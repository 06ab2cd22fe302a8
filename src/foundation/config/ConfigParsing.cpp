/*
 * Forwards each configuration read to the engine's number parsing, so a text that does not parse
 * yields an empty optional.
 */
#include "foundation/config/ConfigParsing.h"

#include "engine/data/NumberFormat.h"

namespace lf {

std::optional<int32_t> TryParseInt32(std::string_view text) { return ParseInt32(text); }
std::optional<int64_t> TryParseInt64(std::string_view text) { return ParseInt64(text); }
std::optional<bool> TryParseBool(std::string_view text) { return ParseBool(text); }

}  // namespace lf
