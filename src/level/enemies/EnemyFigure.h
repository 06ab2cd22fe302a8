#pragma once
// Draws an enemy as its animation plays it: standing, walking or running by the "speed" that the crowd sets,
// at the phase of its locomotion, and falling once its dead state plays. The figure clips belong to the kind:
// a zombie reaches ahead where a goblin swings its arms. The enemy switches it on only with its animated figure,
// so that the far crowd costs nothing here; what the figure carries shows only while it is on.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/FigurePose.h"
#include "engine/scene/Component.h"

namespace lf {

class Animator;
class MeshRenderer;

class EnemyFigure : public Component {
public:
    static constexpr float kWalkFrom = 0.25f;  // "speed" from which the figure walks
    static constexpr float kRunFrom = 0.75f;   // and runs

    Ref<Animator> animator;
    std::vector<Ref<MeshRenderer>> figures;  // the body first, then what it carries, posed alike
    FigureClip idleClip = FigureClip::Idle;
    FigureClip walkClip = FigureClip::Walk;
    FigureClip runClip = FigureClip::Run;
    float runCadence = 1.4f;  // strides of a run against those of a walk

    // The pose for what the animation plays now.
    FigurePose PoseFor(int playedClip, float phase, float speed) const;

private:
    void OnEnable() override;
    void OnDisable() override { ShowCarried(false); }
    void LateUpdate() override;
    void ShowCarried(bool shown);

    // Taken from the fields when switched on; the parts live and die with the enemy.
    const Animator* _animator = nullptr;
    std::vector<MeshRenderer*> _figures;
};

}  // namespace lf
