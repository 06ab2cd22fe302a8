#pragma once
// A world for the obstacles: the player's side with its pools, the obstacles' pools with the real templates,
// the player's records in a store of a fresh folder (for the saved weapon and the coins), and a switch for
// endless mode. Helpers take an obstacle from its pool and arm it as the level builder does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/data/KeyValueStore.h"
#include "engine/host/HeadlessHost.h"
#include "foundation/pools/ObjectPool.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/SaveHooks.h"
#include "foundation/save/SavePackage.h"
#include "game/run/SquadFixture.h"
#include "level/obstacles/Barrel.h"
#include "level/obstacles/ContainmentPod.h"
#include "level/obstacles/TireTower.h"
#include "level/records/BarrelData.h"
#include "level/records/ContainmentPodData.h"
#include "level/records/TireTowerData.h"
#include "run/weapons/WeaponBonus.h"
#include "templates/obstacles/ObstacleTemplates.h"

namespace lf::test {

// The host and the store come first, so that they outlive the world and its records.
struct SaveGround {
    SaveGround() : folder(MakeFolder()), host({.dataFolder = folder}) {
        Host::SetCurrent(&host);
        store = std::make_unique<KeyValueStore>(folder);
    }
    ~SaveGround() {
        Host::SetCurrent(nullptr);
        store.reset();
        std::filesystem::remove_all(folder);
    }
    static std::string MakeFolder() {
        char pattern[] = "/tmp/lanefire-obstacles-XXXXXX";
        if (!mkdtemp(pattern)) throw std::runtime_error("no temporary folder");
        return pattern;
    }

    const std::string folder;
    HeadlessHost host;
    std::unique_ptr<KeyValueStore> store;
};

class ObstacleWorld : public SaveGround, public SquadWorld {
protected:
    void SetUp() override {
        PlayerDataManager::Instance().Init(std::make_unique<SavePackage>(*store));
        SaveHooks::Current().isEndlessMode = [this] { return endless; };
        SquadWorld::SetUp();
    }

    std::vector<PoolData> SoldierRows() override {
        std::vector<PoolData> rows = SoldierPoolRows();
        for (PoolData& row : ObstaclePoolRows()) rows.push_back(std::move(row));
        return rows;
    }

    UpgradeData& Upgrades() { return *SavePackage::Default().upgradeData; }

    TireTower& Tower(float hp, int tires, RewardBonusData reward = {}, Vec3 at = {0, 0, 20}, int endlessIndex = -1) {
        auto* tower = pools->Get<TireTower>(ObjectKey::TireTower);
        tower->SetData({.pos = at, .rot = {}, .scale = Vec3(1), .hp = hp, .amountTire = tires, .reward = reward},
                       endlessIndex);
        return *tower;
    }
    Barrel& BarrelOf(ObjectKey key, float hp, RewardBonusData reward = {}, Vec3 at = {0, 0, 20},
                     int endlessIndex = -1) {
        auto* barrel = pools->Get<Barrel>(key);
        barrel->SetData({.pos = at, .rot = {}, .scale = Vec3(1), .hp = hp, .reward = reward}, endlessIndex);
        return *barrel;
    }
    ContainmentPod& Pod(float hp, int reward, Vec3 at = {0, 0, 20}) {
        auto* pod = pools->Get<ContainmentPod>(ObjectKey::ContainmentPod);
        pod->SetData({.pos = at, .rot = {}, .scale = Vec3(1), .hp = hp, .reward = reward});
        return *pod;
    }

    // Pickups handed out by their pool and not given back: idle ones rest, switched off, under its holder.
    int PickupsOut() const {
        const Transform& holder = *pools->poolRoot->Find(ObjectKeyName(ObjectKey::WeaponBonus));
        int idle = 0;
        for (size_t i = 0; i < holder.ChildCount(); ++i)
            if (!holder.Child(i).Owner().ActiveSelf()) ++idle;
        return static_cast<int>(pools->PoolOf(ObjectKey::WeaponBonus)->TotalCount()) - idle;
    }

    bool endless = false;
};

}  // namespace lf::test
