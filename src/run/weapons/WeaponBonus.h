#pragma once
// The weapon pickup: a model of one of the eight weapons that barrels and tire towers carry on top and that
// flies to the squad when it is earned. In endless mode it can name the weapon's level.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace lf {

class SceneObject;
class TextMesh;

class WeaponBonus : public Component {
public:
    std::vector<Ref<SceneObject>> allWeapons;  // one model per weapon index
    Ref<TextMesh> endlessWeaponLevelText;
    bool showEndlessWeaponLevel = true;

    // Shows exactly the model of the clamped index and refreshes the level label.
    void SetWeapon(int32_t index);
    int32_t CurrentWeaponIndex() const { return _currentWeaponIndex; }

    // Puts every visual below the pickup on `layer` (0 to 31), remembering the layers they had.
    void SetHighlightLayer(int layer);
    void RestoreHighlightLayer();
    // A new parent ends a highlight; with `keepWorld` the pickup stays where it is in the world.
    void SetParent(Transform* parent, bool keepWorld);

    // Grows whenever the pickup is switched on or off, so that a step that waits on it can tell that it was
    // given back to its pool, or handed out again, meanwhile.
    uint32_t LifeToken() const { return _lifeToken; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void RefreshLevelText();

    int32_t _currentWeaponIndex = 0;
    uint32_t _lifeToken = 0;
    std::vector<std::pair<Ref<SceneObject>, int>> _highlightLayers;
};

}  // namespace lf
