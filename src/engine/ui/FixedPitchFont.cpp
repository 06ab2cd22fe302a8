/*
 * Measures a character by its code point alone: the space first, then fixed ranges, ends included,
 * that count as wide.
 */
#include "engine/ui/FixedPitchFont.h"

namespace lf {

bool FixedPitchFont::IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0x1F300 && c <= 0x1FAFF);
}

float FixedPitchFont::Advance(char32_t codepoint) {
    if (codepoint == U' ') return SpaceAdvance;
    return IsWide(codepoint) ? WideAdvance : NarrowAdvance;
}

}  // namespace lf
