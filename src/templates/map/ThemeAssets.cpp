// The colour themes: projectile trails in each weapon's tracer colour, and gates whose panes are blue when they
// add, red when they take and gold when they multiply, with pillars of the same hues.
#include <memory>

#include "engine/data/Assets.h"
#include "level/map/GameThemeController.h"
#include "level/map/GameThemeData.h"
#include "run/weapons/WeaponRange.h"
#include "templates/run/ProjectileTemplates.h"

namespace lf {
namespace {

constexpr float kPaneAlpha = 0.45f;

MaterialRef Pillar(uint32_t rgb) {
    auto material = std::make_shared<Material>();
    material->color = Color::Rgb(rgb);
    material->emission = 0.15f;
    return material;
}

MaterialRef Glow(Color color) {
    auto material = std::make_shared<Material>();
    material->color = color;
    material->lit = false;
    material->blend = BlendMode::Additive;
    return material;
}

std::unique_ptr<GameThemeDataInfo> BuildThemes() {
    auto info = std::make_unique<GameThemeDataInfo>();
    GameThemeData theme;
    for (int i = 0; i < kWeaponCount; ++i) {
        theme.colorTrailProjectiles.push_back(WeaponTracerColor(i));
        theme.materialGlowProjectiles.push_back(Glow(WeaponTracerColor(i)));
    }
    theme.pillarGatePositive = Pillar(0x2F8CFF);
    theme.pillarGateNegative = Pillar(0xFF4D5A);
    theme.pillarGateMultiPositive = Pillar(0xFFC233);
    theme.gatePositiveColor = Color::Rgb(0x2F8CFF, kPaneAlpha);
    theme.gateNegativeColor = Color::Rgb(0xFF4D5A, kPaneAlpha);
    theme.gateMultiPositiveColor = Color::Rgb(0xFFC233, kPaneAlpha);
    theme.pillarGateFixedPositive = Pillar(0x2F8CFF);
    theme.pillarGateFixedNegative = Pillar(0xFF4D5A);
    theme.gateFixedPositive = Color::Rgb(0x2F8CFF, kPaneAlpha);
    theme.gateFixedNegative = Color::Rgb(0xFF4D5A, kPaneAlpha);
    info->gameThemeDatas.push_back(std::move(theme));
    return info;
}

}  // namespace

void RegisterThemeAssets() { Assets::Register<GameThemeDataInfo>(GameThemeController::kThemeAssetKey, BuildThemes); }

}  // namespace lf
