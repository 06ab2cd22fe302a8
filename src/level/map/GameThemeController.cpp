/*
 * Answers theme lookups by resolving the current theme first and then reading either one field of
 * it or one element of a list. The asset is loaded on first need and the pointer kept, while the
 * theme number is read anew at each lookup, so a changed number shows in the next call. Results
 * already handed out are not updated.
 */
#include "level/map/GameThemeController.h"

#include <algorithm>

#include "engine/data/Assets.h"
#include "foundation/config/Global.h"
#include "level/map/GameThemeData.h"

namespace lf {
namespace {

// With 8 entries, index -1 gives entry 0 and index 9 gives entry 7. The empty case must return
// first, because the upper bound would then be -1. The result points into the list, so it holds
// only while the list is unchanged.
template <typename T>
const T* ClampedAt(const std::vector<T>& list, int index) {
    if (list.empty()) return nullptr;
    return &list[size_t(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
}

}  // namespace

const GameThemeData* GameThemeController::CurrentTheme() {
    // A load that yields null is tried again at the next lookup.
    if (!gameThemeDataInfo) gameThemeDataInfo = Assets::Load<GameThemeDataInfo>(kThemeAssetKey);
    return gameThemeDataInfo ? gameThemeDataInfo->GetTheme(Global::GameTheme()) : nullptr;
}

// Takes a pointer to member, so the getters below share one null check; T{} is the answer without
// a theme.
template <typename T>
T GameThemeController::Read(T GameThemeData::* field) {
    const GameThemeData* theme = CurrentTheme();
    return theme ? theme->*field : T{};
}

Color GameThemeController::GetColorTrailProjectile(int index) {
    const GameThemeData* theme = CurrentTheme();
    const Color* color = theme ? ClampedAt(theme->colorTrailProjectiles, index) : nullptr;
    return color ? *color : Color{};
}

MaterialRef GameThemeController::GetMaterialGlowProjectile(int index) {
    const GameThemeData* theme = CurrentTheme();
    const MaterialRef* material = theme ? ClampedAt(theme->materialGlowProjectiles, index) : nullptr;
    return material ? *material : nullptr;
}

MaterialRef GameThemeController::GetPillarGatePositiveMaterial() { return Read(&GameThemeData::pillarGatePositive); }
MaterialRef GameThemeController::GetPillarGateNegativeMaterial() { return Read(&GameThemeData::pillarGateNegative); }
MaterialRef GameThemeController::GetPillarGateMultiPositiveMaterial() {
    return Read(&GameThemeData::pillarGateMultiPositive);
}
Color GameThemeController::GetGateColorPositive() { return Read(&GameThemeData::gatePositiveColor); }
Color GameThemeController::GetGateColorNegative() { return Read(&GameThemeData::gateNegativeColor); }
Color GameThemeController::GetGateMultiColorPositive() { return Read(&GameThemeData::gateMultiPositiveColor); }
MaterialRef GameThemeController::GetPillarGateFixedPositiveMaterial() {
    return Read(&GameThemeData::pillarGateFixedPositive);
}
MaterialRef GameThemeController::GetPillarGateFixedNegativeMaterial() {
    return Read(&GameThemeData::pillarGateFixedNegative);
}
Color GameThemeController::GetGateFixedColorPositive() { return Read(&GameThemeData::gateFixedPositive); }
Color GameThemeController::GetGateFixedColorNegative() { return Read(&GameThemeData::gateFixedNegative); }

}  // namespace lf
