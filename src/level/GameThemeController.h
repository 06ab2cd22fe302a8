#pragma once
// The colour theme lookups of the game scene: what colour a projectile's trail takes for each weapon. The
// theme is the configured theme number's entry of the theme asset.
#include "foundation/singletons/MonoSingleton.h"

namespace lf {

struct GameThemeData;
struct GameThemeDataInfo;

class GameThemeController : public MonoSingleton<GameThemeController> {
public:
    static constexpr const char* kThemeAssetKey = "GameThemeDataInfo";

    // When not set, the asset of kThemeAssetKey.
    const GameThemeDataInfo* gameThemeDataInfo = nullptr;

    // The current theme, or null when there is no theme asset.
    const GameThemeData* CurrentTheme();
    // The theme's trail colour of a weapon index; an index outside the list takes the nearest one, and white
    // stands in when the theme has no colours.
    Color GetColorTrailProjectile(int index);
};

}  // namespace lf
