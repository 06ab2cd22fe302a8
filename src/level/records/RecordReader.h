#pragma once
// Reads level records from JSON by the members their Fields() name, under the rules of level documents:
// members a record does not name are ignored and missing ones keep their defaults; a null list, text or nested
// record reads as absent, and a null entry of a list of records is dropped (every reader skips absent entries);
// an int must be a JSON integer within 32 bits, a float a JSON number that is finite as a 32-bit float, an
// enumeration an int (values outside it are kept); a vector is an object whose x, y and z are floats.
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

class RecordReader {
public:
    // Throws LevelDocumentError naming the member at fault.
    template <LevelRecord R>
    static void Read(const Json& json, R& record) {
        RecordPath path;
        ReadRecord(json, record, path);
    }

private:
    template <LevelRecord R>
    static void ReadRecord(const Json& json, R& record, RecordPath& path) {
        if (!json.IsObject()) FailType(json, "an object", path);
        std::apply([&](const auto&... field) { (ReadMember(json, field.name, record.*field.member, path), ...); },
                   R::Fields());
    }

    template <typename T>
    static void ReadMember(const Json& object, std::string_view name, T& value, RecordPath& path) {
        const Json* member = object.Find(name);
        if (!member) return;
        path.Push(name);
        ReadValue(*member, value, path);
        path.Pop();
    }

    static void ReadValue(const Json& json, int32_t& value, RecordPath& path);
    static void ReadValue(const Json& json, float& value, RecordPath& path);
    static void ReadValue(const Json& json, bool& value, RecordPath& path);
    static void ReadValue(const Json& json, std::string& value, RecordPath& path);
    static void ReadValue(const Json& json, glm::vec3& value, RecordPath& path);

    template <typename E>
        requires std::is_enum_v<E>
    static void ReadValue(const Json& json, E& value, RecordPath& path) {
        std::underlying_type_t<E> number = 0;
        ReadValue(json, number, path);
        value = static_cast<E>(number);
    }

    template <LevelRecord R>
    static void ReadValue(const Json& json, R& value, RecordPath& path) {
        value = R{};
        if (!json.IsNull()) ReadRecord(json, value, path);
    }

    template <LevelRecord R>
    static void ReadValue(const Json& json, std::optional<R>& value, RecordPath& path) {
        value.reset();
        if (!json.IsNull()) ReadRecord(json, value.emplace(), path);
    }

    template <typename T>
    static void ReadValue(const Json& json, std::vector<T>& items, RecordPath& path) {
        items.clear();
        if (json.IsNull()) return;
        if (!json.IsArray()) FailType(json, "an array", path);
        const Json::Array& elements = json.AsArray();
        items.reserve(elements.size());
        for (size_t i = 0; i < elements.size(); ++i) {
            if constexpr (LevelRecord<T>) {
                if (elements[i].IsNull()) continue;
            }
            path.Push(i);
            ReadValue(elements[i], items.emplace_back(), path);
            path.Pop();
        }
    }

    [[noreturn]] static void FailType(const Json& json, std::string_view wanted, RecordPath& path);
};

}  // namespace lf
