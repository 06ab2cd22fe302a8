/*
 * Once a frame, in LateUpdate, builds a pose from the animator's clip, phase and "move" value and
 * from the animated kick, then hands it to the renderers whose pose differs. The pose starts as a
 * copy of the last one, so parts without new input keep their values.
 */
#include "run/player/SoldierFigure.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/AnimationBindings.h"
#include "engine/scene/Animator.h"

namespace lf {
namespace {

int MoveHash() {
    static const int hash = Animator::StringToHash("move");
    return hash;
}

}  // namespace

void SoldierFigure::PublishAnimationProperties() {
    AnimationBindings::PublishFloat<SoldierFigure>("kick", &SoldierFigure::Kick, &SoldierFigure::SetKick);
}

void SoldierFigure::LateUpdate() {
    FigurePose pose = _pose;
    if (const Animator* anim = animator.Get()) {
        const AnimationPose played = anim->Pose();
        // With no clip playing (a negative index), the last clip and phase stay, while the lean
        // still follows "move".
        if (played.clip >= 0) {
            pose.clip = static_cast<FigureClip>(played.clip);
            pose.phase = played.phase;
        }
        pose.lean = std::clamp(anim->GetFloat(MoveHash()), -1.0f, 1.0f);
    }
    pose.kick = std::clamp(_kick, 0.0f, 1.0f);
    _pose = pose;
    for (const Ref<MeshRenderer>& figure : figures)
        if (MeshRenderer* renderer = figure.Get(); renderer && renderer->pose != pose) renderer->pose = pose;
}

}  // namespace lf
