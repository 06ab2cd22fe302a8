#pragma once
// One volume of a boss's attack. While armed it may kill up to its count of soldiers in the current attack: the
// first soldier it touches takes them all at once, and it is spent until the boss arms it again.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace lf {

class BossController;

class BossSkillHitBox : public Component {
public:
    // Arms the volume with `amountKill` soldiers; 0 disarms it.
    void SetUp(int32_t amountKill) { _amountKill = amountKill; }
    int32_t AmountKill() const { return _amountKill; }

private:
    void Awake() override;
    void OnDisable() override { _amountKill = 0; }
    void OnTriggerEnter(Collider& other) override { Touch(other); }
    void OnTriggerStay(Collider& other) override { Touch(other); }

    void Touch(Collider& other);

    int32_t _amountKill = 0;
    Ref<BossController> _boss;
};

}  // namespace lf
