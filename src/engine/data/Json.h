#pragma once
// A JSON value (null, bool, number, string, array, object) as the game's records and configuration read and
// write it. Objects keep their members in order, and numbers keep their exact text, so an integer of any
// length survives a read and a write unchanged.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace lf {

// Malformed, truncated, too deep or too large input, and asking a value for what it does not hold.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class JsonType { Null, Bool, Number, String, Array, Object };

struct JsonParseOptions {
    // The most arrays and objects that may be open at once: "[]" nests 1 deep, "[[]]" 2.
    size_t maxDepth = 64;
    // The longest text accepted, in bytes.
    size_t maxBytes = std::numeric_limits<size_t>::max();
};

class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value) : _value(value) {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    Json(T value) : _value(NumberValue{IntegerText(value)}) {}
    // Written as the shortest text that reads back as the same value, with ".0" on whole values (3.0).
    // NaN and infinity have no JSON form and throw.
    Json(double value);
    Json(float value);
    Json(const char* text) : _value(std::string(text)) {}
    Json(std::string text) : _value(std::move(text)) {}
    Json(std::string_view text) : _value(std::string(text)) {}

    // A number from its JSON text, kept as given; text that is not a JSON number throws.
    static Json Number(std::string_view text);
    static Json MakeArray(std::initializer_list<Json> items = {}) { return Json(Array(items)); }
    static Json MakeObject(std::initializer_list<Member> members = {});

    // Throws JsonError on malformed, truncated, trailing, too deep or too large input. A repeated member
    // name keeps its first place and its last value.
    static Json Parse(std::string_view text, const JsonParseOptions& options = {});
    // The same, with the error's text in `error` instead of an exception.
    static std::optional<Json> TryParse(std::string_view text, std::string* error = nullptr,
                                        const JsonParseOptions& options = {});

    JsonType Type() const { return static_cast<JsonType>(_value.index()); }
    bool IsNull() const { return Type() == JsonType::Null; }
    bool IsBool() const { return Type() == JsonType::Bool; }
    bool IsNumber() const { return Type() == JsonType::Number; }
    bool IsString() const { return Type() == JsonType::String; }
    bool IsArray() const { return Type() == JsonType::Array; }
    bool IsObject() const { return Type() == JsonType::Object; }
    // A number written without a fraction or an exponent.
    bool IsInteger() const;

    // Each throws JsonError when the value is of another type.
    bool AsBool() const;
    // Throws unless the value is an integer within the type's range.
    int64_t AsInt64() const;
    int32_t AsInt32() const;
    std::optional<int64_t> TryInt64() const;
    // The nearest value; beyond the type's range, infinity.
    double AsDouble() const;
    float AsFloat() const;
    const std::string& NumberText() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    // Elements of an array or members of an object; 0 for anything else.
    size_t Size() const;

    // Object access. Find gives null when the value is no object or has no such member.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // Throws when the member is missing.
    const Json& At(std::string_view key) const;
    // Adds a null member at the end when missing; a null value becomes an empty object first.
    Json& operator[](std::string_view key);
    // Replaces a member in its place, or appends it.
    void Set(std::string_view key, Json value);
    bool Remove(std::string_view key);

    // Array access; At throws past the end.
    const Json& At(size_t index) const;
    Json& At(size_t index);
    // Appends; a null value becomes an empty array first.
    void Push(Json value);

    // Compact text: no white space, quotes, backslashes and control characters escaped, other characters as
    // UTF-8 (an invalid sequence in a string is written as U+FFFD).
    std::string Dump() const;
    void DumpTo(std::string& out) const;

    // Numbers are equal when their texts are.
    friend bool operator==(const Json& a, const Json& b);

private:
    struct NumberValue {
        std::string text;
        friend bool operator==(const NumberValue&, const NumberValue&) = default;
    };

    explicit Json(Array items) : _value(std::move(items)) {}
    explicit Json(Object members) : _value(std::move(members)) {}
    explicit Json(NumberValue number) : _value(std::move(number)) {}

    template <std::integral T>
    static std::string IntegerText(T value) {
        if constexpr (std::is_signed_v<T>)
            return std::to_string(static_cast<long long>(value));
        else
            return std::to_string(static_cast<unsigned long long>(value));
    }

    [[noreturn]] void ThrowType(JsonType wanted) const;

    friend class JsonBuilder;

    std::variant<std::monostate, bool, NumberValue, std::string, Array, Object> _value;
};

// The name of a type, for messages.
std::string_view JsonTypeName(JsonType type);

}  // namespace lf
