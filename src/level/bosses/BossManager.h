#pragma once
// The bosses of the current run: it starts, pauses, resumes and stops them with the run, reports the level's
// progress from the end boss, wins the level when the end boss has fallen, and blocks the run while a boss that
// stops the squad stands in front of it. Bosses of other groups hold still meanwhile; those of the blocking
// boss's group fight on.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "foundation/singletons/MonoSingleton.h"
#include "level/bosses/BossController.h"

namespace lf {

class BossManager : public MonoSingleton<BossManager> {
public:
    // Invoked right after the winning event; cleared at every level start.
    std::function<void()> OnLevelEnd;

    // Called by the level builder and the endless spawner for each boss they place, after its flags are set.
    void RegisterBoss(BossController* boss);
    void UnRegisterBoss(BossController* boss);
    // The bosses of one group of the level, under the group's index.
    void AddChunk(int32_t index, std::vector<BossController*> chunk);

    // At every level start, before the level is built: forgets every boss.
    void OnInitGame();
    void StartGame();
    void OnPause();
    void OnGamePlay();
    void OnStop();

    // The end boss's progress in percent; 0 without one.
    int32_t GetLevelProgress() const;
    bool IsInSameChunk(const BossController* first, const BossController* second) const;
    void ClearBoss();

    const std::vector<BossController*>& Bosses() const { return _currentBoss; }
    BossController* EndGameBoss() const { return _bossEndgame.Get(); }
    bool IsBlocking() const { return !_blockingBosses.empty(); }
    bool IsStarted() const { return _start; }

private:
    void OnBossReachPlayer(BossController* boss);
    void OnBossDestroyed(BossController* boss);
    bool IsRegistered(const BossController* boss) const;
    bool IsEngaged(const BossController* boss) const;
    void RefreshBlock();
    void RefreshBossStates();
    void Disconnect(BossController* boss);

    std::vector<BossController*> _currentBoss;
    Ref<BossController> _bossEndgame;  // kept after its fall, for the progress it reached
    std::map<int32_t, std::vector<BossController*>> _chunkBoss;
    std::set<BossController*> _blockingBosses;
    bool _popupPaused = false;
    bool _start = false;
    std::vector<BossController*> _bossReachPlayers;
};

}  // namespace lf
