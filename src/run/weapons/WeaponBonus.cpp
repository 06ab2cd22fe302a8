/*
 * Shows one of the pickup's models with its level label, and can move the whole object tree to a
 * highlight layer for a while. _highlightLayers holds the earlier layers until a restore, a new
 * parent or a switch-off puts them back. The life token changes on each enable and disable, which
 * lets ClaimWeapon notice that its pickup was taken back.
 */
#include "run/weapons/WeaponBonus.h"

#include <algorithm>
#include <string>

#include "engine/render/TextMesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Localization.h"
#include "foundation/save/SaveHooks.h"
#include "run/weapons/WeaponRange.h"

namespace lf {
namespace {

constexpr int kLayerCount = 32;

void CollectVisuals(SceneObject& object, std::vector<SceneObject*>& out) {
    out.push_back(&object);
    for (size_t i = 0; i < object.ChildCount(); ++i) CollectVisuals(object.ChildAt(i), out);
}

}  // namespace

void WeaponBonus::SetWeapon(int32_t index) {
    index = ClampWeaponIndex(index);
    const auto slot = static_cast<size_t>(index);
    SceneObject* model = slot < allWeapons.size() ? allWeapons[slot].Get() : nullptr;
    // The active check covers a fresh pickup: its index is already 0, yet the model for 0 may
    // still be hidden.
    if (index != _currentWeaponIndex || (model && !model->ActiveSelf())) {
        _currentWeaponIndex = index;
        for (size_t i = 0; i < allWeapons.size(); ++i)
            if (SceneObject* each = allWeapons[i].Get()) each->SetActive(i == slot);
    }
    RefreshLevelText();
}

void WeaponBonus::RefreshLevelText() {
    TextMesh* label = endlessWeaponLevelText.Get();
    if (!label) return;
    const bool visible = showEndlessWeaponLevel && SaveHooks::IsEndlessMode();
    label->Owner().SetActive(visible);
    if (!visible) return;
    // The string table answers at once, so no request can outlive the pickup's use.
    label->SetText(Localization::Current().Lookup("Level_1") + " " + std::to_string(_currentWeaponIndex + 1));
}

void WeaponBonus::SetHighlightLayer(int layer) {
    // Must come first: going from highlight layer 3 to 5 without it would save 3 as the layer to
    // return to. It also means that an invalid layer simply ends the highlight.
    RestoreHighlightLayer();
    if (layer < 0 || layer >= kLayerCount) return;
    std::vector<SceneObject*> visuals;
    CollectVisuals(Owner(), visuals);
    for (SceneObject* visual : visuals) {
        _highlightLayers.emplace_back(Ref<SceneObject>(visual), visual->Layer());
        visual->SetLayer(layer);
    }
}

void WeaponBonus::RestoreHighlightLayer() {
    for (auto& [visual, layer] : _highlightLayers)
        if (SceneObject* object = visual.Get()) object->SetLayer(layer);
    _highlightLayers.clear();
}

void WeaponBonus::SetParent(Transform* parent, bool keepWorld) {
    if (Tf().Parent() != parent) RestoreHighlightLayer();
    Tf().SetParent(parent, keepWorld);
}

void WeaponBonus::OnEnable() { ++_lifeToken; }

void WeaponBonus::OnDisable() {
    // Off and on again adds two, so a waiting step compares for equality with the token it kept.
    ++_lifeToken;
    Tween::KillAll(Tf());  // a flight in progress ends with the pickup's use
    RestoreHighlightLayer();
}

}  // namespace lf
