#pragma once
// A gate's number takes the width of its pane: on a narrow pane, or with many characters, it shrinks so that it
// still fits between the pillars, and it never grows beyond the template's size.
namespace lf {

class TextMesh;

// Ems that one character of a gate number takes, and the margin beside the pillars.
inline constexpr float kGateLabelEmsPerCharacter = 0.62f;
inline constexpr float kGateLabelMarginEms = 0.5f;

// Fits the label's current text into `paneWidth` metres.
void FitGateLabel(TextMesh& label, float paneWidth, float largestSize);

}  // namespace lf
