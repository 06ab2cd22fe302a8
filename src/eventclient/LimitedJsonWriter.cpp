/*
 * Turns a Json tree into compact text while counting UTF-16 units against a fixed limit. Value
 * walks the tree recursively, Start and End keep one flag per open container, and BeforeValue uses
 * those flags to place commas. All text ends in LimitedWriter, which throws ArgumentError instead
 * of passing the limit. After a throw the text so far stays in the buffer as incomplete JSON, so
 * the caller has to discard it.
 */
#include "eventclient/LimitedJsonWriter.h"

#include "engine/data/Json.h"
#include "eventclient/EventErrors.h"
#include "eventclient/Utf8.h"

namespace lf {
namespace {

constexpr const char* kTooLarge = "JSON exceeds the size limit.";

}  // namespace

void LimitedWriter::Write(char c) {
    if (_units + 1 > _limit) throw ArgumentError(kTooLarge);
    _text += c;
    ++_units;
}

void LimitedWriter::Write(std::string_view text) {
    size_t units = utf8::Utf16Length(text);
    if (_units + units > _limit) throw ArgumentError(kTooLarge);
    _text += text;
    _units += units;
}

// The offset is in bytes but the limit is in UTF-16 units, so the new tail is measured separately:
// "é" adds two bytes and one unit. On overflow the tail is cut off, which keeps the text and its
// count in step.
void LimitedWriter::CheckAppended(size_t from) {
    size_t units = utf8::Utf16Length(std::string_view(_text).substr(from));
    if (_units + units > _limit) {
        _text.resize(from);
        throw ArgumentError(kTooLarge);
    }
    _units += units;
}

// A value after a name takes no comma, because PropertyName already placed it before the name. For
// [1,2] the first item finds false and sets true, and the second then writes the comma.
void LimitedJsonWriter::BeforeValue() {
    if (_afterName) {
        _afterName = false;
        return;
    }
    if (!_hasItems.empty()) {
        if (_hasItems.back()) _out.Write(',');
        _hasItems.back() = true;
    }
}

void LimitedJsonWriter::Start(char bracket) {
    // Checked before anything is written: 32 containers may be open, and the 33rd throws.
    if (_hasItems.size() >= kMaxDepth) throw ArgumentError("JSON exceeds the nesting limit of 32.");
    BeforeValue();
    _out.Write(bracket);
    // Pushed only after BeforeValue, which must look at the parent's flag and not at the new
    // container's.
    _hasItems.push_back(false);
}

void LimitedJsonWriter::End(char bracket) {
    // Needs a matching Start, since pop_back on an empty vector is undefined.
    _hasItems.pop_back();
    _out.Write(bracket);
}

void LimitedJsonWriter::StartObject() { Start('{'); }
void LimitedJsonWriter::EndObject() { End('}'); }
void LimitedJsonWriter::StartArray() { Start('['); }
void LimitedJsonWriter::EndArray() { End(']'); }

void LimitedJsonWriter::PropertyName(std::string_view name) {
    BeforeValue();
    WriteString(name);
    _out.Write(':');
    _afterName = true;
}

void LimitedJsonWriter::WriteString(std::string_view text) {
    // UTF-8 never has fewer bytes than UTF-16 units, so a string whose byte size fits needs no
    // counting here.
    if (text.size() > _limit && utf8::Utf16Length(text) > _limit)
        throw ArgumentError("JSON string exceeds the size limit.");
    if (!utf8::IsValid(text)) throw SerializationError("Properties must contain standard JSON values.");
    static constexpr char kHex[] = "0123456789abcdef";
    size_t from = _out.Length();
    std::string& out = _out.Unchecked();
    out += '"';
    // Start of the run not yet copied. For a"b the quote at index 1 copies a, sets this to 2 and
    // writes the escape; b follows after the loop.
    size_t plain = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text.data() + plain, i - plain);
        plain = i + 1;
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
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 15];
        }
    }
    out.append(text.data() + plain, text.size() - plain);
    out += '"';
    _out.CheckAppended(from);
}

void LimitedJsonWriter::Value(const Json& value) {
    switch (value.Type()) {
        case JsonType::Null:
            BeforeValue();
            _out.Write("null");
            return;
        case JsonType::Bool:
            BeforeValue();
            _out.Write(value.AsBool() ? "true" : "false");
            return;
        case JsonType::Number:
            BeforeValue();
            _out.Write(value.NumberText());
            return;
        case JsonType::String:
            BeforeValue();
            WriteString(value.AsString());
            return;
        case JsonType::Array:
            StartArray();
            for (const Json& item : value.AsArray()) Value(item);
            EndArray();
            return;
        case JsonType::Object:
            StartObject();
            for (const auto& [name, item] : value.AsObject()) {
                PropertyName(name);
                Value(item);
            }
            EndObject();
            return;
    }
}

}  // namespace lf
