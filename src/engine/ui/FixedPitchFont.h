#pragma once
// A font without a typeface: every narrow character is half an em wide, a space a quarter, and wide (CJK and
// emoji) characters one em. Tests and the headless host measure with it, so layouts come out the same on every
// machine.
#include "engine/ui/IFontMetrics.h"

namespace lf {

class FixedPitchFont final : public IFontMetrics {
public:
    static constexpr float NarrowAdvance = 0.5f, SpaceAdvance = 0.25f, WideAdvance = 1.0f;

    float Advance(char32_t codepoint) override;
    float Ascender() const override { return 0.8f; }
    float Descender() const override { return -0.2f; }
    float LineHeight() const override { return 1.2f; }
    std::string_view Name() const override { return "Fixed pitch"; }

    // East Asian wide characters and emoji, where lines may also break between two characters.
    static bool IsWide(char32_t codepoint);
};

}  // namespace lf
