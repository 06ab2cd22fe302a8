#pragma once
// Reads the readable level, chunk and layout files into level records, more strictly than the game reads
// level documents and with a level author's conveniences. Strict: a member that the record does not declare is
// an error (a misspelt name would otherwise vanish), as is null and a number outside an enumeration.
// Convenient: an enumeration may be given by name ("ZombieEnemy"), a vector as [x, y, z] or as an object whose
// missing members are 0, a scale or spacing as one number, and a missing scale is 1 rather than 0.
#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/data/Json.h"
#include "level/records/RecordField.h"
#include "level/records/RecordPath.h"

namespace lf {

class AuthoringReader {
    template <typename T>
    struct IsOptional : std::false_type {};
    template <typename T>
    struct IsOptional<std::optional<T>> : std::true_type {};
    template <typename T>
    struct IsVector : std::false_type {};
    template <typename T>
    struct IsVector<std::vector<T>> : std::true_type {};

public:
    // Throws LevelDocumentError naming the member at fault.
    template <LevelRecord R>
    static R Read(const Json& json, RecordPath& path) {
        R record{};
        ReadRecord(json, record, path);
        return record;
    }

    template <typename T>
    static void ReadValue(const Json& json, T& value, RecordPath& path);

private:
    template <LevelRecord R>
    static void ReadRecord(const Json& json, R& record, RecordPath& path) {
        if (!json.IsObject()) FailType(json, "an object", path);
        for (const auto& [name, value] : json.AsObject()) {
            const bool declared =
                std::apply([&](const auto&... field) { return ((field.name == name) || ...); }, R::Fields());
            if (!declared) path.Fail(UnknownMember(name, FieldNames<R>()));
        }
        std::apply([&](const auto&... field) { (ReadMember(json, field.name, record.*field.member, path), ...); },
                   R::Fields());
    }

    template <LevelRecord R>
    static std::vector<std::string_view> FieldNames() {
        return std::apply([](const auto&... field) { return std::vector<std::string_view>{field.name...}; },
                          R::Fields());
    }

    template <typename T>
    static void ReadMember(const Json& object, std::string_view name, T& value, RecordPath& path) {
        const Json* member = object.Find(name);
        if (!member) {
            if constexpr (std::is_same_v<T, glm::vec3>) {
                if (IsScaleLike(name)) value = glm::vec3(1.0f);
            }
            return;
        }
        path.Push(name);
        if constexpr (std::is_same_v<T, glm::vec3>) {
            ReadVector(*member, value, IsScaleLike(name), path);
        } else {
            ReadValue(*member, value, path);
        }
        path.Pop();
    }

    static bool IsScaleLike(std::string_view name) { return name == "scale" || name == "spacing"; }

    static void ReadScalar(const Json& json, int32_t& value, RecordPath& path);
    static void ReadScalar(const Json& json, float& value, RecordPath& path);
    static void ReadScalar(const Json& json, bool& value, RecordPath& path);
    static void ReadScalar(const Json& json, std::string& value, RecordPath& path);
    static void ReadVector(const Json& json, glm::vec3& value, bool oneNumberAllowed, RecordPath& path);
    // The enumeration value that `json` names or numbers, within `names`.
    static int32_t ReadEnum(const Json& json, std::span<const std::string_view> names, RecordPath& path);

    [[noreturn]] static void FailType(const Json& json, std::string_view wanted, RecordPath& path);
    static std::string UnknownMember(std::string_view name, const std::vector<std::string_view>& known);
};

template <typename T>
void AuthoringReader::ReadValue(const Json& json, T& value, RecordPath& path) {
    if constexpr (NamedLevelEnum<T>) {
        value = static_cast<T>(ReadEnum(json, NamesOf(T{}), path));
    } else if constexpr (LevelRecord<T>) {
        value = T{};
        ReadRecord(json, value, path);
    } else if constexpr (IsOptional<T>::value) {
        value.reset();
        if (!json.IsNull()) ReadValue(json, value.emplace(), path);
    } else if constexpr (IsVector<T>::value) {
        if (!json.IsArray()) FailType(json, "an array", path);
        value.clear();
        for (size_t i = 0; i < json.Size(); ++i) {
            path.Push(i);
            ReadValue(json.At(i), value.emplace_back(), path);
            path.Pop();
        }
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        ReadVector(json, value, false, path);
    } else {
        ReadScalar(json, value, path);
    }
}

}  // namespace lf
