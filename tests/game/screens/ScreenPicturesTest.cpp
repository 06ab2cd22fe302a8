// Opens every screen of the run at the three screen shapes the game holds (9:21, 9:16, 3:4) in each language,
// checks that no text is cut off or runs out of its box, and keeps the pictures under $LANEFIRE_SHOT_DIR.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Rect2.h"
#include "engine/ui/Text.h"
#include "game/screens/ScreenWorld.h"
#include "meta/lives/LifeManager.h"
#include "screens/PanelKeys.h"
#include "screens/fail/EndlessFailPanel.h"
#include "screens/fail/GameOverPanel.h"
#include "screens/fail/LevelFailPanel.h"
#include "screens/fail/LoseWarningPanel.h"
#include "screens/fail/MoreLifePanel.h"
#include "screens/fail/OutOfLifePanel.h"
#include "screens/home/ReviewPanel.h"
#include "screens/main/MainGamePanel.h"
#include "screens/results/EndGameEndlessPanel.h"
#include "screens/results/EndGamePanel.h"
#include "screens/settings/AdWarningPanel.h"
#include "screens/settings/LocalizationSelectPanel.h"
#include "screens/settings/PausePanel.h"
#include "screens/settings/SettingPanel.h"
#include "screens/upgrades/UpRevenuePanel.h"
#include "shell/language/LocalizationManager.h"
#include "templates/screens/ScreenLayouts.h"

namespace lf::test {
namespace {

struct Shape {
    const char* name;
    Vec2 pixels;
};

constexpr Shape kShapes[] = {{"9x21", {540, 1260}}, {"9x16", {540, 960}}, {"3x4", {720, 960}}};
const char* const kLanguages[] = {"en", "es", "vi", "ja"};

// Every text drawn under `panel` that does not fit its box.
std::vector<std::string> UnfitTexts(Panel& panel) {
    std::vector<Text*> texts;
    panel.Owner().GetAllInChildren<Text>(texts);
    std::vector<std::string> unfit;
    for (Text* text : texts)
        if (!text->GetText().empty() && (text->Overflows() || text->Truncated()))
            unfit.push_back(text->Owner().Name() + ": " + text->GetText());
    return unfit;
}

// Where a text's characters are drawn, in canvas units: its laid-out block placed in its box by its alignment.
Rect2 DrawnBounds(const Text& text) {
    const Rect2 box = text.RectTf().CanvasBounds();
    const Vec2 size = text.Block().size;
    const int column = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
    const float x = box.x + (box.width - size.x) * 0.5f * static_cast<float>(column);
    const float y = box.y + (box.height - size.y) * 0.5f * static_cast<float>(2 - row);
    return {x, y, size.x, size.y};
}

// Pairs of drawn texts under `panel` whose characters overlap; a text inside another's object is its part.
std::vector<std::string> OverlappingTexts(Panel& panel) {
    std::vector<Text*> texts;
    panel.Owner().GetAllInChildren<Text>(texts);
    std::erase_if(texts, [](Text* text) { return text->GetText().empty() || text->color.a <= 0; });
    std::vector<std::string> pairs;
    for (size_t i = 0; i < texts.size(); ++i) {
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const Rect2 overlap = DrawnBounds(*texts[i]).Intersect(DrawnBounds(*texts[j]));
            if (overlap.width > 4 && overlap.height > 4)
                pairs.push_back(texts[i]->GetText() + " / " + texts[j]->GetText());
        }
    }
    return pairs;
}

struct Screen {
    const char* name;
    std::function<Panel&(ScreenWorld&)> open;
};

template <typename T>
T& Opened(ScreenWorld& world, const char* key) {
    return *world.Create<T>(key);
}

const std::vector<Screen>& Screens() {
    static const std::vector<Screen> screens = {
        {"maingame",
         [](ScreenWorld& world) -> Panel& {
             auto& panel = Opened<MainGamePanel>(world, PanelKeys::MainGame);
             panel.SetUp();
             return panel;
         }},
        {"maingame-run",
         [](ScreenWorld& world) -> Panel& {
             auto& panel = Opened<MainGamePanel>(world, PanelKeys::MainGame);
             panel.SetUp();
             world.Frames(2);
             world.Tap("Start");
             return panel;
         }},
        {"uprevenue",
         [](ScreenWorld& world) -> Panel& {
             auto& panel = Opened<UpRevenuePanel>(world, PanelKeys::UpRevenue);
             panel.SetUp();
             return panel;
         }},
        {"endgame",
         [](ScreenWorld& world) -> Panel& {
             auto& panel = Opened<EndGamePanel>(world, PanelKeys::EndGame);
             panel.SetUp();
             return panel;
         }},
        {"levelfail",
         [](ScreenWorld& world) -> Panel& {
             auto& panel = Opened<LevelFailPanel>(world, PanelKeys::LevelFail);
             panel.SetUp();
             return panel;
         }},
        {"losewarning",
         [](ScreenWorld& world) -> Panel& {
             auto& panel = Opened<LoseWarningPanel>(world, PanelKeys::LoseWarning);
             panel.SetUp(ActionType::Home);
             return panel;
         }},
        {"pause",
         [](ScreenWorld& world) -> Panel& {
             auto& panel = Opened<PausePanel>(world, PanelKeys::Pause);
             panel.SetUp();
             return panel;
         }},
        {"setting",
         [](ScreenWorld& world) -> Panel& {
             auto& panel = Opened<SettingPanel>(world, PanelKeys::Setting);
             panel.SetUp();
             return panel;
         }},
        {"language",
         [](ScreenWorld& world) -> Panel& {
             auto& panel = Opened<LocalizationSelectPanel>(world, PanelKeys::LocalizationSelect);
             panel.SetUp(nullptr);
             return panel;
         }},
        {"endless",
         [](ScreenWorld& world) -> Panel& {
             auto& panel = Opened<EndGameEndlessPanel>(world, PanelKeys::EndGameEndless);
             panel.SetUp();
             return panel;
         }},
        {"review",
         [](ScreenWorld& world) -> Panel& {
             auto& panel = Opened<ReviewPanel>(world, PanelKeys::Review);
             panel.SetUp();
             return panel;
         }},
        {"adwarning",
         [](ScreenWorld& world) -> Panel& {
             auto& panel = Opened<AdWarningPanel>(world, PanelKeys::AdWarning);
             panel.Setup();
             return panel;
         }},
        {"morelife",
         [](ScreenWorld& world) -> Panel& {
             LifeManager::Instance().Init(5, 1800, true);
             LifeManager::Instance().ConsumeLife(3);
             auto& panel = Opened<MoreLifePanel>(world, PanelKeys::MoreLife);
             panel.SetUp();
             return panel;
         }},
        {"outoflife",
         [](ScreenWorld& world) -> Panel& {
             LifeManager::Instance().ConsumeLife(2);
             auto& panel = Opened<OutOfLifePanel>(world, OutOfLifeTemplate);
             panel.SetUp();
             return panel;
         }},
        {"endlessfail",
         [](ScreenWorld& world) -> Panel& {
             auto& panel = Opened<EndlessFailPanel>(world, EndlessFailTemplate);
             panel.SetUp();
             return panel;
         }},
        {"gameover",
         [](ScreenWorld& world) -> Panel& {
             auto& panel = Opened<GameOverPanel>(world, GameOverTemplate);
             panel.SetUp([](int) {});
             return panel;
         }},
    };
    return screens;
}

TEST(ScreenPictures, EveryScreenFitsEveryShapeInEveryLanguage) {
    for (const Shape& shape : kShapes) {
        for (const char* language : kLanguages) {
            ScreenWorld world(shape.pixels, true);
            if (!world.draw) GTEST_SKIP();
            world.Wallet().Add(ResourceType::CoinToken, BigInt(1234));
            world.Wallet().Add(ResourceType::DiamondToken, BigInt(56));
            // A player past the first upgrade lesson, which has pictures of its own.
            Prefs::Store().SetInt(MainGamePanel::TutorialUpgradeKey, 1);
            LocalizationManager::Instance().SetLanguage(Localization::Current().IndexOf(language));
            for (const Screen& screen : Screens()) {
                Panel& panel = screen.open(world);
                world.Seconds(std::string(screen.name) == "endless" ? 3.6 : 0.8);  // the endless result counts for 3 s
                const std::string name = std::string("screen-") + screen.name + "-" + shape.name + "-" + language;
                world.Shot(name);
                EXPECT_EQ(UnfitTexts(panel), std::vector<std::string>{}) << name;
                EXPECT_EQ(OverlappingTexts(panel), std::vector<std::string>{}) << name;
                panel.Close();
                world.Seconds(0.5);
                EXPECT_EQ(world.manager->Stack().size(), 0u) << name << " closes";
            }
            EXPECT_EQ(Failures::Count(), 0u) << testing::PrintToString(world.errors);
        }
    }
}

}  // namespace
}  // namespace lf::test
