#pragma once
// The squad's world with the boss pools, the run state, the boss manager and the player's records in a store of a
// fresh folder (for the coins a boss pays): bosses are taken from their pools and placed as the level builder
// places them. The squad stands at z 0 and does not fire unless a test starts the player's side.
#include <vector>

#include "engine/data/Prefs.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/SavePackage.h"
#include "game/level/ObstacleFixture.h"
#include "game/run/SquadFixture.h"
#include "level/bosses/BossController.h"
#include "level/bosses/BossManager.h"
#include "level/bosses/BossSkillHitBox.h"
#include "templates/bosses/BossTemplates.h"

namespace lf::test {

// The store as the game's preferences, which the trackers write through; made once the world runs, it outlives
// the world.
struct PrefsGround : SaveGround {
    std::unique_ptr<Prefs> prefs;
};

class BossWorld : public PrefsGround, public SquadWorld {
protected:
    void SetUp() override {
        prefs = std::make_unique<Prefs>(*store);
        engine.AddSystem(prefs.get());
        PlayerDataManager::Instance().Init(std::make_unique<SavePackage>(*store));
        SquadWorld::SetUp();
        run = &SceneObject::Create("GameRunManager").Add<GameRunManager>();
        bosses = &SceneObject::Create("BossManager").Add<BossManager>();
        engine.Frame(kFrame);
        bosses->OnInitGame();
        run->InitGame();
    }

    std::vector<PoolData> SoldierRows() override {
        std::vector<PoolData> rows = SoldierPoolRows();
        for (PoolData& row : BossPoolRows()) rows.push_back(std::move(row));
        for (PoolData& row : ObstaclePoolRows())
            if (row.key == ObjectKey::CoinObject) rows.push_back(std::move(row));  // the coins a boss pays
        return rows;
    }

    struct Placement {
        ObjectKey key = ObjectKey::BruteBoss;
        float z = 30;
        float hp = 100;
        std::vector<int32_t> kills;
        bool endGame = false;
        bool stopBehind = false;
        float x = 0;

        Placement& Hp(float value) { return hp = value, *this; }
        Placement& Kills(std::vector<int32_t> value) { return kills = std::move(value), *this; }
        Placement& EndGame() { return endGame = true, *this; }
        Placement& StopBehind() { return stopBehind = true, *this; }
        Placement& X(float value) { return x = value, *this; }
    };
    static Placement At(ObjectKey key, float z) {
        Placement placement;
        placement.key = key;
        placement.z = z;
        return placement;
    }

    // As the level builder does: take, arm, flag, register.
    BossController& Place(const Placement& placement) {
        BossController* boss = pools->Get<BossController>(placement.key);
        EXPECT_NE(boss, nullptr);
        BossData data;
        data.pos = {placement.x, 0, placement.z};
        data.rot = {0, 180, 0};  // as every level and chunk turns its bosses
        data.scale = {1, 1, 1};
        data.hp = placement.hp;
        data.killPerSkills = placement.kills;
        boss->SetData(data);
        boss->SetIsEndGame(placement.endGame);
        boss->SetIsStopBehind(placement.stopBehind);
        bosses->RegisterBoss(boss);
        return *boss;
    }

    // A squad of `soldiers` standing still, and the run started without the volley.
    void StartRun(int soldiers) {
        crowd->InitGame(soldiers);
        run->StartGame();
        bosses->StartGame();
    }

    // Runs until `done` holds or `seconds` have passed; the seconds it took.
    template <typename Done>
    double RunUntil(double seconds, Done done) {
        double t = 0;
        for (; t < seconds && !done(); t += kFrame) {
            Physics::SyncTransforms();
            engine.Frame(kFrame);
        }
        return t;
    }

    int Wins() const {
        int wins = 0;
        for (const GameFinishEvent& finish : results->finishes) wins += finish.result ? 1 : 0;
        return wins;
    }

    GameRunManager* run = nullptr;
    BossManager* bosses = nullptr;
};

}  // namespace lf::test
