// The pool configuration: which keys have pools, the template each clones and how many objects it makes at
// start. Each topic's templates give their rows.
#include "engine/data/Assets.h"
#include "foundation/pools/PoolConfigData.h"
#include "templates/bosses/BossTemplates.h"
#include "templates/enemies/EnemyTemplates.h"
#include "templates/gates/GateTemplates.h"
#include "templates/obstacles/ObstacleTemplates.h"
#include "templates/run/ProjectileTemplates.h"
#include "templates/run/SoldierTemplates.h"

namespace lf {

void RegisterPoolConfig() {
    Assets::Register<PoolConfigData>("PoolConfigData", [] {
        auto config = std::make_unique<PoolConfigData>();
        for (PoolData& row : ProjectilePoolRows()) config->poolDatas.push_back(std::move(row));
        for (PoolData& row : SoldierPoolRows()) config->poolDatas.push_back(std::move(row));
        for (PoolData& row : EnemyPoolRows()) config->poolDatas.push_back(std::move(row));
        for (PoolData& row : GatePoolRows()) config->poolDatas.push_back(std::move(row));
        for (PoolData& row : ObstaclePoolRows()) config->poolDatas.push_back(std::move(row));
        for (PoolData& row : BossPoolRows()) config->poolDatas.push_back(std::move(row));
        return config;
    });
}

}  // namespace lf
