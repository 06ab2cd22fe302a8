/*
 * Builds a flat JSON object as text: each Add writes the key through Key and then the value, and
 * returns the object so that calls can be chained.
 */
#include "drive/DriverJson.h"

#include <fmt/format.h>

#include <cmath>

namespace lf {

std::string JsonQuote(std::string_view text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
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
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

void JsonLine::Key(std::string_view key) {
    // An empty body means this is the first field, so no comma goes before it.
    if (!_body.empty()) _body += ',';
    _body += JsonQuote(key);
    _body += ':';
}

JsonLine& JsonLine::Add(std::string_view key, std::string_view text) {
    Key(key);
    _body += JsonQuote(text);
    return *this;
}

JsonLine& JsonLine::Add(std::string_view key, bool value) {
    Key(key);
    _body += value ? "true" : "false";
    return *this;
}

JsonLine& JsonLine::Add(std::string_view key, int64_t value) {
    Key(key);
    _body += std::to_string(value);
    return *this;
}

JsonLine& JsonLine::Add(std::string_view key, double value) {
    Key(key);
    // JSON has no way to write infinity or NaN, so both become null.
    _body += std::isfinite(value) ? fmt::format("{}", value) : "null";
    return *this;
}

JsonLine& JsonLine::AddRaw(std::string_view key, std::string_view json) {
    Key(key);
    _body += json;
    return *this;
}

}  // namespace lf
