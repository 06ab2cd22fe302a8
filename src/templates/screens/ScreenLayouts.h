#pragma once
// The layouts of the run's screens, registered under their panel keys, and the assets they read.
#include "engine/core/Math.h"

namespace lf {

class Button;
class Transform;

// Template keys of the pop-ups that have no panel key.
inline constexpr const char* OutOfLifeTemplate = "ui-out-of-life";
inline constexpr const char* EndlessFailTemplate = "ui-endless-fail";
inline constexpr const char* GameOverTemplate = "ui-game-over";
inline constexpr const char* PurchaseBoosterTemplate = "ui-purchase-booster";
inline constexpr const char* UseBoosterTemplate = "ui-use-booster";
inline constexpr const char* TutorialBoosterTemplate = "ui-tutorial-booster";
inline constexpr const char* EndlessGameTemplate = "ui-endless-game";

// Where the endless weapon lock sits, from the top right corner of the screen: at the edge, between the mode
// button and the extra soldier, clear of the track ahead where gates and crowds are read.
inline constexpr Vec2 kLockWeaponAt{-110, -848};

// The endless weapon lock of the main panel, also shown by the weapon lesson: its weapon, level and lock glyph.
Button& UiLockWeaponButton(Transform& parent);

void RegisterMainGameLayout();
void RegisterResultLayouts();
void RegisterSettingLayouts();
void RegisterLifeLayouts();
void RegisterFailLayouts();
void RegisterBoosterLayouts();
void RegisterScreenAssets();

// Everything above.
void RegisterScreens();

}  // namespace lf
