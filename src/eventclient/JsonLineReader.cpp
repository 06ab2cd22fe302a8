/*
 * Walks one line of JSON token by token as a small state machine and throws SerializationError
 * where strict JSON is broken. Read looks at what is expected next and at the stack of open
 * containers, then passes values to ReadValue and brackets to Open and Close, which move both on.
 * Scalars are checked but not converted: Raw is a view into the caller's text, which must outlive
 * the reader, and DecodeString or ParseInteger turn it into a value on demand.
 */
#include "eventclient/JsonLineReader.h"

#include <fmt/format.h>

#include <charconv>

#include "eventclient/EventErrors.h"

namespace lf {
namespace {

constexpr const char* kNotStandard = "Properties must contain standard JSON values.";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Call only with a character IsHex accepts; everything else would end up in the upper-case branch.
int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

// Writes one to four bytes by the size of the code point: 0xE9 gives C3 A9, 0x20AC gives E2 82 AC.
// Surrogates must be replaced before the call, since nothing here stops them.
void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

JsonLineReader::JsonLineReader(std::string_view text, size_t maxDepth) : _text(text), _maxDepth(maxDepth) {}

void JsonLineReader::Fail() const { throw SerializationError(kNotStandard); }

void JsonLineReader::SkipBlanks() {
    while (_pos < _text.size() && (_text[_pos] == ' ' || _text[_pos] == '\t')) ++_pos;
}

// Clears Raw first, so it is empty after a bracket or the end. End comes back even while
// containers are open, so the caller must check that they were closed. After the top-level value a
// further value is still read as a token, which lets the caller tell trailing content from the
// end.
JsonToken JsonLineReader::Read() {
    _raw = {};
    SkipBlanks();
    if (_pos >= _text.size()) return _token = JsonToken::End;
    char c = _text[_pos];
    switch (_expect) {
        case Expect::Done:
        case Expect::Value:
            // A closing bracket where a value belongs is handed to the caller, which names the fault.
            if (c == '}' || c == ']') {
                ++_pos;
                return _token = c == '}' ? JsonToken::EndObject : JsonToken::EndArray;
            }
            return _token = ReadValue();
        case Expect::ValueOrEnd:
            if (c == ']') return _token = Close(c);
            return _token = ReadValue();
        case Expect::NameOrEnd:
            if (c == '}') return _token = Close(c);
            break;
        case Expect::CommaOrEnd:
            if (c == '}' || c == ']') return _token = Close(c);
            if (c != ',') Fail();
            ++_pos;
            SkipBlanks();
            if (_pos >= _text.size()) Fail();
            // A comma commits to another entry: in an array a value, so [1,] fails in ReadValue;
            // in an object a name, so {"a":1,} fails at the quote check below.
            if (!_containers.back()) return _token = ReadValue();
            break;
    }
    // A property name: a string, blanks, a colon.
    if (_text[_pos] != '"') Fail();
    size_t start = _pos;
    ReadString();
    _raw = _text.substr(start, _pos - start);
    SkipBlanks();
    if (_pos >= _text.size() || _text[_pos] != ':') Fail();
    ++_pos;
    _expect = Expect::Value;
    return _token = JsonToken::PropertyName;
}

// The bracket must match the innermost open container, so [1} fails, as does a closing bracket
// with nothing open.
JsonToken JsonLineReader::Close(char bracket) {
    bool object = bracket == '}';
    if (_containers.empty() || _containers.back() != object) Fail();
    ++_pos;
    _containers.pop_back();
    _expect = _containers.empty() ? Expect::Done : Expect::CommaOrEnd;
    return object ? JsonToken::EndObject : JsonToken::EndArray;
}

// The limit is tested before the push: with a limit of 2, [[ is accepted and a third bracket
// throws.
JsonToken JsonLineReader::Open(bool object) {
    if (_containers.size() >= _maxDepth)
        throw SerializationError(fmt::format("JSON exceeds the nesting limit of {}.", _maxDepth));
    ++_pos;
    _containers.push_back(object);
    _expect = object ? Expect::NameOrEnd : Expect::ValueOrEnd;
    return object ? JsonToken::StartObject : JsonToken::StartArray;
}

JsonToken JsonLineReader::ReadValue() {
    char c = _text[_pos];
    if (c == '{') return Open(true);
    if (c == '[') return Open(false);
    size_t start = _pos;
    JsonToken token;
    if (c == '"') {
        ReadString();
        token = JsonToken::String;
    } else if (c == '-' || IsDigit(c)) {
        ReadNumber(token);
    } else if (c == 't') {
        ReadWord("true");
        token = JsonToken::Boolean;
    } else if (c == 'f') {
        ReadWord("false");
        token = JsonToken::Boolean;
    } else if (c == 'n') {
        ReadWord("null");
        token = JsonToken::Null;
    } else {
        Fail();
    }
    _raw = _text.substr(start, _pos - start);
    // Inside a container only a comma or a closing bracket may follow, so leftovers such as the x
    // in [nullx] fail at the next Read.
    _expect = _containers.empty() ? Expect::Done : Expect::CommaOrEnd;
    return token;
}

void JsonLineReader::ReadWord(std::string_view word) {
    if (_text.substr(_pos, word.size()) != word) Fail();
    _pos += word.size();
}

void JsonLineReader::ReadString() {
    ++_pos;  // the opening quote
    while (_pos < _text.size()) {
        // Unsigned, because where char is signed the bytes of multi-byte UTF-8 characters are
        // negative and would pass for control characters below.
        auto c = static_cast<unsigned char>(_text[_pos]);
        if (c == '"') {
            ++_pos;
            return;
        }
        if (c < 0x20) Fail();
        if (c == '\\') {
            if (_pos + 1 >= _text.size()) Fail();
            char e = _text[_pos + 1];
            if (e == 'u') {
                // Backslash, u and four hex digits make six characters, and all must be there
                // before they are looked at.
                if (_pos + 6 > _text.size()) Fail();
                for (size_t i = 2; i < 6; ++i)
                    if (!IsHex(_text[_pos + i])) Fail();
                _pos += 6;
                continue;
            }
            if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) Fail();
            _pos += 2;
            continue;
        }
        ++_pos;
    }
    Fail();
}

// Tells Integer from Float by spelling, not by value: 100 is Integer, while 1e2 and 1.0 are Float.
void JsonLineReader::ReadNumber(JsonToken& token) {
    token = JsonToken::Integer;
    if (_text[_pos] == '-') ++_pos;
    if (_pos >= _text.size() || !IsDigit(_text[_pos])) Fail();
    // After a leading zero no more digits are taken, so in [01] the 1 is left over and the next
    // Read fails for want of a comma or bracket.
    if (_text[_pos] == '0') {
        ++_pos;
    } else {
        while (_pos < _text.size() && IsDigit(_text[_pos])) ++_pos;
    }
    if (_pos < _text.size() && _text[_pos] == '.') {
        token = JsonToken::Float;
        ++_pos;
        if (_pos >= _text.size() || !IsDigit(_text[_pos])) Fail();
        while (_pos < _text.size() && IsDigit(_text[_pos])) ++_pos;
    }
    if (_pos < _text.size() && (_text[_pos] == 'e' || _text[_pos] == 'E')) {
        token = JsonToken::Float;
        ++_pos;
        if (_pos < _text.size() && (_text[_pos] == '+' || _text[_pos] == '-')) ++_pos;
        if (_pos >= _text.size() || !IsDigit(_text[_pos])) Fail();
        while (_pos < _text.size() && IsDigit(_text[_pos])) ++_pos;
    }
}

void JsonLineReader::Skip() {
    if (_token != JsonToken::StartObject && _token != JsonToken::StartArray) return;
    // The container is already on the stack, so it is closed once the stack is shorter than this.
    // For [1,[2]] the depth is 1; the inner brackets take the stack to 2 and back, the last one to
    // 0.
    size_t depth = _containers.size();
    while (_containers.size() >= depth) {
        JsonToken token = Read();
        // Inside a container a stray closing bracket or the end of the text is no JSON value.
        if (token == JsonToken::End) Fail();
        // A proper close leaves CommaOrEnd or Done. If a value is still expected, Read passed on a
        // stray bracket without popping anything, as in {"a":}.
        if ((token == JsonToken::EndObject || token == JsonToken::EndArray) && _containers.size() >= depth &&
            _expect == Expect::Value)
            Fail();
    }
}

// Expects a token that ReadString has accepted, since the characters after a backslash are read
// without further checks.
std::string JsonLineReader::DecodeString(std::string_view raw) {
    if (raw.find('\\') == std::string_view::npos) return std::string(raw.substr(1, raw.size() - 2));
    std::string out;
    out.reserve(raw.size());
    for (size_t i = 1; i + 1 < raw.size(); ++i) {
        char c = raw[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        char e = raw[++i];
        switch (e) {
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                auto unit = [&](size_t at) {
                    uint32_t value = 0;
                    for (size_t k = 0; k < 4; ++k) value = value * 16 + HexValue(raw[at + k]);
                    return value;
                };
                uint32_t code = unit(i + 1);
                // Stops on the last hex digit; the loop's own step moves past it.
                i += 4;
                if (code >= 0xD800 && code <= 0xDBFF && i + 6 < raw.size() && raw[i + 1] == '\\' && raw[i + 2] == 'u') {
                    uint32_t low = unit(i + 3);
                    if (low >= 0xDC00 && low <= 0xDFFF) {
                        // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200
                        // = 0x1F600.
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                        i += 6;
                    }
                }
                if (code >= 0xD800 && code <= 0xDFFF) code = 0xFFFD;  // a lone surrogate has no UTF-8 form
                AppendUtf8(out, code);
                break;
            }
            default:
                out += e;  // the quote, the backslash and the slash stand for themselves
        }
    }
    return out;
}

// The whole text must be used up, so 1.0 and 1e2 give nothing, as does 9223372036854775808, which
// is one too large.
std::optional<int64_t> JsonLineReader::ParseInteger(std::string_view raw) {
    int64_t value = 0;
    auto [end, error] = std::from_chars(raw.data(), raw.data() + raw.size(), value);
    if (error != std::errc() || end != raw.data() + raw.size()) return std::nullopt;
    return value;
}

}  // namespace lf
