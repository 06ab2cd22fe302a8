#pragma once
// Sits on each soldier and announces when its look is ready (every time the soldier comes from the pool), so
// that steering finds the animators again. The debug menu can switch it to its alternative look.
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace lf {

class Animator;

class SkinPlayer : public Component {
public:
    Ref<SceneObject> mainmesh;   // the normal look
    Ref<SceneObject> tesstmehs;  // the alternative look

    // Raised with the soldier whenever its look is enabled, and by Apply.
    static Signal<SkinPlayer&>& OnAnySkinApplied();

    Animator* CurrentAnimator() const { return _currentAnimator.Get(); }
    void Apply();
    void DisableMesh();

private:
    void Awake() override { FindAnimator(); }
    void OnEnable() override;
    void FindAnimator();

    Ref<Animator> _currentAnimator;
};

}  // namespace lf
