#pragma once
// The layouts of the run's screens, registered under their panel keys, and the assets they read.
namespace lf {

// Template keys of the pop-ups that have no panel key.
inline constexpr const char* OutOfLifeTemplate = "ui-out-of-life";
inline constexpr const char* EndlessFailTemplate = "ui-endless-fail";
inline constexpr const char* GameOverTemplate = "ui-game-over";

void RegisterMainGameLayout();
void RegisterResultLayouts();
void RegisterSettingLayouts();
void RegisterLifeLayouts();
void RegisterFailLayouts();
void RegisterScreenAssets();

// Everything above.
void RegisterScreens();

}  // namespace lf
