/*
 * Spends the armed count on the first player collider touched, unless the owning boss cannot deal
 * damage just then; such a touch leaves the count for a later one.
 */
#include "level/bosses/BossSkillHitBox.h"

#include "engine/physics/Collider.h"
#include "level/bosses/BossController.h"
#include "run/squad/CrowdManager.h"

namespace lf {

void BossSkillHitBox::Awake() {
    if (BossController* boss = Owner().GetInParent<BossController>()) _boss = boss;
}

void BossSkillHitBox::Touch(Collider& other) {
    if (_amountKill <= 0) return;
    if (BossController* boss = _boss.Get(); boss && !boss->CanDealSkillDamage()) return;
    if (!other.CompareTag("Player")) return;
    const int32_t kills = _amountKill;
    // Zeroed before the kill, so touches during it find nothing.
    _amountKill = 0;
    CrowdManager::Instance().RemoveMany(kills, DefeatCause::Boss);
}

}  // namespace lf
