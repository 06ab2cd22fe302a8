#pragma once
// The gameplay feed of the daily quests: turns a run's events, the upgrades bought and the squad's changes into
// progress reports. Lane content and the player's side report through Record or through the hooks it fills;
// match control brackets each run with BeginRun and EndRun.
#include <cstdint>
#include <optional>

#include "foundation/singletons/MonoSingleton.h"
#include "meta/quests/QuestObjective.h"

namespace lf {

class UpgradeData;
enum class UpgradeType : int32_t;
struct OnUpdateInfoText;

class DailyQuestRuntime : public MonoSingleton<DailyQuestRuntime> {
public:
    // The runtime when one exists, else null: reporters that may run without the meta game ask this.
    static DailyQuestRuntime* Running();

    void Init();
    void PrepareLevel();
    void BeginRun();
    void Record(QuestObjective objective, float amount);
    void EnemyKilled();
    void SoldierLost();
    void EndRun(bool won, int32_t level, int32_t soldiers);
    void OnAvailabilityChanged();

    int64_t SoldierLosses() const { return _soldierLosses; }
    bool InRun() const { return _inRun; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnUpgrade(UpgradeType type);
    void OnDayReset();
    void OnInfoText(OnUpdateInfoText& event);
    void ResetUpgradeBaseline();
    void RecordDps();
    void Unsubscribe();

    UpgradeData* _upgrades = nullptr;
    int32_t _fireRate = 0;
    int32_t _revenue = 0;
    std::optional<float> _lastDps;
    bool _inRun = false;
    int32_t _enemyKills = 0;
    int64_t _soldierLosses = 0;
    bool _subscribed = false;
};

}  // namespace lf
