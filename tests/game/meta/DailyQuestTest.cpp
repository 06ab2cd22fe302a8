// The daily quests: the quest day and its rotation, progress and claims, and the gameplay feed through the
// places that report it (the squad, obstacles, gates, bosses, enemies, upgrades and match control).
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/data/KeyValueStore.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "foundation/save/SaveClock.h"
#include "game/level/ObstacleFixture.h"
#include "game/run/MatchWorld.h"
#include "level/bosses/BossHooks.h"
#include "level/enemies/EnemyHooks.h"
#include "level/gates/GateHooks.h"
#include "level/gates/GateSquadChange.h"
#include "meta/quests/DailyQuestManager.h"
#include "meta/quests/DailyQuestRuntime.h"
#include "run/match/GameController.h"
#include "run/state/GameRunManager.h"

namespace lf {
namespace {

using enum QuestObjective;

// The soldier count matters to FinishWithSoldiers quests, where it is the number that must
// survive. For the other objectives it stays 0.
DailyQuestDefinition Quest(std::string id, QuestObjective objective, int32_t target, int32_t soldiers = 0) {
    return {std::move(id), objective, "QUEST", target, soldiers, {}};
}

// With one day in the rotation every quest day offers the same quests, so a test may cross the
// reset without its quest list changing.
DailyQuestConfig OneDay(std::vector<DailyQuestDefinition> quests) {
    DailyQuestConfig config;
    config.days.push_back({"Day 1", std::move(quests)});
    return config;
}

// Runs in a zone given as a rule: central Europe, +01:00 and +02:00 from the last Sunday of March.
class CentralEurope {
public:
    CentralEurope() {
        if (const char* tz = std::getenv("TZ")) _saved = tz;
        // In this notation the sign is reversed, so CET-1 is one hour ahead of UTC. Giving the
        // rule itself keeps the tests independent of the machine's zone database. The tzset call
        // makes the C library read the new value.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    // A variable that was not set before is removed again rather than set to an empty text, so
    // later tests see the environment as it was.
    ~CentralEurope() {
        if (_saved)
            setenv("TZ", _saved->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> _saved;
};

// The index is the quest's place in the configured day, since the stored list follows that order.
float Progress(int index) { return DailyQuestManager::Instance().Data()->Quests()[static_cast<size_t>(index)].amount; }

// ---- The rules, with the quest record in the world's store ------------------------------------------------

class DailyQuests : public test::MatchWorld {
protected:
    // The value is moved into the fixture's member first because the manager is handed its
    // address, which must stay valid after Start returns. The record comes from a function that
    // asks the save package anew, so the same call works again after a restart.
    void Start(DailyQuestConfig value, std::optional<int32_t> resetHour = std::nullopt) {
        config = std::move(value);
        DailyQuestManager::Instance().Init([] { return &SavePackage::Default().EnsureDailyQuestData(); }, &config,
                                           [this] { return unlocked; }, [resetHour] { return resetHour; });
        DailyQuestManager::Instance().RefreshDay();
    }
    // Sets the wall clock to a UTC time of the host.
    void At(const char* utc) {
        // The host's clock moves by a difference, so the test lands on the given time whatever an
        // earlier call had set, forwards or backwards.
        world->host.MoveClock(
            (DateTime::ParseIso(utc) - SaveClock::UtcNow().WithKind(DateTimeKind::Unspecified)).TotalSeconds());
        // The unlock answer is kept for the frame, and no frame passes here, so it has to be
        // dropped by hand.
        DailyQuestManager::Instance().InvalidateAvailability();
    }
    static DailyQuestManager& Quests() { return DailyQuestManager::Instance(); }

    CentralEurope zone;
    DailyQuestConfig config;
    bool unlocked = true;
};

TEST_F(DailyQuests, AQuestDayBeginsAtTheResetHourOfLocalTime) {
    At("2026-03-10T03:59:00");  // 04:59 in Berlin
    Start(OneDay({Quest("a", PassGates, 3)}));
    // With no hour given the reset is at 05:00. At 04:59 local time the quest day is therefore
    // still the 9th, with 60 seconds left.
    EXPECT_EQ(Quests().Data()->CurrentPeriod(), DateTime(2026, 3, 9));
    EXPECT_EQ(Quests().GetTimeRemain(), 60);
    Quests().Report(PassGates, 2);
    At("2026-03-10T04:00:00");
    // Period is worked out from the clock at once, while the stored record keeps its old day until
    // something refreshes it. The two differ between the reset and the next refresh or report.
    EXPECT_EQ(Quests().Period(), DateTime(2026, 3, 10));
    EXPECT_FLOAT_EQ(Progress(0), 2) << "no timer: the day turns at the next refresh";
    // Progress made after the reset hour, before anything showed the new day, counts toward the new day.
    Quests().Report(PassGates, 1);
    EXPECT_EQ(Quests().Data()->CurrentPeriod(), DateTime(2026, 3, 10));
    EXPECT_FLOAT_EQ(Progress(0), 1) << "a past day's progress is dropped";

    // Hours are clamped to 0 to 23, so 30 gives 23 and -2 gives 0, and a missing hour gives 5. The
    // record and unlock functions can be null here because only the hour is read.
    const std::pair<std::optional<int32_t>, int32_t> hours[] = {{30, 23}, {-2, 0}, {std::nullopt, 5}, {7, 7}};
    for (const auto& [given, used] : hours) {
        Quests().Init(nullptr, &config, nullptr, [given] { return given; });
        EXPECT_EQ(Quests().ResetHour(), used);
    }
}

TEST_F(DailyQuests, TheRotationFollowsTheDaysSinceTheFirstUseAndRepeats) {
    DailyQuestConfig rotation;
    for (const char* id : {"first", "second", "third"}) rotation.days.push_back({id, {Quest(id, WinLevels, 1)}});
    At("2026-03-10T12:00:00");
    Start(std::move(rotation));
    auto today = [] { return Quests().Definition(0)->id; };
    EXPECT_EQ(today(), "first");
    At("2026-03-11T12:00:00");
    Quests().RefreshDay();
    EXPECT_EQ(today(), "second");
    // Three days after the first use, 3 modulo 3 is 0. The rotation counts calendar days and not
    // days played; otherwise the missed 12th would make this the third quest.
    At("2026-03-13T12:00:00");  // the 12th missed: the fourth quest day repeats the first
    Quests().RefreshDay();
    EXPECT_EQ(today(), "first");
    EXPECT_EQ(Quests().Data()->Quests()[0].id, "first");
}

TEST_F(DailyQuests, ProgressKeepsTheBestOrAddsUpToTheTargetAndVictoriesCountSoldiers) {
    At("2026-03-10T12:00:00");
    Start(OneDay({Quest("squad", ReachSoldiers, 50), Quest("gates", PassGates, 3), Quest("win", WinLevels, 2),
                  Quest("small", FinishWithSoldiers, 1, 20), Quest("large", FinishWithSoldiers, 1, 50)}));
    // The five changes are 30 and then 50 on the squad quest and three steps on the gates quest.
    // The report of 20, gates four and five, and the reports of 0 and -4 add none.
    int changes = 0;
    auto token = Quests().Changed.Connect([&] { ++changes; });
    Quests().Report(ReachSoldiers, 30);
    Quests().Report(ReachSoldiers, 20);
    EXPECT_FLOAT_EQ(Progress(0), 30);
    Quests().Report(ReachSoldiers, 60);
    EXPECT_FLOAT_EQ(Progress(0), 50);
    for (int i = 0; i < 5; ++i) Quests().Report(PassGates, 1);
    EXPECT_FLOAT_EQ(Progress(1), 3);
    Quests().Report(PassGates, 0);
    Quests().Report(PassGates, -4);
    EXPECT_EQ(changes, 5) << "reports past the target, of nothing or of less change nothing";

    // One victory feeds the win quest and each finishing quest whose soldier need is met, so 25
    // soldiers complete the need of 20 and not that of 50.
    Quests().ReportVictory(25);
    EXPECT_FLOAT_EQ(Progress(2), 1);
    EXPECT_FLOAT_EQ(Progress(3), 1);
    EXPECT_FLOAT_EQ(Progress(4), 0) << "25 soldiers do not meet the need of 50";
    // The listener writes to a local counter, so it is taken off before the manager goes on to
    // other work.
    Quests().Changed.Disconnect(token);

    // Completion and victories are saved at once: a restart keeps them.
    Restart();
    Start(config);
    EXPECT_FLOAT_EQ(Progress(0), 50);
    EXPECT_FLOAT_EQ(Progress(3), 1);
}

TEST_F(DailyQuests, AQuestIsClaimedOnceAndOnlyFromTheDayTheScreenShowed) {
    At("2026-03-10T12:00:00");
    Start(OneDay({Quest("gates", PassGates, 1), Quest("win", WinLevels, 1)}));
    // The period is remembered as a screen would do it when it opens. A claim must name the index,
    // this period and the quest's id, and all three have to match the current record.
    const DateTime shown = Quests().Data()->CurrentPeriod();
    EXPECT_FALSE(Quests().CanClaim(0));
    EXPECT_FALSE(Quests().TryMarkClaimed(0, shown, "gates")) << "not complete";
    Quests().Report(PassGates, 1);
    Quests().Report(WinLevels, 1);
    EXPECT_TRUE(Quests().HasClaimable());
    EXPECT_FALSE(Quests().TryMarkClaimed(0, shown, "win")) << "another quest's id";
    EXPECT_FALSE(Quests().TryMarkClaimed(5, shown, "gates"));
    EXPECT_TRUE(Quests().TryMarkClaimed(0, shown, "gates"));
    EXPECT_FALSE(Quests().TryMarkClaimed(0, shown, "gates")) << "a second claim";
    // Reporting after the claim must neither raise the amount past its target nor reopen the
    // quest.
    Quests().Report(PassGates, 1);
    EXPECT_FLOAT_EQ(Progress(0), 1);

    // The win quest was complete but unclaimed when the day turned. Its claim now names a past
    // period and is refused, and the new day starts with nothing to claim.
    At("2026-03-11T12:00:00");  // the screen stayed open over the reset
    Quests().RefreshDay();
    EXPECT_FALSE(Quests().TryMarkClaimed(1, shown, "win"));
    EXPECT_FALSE(Quests().HasClaimable());
}

TEST_F(DailyQuests, LockedQuestsCountNothingAndNoConfiguredDayKeepsThemLocked) {
    // Set before Start, so that the refresh inside it already runs locked and must not create a
    // record.
    unlocked = false;
    At("2026-03-10T12:00:00");
    Start(OneDay({Quest("gates", PassGates, 3)}));
    EXPECT_FALSE(Quests().Unlocked());
    EXPECT_FALSE(Quests().IsReady());
    EXPECT_FALSE(Store().HasKey("DailyQuestData")) << "the record is made at the first unlock";
    Quests().Report(PassGates, 1);
    EXPECT_EQ(Quests().GetTimeRemain(), 0);

    unlocked = true;
    EXPECT_FALSE(Quests().Unlocked()) << "the answer holds for the frame";
    // Dropping the kept answer makes the unlock visible within the same frame. The report made
    // while locked was discarded, not held back, so progress starts at 0.
    Quests().InvalidateAvailability();
    EXPECT_TRUE(Quests().Unlocked());
    Quests().RefreshDay();
    EXPECT_FLOAT_EQ(Progress(0), 0);

    DailyQuestConfig empty;
    // The unlock function says yes here, which leaves the empty rotation as the sole reason for
    // staying locked. Refreshing and reporting must cope without any quest to work on.
    Quests().Init([] { return &SavePackage::Default().EnsureDailyQuestData(); }, &empty, [] { return true; }, nullptr);
    EXPECT_FALSE(Quests().Unlocked());
    Quests().RefreshDay();
    Quests().Report(PassGates, 1);
    EXPECT_FALSE(Quests().HasClaimable());
    EXPECT_EQ(Quests().Definition(0), nullptr);
}

TEST_F(DailyQuests, AStoredListThatNoLongerFitsTheDayIsRebuiltKeepingEntriesById) {
    At("2026-03-10T12:00:00");
    Start(OneDay({Quest("gates", PassGates, 3), Quest("win", WinLevels, 1), Quest("tires", DestroyTires, 5)}));
    Quests().Report(PassGates, 2);
    Quests().Report(WinLevels, 1);
    ASSERT_TRUE(Quests().TryMarkClaimed(1, Quests().Data()->CurrentPeriod(), "win"));
    // Writes the record before the restart, so both the unfinished 2 of 3 gates and the claim are
    // in the store to be read back.
    Quests().SaveNow();

    // A new version reorders the day, drops one quest, adds another and lowers a target.
    Restart();
    Start(OneDay({Quest("win", WinLevels, 1), Quest("boss", KillBosses, 1), Quest("gates", PassGates, 1)}));
    const auto& quests = Quests().Data()->Quests();
    ASSERT_EQ(quests.size(), 3u);
    EXPECT_EQ(quests[0].id, "win");
    EXPECT_TRUE(quests[0].claimed);
    EXPECT_EQ(quests[1].id, "boss");
    EXPECT_FLOAT_EQ(quests[1].amount, 0);
    EXPECT_EQ(quests[2].id, "gates");
    // The stored amount of 2 is cut to the new target of 1, which leaves the quest complete and
    // ready to claim.
    EXPECT_FLOAT_EQ(quests[2].amount, 1);
    EXPECT_FALSE(Quests().CanClaim(0)) << "claimed stays claimed";
    EXPECT_TRUE(Quests().CanClaim(2));
}

TEST_F(DailyQuests, TheCountdownCountsRealSecondsOverADaylightSavingChange) {
    At("2026-03-28T12:00:00");  // Saturday; clocks go forward on Sunday at 02:00
    Start(OneDay({Quest("win", WinLevels, 1)}));
    // From 13:00 local on the 28th to 05:00 local (03:00 UTC) on the 29th: 15 hours, one hour shorter.
    EXPECT_EQ(Quests().GetTimeRemain(), 15 * 3600);
    int resets = 0;
    auto token = Quests().DayReset.Connect([&] { ++resets; });
    // One second before 05:00 summer time. The day that follows has no clock change, so its
    // countdown is the full 24 hours.
    At("2026-03-29T02:59:59");
    EXPECT_EQ(Quests().GetTimeRemain(), 1);
    At("2026-03-29T03:00:00");
    EXPECT_EQ(Quests().GetTimeRemain(), 24 * 3600);
    At("2026-03-29T09:00:00");
    Quests().RefreshDay();
    // The clock passed a single reset, so DayReset is raised once, although time was moved and
    // read several times before the refresh.
    EXPECT_EQ(resets, 1);
    Quests().DayReset.Disconnect(token);
}

// ---- Match control around a run ---------------------------------------------------------------------------

class QuestMatch : public DailyQuests {
protected:
    QuestMatch() {
        game = &SceneObject::Create("GameController").Add<GameController>();
        Run(1.0 / 60);
    }
    // Plays a run in the order of the real game: the run is initialised, the controller prepares,
    // both are started, kills arrive through the enemy hook, and the finish event closes it.
    void PlayRun(bool won, int kills) {
        GameRunManager::Instance().InitGame();
        // The task is not awaited. The 0.6 seconds that follow give it time to finish before the
        // game starts.
        game->OnGameInit().Forget();
        Run(0.6);
        game->StartGame();
        GameRunManager::Instance().StartGame();
        for (int i = 0; i < kills; ++i) EnemyHooks::Current().questEnemyKilled();
        EventManager::Raise(GameFinishEvent{.result = won, .cause = DefeatCause::Unknown, .progress = won ? 100 : 30});
    }
    GameController* game = nullptr;
};

TEST_F(QuestMatch, KillsCountAtTheEndOfARunThatBeganUnlockedWonOrLost) {
    At("2026-03-10T12:00:00");
    Start(OneDay({Quest("kills", KillEnemies, 100), Quest("win", WinLevels, 3)}));
    DailyQuestRuntime::Instance().Init();
    PlayRun(false, 7);
    EXPECT_FLOAT_EQ(Progress(0), 7) << "a lost run still counts its kills";
    EXPECT_FLOAT_EQ(Progress(1), 0);
    PlayRun(true, 5);
    // Kills add up across runs whatever their result: 7 from the lost run and 5 from the won one.
    EXPECT_FLOAT_EQ(Progress(0), 12);
    EXPECT_FLOAT_EQ(Progress(1), 1);

    // A run that began locked counts nothing, even when the quests unlock during it.
    unlocked = false;
    Quests().InvalidateAvailability();
    GameRunManager::Instance().InitGame();
    game->OnGameInit().Forget();
    Run(0.6);
    game->StartGame();
    // The quests unlock only after StartGame, so the run has already been marked as not counting.
    // The four kills leave the total at 12.
    unlocked = true;
    Quests().InvalidateAvailability();
    for (int i = 0; i < 4; ++i) EnemyHooks::Current().questEnemyKilled();
    EventManager::Raise(GameFinishEvent{.result = false, .cause = DefeatCause::Unknown, .progress = 30});
    EXPECT_FLOAT_EQ(Progress(0), 12);
}

// ---- The gameplay feed through a real squad, obstacles and gates --------------------------------------------

class QuestFeed : public test::ObstacleWorld {
protected:
    void SetUp() override {
        ObstacleWorld::SetUp();
        // The tests address these quests by position, from 0 for tires to 11 for finish, so a new
        // one belongs at the end. Each objective the feed test covers has a target small enough to
        // reach in one run.
        config = OneDay({Quest("tires", DestroyTires, 2), Quest("weapon", UpgradeWeapon, 1),
                         Quest("kills", KillEnemies, 3), Quest("squad", ReachSoldiers, 12), Quest("dps", ReachDps, 1),
                         Quest("win", WinLevels, 1), Quest("gates", PassGates, 2), Quest("rate", UpgradeFireRate, 2),
                         Quest("revenue", UpgradeRevenue, 1), Quest("boss", KillBosses, 1),
                         Quest("flawless", KillBossWithoutLoss, 1), Quest("finish", FinishWithSoldiers, 1, 10)});
        DailyQuestManager::Instance().Init([] { return &SavePackage::Default().EnsureDailyQuestData(); }, &config,
                                           [] { return true; }, nullptr);
        DailyQuestManager::Instance().RefreshDay();
        DailyQuestRuntime::Instance().Init();
    }
    static DailyQuestRuntime& Runtime() { return DailyQuestRuntime::Instance(); }

    DailyQuestConfig config;
};

TEST_F(QuestFeed, EveryObjectiveIsFedByTheGameplayThatReportsIt) {
    manager->InitGame(5);
    manager->StartGame();
    Runtime().PrepareLevel();
    Runtime().BeginRun();
    ASSERT_TRUE(Runtime().InRun());
    // Starting the run reports the damage per second by itself, before any upgrade or gate.
    EXPECT_FLOAT_EQ(Progress(4), 1) << "the squad's damage per second at the start";

    Tower(1, 1).Hit(1);
    BarrelOf(ObjectKey::Barrel, 1).Hit(1, nullptr);
    Upgrades().IncWeaponIndex(1);
    for (int i = 0; i < 3; ++i) EnemyHooks::Current().questEnemyKilled();
    // Five soldiers and twelve more make 17, past the target of 12. Losing one leaves 16, still
    // enough for the finishing quest's need of 10.
    ApplySquadChange({.add = 12});
    ApplySquadChange({.remove = 1});
    for (int i = 0; i < 2; ++i) GateHooks::Current().questGatePassed();
    Upgrades().Add(UpgradeType::FireRate, 1);
    Upgrades().Add(UpgradeType::FireRate, 1);
    Upgrades().Add(UpgradeType::Revenue, 1);
    BossHooks::Current().recordQuestBossKilled();
    EXPECT_EQ(Runtime().SoldierLosses(), 1) << "the gate took one soldier";
    // This completes its quest although one loss is on record, so the receiver does not check
    // losses: whoever calls the hook must do so first.
    BossHooks::Current().recordQuestBossKilledWithoutLoss();
    EXPECT_FLOAT_EQ(Progress(2), 0) << "kills count at the end of the run";
    // The kills gathered during the run are added here, and the win and finishing quests are fed
    // by the result and the surviving soldiers. Only after this call can every quest be at its
    // target.
    Runtime().EndRun(true, 1, crowd->AgentCount());

    const auto& quests = DailyQuestManager::Instance().Data()->Quests();
    for (size_t i = 0; i < quests.size(); ++i)
        EXPECT_GE(quests[i].amount, static_cast<float>(config.days[0].quests[i].amountMax)) << quests[i].id;
    EXPECT_FALSE(Runtime().InRun());
}

// A gate counts when the squad runs into its hit box, which every single, multiplier, split and fixed gate has;
// the squad change itself counts nothing, so the reward gates of side lanes, which have none, count nothing.
TEST_F(QuestFeed, AGateCountsWhenTheSquadRunsIntoItNotWhenItChangesTheSquad) {
    manager->InitGame(5);
    manager->StartGame();
    Runtime().PrepareLevel();
    Runtime().BeginRun();
    // Both directions of a squad change are tried, and neither touches the gates quest. Only the
    // hook call below does.
    ApplySquadChange({.add = 3});
    ApplySquadChange({.remove = 1});
    EXPECT_FLOAT_EQ(Progress(6), 0);
    GateHooks::Current().questGatePassed();
    EXPECT_FLOAT_EQ(Progress(6), 1);
}

TEST_F(QuestFeed, UpgradesCountFromTheBaselineAndOutsideARunOnlyUpgradesCount) {
    // The level is prepared but BeginRun is not called, so upgrades have their baseline while no
    // run is open.
    Runtime().PrepareLevel();
    Upgrades().Add(UpgradeType::FireRate, 1);
    EXPECT_FLOAT_EQ(Progress(7), 1);
    Upgrades().Add(UpgradeType::FireRate, 1);
    EXPECT_FLOAT_EQ(Progress(7), 2) << "each purchase reports 1";
    // A damage upgrade matches none of the configured upgrade quests. The revenue quest is read to
    // show that one kind does not feed another.
    Upgrades().Add(UpgradeType::Damage, 1);
    EXPECT_FLOAT_EQ(Progress(8), 0);

    // Not in a run: the run's reports are dropped.
    Tower(1, 1).Hit(1);
    GateHooks::Current().questGatePassed();
    BossHooks::Current().recordQuestBossKilled();
    EXPECT_FLOAT_EQ(Progress(0), 0);
    EXPECT_FLOAT_EQ(Progress(6), 0);
    EXPECT_FLOAT_EQ(Progress(9), 0);
}

}  // namespace
}  // namespace lf
