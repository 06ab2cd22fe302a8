// Opens the home screen, the reward pop-ups, the small dialogs and the main game panel with the home widgets at
// the three screen shapes the game holds, in each language: no text may be cut off or run into another. The
// pictures are kept under $LANEFIRE_SHOT_DIR.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Assets.h"
#include "foundation/config/Global.h"
#include "game/screens/ScreenPictures.h"
#include "meta/buffs/BuffManager.h"
#include "meta/lives/LifeManager.h"
#include "meta/offers/FreeGemManager.h"
#include "meta/rewards/RewardHandler.h"
#include "screens/PanelKeys.h"
#include "screens/home/MenuPanel.h"
#include "screens/home/QuickMessagePanel.h"
#include "screens/hud/GamePlayPanel.h"
#include "screens/hud/InternetPanel.h"
#include "screens/main/MainGamePanel.h"
#include "screens/rewards/ClaimDailyRewardPanel.h"
#include "screens/rewards/RewardPanel.h"
#include "templates/screens/home/HomeLayouts.h"

namespace lf::test {
namespace {

std::vector<RewardEntity> Rewards(const char* text) { return *RewardHandler::GetRewards(text); }

const std::vector<Screen>& Screens() {
    static const std::vector<Screen> screens = {
        PanelScreen<MenuPanel>("home", HomeMenuTemplate, [](MenuPanel& menu, ScreenWorld&) { menu.Show(); }),
        PanelScreen<RewardPanel>(
            "claimreward", PanelKeys::ClaimReward,
            [](RewardPanel& panel, ScreenWorld&) {
                panel.SetUp(Rewards("CoinToken,5000;DiamondToken,30;LifeTokenInf,120;DamagePlus5Token,15"), true);
            }),
        PanelScreen<ClaimDailyRewardPanel>(
            "claimdaily", PanelKeys::ClaimDailyReward,
            [](ClaimDailyRewardPanel& panel, ScreenWorld&) {
                const auto icon = [](const char* key) { return *Assets::Load<SpritePtr>(key); };
                panel.SetUp({{icon("coin_big"), "x200", "CoinToken,200", TypeReward::Normal},
                             {icon("revenue_big"), "30m", "Revenue15Token,30", TypeReward::Banner},
                             {icon("ticket_big"), "x1", "AdFreeToken,1", TypeReward::Normal}});
            }),
        PanelScreen<QuickMessagePanel>("quickmessage", PanelKeys::QuickMessage,
                                       [](QuickMessagePanel& panel, ScreenWorld&) {
                                           panel.SetUp(Localization::Current().Lookup(QuickMessagePanel::AdErrorKey));
                                       }),
        PanelScreen<InternetPanel>("nointernet", PanelKeys::NoInternet,
                                   [](InternetPanel& panel, ScreenWorld&) { panel.SetUp(true); }),
        PanelScreen<MessagePanel>(
            "message", MessageTemplate,
            [](MessagePanel& panel, ScreenWorld&) { panel.SetUp(Localization::Current().Lookup("Coming soon")); }),
        PanelScreen<GamePlayPanel>("gameplay", GamePlayTemplate,
                                   [](GamePlayPanel& panel, ScreenWorld&) {
                                       Global::SetCurrentMainLevel(2);  // the booster row shows from level 2 on
                                       panel.SetUp(1);
                                   }),
    };
    return screens;
}

TEST(HomePictures, EveryPanelFitsEveryShapeInEveryLanguage) {
    PictureEveryScreen("home", Screens(), [](ScreenWorld&) {
        LifeManager::Instance().Init(5, 1800, true);
        LifeManager::Instance().ConsumeLife(2);
    });
}

TEST(HomePictures, TheMainPanelHostsTheWidgetsInEveryLayout) {
    for (const Shape& shape : kShapes) {
        for (int version = 0; version < 3; ++version) {
            ScreenWorld world(shape.pixels, true);
            if (!world.draw) GTEST_SKIP();
            world.store->SetString("UIVersion", std::to_string(version));
            world.store->SetString("FreeGemPerDay", "5");
            world.store->SetString("FreeGemPerAd", "10");
            FreeGemManager::Instance().Init(world.Save().freeGemData.get(), 5);
            BuffManager::Instance().Init(world.Save().buffData.get());
            BuffManager::Instance().AddTimeDamage(14);
            BuffManager::Instance().AddTimeRevenue(3);
            LifeManager::Instance().Init(5, 1800, true);
            LifeManager::Instance().ConsumeLife(1);
            auto& panel = *world.Create<MainGamePanel>(PanelKeys::MainGame);
            panel.SetUp();
            world.Seconds(1.2);
            const std::string name = std::string("home-maingame-v") + std::to_string(version) + "-" + shape.name;
            world.Shot(name);
            EXPECT_EQ(UnfitTexts(panel), std::vector<std::string>{}) << name;
            EXPECT_EQ(OverlappingTexts(panel), std::vector<std::string>{}) << name;
            for (const char* button : {"Lives", "WatchAd"}) EXPECT_TRUE(world.Reachable(button)) << name << button;
            EXPECT_EQ(Failures::Count(), 0u) << testing::PrintToString(world.errors);
        }
    }
}

}  // namespace
}  // namespace lf::test
