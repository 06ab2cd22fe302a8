/*
 * Converts between bytes and text in groups of 3 bytes and 4 characters, each character holding 6
 * bits. The URL-safe pair only swaps two characters and drops or restores the padding around the
 * standard functions, so the strict checks exist once, in Base64Decode.
 */
#include "engine/data/Base64.h"

#include <fmt/format.h>

#include <array>

namespace lf {

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t NotInAlphabet = -1;

constexpr std::array<int8_t, 256> MakeDecodeTable() {
    std::array<int8_t, 256> table{};
    for (auto& entry : table) entry = NotInAlphabet;
    // Inverts the alphabet at compile time, giving ValueOf a single lookup for any of the 256 byte
    // values.
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(Alphabet[i])] = static_cast<int8_t>(i);
    return table;
}

constexpr std::array<int8_t, 256> DecodeTable = MakeDecodeTable();

int ValueOf(std::string_view text, size_t at) {
    const int value = DecodeTable[static_cast<unsigned char>(text[at])];
    if (value == NotInAlphabet)
        throw DataError(fmt::format("Base64 text has a character outside its alphabet at {}", at));
    return value;
}

}  // namespace

std::string Base64Encode(ByteView bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // For example, 4D 61 6E splits into 19, 22, 5 and 46, which is "TWFu".
        const uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        for (int shift = 18; shift >= 0; shift -= 6) text += Alphabet[(group >> shift) & 0x3F];
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        // Missing bytes count as zero bits: 4D alone gives "TQ==", and 4D 61 gives "TWE=".
        const uint32_t group = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
        text += Alphabet[(group >> 18) & 0x3F];
        text += Alphabet[(group >> 12) & 0x3F];
        text += rest == 2 ? Alphabet[(group >> 6) & 0x3F] : '=';
        text += '=';
    }
    return text;
}

Bytes Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0)
        throw DataError(fmt::format("Base64 text of {} characters is not a multiple of 4 long", text.size()));
    size_t padding = 0;
    // Looking at the second last character is in bounds, as text that is not empty has at least 4
    // here.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    Bytes bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const size_t significant = last ? 4 - padding : 4;
        uint32_t group = 0;
        // Only the counted padding at the very end is skipped; a "=" anywhere else reaches ValueOf
        // and throws.
        for (size_t k = 0; k < 4; ++k) group = (group << 6) | (k < significant ? ValueOf(text, i + k) : 0);
        bytes.push_back(static_cast<uint8_t>(group >> 16));
        if (significant > 2) bytes.push_back(static_cast<uint8_t>(group >> 8));
        if (significant > 3) bytes.push_back(static_cast<uint8_t>(group));
        // Gives each byte string one accepted spelling: "TQ==" passes, while "TR==" leaves 0x1000
        // in the low 16 bits and throws.
        const uint32_t unusedMask = significant == 2 ? 0xFFFF : significant == 3 ? 0xFF : 0;
        if (group & unusedMask) throw DataError("Base64 text has unused bits that are not zero");
    }
    return bytes;
}

std::string Base64UrlEncode(ByteView bytes) {
    std::string text = Base64Encode(bytes);
    while (!text.empty() && text.back() == '=') text.pop_back();
    for (char& c : text) {
        if (c == '+') c = '-';
        if (c == '/') c = '_';
    }
    return text;
}

Bytes Base64UrlDecode(std::string_view text) {
    std::string standard(text);
    for (char& c : standard) {
        if (c == '-') c = '+';
        if (c == '_') c = '/';
    }
    // A single left-over character carries 6 bits, too few for a byte.
    if (standard.size() % 4 == 1)
        throw DataError(fmt::format("URL-safe Base64 text of {} characters leaves one over", standard.size()));
    // Text that already has its padding is a multiple of 4 long and stays as it is.
    if (standard.size() % 4 != 0) standard.append(4 - standard.size() % 4, '=');
    return Base64Decode(standard);
}

}  // namespace lf
