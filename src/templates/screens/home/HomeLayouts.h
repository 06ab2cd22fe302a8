#pragma once
// The home screen, its widgets and the reward pop-ups: their layouts, icons and templates.
#include "engine/core/Math.h"

namespace lf {

class Transform;
class LifeView;
class RewardBuffView;
class FreeGemGroup;

// Template keys of the screens that have no panel key.
inline constexpr const char* HomeMenuTemplate = "ui-home-menu";
inline constexpr const char* GamePlayTemplate = "ui-gameplay";
inline constexpr const char* MessageTemplate = "ui-message";

// The widgets of the home screen, each placed at `position` of `anchor` in `parent`.
LifeView& UiLifeView(Transform& parent, Vec2 position, Vec2 anchor);
RewardBuffView& UiBuffView(Transform& parent, Vec2 position, Vec2 anchor);
FreeGemGroup& UiFreeGemGroup(Transform& parent, Vec2 position, Vec2 anchor);
// The three at their places on the start view of the main game panel: lives beside the settings, the buffs on
// the left and the free gems on the right, under the counters.
void PlaceHomeWidgets(Transform& startView);

void RegisterHomeScreens();

}  // namespace lf
