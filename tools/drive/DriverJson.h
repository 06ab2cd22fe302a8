#pragma once
// The driver's answers: one JSON object per line, written field by field.
#include <cstdint>
#include <string>
#include <string_view>

namespace lf {

std::string JsonQuote(std::string_view text);

class JsonLine {
public:
    JsonLine& Add(std::string_view key, std::string_view text);
    JsonLine& Add(std::string_view key, const char* text) { return Add(key, std::string_view(text)); }
    JsonLine& Add(std::string_view key, bool value);
    JsonLine& Add(std::string_view key, int64_t value);
    JsonLine& Add(std::string_view key, double value);
    // A value that is JSON text already.
    JsonLine& AddRaw(std::string_view key, std::string_view json);
    std::string Text() const { return "{" + _body + "}"; }

private:
    void Key(std::string_view key);
    std::string _body;
};

}  // namespace lf
