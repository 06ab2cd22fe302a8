/*
 * Turns 16 bytes into identifier text and back, and makes random identifiers. Random bytes pass
 * through one function that stamps the version and variant, while parsed ones are kept as read.
 * Writing and reading share one table of hyphen positions, so the two agree.
 */
#include "engine/data/Guid.h"

#include <algorithm>

#include "engine/data/Bytes.h"
#include "engine/data/SecureRandom.h"

namespace lf {

namespace {

constexpr size_t HyphenAfter[] = {4, 6, 8, 10};  // byte counts after which the "D" form puts a hyphen

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Guid Guid::NewRandom() {
    const lf::Bytes random = SecureRandomBytes(16);
    Octets octets;
    std::copy(random.begin(), random.end(), octets.begin());
    return FromRandomBytes(octets);
}

Guid Guid::FromRandomBytes(Octets bytes) {
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    // Clears the top two bits and sets them to 10, so 0xFF becomes 0xBF.
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // the variant of RFC 4122
    return Guid(bytes);
}

std::string Guid::ToStringN() const { return ToHex(_octets); }

std::string Guid::ToStringD() const {
    std::string text;
    text.reserve(36);
    for (size_t i = 0; i < _octets.size(); ++i) {
        if (std::find(std::begin(HyphenAfter), std::end(HyphenAfter), i) != std::end(HyphenAfter)) text += '-';
        text += ToHex(ByteView(&_octets[i], 1));
    }
    return text;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    // Braces are removed only at 38 characters, so a braced 32-digit text is refused by the length
    // check below.
    if (text.size() == 38 && text.front() == '{' && text.back() == '}') text = text.substr(1, 36);
    const bool hyphenated = text.size() == 36;
    if (!hyphenated && text.size() != 32) return std::nullopt;
    Octets octets;
    size_t at = 0;
    for (size_t i = 0; i < octets.size(); ++i) {
        if (hyphenated && std::find(std::begin(HyphenAfter), std::end(HyphenAfter), i) != std::end(HyphenAfter)) {
            if (text[at] != '-') return std::nullopt;
            ++at;
        }
        // The length check leaves exactly two digits for each octet here, so at + 1 stays inside
        // the text.
        const int high = HexValue(text[at]), low = HexValue(text[at + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        octets[i] = static_cast<uint8_t>(high << 4 | low);
        at += 2;
    }
    return Guid(octets);
}

}  // namespace lf
