/*
 * Resolves the current theme on each request, so a changed theme number takes effect at once, and
 * picks trail colours from it.
 */
#include "level/GameThemeController.h"

#include <algorithm>

#include "engine/data/Assets.h"
#include "foundation/config/Global.h"
#include "level/GameThemeData.h"

namespace lf {

const GameThemeData* GameThemeController::CurrentTheme() {
    // A failed load leaves the pointer null, so the next call tries again.
    if (!gameThemeDataInfo) gameThemeDataInfo = Assets::Load<GameThemeDataInfo>(kThemeAssetKey);
    return gameThemeDataInfo ? gameThemeDataInfo->GetTheme(Global::GameTheme()) : nullptr;
}

Color GameThemeController::GetColorTrailProjectile(int index) {
    const GameThemeData* theme = CurrentTheme();
    if (!theme || theme->colorTrailProjectiles.empty()) return {};
    const auto& colors = theme->colorTrailProjectiles;
    // With three colours, index 7 takes the last one and -1 the first.
    return colors[size_t(std::clamp(index, 0, static_cast<int>(colors.size()) - 1))];
}

}  // namespace lf
