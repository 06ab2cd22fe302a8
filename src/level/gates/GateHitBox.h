#pragma once
// The shootable, touchable part of a gate or gate side: it turns each projectile that strikes it into whole
// damage for its owner, uses the shot up with a burst and a hit sound, and tells its owner when the squad's
// gate sensor runs into it while it is still ahead of the squad; the first such contact since it was last
// enabled also counts one gate passed for the daily quests.
#include <cstdint>

#include "engine/core/DelayedCall.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "run/projectiles/IProjectileHit.h"

namespace lf {

class GateHitBox : public Component, public IProjectileHit {
public:
    // The physics layer of every gate's hit boxes.
    static constexpr int kLayer = 12;
    // At most one hit sound per hit box starts in this much game time.
    static constexpr Seconds kSoundGuard = 100ms;

    Signal<float> onHit;  // the whole damage of one shot
    Signal<> onTriggerPlayer;
    uint32_t projectileLayers = 0;  // what may shoot it, for the designers

    bool OnHit(Projectile& projectile) override;

    // A gate's pane hears its shots and the squad's passing through its `OnHit(float)` and `OnTriggerPlayer()`.
    template <class Pane>
    void Listen(Pane* pane) {
        onHit.Connect(pane, &Pane::OnHit);
        onTriggerPlayer.Connect(pane, &Pane::OnTriggerPlayer);
    }
    template <class Pane>
    void Unlisten(Pane* pane) {
        onHit.Disconnect(pane, &Pane::OnHit);
        onTriggerPlayer.Disconnect(pane, &Pane::OnTriggerPlayer);
    }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    void PlayHitSound();

    bool _playSound = false;
    bool _questCounted = false;  // this pass has been reported to the daily quests
    DelayedCall _soundGuard;
};

}  // namespace lf
