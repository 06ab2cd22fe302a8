#pragma once
// The lessons' shared pieces: the talking soldier and his speech card.
#include "engine/core/Math.h"

namespace lf {

class RectTransform;
class Text;
class Transform;

RectTransform& UiTalkingSoldier(Transform& parent, Vec2 position);
// A navy card with the line in white; returns the line's text.
Text& UiSpeech(Transform& parent, Vec2 position, Vec2 size);

// The render layer that the weapon lesson's highlight camera sees.
inline constexpr int kHighlightWeaponLayer = 14;

void RegisterTutorialLayouts();
// The first-failure crates and their pop-up.
void RegisterTutorialRewardLayouts();

}  // namespace lf
