/*
 * Parses, holds, edits and writes JSON values. Text goes through Boost.JSON's streaming parser,
 * which calls JsonBuilder for each piece; the builder assembles the tree and TryParse hands it out
 * once the whole text has been accepted. Numbers stay as their text from parsing to dumping and
 * are converted only when a caller asks for a typed value, so digits survive a round trip
 * unchanged. Objects keep their members in order and are searched from the front. Typed accessors
 * throw JsonError on a mismatch, while the Find and Try functions report failure through their
 * result.
 */
#include "engine/data/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <boost/json/basic_parser_impl.hpp>
#include <charconv>
#include <cmath>
#include <unordered_map>

#include "engine/data/Bytes.h"
#include "engine/data/NumberFormat.h"

namespace lf {

namespace {

constexpr size_t LinearDuplicateScanLimit = 16;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The JSON number grammar: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsNumberText(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && s[i] == '-') ++i;
    if (i >= s.size()) return false;
    // A leading zero ends the integer part, so in "01" the 1 is left over and the final length
    // test refuses the text.
    if (s[i] == '0') {
        ++i;
    } else if (IsDigit(s[i])) {
        while (i < s.size() && IsDigit(s[i])) ++i;
    } else {
        return false;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        if (i >= s.size() || !IsDigit(s[i])) return false;
        while (i < s.size() && IsDigit(s[i])) ++i;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (i >= s.size() || !IsDigit(s[i])) return false;
        while (i < s.size() && IsDigit(s[i])) ++i;
    }
    return i == s.size();
}

// Marks a whole-valued floating number as such: "3" becomes "3.0", which IsInteger then refuses.
// Text that already has a point or an upper-case exponent is left alone.
std::string FloatingText(std::string text) {
    if (text.find_first_of(".E") == std::string::npos) text += ".0";
    return text;
}

void CheckFinite(double value) {
    if (!std::isfinite(value)) throw JsonError("JSON has no form for NaN or infinity");
}

void DumpString(std::string_view s, std::string& out) {
    out += '"';
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    out += fmt::format("\\u{:04x}", c);
                } else if (c >= 0x80) {
                    const size_t length = Utf8SequenceLength(s, i);
                    if (length == 0) {
                        // U+FFFD, the replacement character, stands in for this one byte; scanning
                        // resumes at the next byte.
                        out += "\xEF\xBF\xBD";
                        ++i;
                        continue;
                    }
                    out.append(s.substr(i, length));
                    i += length;
                    // This continues the loop, not the switch: i has already moved past the whole
                    // sequence, so the ++i below must not run.
                    continue;
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
}

}  // namespace

// Builds values from the parser's callbacks. Containers under construction wait on a stack; keys wait beside
// the object they belong to.
class JsonBuilder {
public:
    // Boost.JSON requires these limits of a handler; the largest size_t leaves them without
    // effect, and TryParse bounds the text's size instead.
    static constexpr std::size_t max_array_size = static_cast<std::size_t>(-1);
    static constexpr std::size_t max_object_size = static_cast<std::size_t>(-1);
    static constexpr std::size_t max_string_size = static_cast<std::size_t>(-1);
    static constexpr std::size_t max_key_size = static_cast<std::size_t>(-1);

    using ErrorCode = boost::json::error_code;
    using StringView = boost::json::string_view;

    Json TakeResult() { return std::move(_result); }

    bool on_document_begin(ErrorCode&) { return true; }
    bool on_document_end(ErrorCode&) { return true; }
    bool on_array_begin(ErrorCode&) {
        _stack.push_back(Json(Json::Array{}));
        return true;
    }
    bool on_array_end(std::size_t, ErrorCode&) { return CloseContainer(); }
    bool on_object_begin(ErrorCode&) {
        _stack.push_back(Json(Json::Object{}));
        return true;
    }
    bool on_object_end(std::size_t, ErrorCode&) {
        // The object is complete but still on the stack, so duplicates go before it moves into its
        // parent.
        RemoveDuplicates(std::get<Json::Object>(_stack.back()._value));
        return CloseContainer();
    }
    // The parser may deliver a string in several pieces; they gather in _text until on_string
    // brings the last one.
    bool on_string_part(StringView s, std::size_t, ErrorCode&) {
        _text.append(s.data(), s.size());
        return true;
    }
    bool on_string(StringView s, std::size_t, ErrorCode&) {
        _text.append(s.data(), s.size());
        Add(Json(std::move(_text)));
        // A moved-from string has no specified content, so it is cleared before the next token
        // appends to it.
        _text.clear();
        return true;
    }
    bool on_key_part(StringView s, std::size_t, ErrorCode&) {
        _text.append(s.data(), s.size());
        return true;
    }
    bool on_key(StringView s, std::size_t, ErrorCode&) {
        _text.append(s.data(), s.size());
        _keys.push_back(std::move(_text));
        _text.clear();
        return true;
    }
    bool on_number_part(StringView s, ErrorCode&) {
        _text.append(s.data(), s.size());
        return true;
    }
    // The parser's converted value is ignored and the characters kept, so 1.10 or an integer
    // beyond 64 bits loses nothing.
    bool on_int64(int64_t, StringView s, ErrorCode&) { return AddNumber(s); }
    bool on_uint64(uint64_t, StringView s, ErrorCode&) { return AddNumber(s); }
    bool on_double(double, StringView s, ErrorCode&) { return AddNumber(s); }
    bool on_bool(bool b, ErrorCode&) {
        Add(Json(b));
        return true;
    }
    bool on_null(ErrorCode&) {
        Add(Json());
        return true;
    }
    // Comments stay errors under the parse options TryParse uses; the parser still requires the
    // two callbacks.
    bool on_comment_part(StringView, ErrorCode&) { return true; }
    bool on_comment(StringView, ErrorCode&) { return true; }

private:
    bool AddNumber(StringView s) {
        _text.append(s.data(), s.size());
        Add(Json(Json::NumberValue{std::move(_text)}));
        _text.clear();
        return true;
    }

    // Takes the finished container off the stack first, so that Add finds its parent on top, or an
    // empty stack if it is the document itself.
    bool CloseContainer() {
        Json done = std::move(_stack.back());
        _stack.pop_back();
        Add(std::move(done));
        return true;
    }

    // Every finished value arrives here: it becomes the result, an array element or an object
    // member. For a member the last waiting key is the right one: in {"a":{"b":1}} the keys are a,
    // b; the 1 takes b, and the closed inner object then takes a.
    void Add(Json value) {
        if (_stack.empty()) {
            _result = std::move(value);
            return;
        }
        Json& parent = _stack.back();
        if (auto* array = std::get_if<Json::Array>(&parent._value)) {
            array->push_back(std::move(value));
        } else {
            std::get<Json::Object>(parent._value).emplace_back(std::move(_keys.back()), std::move(value));
            _keys.pop_back();
        }
    }

    // Later values of a repeated name overwrite the first one in its place.
    static void RemoveDuplicates(Json::Object& members) {
        if (members.size() < 2) return;
        // firstOf maps each member to the index of the first one with its name. For a:1, b:2, a:3
        // it is 0, 1, 0, and the result is a:3, b:2.
        std::vector<size_t> firstOf(members.size());
        bool any = false;
        if (members.size() <= LinearDuplicateScanLimit) {
            for (size_t i = 0; i < members.size(); ++i) {
                firstOf[i] = i;
                for (size_t j = 0; j < i; ++j) {
                    if (members[j].first == members[i].first) {
                        firstOf[i] = firstOf[j];
                        any = true;
                        break;
                    }
                }
            }
        } else {
            // The map's keys view the names inside members, so nothing may be moved out until the
            // map is gone, which the end of this block ensures.
            std::unordered_map<std::string_view, size_t> seen;
            seen.reserve(members.size());
            for (size_t i = 0; i < members.size(); ++i) {
                auto [it, inserted] = seen.emplace(members[i].first, i);
                firstOf[i] = it->second;
                any = any || !inserted;
            }
        }
        if (!any) return;
        Json::Object kept;
        std::vector<size_t> slotOf(members.size());
        for (size_t i = 0; i < members.size(); ++i) {
            if (firstOf[i] == i) {
                slotOf[i] = kept.size();
                kept.push_back(std::move(members[i]));
            } else {
                // The first occurrence has a lower index, so its slot in kept is already filled.
                kept[slotOf[firstOf[i]]].second = std::move(members[i].second);
            }
        }
        members = std::move(kept);
    }

    Json _result;
    std::vector<Json> _stack;
    // Names read whose values are not finished yet, at most one for each open object.
    std::vector<std::string> _keys;
    std::string _text;
};

Json::Json(double value) {
    CheckFinite(value);
    _value = NumberValue{FloatingText(FormatShortest(value))};
}

Json::Json(float value) {
    CheckFinite(value);
    _value = NumberValue{FloatingText(FormatShortest(value))};
}

// Keeps the text exactly as given, so 1.50 and 1e3 are written back unchanged. The message quotes
// at most 64 characters of a refused text.
Json Json::Number(std::string_view text) {
    if (!IsNumberText(text)) throw JsonError(fmt::format("\"{}\" is not a JSON number", text.substr(0, 64)));
    return Json(NumberValue{std::string(text)});
}

// Goes through Set, so a name given twice keeps its first place and takes the last value.
Json Json::MakeObject(std::initializer_list<Member> members) {
    Json result{Object{}};
    for (const Member& member : members) result.Set(member.first, member.second);
    return result;
}

// error may be null and is written only on failure. The size limit is tested before the parser
// sees the text.
std::optional<Json> Json::TryParse(std::string_view text, std::string* error, const JsonParseOptions& options) {
    const auto fail = [&](std::string message) -> std::optional<Json> {
        if (error) *error = std::move(message);
        return std::nullopt;
    };
    if (text.size() > options.maxBytes)
        return fail(fmt::format("JSON text of {} bytes exceeds the limit of {}", text.size(), options.maxBytes));
    boost::json::parse_options parseOptions;
    parseOptions.max_depth = options.maxDepth;
    boost::json::basic_parser<JsonBuilder> parser(parseOptions);
    boost::json::error_code code;
    // false says that no more text follows, so input that ends inside a value is an error rather
    // than a pause.
    const size_t used = parser.write_some(false, text.data(), text.size(), code);
    if (code == boost::json::error::too_deep)
        return fail(fmt::format("JSON nests deeper than {} levels", options.maxDepth));
    if (code) return fail(fmt::format("JSON {} at offset {}", code.message(), used));
    // The parser stops without an error after one complete value, so further text shows only in
    // the count.
    if (used != text.size()) return fail(fmt::format("JSON has trailing characters at offset {}", used));
    return parser.handler().TakeResult();
}

Json Json::Parse(std::string_view text, const JsonParseOptions& options) {
    std::string error;
    std::optional<Json> result = TryParse(text, &error, options);
    if (!result) throw JsonError(error);
    return std::move(*result);
}

// Judges by the text: 1.0 and 1e3 are not integers here, although their values are whole.
bool Json::IsInteger() const {
    const auto* number = std::get_if<NumberValue>(&_value);
    return number && number->text.find_first_of(".eE") == std::string::npos;
}

void Json::ThrowType(JsonType wanted) const {
    throw JsonError(fmt::format("JSON value is {}, not {}", JsonTypeName(Type()), JsonTypeName(wanted)));
}

bool Json::AsBool() const {
    if (!IsBool()) ThrowType(JsonType::Bool);
    return std::get<bool>(_value);
}

// Gives nothing for other types, for numbers with a point or exponent, and for integers outside 64
// bits, such as 9223372036854775808.
std::optional<int64_t> Json::TryInt64() const {
    if (!IsInteger()) return std::nullopt;
    const std::string& text = std::get<NumberValue>(_value).text;
    int64_t result = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return result;
}

// Repeats the tests of TryInt64 one at a time, so that a wrong type, a point or exponent, and an
// overflow get their own messages.
int64_t Json::AsInt64() const {
    if (!IsNumber()) ThrowType(JsonType::Number);
    if (!IsInteger()) throw JsonError(fmt::format("JSON number {} is not an integer", NumberText().substr(0, 64)));
    std::optional<int64_t> result = TryInt64();
    if (!result) throw JsonError(fmt::format("JSON integer {} is out of range", NumberText().substr(0, 64)));
    return *result;
}

int32_t Json::AsInt32() const {
    const int64_t value = AsInt64();
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        throw JsonError(fmt::format("JSON integer {} is out of range", value));
    return static_cast<int32_t>(value);
}

double Json::AsDouble() const {
    if (!IsNumber()) ThrowType(JsonType::Number);
    std::optional<double> value = ParseDouble(NumberText());
    return value ? *value : 0.0;
}

float Json::AsFloat() const {
    if (!IsNumber()) ThrowType(JsonType::Number);
    std::optional<float> value = ParseFloat(NumberText());
    return value ? *value : 0.0f;
}

const std::string& Json::NumberText() const {
    if (!IsNumber()) ThrowType(JsonType::Number);
    return std::get<NumberValue>(_value).text;
}

const std::string& Json::AsString() const {
    if (!IsString()) ThrowType(JsonType::String);
    return std::get<std::string>(_value);
}

const Json::Array& Json::AsArray() const {
    if (!IsArray()) ThrowType(JsonType::Array);
    return std::get<Array>(_value);
}

Json::Array& Json::AsArray() {
    if (!IsArray()) ThrowType(JsonType::Array);
    return std::get<Array>(_value);
}

const Json::Object& Json::AsObject() const {
    if (!IsObject()) ThrowType(JsonType::Object);
    return std::get<Object>(_value);
}

Json::Object& Json::AsObject() {
    if (!IsObject()) ThrowType(JsonType::Object);
    return std::get<Object>(_value);
}

size_t Json::Size() const {
    if (const auto* array = std::get_if<Array>(&_value)) return array->size();
    if (const auto* object = std::get_if<Object>(&_value)) return object->size();
    return 0;
}

// Gives null both for a missing key and for a value that is not an object; At tells the two apart.
// The cost grows with the number of members.
const Json* Json::Find(std::string_view key) const {
    const auto* object = std::get_if<Object>(&_value);
    if (!object) return nullptr;
    for (const Member& member : *object)
        if (member.first == key) return &member.second;
    return nullptr;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

const Json& Json::At(std::string_view key) const {
    const Json* found = Find(key);
    if (!found) {
        if (!IsObject()) ThrowType(JsonType::Object);
        throw JsonError(fmt::format("JSON object has no member \"{}\"", key));
    }
    return *found;
}

// Finds or adds: a missing key gets a null value at the end, so even reading through it changes
// the object. A null value first turns into an empty object; other types throw in AsObject.
Json& Json::operator[](std::string_view key) {
    if (IsNull()) _value = Object{};
    if (Json* found = Find(key)) return *found;
    Object& members = AsObject();
    members.emplace_back(std::string(key), Json());
    return members.back().second;
}

void Json::Set(std::string_view key, Json value) { (*this)[key] = std::move(value); }

bool Json::Remove(std::string_view key) {
    auto* object = std::get_if<Object>(&_value);
    if (!object) return false;
    auto it = std::find_if(object->begin(), object->end(), [&](const Member& m) { return m.first == key; });
    if (it == object->end()) return false;
    object->erase(it);
    return true;
}

const Json& Json::At(size_t index) const {
    const Array& items = AsArray();
    if (index >= items.size())
        throw JsonError(fmt::format("JSON array index {} is past its {} elements", index, items.size()));
    return items[index];
}

Json& Json::At(size_t index) { return const_cast<Json&>(std::as_const(*this).At(index)); }

// A null value becomes an empty array first; other non-arrays throw.
void Json::Push(Json value) {
    if (IsNull()) _value = Array{};
    AsArray().push_back(std::move(value));
}

std::string Json::Dump() const {
    std::string out;
    DumpTo(out);
    return out;
}

// Appends to one shared string through the whole recursion, which goes as deep as the value nests.
// No blanks or line breaks are added between tokens, and members are written in their stored
// order.
void Json::DumpTo(std::string& out) const {
    switch (Type()) {
        case JsonType::Null:
            out += "null";
            break;
        case JsonType::Bool:
            out += std::get<bool>(_value) ? "true" : "false";
            break;
        case JsonType::Number:
            out += std::get<NumberValue>(_value).text;
            break;
        case JsonType::String:
            DumpString(std::get<std::string>(_value), out);
            break;
        case JsonType::Array: {
            out += '[';
            bool first = true;
            for (const Json& item : std::get<Array>(_value)) {
                if (!first) out += ',';
                first = false;
                item.DumpTo(out);
            }
            out += ']';
            break;
        }
        case JsonType::Object: {
            out += '{';
            bool first = true;
            for (const Member& member : std::get<Object>(_value)) {
                if (!first) out += ',';
                first = false;
                DumpString(member.first, out);
                out += ':';
                member.second.DumpTo(out);
            }
            out += '}';
            break;
        }
    }
}

// Values of different types are unequal, so 0 does not equal false.
bool operator==(const Json& a, const Json& b) { return a._value == b._value; }

// The articles fit the sentence in ThrowType: "JSON value is a string, not a number".
std::string_view JsonTypeName(JsonType type) {
    switch (type) {
        case JsonType::Null:
            return "null";
        case JsonType::Bool:
            return "a bool";
        case JsonType::Number:
            return "a number";
        case JsonType::String:
            return "a string";
        case JsonType::Array:
            return "an array";
        case JsonType::Object:
            return "an object";
    }
    return "unknown";
}

}  // namespace lf
