#pragma once
// The bounded JSON writer of event capture: it writes a value compactly and stops as soon as the text passes
// its limit in characters, nests deeper than 32 or holds a string longer than the limit, so an oversized
// event costs no more than its allowance.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

class Json;

// A text that refuses to grow past `limit` characters (UTF-16 units).
class LimitedWriter {
public:
    explicit LimitedWriter(size_t limit, size_t reserve = 0) : _limit(limit) { _text.reserve(reserve); }

    void Write(char c);
    void Write(std::string_view text);
    // Text appended here directly must be checked with CheckAppended, which takes it back out on failure.
    std::string& Unchecked() { return _text; }
    void CheckAppended(size_t from);

    const std::string& Text() const { return _text; }
    std::string TakeText() { return std::move(_text); }
    size_t Length() const { return _text.size(); }  // in bytes, the unit of reader positions

private:
    std::string _text;
    size_t _limit;
    size_t _units = 0;
};

class LimitedJsonWriter {
public:
    static constexpr size_t kMaxDepth = 32;

    explicit LimitedJsonWriter(size_t limit, size_t reserve = 0) : _out(limit, reserve), _limit(limit) {}

    void StartObject();
    void EndObject();
    void StartArray();
    void EndArray();
    void PropertyName(std::string_view name);
    void Value(const Json& value);

    LimitedWriter& Out() { return _out; }

private:
    void BeforeValue();
    void Start(char bracket);
    void End(char bracket);
    void WriteString(std::string_view text);

    LimitedWriter _out;
    size_t _limit;
    std::vector<bool> _hasItems;  // per open container: whether a comma goes before the next item
    bool _afterName = false;
};

}  // namespace lf
