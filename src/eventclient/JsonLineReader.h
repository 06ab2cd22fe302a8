#pragma once
// A reader of JSON tokens over one line of text that accepts only strict JSON: blanks and tabs as the only
// white space, numbers without a plus sign or leading zeros, strings without control characters and with only
// the standard escapes. It is how the client reads back what it stored, and it never builds a tree.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

enum class JsonToken {
    None,
    StartObject,
    EndObject,
    StartArray,
    EndArray,
    PropertyName,
    String,
    Integer,
    Float,
    Boolean,
    Null,
    End,  // nothing but blanks is left
};

class JsonLineReader {
public:
    JsonLineReader(std::string_view text, size_t maxDepth);

    // Reads the next token. Text that is not strict JSON throws SerializationError.
    JsonToken Read();
    JsonToken Token() const { return _token; }
    // The offset just past the last token read.
    size_t Position() const { return _pos; }
    // The text of the last scalar or name token: a string with its quotes, a number, true, false, null.
    std::string_view Raw() const { return _raw; }
    // After a token that opens an object or array, reads up to and including the one that closes it.
    void Skip();

    // The text of a JSON string token (quotes included) with its escapes resolved, as UTF-8.
    static std::string DecodeString(std::string_view raw);
    // The value of a JSON integer text, when it fits in 64 bits.
    static std::optional<int64_t> ParseInteger(std::string_view raw);

private:
    enum class Expect { Value, NameOrEnd, ValueOrEnd, CommaOrEnd, Done };

    JsonToken ReadValue();
    JsonToken Close(char bracket);
    JsonToken Open(bool object);
    void ReadString();
    void ReadNumber(JsonToken& token);
    void ReadWord(std::string_view word);
    void SkipBlanks();
    [[noreturn]] void Fail() const;

    std::string_view _text;
    size_t _pos = 0;
    size_t _maxDepth;
    std::vector<bool> _containers;  // true for an object
    Expect _expect = Expect::Value;
    JsonToken _token = JsonToken::None;
    std::string_view _raw;
};

}  // namespace lf
