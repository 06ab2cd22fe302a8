/*
 * Converts single JSON values into the number, flag, text and vector fields of level records. The
 * header's templates pick an overload per field and push its name on the path first, so the errors
 * raised here name that member.
 */
#include "level/records/RecordReader.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace lf {
namespace {

// Enough of a number's text to recognise it in a message; a hostile one may run to megabytes.
std::string_view Shown(const Json& number) { return std::string_view(number.NumberText()).substr(0, 32); }

}  // namespace

void RecordReader::ReadValue(const Json& json, int32_t& value, RecordPath& path) {
    if (!json.IsNumber()) FailType(json, "an integer", path);
    if (!json.IsInteger()) path.Fail(fmt::format("{} is not an integer", Shown(json)));
    const std::optional<int64_t> number = json.TryInt64();
    // The empty result is tested before it is dereferenced. 2147483648 fits 64 bits but stops here
    // instead of wrapping in the cast.
    if (!number || *number < std::numeric_limits<int32_t>::min() || *number > std::numeric_limits<int32_t>::max())
        path.Fail(fmt::format("{} is out of the range of a 32-bit integer", Shown(json)));
    value = static_cast<int32_t>(*number);
}

void RecordReader::ReadValue(const Json& json, float& value, RecordPath& path) {
    if (!json.IsNumber()) FailType(json, "a number", path);
    const float number = json.AsFloat();
    if (!std::isfinite(number)) path.Fail(fmt::format("{} is not finite as a float", Shown(json)));
    value = number;
}

void RecordReader::ReadValue(const Json& json, bool& value, RecordPath& path) {
    if (!json.IsBool()) FailType(json, "a boolean", path);
    value = json.AsBool();
}

void RecordReader::ReadValue(const Json& json, std::string& value, RecordPath& path) {
    // Null empties the text even where the record has a default; a missing member never gets here
    // and keeps it.
    if (json.IsNull()) {
        value.clear();
        return;
    }
    if (!json.IsString()) FailType(json, "a string", path);
    value = json.AsString();
}

void RecordReader::ReadValue(const Json& json, glm::vec3& value, RecordPath& path) {
    if (!json.IsObject()) FailType(json, "a vector object", path);
    // Zeroed first, so a vector without y gets y = 0, not the record's default.
    value = {};
    ReadMember(json, "x", value.x, path);
    ReadMember(json, "y", value.y, path);
    ReadMember(json, "z", value.z, path);
}

// Never returns, which is why the callers go on without a return of their own.
void RecordReader::FailType(const Json& json, std::string_view wanted, RecordPath& path) {
    path.Fail(fmt::format("is {}, not {}", JsonTypeName(json.Type()), wanted));
}

}  // namespace lf
