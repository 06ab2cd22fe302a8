#pragma once
// A one-shot particle effect that switches its own object off when it has played, which returns a pooled
// effect to its pool. Lane content takes these from the pools of bursts, breaks and soldier losses.
#include "engine/core/DelayedCall.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace lf {

class ParticleSystem;

class ParticleAutoDisable : public Component {
public:
    Ref<ParticleSystem> particle;  // when not set, the first one on the object or below
    float lifeTime = 1.5f;         // seconds of game time until the object switches off

    // Places the effect and plays it again from the start; a pending switch-off is replaced.
    void PlayAt(Vec3 position, Quat rotation);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Restart();

    DelayedCall _pendingDisable;
};

}  // namespace lf
