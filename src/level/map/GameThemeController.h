#pragma once
// The colour theme lookups of the game scene: the colour a projectile's trail takes for each weapon, and the
// panel colours and pillar materials of the gates. The theme is the configured theme number's entry of the
// theme asset.
#include "engine/core/Math.h"
#include "engine/render/Material.h"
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
    // stands in when the theme has no colours. The glow materials clamp the same way; none when empty.
    Color GetColorTrailProjectile(int index);
    MaterialRef GetMaterialGlowProjectile(int index);

    // Without a theme asset the colours read white and the materials are empty.
    MaterialRef GetPillarGatePositiveMaterial();
    MaterialRef GetPillarGateNegativeMaterial();
    MaterialRef GetPillarGateMultiPositiveMaterial();
    Color GetGateColorPositive();
    Color GetGateColorNegative();
    Color GetGateMultiColorPositive();
    MaterialRef GetPillarGateFixedPositiveMaterial();
    MaterialRef GetPillarGateFixedNegativeMaterial();
    Color GetGateFixedColorPositive();
    Color GetGateFixedColorNegative();

private:
    template <typename T>
    T Read(T GameThemeData::* field);
};

}  // namespace lf
