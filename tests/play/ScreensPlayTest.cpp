// The run's screens by taps alone, in the whole game: winning and going on, buying upgrades and a soldier,
// pausing and changing the settings and the language, replaying a run; each checked against the wallet and what
// a restart reads back from the save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/data/BigInt.h"
#include "engine/data/Json.h"
#include "foundation/save/ResourceData.h"
#include "foundation/save/SavePackage.h"
#include "foundation/save/UpgradeData.h"
#include "play/PlayWorld.h"
#include "run/match/GameController.h"
#include "screens/main/MainGamePanel.h"
#include "screens/upgrades/UpgradeButton.h"
#include "shell/startup/GameOptions.h"
#include "shell/ui/panels/PanelManager.h"

namespace lf {
namespace {

class ScreensPlay : public test::PlayWorld {
protected:
    std::string Panels() { return State().At("panels").Dump(); }
    bool PanelOpen(const std::string& key) { return Panels().find('"' + key + '"') != std::string::npos; }
    std::string Coins() { return State().At("coins").AsString(); }
    std::string Gems() { return State().At("gems").AsString(); }
    int64_t Level() { return State().At("level").AsInt64(); }

    // Starts the level in front of the squad and lets it run, unsteered, until it is won.
    void WinTheLevel() {
        Tap("Start");
        ASSERT_TRUE(StepUntil([&] { return Reachable("Next"); }, 150)) << Panels();
        Step(0.6);  // the pop-up has popped in
    }
    // From the end screen of the first level to the start of the second, past the daily gift that opens there.
    void GoOnToTheSecondLevel() {
        Tap("Next");
        CloseTheDailyGift();
        ASSERT_TRUE(StepUntil([&] { return Level() == 2 && Reachable("Start"); }, 15)) << Panels();
    }
};

TEST_F(ScreensPlay, WinningGoesOnToTheNextLevelAndItsCoinsBuyUpgrades) {
    Step(kEnterGame);
    ASSERT_TRUE(PanelOpen("prefab-ui-maingame"));
    WinTheLevel();
    const int64_t won = std::stoll(Coins());
    ASSERT_GT(won, 50) << "the level paid its coins";
    GoOnToTheSecondLevel();

    // The first fire-rate level costs the level's first price; the wallet and the save agree.
    Tap("UpgradeFireRate");
    Step(0.5);
    const int64_t afterUpgrade = std::stoll(Coins());
    EXPECT_LT(afterUpgrade, won);
    RestartGame();
    Step(kEnterGame);
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(std::stoll(Coins()), afterUpgrade);
    EXPECT_EQ(Failures(), 0);
}

TEST_F(ScreensPlay, PausingChangesTheSettingsAndTheLanguageWhichAStartReadsBack) {
    Step(kEnterGame);
    Tap("Settings");
    Step(0.5);
    ASSERT_TRUE(PanelOpen("prefab-ui-popup-setting"));
    Tap("Music");
    Tap("Language");
    Step(0.5);
    Tap("Language-es");
    Step(0.2);
    Tap("Close");
    Step(0.5);
    Tap("Close");
    Step(0.5);
    EXPECT_EQ(Panels(), R"(["prefab-ui-maingame"])");
    const std::string texts = Do("texts");
    EXPECT_NE(texts.find("Toca para empezar"), std::string::npos) << texts;

    Tap("Start");
    Step(2);
    Tap("Pause");
    Step(0.5);
    EXPECT_FALSE(State().At("running").AsBool()) << "the pause pop-up holds the run";
    Tap("Sound");
    Tap("Close");
    Step(0.5);
    EXPECT_TRUE(State().At("running").AsBool());

    RestartGame();
    Step(kEnterGame);
    Tap("Settings");
    Step(0.5);
    const std::string again = Do("texts");
    EXPECT_NE(again.find("Ajustes"), std::string::npos) << again;
    EXPECT_EQ(Failures(), 0);
}

TEST_F(ScreensPlay, ReplayingARunStartsTheLevelAfreshAndKeepsItsCoins) {
    Step(kEnterGame);
    Tap("Start");
    ASSERT_TRUE(StepUntil([&] { return Coins() != "0"; }, 60));
    const std::string earned = Coins();
    Tap("Replay");
    ASSERT_TRUE(StepUntil([&] { return Reachable("Start"); }, 15)) << Panels();
    const Json state = State();
    EXPECT_EQ(state.At("level").AsInt64(), 1);
    EXPECT_FALSE(state.At("started").AsBool());
    EXPECT_EQ(Coins(), earned) << "coins of a run stay in the wallet";
    RestartGame();
    Step(kEnterGame);
    EXPECT_EQ(Coins(), earned);
    EXPECT_EQ(Failures(), 0);
}

TEST_F(ScreensPlay, ALostRunPaysItsCoinsTwiceForAWatchedVideoThenReplays) {
    Step(kEnterGame);
    WinTheLevel();
    GoOnToTheSecondLevel();
    int64_t before = std::stoll(Coins());
    Tap("Start");  // unsteered, the second level is lost
    // The first loss brings the crate of the shipped "RewardTutorial" coins before the fail screen.
    constexpr int64_t crate = 100;
    OpenTheSupplyCrate(150);
    ASSERT_TRUE(StepUntil([&] { return PanelOpen("prefab-ui-levelfail"); }, 10)) << Panels();
    Step(1);
    const int64_t run = std::stoll(Coins()) - before - crate;
    ASSERT_GT(run, 0);
    before += crate;

    // A video closed before its end pays nothing and gives the buttons back.
    Tap("WatchAd");
    Step(0.5);
    Tap("CloseAd");
    // The failed video's notice may cover the screen for a moment.
    ASSERT_TRUE(StepUntil([&] { return Reachable("WatchAd"); }, 5)) << Panels() << Do("buttons");
    EXPECT_EQ(std::stoll(Coins()), before + run);

    Tap("WatchAd");
    Step(4);  // the video plays to its end
    if (Reachable("CloseAd")) Tap("CloseAd");
    ASSERT_TRUE(StepUntil([&] { return std::stoll(Coins()) == before + 2 * run; }, 5)) << Coins();
    ASSERT_TRUE(StepUntil([&] { return Reachable("Start"); }, 15)) << Panels();
    EXPECT_EQ(Level(), 2) << "the lost level is played again";
    RestartGame();
    Step(kEnterGame);
    EXPECT_EQ(std::stoll(Coins()), before + 2 * run);
    EXPECT_EQ(Failures(), 0);
}

TEST_F(ScreensPlay, ASoldierBoughtBeforeTheStartJoinsTheRunAndIsPaidInGems) {
    Step(kEnterGame);
    WinTheLevel();
    GoOnToTheSecondLevel();
    // Gems come from the free-gem offer beside the track: a video watched to its end, then the claim pop-up.
    const int64_t before = std::stoll(Gems());
    Tap("WatchAd");
    Step(4);
    if (Reachable("CloseAd")) Tap("CloseAd");
    ASSERT_TRUE(StepUntil([&] { return Reachable("Claim"); }, 5)) << Do("buttons");
    const int64_t gems = std::stoll(Gems());
    EXPECT_EQ(gems, before + 10) << "the offer's gems are in the wallet before the claim";
    Tap("Claim");
    ASSERT_TRUE(StepUntil([&] { return Panels() == R"(["prefab-ui-maingame"])"; }, 5)) << Panels();
    const int64_t soldiers = State().At("soldiers").AsInt64();
    Tap("AddSoldier");
    Step(0.5);
    EXPECT_EQ(std::stoll(Gems()), gems - 1);
    EXPECT_EQ(State().At("soldiers").AsInt64(), soldiers + 1);
    EXPECT_FALSE(Reachable("AddSoldier")) << "one soldier per run";
    RestartGame();
    Step(kEnterGame);
    EXPECT_EQ(std::stoll(Gems()), gems - 1);
    EXPECT_EQ(State().At("soldiers").AsInt64(), soldiers + 1) << "the soldier waits for the coming run";
}

// Endless mode unlocked from the first level on, as the remote configuration may set it.
class EndlessPlay : public ScreensPlay {
protected:
    void SetUp() override {
        test::GameFolderTest::SetUp();
        // Past the start lesson, the endless-mode hint and the weapon lesson, whose stops would hold the run up;
        // the endless intro comes with the first endless run.
        SeeStartLesson();
        KeyValueStore(folder).SetInt("TUTORIAL_ENDLESS_MODE", 1);
        KeyValueStore(folder).SetInt("TUTORIAL_UNLOCK_WEAPON", 1);
        const std::string config = folder + "/remote.json";
        std::ofstream(config) << R"({"EndlessMode_LevelUnlock": "0"})";
        options = Options();
        options.remoteConfigFile = config;
        StartGame(options);
    }
    void Restart() {
        Do("quit");
        driver.reset();
        StartGame(options);
    }
    std::string EndlessCoins() { return State().At("endlessCoins").AsString(); }
    static int64_t RunCoins() { return std::stoll(GameController::Instance().AmountCoin().ToString()); }

    // Into endless mode by its button, one run unsteered until the squad falls, and the result counted out.
    void ToTheResult() {
        Step(kEnterGame);
        ASSERT_TRUE(StepUntil([&] { return Reachable("Endless"); }, 5)) << Do("buttons");
        Tap("Endless");
        ASSERT_TRUE(StepUntil([&] { return State().At("endless").AsBool() && Reachable("Start"); }, 15)) << Panels();
        EXPECT_TRUE(Reachable("Normal")) << "the way back to the levels";
        Tap("Start");
        ASSERT_TRUE(StepUntil([&] { return PanelOpen("prefab-ui-endgame-endless"); }, 400)) << Do("state");
        EXPECT_FALSE(Reachable("Next")) << "the buttons wait for the count";
        ASSERT_TRUE(StepUntil([&] { return Reachable("WatchAd") && Reachable("Next"); }, 12)) << Do("buttons");
        Step(0.5);  // the buttons take taps once they have popped in
    }
    // The result's video, to its end and closed.
    void WatchTheVideo() {
        Tap("WatchAd");
        Step(4);
        if (Reachable("CloseAd")) Tap("CloseAd");
    }

    GameOptions options;
};

TEST_F(EndlessPlay, AnEndlessRunEndsInItsResultWhoseVideoPaysTheRunAgainBeforeTheNextRun) {
    ToTheResult();
    const std::string texts = Do("texts");
    for (const char* shown : {"This run", "Today", "1000m", "Reset in"})
        EXPECT_NE(texts.find(shown), std::string::npos) << shown << texts;
    // The run's coins, and those of the distances it reached today.
    const int64_t before = std::stoll(EndlessCoins());
    const int64_t runCoins = RunCoins();
    ASSERT_GT(runCoins, 0) << "the run paid its coins";
    EXPECT_GE(before, runCoins);

    WatchTheVideo();
    ASSERT_TRUE(StepUntil([&] { return Reachable("Start"); }, 15)) << Panels();
    EXPECT_TRUE(State().At("endless").AsBool()) << "the next run is endless too";
    EXPECT_EQ(std::stoll(EndlessCoins()), before + runCoins) << "the video paid the run's coins once more";
    Restart();
    Step(kEnterGame);
    EXPECT_EQ(std::stoll(EndlessCoins()), before + runCoins);
    EXPECT_EQ(Failures(), 0);
}

// The revenue upgrade on the button in view, as the player reads its price.
const UpgradeButtonBase* RevenueButton() {
    MainGamePanel* panel = PanelManager::Instance()->GetPanel<MainGamePanel>();
    std::vector<UpgradeButtonBase*> buttons;
    if (panel) panel->Owner().GetAllInChildren<UpgradeButtonBase>(buttons);
    for (const UpgradeButtonBase* button : buttons)
        if (button->type == UpgradeType::Revenue) return button;
    return nullptr;
}

// Endless coins buy revenue at the endless start, and each buy doubles its price; fire rate and damage are
// bought for each level anew and are not offered there.
TEST_F(EndlessPlay, TheEndlessStartSellsRevenueForEndlessCoinsAndNoRunUpgrade) {
    Step(kEnterGame);
    ASSERT_TRUE(StepUntil([&] { return Reachable("Endless"); }, 5)) << Do("buttons");
    EXPECT_TRUE(Reachable("UpgradeFireRate") && Reachable("UpgradeDamage")) << Do("buttons");
    SavePackage::Default().resourceData->Set(ResourceType::EndlessCoinToken, BigInt(100000));
    Tap("Endless");
    // The first endless start talks about the way back to the levels first.
    ASSERT_TRUE(StepUntil([&] { return State().At("endless").AsBool() && Reachable("UpgradeRevenue"); }, 15))
        << Do("buttons");
    EXPECT_FALSE(Reachable("UpgradeFireRate")) << Do("buttons");
    EXPECT_FALSE(Reachable("UpgradeDamage"));
    ASSERT_TRUE(RevenueButton());
    const std::string coins = Coins();
    const int64_t price = std::stoll(RevenueButton()->PriceCoinUpgrade().ToString());
    const int32_t level = SavePackage::Default().upgradeData->Get(UpgradeType::Revenue);
    Tap("UpgradeRevenue");
    Step(0.5);
    EXPECT_EQ(std::stoll(EndlessCoins()), 100000 - price);
    EXPECT_EQ(SavePackage::Default().upgradeData->Get(UpgradeType::Revenue), level + 1);
    EXPECT_EQ(std::stoll(RevenueButton()->PriceCoinUpgrade().ToString()), 2 * price);
    Tap("UpgradeRevenue");
    Step(0.5);
    EXPECT_EQ(std::stoll(EndlessCoins()), 100000 - 3 * price);
    EXPECT_EQ(Coins(), coins) << "the level coins are not spent in endless mode";
    EXPECT_EQ(Failures(), 0);
}

TEST_F(EndlessPlay, TheVideosCoinsAreKeptWhenTheGameEndsWhileTheyFly) {
    ToTheResult();
    const int64_t before = std::stoll(EndlessCoins());
    const int64_t runCoins = RunCoins();
    WatchTheVideo();
    Step(0.2);
    ASSERT_TRUE(PanelOpen("prefab-ui-popup-resourcecollect")) << "the coins are on their way";
    Restart();
    Step(kEnterGame);
    EXPECT_EQ(std::stoll(EndlessCoins()), before + runCoins);
}

}  // namespace
}  // namespace lf
