/*
 * Turns what the animator plays into one pose shared by the body and whatever it carries. OnEnable
 * gathers the renderers that exist, and LateUpdate passes the animator's clip, phase and speed
 * through PoseFor.
 */
#include "level/enemies/EnemyFigure.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Animator.h"

namespace lf {
namespace {

int SpeedHash() {
    static const int hash = Animator::StringToHash("speed");
    return hash;
}

}  // namespace

FigurePose EnemyFigure::PoseFor(int playedClip, float phase, float speed) const {
    // The fall is tested first, so speed cannot override it.
    if (playedClip == static_cast<int>(FigureClip::Fall)) return {FigureClip::Fall, phase, 0, 0};
    // The higher limit goes first: 0.5 fails here and walks. At the default cadence, a run's phase
    // of 0.5 becomes 0.7.
    if (speed >= kRunFrom) return {runClip, phase * runCadence, 0, 0};
    if (speed >= kWalkFrom) return {walkClip, phase, 0, 0};
    return {idleClip, phase, 0, 0};
}

void EnemyFigure::ShowCarried(bool shown) {
    // Walks figures rather than _figures, where dropped empty entries could shift the body from
    // index 0.
    for (size_t i = 1; i < figures.size(); ++i)
        if (MeshRenderer* carried = figures[i].Get()) carried->SetEnabled(shown);
}

void EnemyFigure::OnEnable() {
    _animator = animator.Get();
    _figures.clear();
    for (const Ref<MeshRenderer>& figure : figures)
        if (MeshRenderer* renderer = figure.Get()) _figures.push_back(renderer);
    ShowCarried(true);
}

void EnemyFigure::LateUpdate() {
    const Animator* anim = _animator;
    if (!anim || !anim->Enabled()) return;
    const AnimationPose played = anim->Pose();
    const FigurePose pose = PoseFor(played.clip, played.phase, anim->GetFloat(SpeedHash()));
    for (MeshRenderer* renderer : _figures)
        if (renderer->pose != pose) renderer->pose = pose;
}

}  // namespace lf
