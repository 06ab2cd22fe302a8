/*
 * Checks stored input before it reaches a record; bad input ends in a JsonError or, for number
 * names, an empty result.
 */
#include "foundation/save/SaveJson.h"

namespace lf {

RecordReader::RecordReader(const Json& object) : _object(object) {
    if (!object.IsObject()) throw JsonError("A record must be a JSON object.");
}

std::optional<int64_t> ParseIntegerName(std::string_view text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first non-digit, so "12a" leaves stop short of end and is refused.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

void SaveCodec<DateTime>::Read(const Json& json, DateTime& value) {
    const auto parsed = DateTime::TryParseIso(json.AsString());
    if (!parsed) throw JsonError("\"" + json.AsString() + "\" is not an ISO 8601 date and time");
    value = *parsed;
}

}  // namespace lf
