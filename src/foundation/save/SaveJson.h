#pragma once
// The JSON form of the player's records: whole numbers as JSON integers, big integers as bare integers of any
// length, floating values with at least one fraction digit, dates as ISO 8601 text keeping their kind, lists as
// arrays (a stored null reads as empty), maps keyed by a named enumeration as objects whose member names are
// the value names (a number is read too), other enumerations as numbers. A record type takes part by giving
// a static Fields(self, field) that names each stored member in order.
#include <charconv>
#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/data/BigInt.h"
#include "engine/data/DateTime.h"
#include "engine/data/Json.h"
#include "foundation/save/EnumNames.h"

namespace lf {

template <typename T>
struct SaveCodec;

template <typename T>
Json ToSaveJson(const T& value) {
    return SaveCodec<T>::Write(value);
}

// Throws JsonError when the JSON does not hold a value of the type.
template <typename T>
void ReadSaveJson(const Json& json, T& value) {
    SaveCodec<T>::Read(json, value);
}

// Writes the members that Fields names into a JSON object, in order.
class RecordWriter {
public:
    template <typename T>
    void operator()(std::string_view name, const T& value) {
        _object.Set(name, ToSaveJson(value));
    }
    Json Take() { return std::move(_object); }

private:
    Json _object = Json::MakeObject();
};

// Reads the members that Fields names from a JSON object. A missing member keeps its value; members the
// record does not name are ignored.
class RecordReader {
public:
    explicit RecordReader(const Json& object);

    template <typename T>
    void operator()(std::string_view name, T& value) {
        const Json* member = _object.Find(name);
        if (!member) return;
        try {
            ReadSaveJson(*member, value);
        } catch (const JsonError& error) {
            throw JsonError(std::string(name) + ": " + error.what());
        }
    }

private:
    const Json& _object;
};

namespace detail {
struct FieldProbe {
    template <typename T>
    void operator()(std::string_view, T&) {}
};
}  // namespace detail

template <typename R>
concept SaveFields = requires(R& record, detail::FieldProbe& probe) { R::Fields(record, probe); };

template <SaveFields R>
Json RecordToJson(const R& record) {
    RecordWriter writer;
    R::Fields(record, writer);
    return writer.Take();
}

template <SaveFields R>
void RecordFromJson(const Json& json, R& record) {
    RecordReader reader(json);
    R::Fields(record, reader);
}

// A whole number written as decimal digits with an optional minus sign; nothing else.
std::optional<int64_t> ParseIntegerName(std::string_view text);

template <>
struct SaveCodec<int32_t> {
    static Json Write(int32_t value) { return Json(value); }
    static void Read(const Json& json, int32_t& value) { value = json.AsInt32(); }
};

template <>
struct SaveCodec<int64_t> {
    static Json Write(int64_t value) { return Json(value); }
    static void Read(const Json& json, int64_t& value) { value = json.AsInt64(); }
};

template <>
struct SaveCodec<float> {
    static Json Write(float value) { return Json(value); }
    static void Read(const Json& json, float& value) { value = json.AsFloat(); }
};

template <>
struct SaveCodec<bool> {
    static Json Write(bool value) { return Json(value); }
    static void Read(const Json& json, bool& value) { value = json.AsBool(); }
};

// A stored null reads as the empty text.
template <>
struct SaveCodec<std::string> {
    static Json Write(const std::string& value) { return Json(value); }
    static void Read(const Json& json, std::string& value) { value = json.IsNull() ? std::string() : json.AsString(); }
};

template <>
struct SaveCodec<BigInt> {
    static Json Write(const BigInt& value) { return value.ToJson(); }
    static void Read(const Json& json, BigInt& value) { value = BigInt::FromJson(json); }
};

template <>
struct SaveCodec<DateTime> {
    static Json Write(const DateTime& value) { return Json(value.ToIsoString()); }
    static void Read(const Json& json, DateTime& value);
};

template <typename E>
    requires std::is_enum_v<E>
struct SaveCodec<E> {
    static Json Write(E value) { return Json(static_cast<std::underlying_type_t<E>>(value)); }
    static void Read(const Json& json, E& value) {
        value = static_cast<E>(static_cast<std::underlying_type_t<E>>(json.AsInt64()));
    }
};

template <SaveFields R>
struct SaveCodec<R> {
    static Json Write(const R& value) { return RecordToJson(value); }
    static void Read(const Json& json, R& value) { RecordFromJson(json, value); }
};

template <typename T>
struct SaveCodec<std::vector<T>> {
    static Json Write(const std::vector<T>& items) {
        Json array = Json::MakeArray();
        for (const T& item : items) array.Push(ToSaveJson(item));
        return array;
    }
    static void Read(const Json& json, std::vector<T>& items) {
        items.clear();
        if (json.IsNull()) return;
        for (const Json& element : json.AsArray()) ReadSaveJson(element, items.emplace_back());
    }
};

template <typename K, typename V>
struct SaveCodec<std::map<K, V>> {
    static Json Write(const std::map<K, V>& map) {
        Json object = Json::MakeObject();
        for (const auto& [key, value] : map) object.Set(KeyName(key), ToSaveJson(value));
        return object;
    }
    static void Read(const Json& json, std::map<K, V>& map) {
        map.clear();
        if (json.IsNull()) return;
        for (const auto& [name, value] : json.AsObject()) ReadSaveJson(value, map[KeyFromName(name)]);
    }

private:
    static std::string KeyName(const K& key) {
        if constexpr (std::same_as<K, std::string>) {
            return key;
        } else {
            if (auto name = EnumName(key)) return std::string(*name);
            return std::to_string(static_cast<int64_t>(key));
        }
    }
    static K KeyFromName(const std::string& name) {
        if constexpr (std::same_as<K, std::string>) {
            return name;
        } else {
            if (auto value = EnumFromName<K>(name)) return *value;
            if (auto number = ParseIntegerName(name)) return static_cast<K>(*number);
            throw JsonError("\"" + name + "\" names no value of the map's key");
        }
    }
};

}  // namespace lf
