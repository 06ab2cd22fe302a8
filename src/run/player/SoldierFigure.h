#pragma once
// Draws a soldier as its animator plays it: the figure clip and phase of the state it runs, a lean into the
// turn from its "move" parameter, and the kick that its shoot state animates on this component's "kick".
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/FigurePose.h"
#include "engine/scene/Component.h"

namespace lf {

class Animator;
class MeshRenderer;

class SoldierFigure : public Component {
public:
    Ref<Animator> animator;
    std::vector<Ref<MeshRenderer>> figures;  // the body and the weapon models, posed alike

    // Publishes "kick" for the shoot clips; once per process, before soldiers are made.
    static void PublishAnimationProperties();

    float Kick() const { return _kick; }
    void SetKick(float kick) { _kick = kick; }
    const FigurePose& Pose() const { return _pose; }

private:
    void LateUpdate() override;

    float _kick = 0;
    FigurePose _pose;
};

}  // namespace lf
