/*
 * Drives the match controller through a run from outside and reads the outcome from the shared
 * records. A test resets the run with InitRun and begins it with StartRun, in that order; it then
 * claims coins, opens and closes panels, or raises a finish event on the bus. Results show up in
 * the controller's flags, the wallet record, the stored save string, the level in Global, the
 * trackers and the earn events that the base world collects.
 */
#include "run/match/GameController.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/data/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/config/ConfigValueManager.h"
#include "foundation/config/Global.h"
#include "game/run/MatchWorld.h"
#include "meta/buffs/BuffManager.h"
#include "run/state/GameRunManager.h"
#include "screens/home/ReviewPanel.h"
#include "screens/upgrades/UpRevenuePanel.h"
#include "services/analytics/AttemptTracker.h"
#include "services/analytics/PlayerDataTracker.h"

namespace lf {
namespace {

// The base constructor has loaded the records before this one runs, so the coin values and the
// controller are set up on a world with a save behind it.
class MatchControl : public test::MatchWorld {
protected:
    // Round coin values keep the sums readable: 5 for an enemy and 200 for a boss, unless a test
    // sets its own.
    MatchControl() {
        Global::SetCoinPerEnemy(5);
        Global::SetCoinPerBoss(200);
        game = &SceneObject::Create("GameController").Add<GameController>();
        Run(1.0 / 60);
    }

    // The level flow's part: the run is reset and its main game panel has settled.
    void InitRun() {
        // OnGameInit is started and left to finish by itself, so the 0.6 s of frames gives it time
        // to complete before a test goes on.
        GameRunManager::Instance().InitGame();
        game->OnGameInit().Forget();
        Run(0.6);
    }

    // Starts both halves: the controller holds isPlaying and the run manager holds IsRunning, and
    // the pause test checks that the two move together.
    void StartRun() {
        game->StartGame();
        GameRunManager::Instance().StartGame();
    }

    // Goes through the event bus, so what is tested is the controller's reaction to the event. A
    // win reports progress 100, a loss 30.
    static void Finish(bool won, DefeatCause cause = DefeatCause::Unknown) {
        EventManager::Raise(GameFinishEvent{.result = won, .cause = cause, .progress = won ? 100 : 30});
    }

    // Not owned here. The base fixture's Restart replaces the engine without renewing this
    // pointer, so it holds just for the world built by the constructor.
    GameController* game = nullptr;
};

TEST_F(MatchControl, PausingScreensHoldTheRunUntilTheLastCloses) {
    InitRun();
    StartRun();
    EXPECT_TRUE(game->isPlaying);
    Panel& pause = ShowPanel("prefab-ui-popup-pause");
    Panel& settings = ShowPanel("prefab-ui-popup-setting");
    EXPECT_FALSE(game->isPlaying);
    EXPECT_FALSE(GameRunManager::Instance().IsRunning());
    HidePanel(settings);
    EXPECT_FALSE(game->isPlaying);
    EXPECT_EQ(game->panels, std::vector<std::string>{"prefab-ui-popup-pause"});
    HidePanel(pause);
    EXPECT_TRUE(game->isPlaying);
    EXPECT_TRUE(GameRunManager::Instance().IsRunning());

    // With a replay pending, closing the last screen leaves the run paused.
    Panel& fail = ShowPanel("prefab-ui-levelfail");
    // The replay is marked pending while the panel is still open; hiding that panel would
    // otherwise resume the run, as it did above.
    game->BeginReplay();
    HidePanel(fail);
    EXPECT_FALSE(game->isPlaying);
    EXPECT_FALSE(GameRunManager::Instance().IsRunning());
}

// A pending replay must not outlive the next init: if InitRun left it set, the new run could stay
// paused.
TEST_F(MatchControl, ARunStartedAfterAReplayIsBeingPlayed) {
    InitRun();
    StartRun();
    game->BeginReplay();
    EXPECT_FALSE(game->isPlaying);
    InitRun();
    EXPECT_FALSE(game->ReplayPending());
    StartRun();
    EXPECT_TRUE(game->isPlaying);
}

TEST_F(MatchControl, ClaimsReachTheWalletAtOnceAndTheSaveWithinASecond) {
    InitRun();
    StartRun();
    std::string shown;
    EXPECT_EQ(game->OnCoinClaim(CoinType::Enemy, shown), BigInt(5));
    EXPECT_EQ(shown, "5");
    const std::string before = Store().GetString("ResourceData");
    // Waiting for the store to change lines the test up with a checkpoint that has just been
    // written. The nine claims below then fall at the start of a new interval: 0.9 s later the
    // save is unchanged, at 1.1 s it has been written.
    for (int frame = 0; frame < 70 && Store().GetString("ResourceData") == before; ++frame) Run(1.0 / 60);
    const std::string saved = Store().GetString("ResourceData");
    ASSERT_NE(saved, before) << "the checkpoint writes within a second";
    for (int i = 0; i < 9; ++i) game->OnCoinClaim(CoinType::Enemy);
    Run(0.9);
    EXPECT_EQ(Records().resourceData->Get(ResourceType::CoinToken), BigInt(50));
    EXPECT_EQ(Store().GetString("ResourceData"), saved);
    Run(0.2);
    EXPECT_NE(Store().GetString("ResourceData"), saved);
    EXPECT_EQ(game->AmountCoin(), BigInt(50));

    // A value outside the enum pays nothing, yet still overwrites the text left by the earlier
    // claim.
    EXPECT_EQ(game->OnCoinClaim(static_cast<CoinType>(9), shown), BigInt(0));
    EXPECT_EQ(shown, "0");
}

TEST_F(MatchControl, TheRevenueBuffPaysATenthMoreWithTheRemainderDropped) {
    Global::SetCoinPerEnemy(15);
    // The buff manager is pointed at this world's record first, so that the time added next lands
    // in it.
    BuffManager::Instance().Init(Records().buffData.get());
    BuffManager::Instance().AddTimeRevenue(10);
    InitRun();
    StartRun();
    std::string shown;
    EXPECT_EQ(game->OnCoinClaim(CoinType::Enemy, shown), BigInt(16));  // 15 x 110 / 100 = 16.5
    EXPECT_EQ(shown, "16");
    EXPECT_EQ(game->AmountCoin(), BigInt(16));
}

// The loss comes first, so the win raised after it must not set winGame, move the level on from 3
// or replace the recorded cause.
TEST_F(MatchControl, TheFirstFinishOfARunDecidesIt) {
    Global::SetCurrentMainLevel(3);
    InitRun();
    StartRun();
    Finish(false, DefeatCause::Gate);
    Finish(true);
    EXPECT_TRUE(game->loseGame);
    EXPECT_FALSE(game->winGame);
    EXPECT_EQ(Global::CurrentMainLevel(), 3);
    EXPECT_EQ(PlayerDataTracker::LoseReason(), "gate");
    EXPECT_TRUE(events->earned.empty());  // nothing earned, nothing reported
}

// The level moves from 7 to 8 during the win, while the earn event still carries 7. The play index
// starts again at 0 but the replay total is kept, and the late defeat changes nothing.
TEST_F(MatchControl, AWinAdvancesTheLevelAndReportsTheCoinsOfTheLevelWon) {
    Global::SetCurrentMainLevel(7);
    PlayerDataTracker::SetPlayIndex(4);
    PlayerDataTracker::SetReplayCountTotal(2);
    InitRun();
    StartRun();
    game->OnCoinClaim(CoinType::Boss);
    Finish(true);
    Finish(false, DefeatCause::Boss);
    EXPECT_TRUE(game->winGame);
    EXPECT_FALSE(game->loseGame);
    EXPECT_FALSE(game->isPlaying);
    EXPECT_EQ(Global::CurrentMainLevel(), 8);
    ASSERT_EQ(events->earned.size(), 1u);
    EXPECT_EQ(events->earned[0].level, 7);
    EXPECT_EQ(events->earned[0].value, BigInt(12800));  // a revenue base of 2^6 at level 7, times 10 x 200 / 10
    EXPECT_EQ(events->earned[0].placementDetail, "level_win");
    EXPECT_EQ(PlayerDataTracker::WinStreak(), 1);
    EXPECT_EQ(PlayerDataTracker::PlayIndex(), 0);
    EXPECT_EQ(PlayerDataTracker::ReplayCountTotal(), 2);
    EXPECT_EQ(AttemptTracker::State().pendingLose.back().result, "win");
}

TEST_F(MatchControl, TheWinOfTheReviewLevelAsksForARatingOnceARefusalAsksAgain) {
    SceneObject& canvas = SceneObject::CreateWith<RectTransform>("Panels");
    canvas.Add<Canvas>();
    PanelManager& panels = canvas.Add<PanelManager>();
    ConfigValueManager::Instance().ConfigDictionary().SetValue("LevelStartReview", "5", false);
    ConfigValueManager::Instance().ConfigDictionary().SetValue("LevelCoolDownReview", "0", false);
    // Plays one level to a win, then allows 1.2 s for the prompt to open. Null means that no
    // review panel came up.
    const auto winLevel = [&](int32_t level) {
        Global::SetCurrentMainLevel(level);
        InitRun();
        StartRun();
        Finish(true);
        Run(1.2);
        return panels.GetPanel<ReviewPanel>();
    };
    ReviewPanel* review = winLevel(5);
    ASSERT_NE(review, nullptr);
    review->Refuse();
    Run(1);
    EXPECT_FALSE(Store().HasKey(GameController::REVIEW_SAVE));
    EXPECT_NE(panels.GetPanel<UpRevenuePanel>(), nullptr) << "the chain goes on to the revenue step";
    panels.CloseAll();
    Run(1);
    EXPECT_EQ(winLevel(6), nullptr) << "only the start level is due with a cool-down of 0";
    panels.CloseAll();
    Run(1);
    review = winLevel(5);
    ASSERT_NE(review, nullptr) << "a refusal lets the prompt come again";
    // An answered rating is what writes the key; the refusal above left it absent.
    review->onRated(2);
    EXPECT_EQ(Store().GetInt(GameController::REVIEW_SAVE), 1);
}

// Due when the distance from the start level is a multiple of the cool-down: 11 - 5 = 6 fits 3, 6
// - 5 = 1 does not. Level 4 lies before the start, and a cool-down of 0 leaves just the start
// level itself. The last rows need a difference wider than 32 bits.
TEST_F(MatchControl, TheReviewIsDueAtTheStartLevelAndEveryCoolDownAfter) {
    struct Case {
        int32_t current, start, coolDown;
        bool due;
    };
    const Case cases[] = {
        {5, 5, 3, true},
        {8, 5, 3, true},
        {11, 5, 3, true},
        {6, 5, 3, false},
        {4, 5, 3, false},
        {5, 5, 0, true},
        {8, 5, 0, false},
        {1, 0, 0, false},
        {3, 0, 0, false},
        {9, 5, -1, true},
        // A configured start far below every level: 7 - (-2^31) = 2147483655, a multiple of 5.
        {7, std::numeric_limits<int32_t>::min(), 5, true},
        {7, std::numeric_limits<int32_t>::min(), -1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameController::CanShowRate(c.current, c.start, c.coolDown), c.due)
            << c.current << " " << c.start << " " << c.coolDown;
}

}  // namespace
}  // namespace lf
