#pragma once
// The layouts of the run's screens, registered under their panel keys, and the assets they read.
namespace lf {

void RegisterMainGameLayout();
void RegisterResultLayouts();
void RegisterSettingLayouts();
void RegisterScreenAssets();

// Everything above.
void RegisterScreens();

}  // namespace lf
