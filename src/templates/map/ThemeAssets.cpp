// The colour themes. In both, gates are blue when they add, red when they take and gold when they multiply, and
// every weapon's trail keeps its hue, so a player who meets either reads the track the same way.
// Theme 0, "Toy": matt pillars painted in the palette's own blue, red and gold, panes of half-clear glass,
// tracers in each weapon's colour.
// Theme 1, "Neon": pillars that glow in lighter, brighter shades, deeper and clearer panes, and tracers burned
// nearly white, as if every shot were hotter.
#include <memory>

#include "engine/data/Assets.h"
#include "level/map/GameThemeController.h"
#include "level/map/GameThemeData.h"
#include "run/weapons/WeaponRange.h"
#include "templates/run/ProjectileTemplates.h"

namespace lf {
namespace {

struct ThemeLook {
    uint32_t positive, negative, multiply;  // pillars and panes
    uint32_t fixedPositive, fixedNegative;
    float paneAlpha;
    float pillarGlow;  // the part of a pillar's colour that shows without light
    float tracerToWhite;
};

constexpr ThemeLook kToy{0x2F8CFF, 0xFF4D5A, 0xFFC233, 0x2F8CFF, 0xFF4D5A, 0.45f, 0.15f, 0};
constexpr ThemeLook kNeon{0x38B6FF, 0xFF3B6B, 0xFFAE1A, 0x5A7CFF, 0xFF6A3D, 0.58f, 0.6f, 0.45f};

Color Blend(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

MaterialRef Pillar(uint32_t rgb, float glow) {
    auto material = std::make_shared<Material>();
    material->color = Color::Rgb(rgb);
    material->emission = glow;
    return material;
}

MaterialRef Glow(Color color) {
    auto material = std::make_shared<Material>();
    material->color = color;
    material->lit = false;
    material->blend = BlendMode::Additive;
    return material;
}

GameThemeData ThemeOf(const ThemeLook& look) {
    GameThemeData theme;
    for (int i = 0; i < kWeaponCount; ++i) {
        const Color tracer = Blend(WeaponTracerColor(i), Color::Rgb(0xFFFFFF), look.tracerToWhite);
        theme.colorTrailProjectiles.push_back(tracer);
        theme.materialGlowProjectiles.push_back(Glow(tracer));
    }
    theme.pillarGatePositive = Pillar(look.positive, look.pillarGlow);
    theme.pillarGateNegative = Pillar(look.negative, look.pillarGlow);
    theme.pillarGateMultiPositive = Pillar(look.multiply, look.pillarGlow);
    theme.gatePositiveColor = Color::Rgb(look.positive, look.paneAlpha);
    theme.gateNegativeColor = Color::Rgb(look.negative, look.paneAlpha);
    theme.gateMultiPositiveColor = Color::Rgb(look.multiply, look.paneAlpha);
    theme.pillarGateFixedPositive = Pillar(look.fixedPositive, look.pillarGlow);
    theme.pillarGateFixedNegative = Pillar(look.fixedNegative, look.pillarGlow);
    theme.gateFixedPositive = Color::Rgb(look.fixedPositive, look.paneAlpha);
    theme.gateFixedNegative = Color::Rgb(look.fixedNegative, look.paneAlpha);
    return theme;
}

std::unique_ptr<GameThemeDataInfo> BuildThemes() {
    auto info = std::make_unique<GameThemeDataInfo>();
    info->gameThemeDatas.push_back(ThemeOf(kToy));
    info->gameThemeDatas.push_back(ThemeOf(kNeon));
    return info;
}

}  // namespace

void RegisterThemeAssets() { Assets::Register<GameThemeDataInfo>(GameThemeController::kThemeAssetKey, BuildThemes); }

}  // namespace lf
