// Opens the home screen, the reward pop-ups, the small dialogs and the main game panel with the home widgets at
// the three screen shapes the game holds, in each language: no text may be cut off or run into another. The
// pictures are kept under $LANEFIRE_SHOT_DIR.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Assets.h"
#include "foundation/config/Global.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/DailyRewardData.h"
#include "game/screens/ScreenPictures.h"
#include "meta/buffs/BuffManager.h"
#include "meta/daily/DailyRewardManager.h"
#include "meta/lives/LifeManager.h"
#include "meta/offers/FreeGemManager.h"
#include "meta/quests/DailyQuestManager.h"
#include "meta/rewards/RewardHandler.h"
#include "screens/PanelKeys.h"
#include "screens/daily/DailyGiftLauncher.h"
#include "screens/daily/DailyQuestPanel.h"
#include "screens/daily/DailyRewardPanel.h"
#include "screens/home/MenuPanel.h"
#include "screens/home/QuickMessagePanel.h"
#include "screens/hud/GamePlayPanel.h"
#include "screens/hud/InternetPanel.h"
#include "screens/main/EndlessModeButton.h"
#include "screens/main/MainGamePanel.h"
#include "screens/rewards/ClaimDailyRewardPanel.h"
#include "screens/rewards/RewardPanel.h"
#include "services/analytics/PlayerDataTracker.h"
#include "templates/screens/home/HomeLayouts.h"

namespace lf::test {
namespace {

// Fills a table of named factories, each of which creates one panel, sets it up and returns it,
// and hands that table to a shared runner with the lives prepared. The panels for daily features
// are set up after StartDailyFeatures has put the gift and quest managers into a known state. A
// second test builds the main panel itself, once per shape and layout version, with the home
// features switched on in the store before the panel exists. Reward texts must parse, because
// Rewards dereferences the parsed result directly.
std::vector<RewardEntity> Rewards(const char* text) { return *RewardHandler::GetRewards(text); }

// The gift on its tenth check-in, cycle day 3, with the first milestone open; the quests on their first day, one
// complete, one under way, one claimed.
void StartDailyFeatures(ScreenWorld& world) {
    world.store->SetString("dailyreward_enable", "true");
    world.store->SetString("dailyquest_enable", "true");
    Global::SetCurrentMainLevel(2);
    // The manager is given a pointer to this same record, so the fields written below through the
    // reference are the ones it was started with.
    DailyRewardData& gift = *world.Save().dailyRewardData;
    DailyRewardManager::Instance().Init(&gift, [] { return true; });
    // Starting the event comes before the hand-set values, so that the streak and cycle day below
    // have the last word over whatever it writes.
    gift.StartEvent();
    gift.currentIndex = gift.highestStreak = 10;
    gift.rewardIndex = 3;
    DailyQuestManager& quests = DailyQuestManager::Instance();
    // The quest data is reached through a callable instead of a pointer as for the gift, so it is
    // fetched from the default save package when the callable runs.
    quests.Init([] { return &SavePackage::Default().EnsureDailyQuestData(); },
                Assets::Load<DailyQuestConfig>(DailyQuestConfig::AssetKey), [] { return true; },
                [] { return std::optional<int32_t>(5); });
    quests.RefreshDay();
    // The reports and the claim are made while the first quest still stands at zero. Calling this
    // again on data that is already filled leaves the progress as it is.
    if (quests.Data()->Quests()[0].amount > 0) return;
    quests.Report(QuestObjective::DestroyTires, 5);
    quests.Report(QuestObjective::PassGates, 4);
    quests.Report(QuestObjective::WinLevels, 2);
    // The claim names the quest by index, period and definition id. Period and id are read back
    // from the manager so that they match its current data.
    quests.TryMarkClaimed(2, quests.Data()->CurrentPeriod(), quests.Definition(2)->id);
}

// The table is built on the first call and kept, so the returned reference stays valid. A
// factory's panel belongs to the world passed in and must not be used after that world is gone.
const std::vector<Screen>& Screens() {
    static const std::vector<Screen> screens = {
        {"home",
         [](ScreenWorld& world) -> Panel& {
             auto& menu = *world.Create<MenuPanel>(HomeMenuTemplate);
             menu.Show();
             return menu;
         }},
        {"claimreward",
         [](ScreenWorld& world) -> Panel& {
             auto& panel = *world.Create<RewardPanel>(PanelKeys::ClaimReward);
             // The last argument brings the WatchAd button, so the picture holds both buttons as
             // well as four rewards. The two timed amounts read differently from the counts: 120
             // shows as 2h and 15 as 15m.
             panel.SetUp(Rewards("CoinToken,5000;DiamondToken,30;LifeTokenInf,120;DamagePlus5Token,15"), true);
             return panel;
         }},
        {"claimdaily",
         [](ScreenWorld& world) -> Panel& {
             auto& panel = *world.Create<ClaimDailyRewardPanel>(PanelKeys::ClaimDailyReward);
             // The loaded sprite is dereferenced without a test, so a key used here has to name an
             // existing asset.
             const auto icon = [](const char* key) { return *Assets::Load<SpritePtr>(key); };
             // The amount shown is given apart from the reward text, as in "30m" beside
             // "Revenue15Token,30". The middle pack is a Banner between two Normal ones, so both
             // kinds are in the picture.
             panel.SetUp({{icon("coin_big"), "x200", "CoinToken,200", TypeReward::Normal},
                          {icon("revenue_big"), "30m", "Revenue15Token,30", TypeReward::Banner},
                          {icon("ticket_big"), "x1", "AdFreeToken,1", TypeReward::Normal}});
             return panel;
         }},
        {"quickmessage",
         [](ScreenWorld& world) -> Panel& {
             auto& panel = *world.Create<QuickMessagePanel>(PanelKeys::QuickMessage);
             // The message goes through the current language, so the text measured is the one a
             // player of that language reads.
             panel.SetUp(Localization::Current().Lookup(QuickMessagePanel::AdErrorKey));
             return panel;
         }},
        {"nointernet",
         [](ScreenWorld& world) -> Panel& {
             auto& panel = *world.Create<InternetPanel>(PanelKeys::NoInternet);
             panel.SetUp(true);
             return panel;
         }},
        {"message",
         [](ScreenWorld& world) -> Panel& {
             auto& panel = *world.Create<MessagePanel>(MessageTemplate);
             panel.SetUp(Localization::Current().Lookup("Coming soon"));
             return panel;
         }},
        {"gameplay",
         [](ScreenWorld& world) -> Panel& {
             Global::SetCurrentMainLevel(2);  // the booster row shows from level 2 on
             auto& panel = *world.Create<GamePlayPanel>(GamePlayTemplate);
             panel.SetUp(1);
             return panel;
         }},
        {"dailyreward",
         [](ScreenWorld& world) -> Panel& {
             StartDailyFeatures(world);
             auto& panel = *world.Create<DailyRewardPanel>(PanelKeys::DailyReward);
             panel.SetUp(false);
             return panel;
         }},
        {"dailyreward-done",
         [](ScreenWorld& world) -> Panel& {
             StartDailyFeatures(world);
             // The claimed state is written after StartDailyFeatures and before the panel's SetUp,
             // so the panel is built from a gift that is already taken.
             world.Save().dailyRewardData->claimed = true;
             world.Save().dailyRewardData->claimCheckin = {1, 0, 0, 0};
             auto& panel = *world.Create<DailyRewardPanel>(PanelKeys::DailyReward);
             panel.SetUp(false);
             return panel;
         }},
        {"dailyquest",
         [](ScreenWorld& world) -> Panel& {
             StartDailyFeatures(world);
             auto& panel = *world.Create<DailyQuestPanel>(PanelKeys::DailyQuest);
             panel.SetUp();
             return panel;
         }},
    };
    return screens;
}

TEST(HomePictures, EveryPanelFitsEveryShapeInEveryLanguage) {
    // Two of five lives are gone, so a life counter shows 3 and a running time; at five it would
    // read "Full" instead. The 1800 seconds per life read as 30:00.
    PictureEveryScreen("home", Screens(), [](ScreenWorld&) {
        LifeManager::Instance().Init(5, 1800, true);
        LifeManager::Instance().ConsumeLife(2);
    });
}

TEST(HomePictures, TheMainPanelHostsTheWidgetsInEveryLayout) {
    for (const Shape& shape : kShapes) {
        for (int version = 0; version < 3; ++version) {
            // A new world for every pair of shape and version gives each picture its own store and
            // save.
            ScreenWorld world(shape.pixels, true);
            // No picture can be made without the drawing part. GTEST_SKIP returns from the whole
            // test, not just from this round of the loop.
            if (!world.draw) GTEST_SKIP();
            // The version is stored as text and has to be in place before the panel is created
            // further down.
            world.store->SetString("UIVersion", std::to_string(version));
            world.store->SetString("FreeGemPerDay", "5");
            world.store->SetString("FreeGemPerAd", "10");
            // The cap given to the manager repeats the stored FreeGemPerDay, so the two agree.
            FreeGemManager::Instance().Init(world.Save().freeGemData.get(), 5);
            BuffManager::Instance().Init(world.Save().buffData.get());
            BuffManager::Instance().AddTimeDamage(14);
            BuffManager::Instance().AddTimeRevenue(3);
            LifeManager::Instance().Init(5, 1800, true);
            LifeManager::Instance().ConsumeLife(1);
            StartDailyFeatures(world);
            // The gift has opened by itself before, and not enough runs have passed since for it to do so again.
            world.store->SetInt(DailyGiftLauncher::DAILY_GIFT_FIRST_TIME, 1);
            world.store->SetInt(DailyGiftLauncher::LastAutoShowReplayKey, 0);
            // Endless mode is open to a player of twenty runs, who has had its hint; no progress tracker is
            // installed here, which the button must bear.
            world.store->SetString("EndlessMode_Enable", "true");
            PlayerDataTracker::SetPlayIndex(20);
            world.store->SetInt(EndlessModeButton::TutorialKey, 1);
            auto& panel = *world.Create<MainGamePanel>(PanelKeys::MainGame);
            panel.SetUp();
            // The wait lets the opening movements settle, so the picture and the text checks do
            // not catch the panel halfway.
            world.Seconds(1.2);
            const std::string name = std::string("home-maingame-v") + std::to_string(version) + "-" + shape.name;
            world.Shot(name);
            // Comparing with an empty list, instead of asking whether the list is empty, makes a
            // failure print the offending texts.
            EXPECT_EQ(UnfitTexts(panel), std::vector<std::string>{}) << name;
            EXPECT_EQ(OverlappingTexts(panel), std::vector<std::string>{}) << name;
            // These are object names in the scene, not captions, so they hold in every language. A
            // button that is hidden fails here just as a missing one does.
            for (const char* button : {"Lives", "WatchAd", "DailyGift", "DailyQuest", "Endless"})
                EXPECT_TRUE(world.Reachable(button)) << name << button;
            // The errors the world gathered are printed with a failure, since the count alone
            // would not tell what went wrong.
            EXPECT_EQ(Failures::Count(), 0u) << testing::PrintToString(world.errors);
        }
    }
}

}  // namespace
}  // namespace lf::test
