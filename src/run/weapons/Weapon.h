#pragma once
// One weapon model in a soldier's hands: its muzzle, the effect it plays when it is handed over, and its
// numbers.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace lf {

class ParticleSystem;
struct WeaponDataConfig;

class Weapon : public Component {
public:
    Ref<Transform> firePos;  // where the shots start
    Ref<ParticleSystem> damageEffect;
    const WeaponDataConfig* dataConfig = nullptr;

    Transform* FirePos() const { return firePos.Get(); }
    // Shows or hides the model; a model that is shown with `effect` plays its hand-over effect.
    void SetActive(bool active, bool effect);
};

}  // namespace lf
