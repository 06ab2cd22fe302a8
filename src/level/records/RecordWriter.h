#pragma once
// Writes level records as the JSON of a level document: every member that Fields() names, in that order, an
// absent nested record left out. The game never writes a level; the level tool and the tests do.
#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/data/Json.h"
#include "level/records/RecordField.h"

namespace lf {

class RecordWriter {
public:
    template <LevelRecord R>
    static Json Write(const R& record) {
        Json object = Json::MakeObject();
        std::apply([&](const auto&... field) { (WriteMember(object, field.name, record.*field.member), ...); },
                   R::Fields());
        return object;
    }

private:
    template <typename T>
    static void WriteMember(Json& object, std::string_view name, const T& value) {
        object.Set(name, WriteValue(value));
    }
    template <LevelRecord R>
    static void WriteMember(Json& object, std::string_view name, const std::optional<R>& value) {
        if (value) object.Set(name, Write(*value));
    }

    static Json WriteValue(int32_t value) { return Json(value); }
    static Json WriteValue(float value) { return Json(value); }
    static Json WriteValue(bool value) { return Json(value); }
    static Json WriteValue(const std::string& value) { return Json(value); }
    static Json WriteValue(const glm::vec3& value) {
        return Json::MakeObject({{"x", Json(value.x)}, {"y", Json(value.y)}, {"z", Json(value.z)}});
    }
    template <typename E>
        requires std::is_enum_v<E>
    static Json WriteValue(E value) {
        return Json(static_cast<std::underlying_type_t<E>>(value));
    }
    template <LevelRecord R>
    static Json WriteValue(const R& value) {
        return Write(value);
    }
    template <typename T>
    static Json WriteValue(const std::vector<T>& items) {
        Json array = Json::MakeArray();
        for (const T& item : items) array.Push(WriteValue(item));
        return array;
    }
};

}  // namespace lf
