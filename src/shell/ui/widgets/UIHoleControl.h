#pragma once
// The tutorials' darkened overlay with a soft-edged hole over the control they point at. The overlay's image
// draws with a hole material; this component gives it a copy of its own and, before every frame is drawn, sets
// the hole to the target's rectangle in screen fractions, or removes the hole while the target is missing or
// inactive. The overlay lets the pointer through while it holds the copy.
#include <array>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiMaterial.h"

namespace lf {

class RectTransform;
class UiImage;

class UIHoleControl : public Component {
public:
    static constexpr const char* UseHoleRect = "_UseHoleRect";

    Ref<RectTransform> holeControl;
    float darkness = 0.7f;
    float softness = 0.025f;

    void Refresh();
    bool HasOwnMaterial() const { return _instance != nullptr; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<UiImage> _overlay;
    UiMaterialPtr _originalMaterial;
    UiMaterialPtr _instance;
    bool _originalRaycast = true;
    std::array<Vec3, 4> _corners{};
};

}  // namespace lf
