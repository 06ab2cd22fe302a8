/*
 * Converts single JSON values into the fields of level records: whole numbers, floats, flags,
 * strings, vectors and enumerations. The templates in the header walk objects and arrays and call
 * in here for the leaves. A value of the wrong type or range ends in path.Fail, which names the
 * place from the steps pushed so far, so a step into an element or axis is pushed before the read
 * and popped after it.
 */
#include "levelpack/AuthoringReader.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace lf {

// The range is tested in 64 bits before the narrowing cast, so 3000000000, above the int32_t
// maximum of 2147483647, fails instead of wrapping.
void AuthoringReader::ReadScalar(const Json& json, int32_t& value, RecordPath& path) {
    const std::optional<int64_t> number = json.IsNumber() ? json.TryInt64() : std::nullopt;
    if (!number || *number < std::numeric_limits<int32_t>::min() || *number > std::numeric_limits<int32_t>::max())
        FailType(json, "a whole number", path);
    value = static_cast<int32_t>(*number);
}

void AuthoringReader::ReadScalar(const Json& json, float& value, RecordPath& path) {
    if (!json.IsNumber()) FailType(json, "a number", path);
    value = json.AsFloat();
    if (!std::isfinite(value)) path.Fail(fmt::format("{} is too large for a float", json.NumberText()));
}

void AuthoringReader::ReadScalar(const Json& json, bool& value, RecordPath& path) {
    if (!json.IsBool()) FailType(json, "true or false", path);
    value = json.AsBool();
}

void AuthoringReader::ReadScalar(const Json& json, std::string& value, RecordPath& path) {
    if (!json.IsString()) FailType(json, "a string", path);
    value = json.AsString();
}

void AuthoringReader::ReadVector(const Json& json, glm::vec3& value, bool oneNumberAllowed, RecordPath& path) {
    if (json.IsNumber() && oneNumberAllowed) {
        float number = 0;
        ReadScalar(json, number, path);
        // One number fills all three axes, so a scale of 2 becomes (2, 2, 2).
        value = glm::vec3(number);
    } else if (json.IsArray()) {
        if (json.Size() != 3) path.Fail(fmt::format("has {} numbers, not the 3 of [x, y, z]", json.Size()));
        for (int i = 0; i < 3; ++i) {
            path.Push(static_cast<size_t>(i));
            ReadScalar(json.At(static_cast<size_t>(i)), value[i], path);
            path.Pop();
        }
    } else if (json.IsObject()) {
        // Axes left out end as 0, whatever value held before: {"y": 3} gives (0, 3, 0).
        value = glm::vec3(0.0f);
        static constexpr std::string_view axes[] = {"x", "y", "z"};
        for (const auto& [name, number] : json.AsObject()) {
            int axis = 0;
            while (axis < 3 && axes[axis] != name) ++axis;
            if (axis == 3) path.Fail(UnknownMember(name, {"x", "y", "z"}));
            path.Push(name);
            ReadScalar(number, value[axis], path);
            path.Pop();
        }
    } else {
        FailType(
            json,
            oneNumberAllowed ? "a number, [x, y, z] or {\"x\", \"y\", \"z\"}" : "[x, y, z] or {\"x\", \"y\", \"z\"}",
            path);
    }
}

// A name gives its index in names, so that list must stand in the order of the enumeration's
// values, counted from 0.
int32_t AuthoringReader::ReadEnum(const Json& json, std::span<const std::string_view> names, RecordPath& path) {
    const auto known = [&] { return fmt::format("{}", fmt::join(names, ", ")); };
    if (json.IsString()) {
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == json.AsString()) return static_cast<int32_t>(i);
        path.Fail(fmt::format("\"{}\" is none of {}", json.AsString(), known()));
    }
    int32_t number = 0;
    ReadScalar(json, number, path);
    // The sign is tested first, because a negative number cast to size_t would turn into a huge
    // one. With 3 names, 0 to 2 pass.
    if (number < 0 || static_cast<size_t>(number) >= names.size())
        path.Fail(fmt::format("{} is none of 0 to {} ({})", number, names.size() - 1, known()));
    return number;
}

void AuthoringReader::FailType(const Json& json, std::string_view wanted, RecordPath& path) {
    path.Fail(fmt::format("is {}, not {}", JsonTypeName(json.Type()), wanted));
}

std::string AuthoringReader::UnknownMember(std::string_view name, const std::vector<std::string_view>& known) {
    return fmt::format("has no member \"{}\" (it has {})", name, fmt::join(known, ", "));
}

}  // namespace lf
