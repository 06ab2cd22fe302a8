/*
 * Checks UTF-8 by narrowing the range of the second byte according to the lead byte, and counts
 * UTF-16 units by looking at each byte alone, which is right only for text that IsValid accepts.
 */
#include "eventclient/Utf8.h"

#include <cstdint>

namespace lf::utf8 {

bool IsValid(std::string_view text) {
    const auto* p = reinterpret_cast<const uint8_t*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        uint8_t c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        size_t length;
        uint32_t low = 0x80, high = 0xBF;  // the bounds of the second byte
        // C0 and C1 could only begin overlong forms, so they end in the rejection below, as do
        // stray continuation bytes.
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;  // no surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        // Tested before p[1] is read, so a sequence cut off at the end is refused without reading
        // past it.
        if (static_cast<size_t>(end - p) < length) return false;
        if (p[1] < low || p[1] > high) return false;
        for (size_t i = 2; i < length; ++i)
            if ((p[i] & 0xC0) != 0x80) return false;
        p += length;
    }
    return true;
}

size_t Utf16Length(std::string_view text) {
    size_t units = 0;
    for (char ch : text) {
        auto c = static_cast<uint8_t>(ch);
        if ((c & 0xC0) != 0x80) ++units;  // a lead byte or ASCII starts a character
        if (c >= 0xF0) ++units;           // four bytes make a surrogate pair
    }
    return units;
}

}  // namespace lf::utf8
