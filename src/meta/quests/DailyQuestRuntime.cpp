/*
 * Collects what happens in a run and between runs and passes it to DailyQuestManager as progress.
 * Init connects the upgrade, day-reset and info-text events and fills the hooks that bosses,
 * squad, enemies and gates call. BeginRun opens the window in which run events count, and EndRun
 * closes it after reporting the kills gathered meanwhile. Upgrades count outside runs too,
 * measured against a remembered baseline of levels that is renewed on each new quest day.
 */
#include "meta/quests/DailyQuestRuntime.h"

#include <algorithm>
#include <limits>

#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/SavePackage.h"
#include "foundation/save/UpgradeData.h"
#include "level/bosses/BossHooks.h"
#include "level/enemies/EnemyHooks.h"
#include "level/gates/GateHooks.h"
#include "meta/quests/DailyQuestManager.h"
#include "run/player/PlayerManager.h"
#include "run/squad/SquadHooks.h"

namespace lf {
namespace {

UpgradeData* UpgradeRecord() {
    if (!PlayerDataManager::HasInstance()) return nullptr;
    auto* package = dynamic_cast<SavePackage*>(PlayerDataManager::Instance().saveData.get());
    return package ? package->upgradeData.get() : nullptr;
}

bool Unlocked() { return DailyQuestManager::HasInstance() && DailyQuestManager::Instance().Unlocked(); }

// The lambdas capture nothing and look up the running instance on each call, so a hook called
// after the runtime has gone does nothing, or answers 0 for losses.
void InstallHooks() {
    BossHooks& bosses = BossHooks::Current();
    bosses.recordQuestBossKilled = [] {
        if (DailyQuestRuntime* quests = DailyQuestRuntime::Running()) quests->Record(QuestObjective::KillBosses, 1);
    };
    bosses.recordQuestBossKilledWithoutLoss = [] {
        if (DailyQuestRuntime* quests = DailyQuestRuntime::Running())
            quests->Record(QuestObjective::KillBossWithoutLoss, 1);
    };
    bosses.questSoldierLosses = [] {
        DailyQuestRuntime* quests = DailyQuestRuntime::Running();
        return quests ? quests->SoldierLosses() : 0;
    };
    SquadHooks& squad = SquadHooks::Current();
    squad.recordQuestSoldiers = [](int32_t soldiers) {
        if (DailyQuestRuntime* quests = DailyQuestRuntime::Running())
            quests->Record(QuestObjective::ReachSoldiers, static_cast<float>(soldiers));
    };
    squad.recordQuestSoldierLost = [] {
        if (DailyQuestRuntime* quests = DailyQuestRuntime::Running()) quests->SoldierLost();
    };
    EnemyHooks::Current().questEnemyKilled = [] {
        if (DailyQuestRuntime* quests = DailyQuestRuntime::Running()) quests->EnemyKilled();
    };
    // A gate's hit box counts the squad's first run into it; a reward gate of a side lane counts nothing.
    GateHooks::Current().questGatePassed = [] {
        if (DailyQuestRuntime* quests = DailyQuestRuntime::Running()) quests->Record(QuestObjective::PassGates, 1);
    };
}

void RemoveHooks() {
    BossHooks& bosses = BossHooks::Current();
    bosses.recordQuestBossKilled = nullptr;
    bosses.recordQuestBossKilledWithoutLoss = nullptr;
    bosses.questSoldierLosses = nullptr;
    SquadHooks& squad = SquadHooks::Current();
    squad.recordQuestSoldiers = nullptr;
    squad.recordQuestSoldierLost = nullptr;
    EnemyHooks::Current().questEnemyKilled = nullptr;
    GateHooks::Current().questGatePassed = nullptr;
}

}  // namespace

DailyQuestRuntime* DailyQuestRuntime::Running() { return HasInstance() ? &Instance() : nullptr; }

void DailyQuestRuntime::OnStart() { Owner().KeepAcrossLoads(); }

void DailyQuestRuntime::Init() {
    // Disconnects from the old upgrade record before _upgrades is replaced, and keeps a second
    // Init from connecting the handlers twice.
    Unsubscribe();
    _upgrades = UpgradeRecord();
    if (_upgrades) _upgrades->OnUpgrade.Connect(this, &DailyQuestRuntime::OnUpgrade);
    DailyQuestManager::Instance().DayReset.Connect(this, &DailyQuestRuntime::OnDayReset);
    EventManager::SubscribeTo<OnUpdateInfoText>(this, &DailyQuestRuntime::OnInfoText, 0);
    _subscribed = true;
    InstallHooks();
    ResetUpgradeBaseline();
}

void DailyQuestRuntime::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    if (_upgrades) _upgrades->OnUpgrade.Disconnect(this, &DailyQuestRuntime::OnUpgrade);
    // At shutdown the manager may be destroyed first; asking for HasInstance avoids touching it
    // then.
    if (DailyQuestManager::HasInstance())
        DailyQuestManager::Instance().DayReset.Disconnect(this, &DailyQuestRuntime::OnDayReset);
    EventManager::UnsubscribeFrom<OnUpdateInfoText>(this, &DailyQuestRuntime::OnInfoText);
}

void DailyQuestRuntime::OnDestroy() {
    Unsubscribe();
    RemoveHooks();
}

// Drops a run that never reached EndRun: its kills are cleared without being reported.
void DailyQuestRuntime::PrepareLevel() {
    _inRun = false;
    _enemyKills = 0;
    if (Unlocked()) ResetUpgradeBaseline();
}

void DailyQuestRuntime::BeginRun() {
    _soldierLosses = 0;
    _enemyKills = 0;
    // Decided once per run, so quests that unlock midway do not count until the next BeginRun. It
    // must be set before the Record and RecordDps calls below, which ignore everything outside a
    // run.
    _inRun = Unlocked();
    if (!_inRun) return;
    DailyQuestManager::Instance().RefreshDay();
    ResetUpgradeBaseline();
    if (PlayerManager::HasInstance())
        Record(QuestObjective::ReachSoldiers, static_cast<float>(PlayerManager::Instance().GetSoldierCount()));
    // Without the reset, a run starting at the same DPS as the last report would not be reported,
    // even if a new quest day had begun since.
    _lastDps.reset();
    RecordDps();
}

void DailyQuestRuntime::Record(QuestObjective objective, float amount) {
    if (_inRun && Unlocked()) DailyQuestManager::Instance().Report(objective, amount);
}

// Kills are only counted here and reported as one sum in EndRun, which spares a quest update and a
// Changed signal per kill. The count stops at the largest int32_t instead of overflowing.
void DailyQuestRuntime::EnemyKilled() {
    if (_inRun && _enemyKills < std::numeric_limits<int32_t>::max()) ++_enemyKills;
}

void DailyQuestRuntime::SoldierLost() {
    if (_inRun && Unlocked()) ++_soldierLosses;
}

// Kills are reported for lost runs too, and SaveNow stores them even when no quest was completed.
// Clearing _inRun makes a second call report nothing. _soldierLosses stays readable until the next
// BeginRun.
void DailyQuestRuntime::EndRun(bool won, int32_t /*level*/, int32_t soldiers) {
    if (_inRun && Unlocked()) {
        DailyQuestManager& quests = DailyQuestManager::Instance();
        if (_enemyKills > 0) quests.Report(QuestObjective::KillEnemies, static_cast<float>(_enemyKills));
        if (won) quests.ReportVictory(soldiers);
        quests.SaveNow();
    }
    _inRun = false;
    _enemyKills = 0;
}

// Ends the run's counting when the quests lock; becoming unlocked does not start it. Unlocked may
// return this frame's cached answer unless InvalidateAvailability was called first.
void DailyQuestRuntime::OnAvailabilityChanged() {
    if (Unlocked()) return;
    _inRun = false;
    _enemyKills = 0;
}

// Reports the levels gained since the baseline: revenue going from 4 to 6 reports 2. A drop gives
// 0, which Report ignores.
void DailyQuestRuntime::OnUpgrade(UpgradeType type) {
    if (!Unlocked() || !_upgrades) return;
    const int32_t fireRate = _upgrades->Get(UpgradeType::FireRate);
    const int32_t revenue = _upgrades->Get(UpgradeType::Revenue);
    DailyQuestManager& quests = DailyQuestManager::Instance();
    if (type == UpgradeType::Revenue)
        quests.Report(QuestObjective::UpgradeRevenue, static_cast<float>(std::max(0, revenue - _revenue)));
    else if (type == UpgradeType::FireRate)
        quests.Report(QuestObjective::UpgradeFireRate, static_cast<float>(std::max(0, fireRate - _fireRate)));
    // Stored after the report, which may itself reset the baseline by starting a new day. Both
    // levels are renewed whichever type was upgraded, so the next difference starts from here.
    _fireRate = fireRate;
    _revenue = revenue;
}

void DailyQuestRuntime::OnDayReset() { ResetUpgradeBaseline(); }

void DailyQuestRuntime::OnInfoText(OnUpdateInfoText& event) {
    if (event.dps) RecordDps();
}

void DailyQuestRuntime::ResetUpgradeBaseline() {
    _fireRate = _upgrades ? _upgrades->Get(UpgradeType::FireRate) : 0;
    _revenue = _upgrades ? _upgrades->Get(UpgradeType::Revenue) : 0;
}

void DailyQuestRuntime::RecordDps() {
    if (!_inRun || !Unlocked() || !PlayerManager::HasInstance()) return;
    const float dps = PlayerManager::Instance().GetDPS();
    // Skips repeated info-text events whose DPS has not changed, avoiding needless reports.
    if (_lastDps && *_lastDps == dps) return;
    _lastDps = dps;
    DailyQuestManager::Instance().Report(QuestObjective::ReachDps, dps);
}

}  // namespace lf
