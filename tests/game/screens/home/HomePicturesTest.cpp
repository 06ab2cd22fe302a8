// Opens the home screen, the reward pop-ups, the small dialogs and the main game panel with the home widgets at
// the three screen shapes the game holds, in each language: no text may be cut off or run into another. The
// pictures are kept under $LANEFIRE_SHOT_DIR.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/data/Assets.h"
#include "engine/ui/Rect2.h"
#include "engine/ui/Text.h"
#include "foundation/config/Global.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/DailyRewardData.h"
#include "game/screens/ScreenWorld.h"
#include "meta/buffs/BuffManager.h"
#include "meta/daily/DailyRewardManager.h"
#include "meta/lives/LifeManager.h"
#include "meta/offers/FreeGemManager.h"
#include "meta/quests/DailyQuestManager.h"
#include "meta/rewards/RewardHandler.h"
#include "screens/PanelKeys.h"
#include "screens/daily/DailyQuestPanel.h"
#include "screens/daily/DailyRewardPanel.h"
#include "screens/home/MenuPanel.h"
#include "screens/home/QuickMessagePanel.h"
#include "screens/home/ReviewPanel.h"
#include "screens/hud/GamePlayPanel.h"
#include "screens/hud/InternetPanel.h"
#include "screens/main/MainGamePanel.h"
#include "screens/rewards/ClaimDailyRewardPanel.h"
#include "screens/rewards/RewardPanel.h"
#include "templates/screens/home/HomeLayouts.h"

namespace lf::test {
namespace {

struct Shape {
    const char* name;
    Vec2 pixels;
};

constexpr Shape kShapes[] = {{"9x21", {540, 1260}}, {"9x16", {540, 960}}, {"3x4", {720, 960}}};
const char* const kLanguages[] = {"en", "es", "vi", "ja"};

std::vector<Text*> DrawnTexts(Panel& panel) {
    std::vector<Text*> texts;
    panel.Owner().GetAllInChildren<Text>(texts);
    std::erase_if(texts, [](Text* text) { return text->GetText().empty() || text->color.a <= 0; });
    return texts;
}

std::vector<std::string> UnfitTexts(Panel& panel) {
    std::vector<std::string> unfit;
    for (Text* text : DrawnTexts(panel))
        if (text->Overflows() || text->Truncated()) unfit.push_back(text->Owner().Name() + ": " + text->GetText());
    return unfit;
}

Rect2 DrawnBounds(const Text& text) {
    const Rect2 box = text.RectTf().CanvasBounds();
    const Vec2 size = text.Block().size;
    const int column = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
    return {box.x + (box.width - size.x) * 0.5f * static_cast<float>(column),
            box.y + (box.height - size.y) * 0.5f * static_cast<float>(2 - row), size.x, size.y};
}

std::vector<std::string> OverlappingTexts(Panel& panel) {
    const std::vector<Text*> texts = DrawnTexts(panel);
    std::vector<std::string> pairs;
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const Rect2 overlap = DrawnBounds(*texts[i]).Intersect(DrawnBounds(*texts[j]));
            if (overlap.width > 4 && overlap.height > 4)
                pairs.push_back(texts[i]->GetText() + " / " + texts[j]->GetText());
        }
    return pairs;
}

struct Screen {
    const char* name;
    std::function<Panel&(ScreenWorld&)> open;
};

std::vector<RewardEntity> Rewards(const char* text) { return *RewardHandler::GetRewards(text); }

// The gift on its tenth check-in, cycle day 3, with the first milestone open; the quests on their first day, one
// complete, one under way, one claimed.
void StartDailyFeatures(ScreenWorld& world) {
    world.store->SetString("dailyreward_enable", "true");
    world.store->SetString("dailyquest_enable", "true");
    Global::SetCurrentMainLevel(2);
    DailyRewardData& gift = *world.Save().dailyRewardData;
    DailyRewardManager::Instance().Init(&gift, [] { return true; });
    gift.StartEvent();
    gift.currentIndex = gift.highestStreak = 10;
    gift.rewardIndex = 3;
    DailyQuestManager& quests = DailyQuestManager::Instance();
    quests.Init([] { return &SavePackage::Default().EnsureDailyQuestData(); },
                Assets::Load<DailyQuestConfig>(DailyQuestConfig::AssetKey), [] { return true; },
                [] { return std::optional<int32_t>(5); });
    quests.RefreshDay();
    if (quests.Data()->Quests()[0].amount > 0) return;
    quests.Report(QuestObjective::DestroyTires, 5);
    quests.Report(QuestObjective::PassGates, 4);
    quests.Report(QuestObjective::WinLevels, 2);
    quests.TryMarkClaimed(2, quests.Data()->CurrentPeriod(), quests.Definition(2)->id);
}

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
             panel.SetUp(Rewards("CoinToken,5000;DiamondToken,30;LifeTokenInf,120;DamagePlus5Token,15"), true);
             return panel;
         }},
        {"claimdaily",
         [](ScreenWorld& world) -> Panel& {
             auto& panel = *world.Create<ClaimDailyRewardPanel>(PanelKeys::ClaimDailyReward);
             const auto icon = [](const char* key) { return *Assets::Load<SpritePtr>(key); };
             panel.SetUp({{icon("coin_big"), "x200", "CoinToken,200", TypeReward::Normal},
                          {icon("revenue_big"), "30m", "Revenue15Token,30", TypeReward::Banner},
                          {icon("ticket_big"), "x1", "AdFreeToken,1", TypeReward::Normal}});
             return panel;
         }},
        {"review",
         [](ScreenWorld& world) -> Panel& {
             auto& panel = *world.Create<ReviewPanel>(PanelKeys::Review);
             panel.SetUp();
             return panel;
         }},
        {"quickmessage",
         [](ScreenWorld& world) -> Panel& {
             auto& panel = *world.Create<QuickMessagePanel>(PanelKeys::QuickMessage);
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
    for (const Shape& shape : kShapes) {
        for (const char* language : kLanguages) {
            ScreenWorld world(shape.pixels, true);
            if (!world.draw) GTEST_SKIP();
            world.Wallet().Add(ResourceType::CoinToken, BigInt(1234));
            world.Wallet().Add(ResourceType::DiamondToken, BigInt(56));
            Localization::Current().Select(Localization::Current().IndexOf(language));
            LifeManager::Instance().Init(5, 1800, true);
            LifeManager::Instance().ConsumeLife(2);
            for (const Screen& screen : Screens()) {
                Panel& panel = screen.open(world);
                world.Seconds(0.8);
                const std::string name = std::string("home-") + screen.name + "-" + shape.name + "-" + language;
                world.Shot(name);
                EXPECT_FALSE(DrawnTexts(panel).empty()) << name << " shows";
                EXPECT_EQ(UnfitTexts(panel), std::vector<std::string>{}) << name;
                EXPECT_EQ(OverlappingTexts(panel), std::vector<std::string>{}) << name;
                world.manager->CloseAll();
                panel.Close();
                world.Seconds(0.5);
            }
            EXPECT_EQ(Failures::Count(), 0u) << testing::PrintToString(world.errors);
        }
    }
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
            StartDailyFeatures(world);
            auto& panel = *world.Create<MainGamePanel>(PanelKeys::MainGame);
            panel.SetUp();
            world.Seconds(1.2);
            const std::string name = std::string("home-maingame-v") + std::to_string(version) + "-" + shape.name;
            world.Shot(name);
            EXPECT_EQ(UnfitTexts(panel), std::vector<std::string>{}) << name;
            EXPECT_EQ(OverlappingTexts(panel), std::vector<std::string>{}) << name;
            for (const char* button : {"Lives", "WatchAd", "DailyGift", "DailyQuest"})
                EXPECT_TRUE(world.Reachable(button)) << name << button;
            EXPECT_EQ(Failures::Count(), 0u) << testing::PrintToString(world.errors);
        }
    }
}

}  // namespace
}  // namespace lf::test
