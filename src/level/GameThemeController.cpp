#include "level/GameThemeController.h"

#include <algorithm>

#include "engine/data/Assets.h"
#include "level/GameThemeData.h"

namespace lf {
namespace {

// The configured theme number ("GameTheme"); theme 0 while the configuration sets none.
int ThemeNumber() { return 0; }

}  // namespace

const GameThemeData* GameThemeController::CurrentTheme() {
    if (!gameThemeDataInfo) gameThemeDataInfo = Assets::Load<GameThemeDataInfo>(kThemeAssetKey);
    return gameThemeDataInfo ? gameThemeDataInfo->GetTheme(ThemeNumber()) : nullptr;
}

Color GameThemeController::GetColorTrailProjectile(int index) {
    const GameThemeData* theme = CurrentTheme();
    if (!theme || theme->colorTrailProjectiles.empty()) return {};
    const auto& colors = theme->colorTrailProjectiles;
    return colors[size_t(std::clamp(index, 0, static_cast<int>(colors.size()) - 1))];
}

}  // namespace lf
