// The endless generator's bosses, apart from its other content: a boss's figure types and an enemy's share
// names, so the two are never compiled together.
#include "level/bosses/BossController.h"
#include "level/bosses/BossManager.h"
#include "level/builder/PlacementLimit.h"
#include "level/endless/EndlessModeSpawner.h"
#include "level/endless/EndlessPlacement.h"
#include "run/state/GameRunManager.h"

namespace lf {

ObjectKey EndlessModeSpawner::BossKey(BossType type) {
    static constexpr ObjectKey keys[] = {ObjectKey::WorkerBoss, ObjectKey::ScientistBoss, ObjectKey::RiderBoss,
                                         ObjectKey::FarmerBoss, ObjectKey::DoctorBoss};
    const auto index = static_cast<int32_t>(type);
    return index >= 1 && index <= 5 ? keys[index - 1] : ObjectKey::BruteBoss;
}

void EndlessModeSpawner::ReleaseTracked(ObjectKey, SceneObject& object) {
    if (BossController* boss = object.Get<BossController>())
        if (BossManager* bosses = BossManager::Current()) bosses->UnRegisterBoss(boss);
}

// Endless bosses never end the run, and are not grouped.
void EndlessModeSpawner::SpawnBosses(const ChunkData& chunk, float chunkZ, float hpMultiplier, PlacementLimit& limit) {
    const GameRunManager* run = GameRunManager::Current();
    for (const BossObstacle& group : chunk.bossDatas) {
        for (const BossData& data : group.bossDatas) {
            BossController* boss = Take<BossController>(BossKey(data.type), limit);
            if (!boss) continue;
            boss->SetData(Raised(data, chunkZ, hpMultiplier));
            boss->SetIsStopBehind(false);
            boss->SetIsEndGame(false);
            boss->SetStopAtPlayer(false);
            boss->SetAttackWhileMoving(true);
            BossManager::Instance().RegisterBoss(boss);
            if (run && run->IsStartGame()) {
                boss->moveSpeed = CurrentMoveSpeed();
                if (run->IsRunning()) boss->Resume();
            }
        }
    }
}

}  // namespace lf
