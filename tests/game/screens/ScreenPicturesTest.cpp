// Opens every screen of the run at the three screen shapes the game holds (9:21, 9:16, 3:4) in each language,
// checks that no text is cut off or runs out of its box, and keeps the pictures under $LANEFIRE_SHOT_DIR.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "foundation/save/UpgradeData.h"
#include "game/screens/ScreenPictures.h"
#include "meta/lives/LifeManager.h"
#include "meta/offers/BonusCoinManager.h"
#include "screens/PanelKeys.h"
#include "screens/boosters/PurchaseBoosterPanel.h"
#include "screens/boosters/TutorialBoosterPanel.h"
#include "screens/boosters/UseBoosterPanel.h"
#include "screens/fail/EndlessFailPanel.h"
#include "screens/fail/EventWarning.h"
#include "screens/fail/GameOverPanel.h"
#include "screens/fail/LevelFailPanel.h"
#include "screens/fail/LoseWarningPanel.h"
#include "screens/fail/MoreLifePanel.h"
#include "screens/fail/OutOfLifePanel.h"
#include "screens/fail/WinStreakWarning.h"
#include "screens/home/ReviewPanel.h"
#include "screens/main/EndlessGamePanel.h"
#include "screens/main/MainGamePanel.h"
#include "screens/results/EndGameEndlessPanel.h"
#include "screens/results/EndGamePanel.h"
#include "screens/settings/AdWarningPanel.h"
#include "screens/settings/LocalizationSelectPanel.h"
#include "screens/settings/PausePanel.h"
#include "screens/settings/SettingPanel.h"
#include "screens/upgrades/UpRevenuePanel.h"
#include "templates/screens/ScreenLayouts.h"

namespace lf::test {
namespace {

// Builds a table of named panel openers and hands it to PictureEveryScreen, which runs the whole
// table in one world for each shape and language, opening, checking and closing one entry before
// the next. Screens of one world therefore share its save and the managers' state, and the order
// of the table matters where an entry changes lives or upgrades. Each entry creates its panel by
// key, prepares what the panel reads, then sets it up. This generic lambda serves the panels whose
// SetUp takes no arguments; the others bring their own.
const auto kSetUp = [](auto& panel, ScreenWorld&) { panel.SetUp(); };

// Brings the warning's page `index` into its window in place of the first, filled by `fill`, as an opener of
// that warning would.
template <typename Widget, typename Fill>
void ShowWarningPage(LoseWarningPanel& panel, size_t index, Fill fill) {
    // Sends every page away, the wanted one included, so that exactly one stands in the window
    // afterwards. A page left in place would be drawn under the new one, and its texts would count
    // as overlapping.
    for (const Ref<RectTransform>& page : panel.eventFailRect)
        page->SetAnchoredPosition({LoseWarningPanel::PageAwayX, 0});
    // The index counts from 0, and at() throws for a page that the panel does not have.
    panel.eventFailRect.at(index)->SetAnchoredPosition({0, 0});
    // The page's own object must carry the Widget, since the component found there is dereferenced
    // at once.
    fill(*panel.eventFailRect.at(index)->Owner().template Get<Widget>());
}

// The names must differ, even between entries that open the same panel, because the picture's file
// name is built from them: "pause" at 9x16 in Spanish becomes screen-pause-9x16-es.
const std::vector<Screen>& Screens() {
    // Built once and reused by all 12 worlds (3 shapes times 4 languages), so an opener must take
    // what it needs from the world passed to it and keep nothing from an earlier one.
    static const std::vector<Screen> screens = {
        PanelScreen<MainGamePanel>("maingame", PanelKeys::MainGame, kSetUp),
        PanelScreen<MainGamePanel>("maingame-run", PanelKeys::MainGame,
                                   [](MainGamePanel& panel, ScreenWorld& world) {
                                       panel.SetUp();
                                       // Tap finds only buttons that are in reach at that moment,
                                       // so the new panel gets two frames before its button is
                                       // looked up. If none is found, the tap itself fails the
                                       // test.
                                       world.Frames(2);
                                       world.Tap("Start");
                                   }),
        PanelScreen<UpRevenuePanel>("uprevenue", PanelKeys::UpRevenue,
                                    [](UpRevenuePanel& panel, ScreenWorld& world) {
                                        world.Save().upgradeData->SetRevenueBase(2);  // as the first win leaves it
                                        // The usual 0.8 s wait pictures this panel before its
                                        // multiplier turns and long before it closes itself, at
                                        // about 3.2 s.
                                        panel.SetUp();
                                    }),
        PanelScreen<EndGamePanel>("endgame", PanelKeys::EndGame, kSetUp),
        PanelScreen<LevelFailPanel>("levelfail", PanelKeys::LevelFail, kSetUp),
        PanelScreen<LevelFailPanel>("levelfail-video", PanelKeys::LevelFail,
                                    [](LevelFailPanel& panel, ScreenWorld& world) {
                                        // The manager gets the bonus record of this world's save,
                                        // and gets it before SetUp, so that the panel is set up
                                        // with the manager already initialised.
                                        BonusCoinManager::Instance().Init(world.Save().bonusCoinData.get(), 3);
                                        panel.SetUp();
                                    }),
        PanelScreen<LoseWarningPanel>("losewarning", PanelKeys::LoseWarning,
                                      [](LoseWarningPanel& panel, ScreenWorld&) { panel.SetUp(ActionType::Home); }),
        PanelScreen<LoseWarningPanel>("losewarning-stars", PanelKeys::LoseWarning,
                                      [](LoseWarningPanel& panel, ScreenWorld&) {
                                          panel.SetUp(ActionType::Home);
                                          // Follows SetUp so that this placement of the pages is
                                          // the last one. Page 1 is the one that carries the
                                          // EventWarning.
                                          ShowWarningPage<EventWarning>(
                                              panel, 1, [](EventWarning& stars) { stars.SetData(3, true); });
                                      }),
        PanelScreen<LoseWarningPanel>("losewarning-streak", PanelKeys::LoseWarning,
                                      [](LoseWarningPanel& panel, ScreenWorld&) {
                                          panel.SetUp(ActionType::Replay);
                                          // Page 2 carries the WinStreakWarning, which is given
                                          // the same action as the panel around it.
                                          ShowWarningPage<WinStreakWarning>(panel, 2, [](WinStreakWarning& streak) {
                                              streak.SetData(ActionType::Replay);
                                          });
                                      }),
        PanelScreen<PausePanel>("pause", PanelKeys::Pause, kSetUp),
        PanelScreen<SettingPanel>("setting", PanelKeys::Setting, kSetUp),
        PanelScreen<LocalizationSelectPanel>(
            "language", PanelKeys::LocalizationSelect,
            [](LocalizationSelectPanel& panel, ScreenWorld&) { panel.SetUp(nullptr); }),
        PanelScreen<EndGameEndlessPanel>("endless", PanelKeys::EndGameEndless, kSetUp),
        PanelScreen<ReviewPanel>("review", PanelKeys::Review, kSetUp),
        PanelScreen<AdWarningPanel>("adwarning", PanelKeys::AdWarning,
                                    [](AdWarningPanel& panel, ScreenWorld&) { panel.Setup(); }),
        PanelScreen<MoreLifePanel>("morelife", PanelKeys::MoreLife,
                                   [](MoreLifePanel& panel, ScreenWorld&) {
                                       // Starts the life count afresh in each world; the next
                                       // entry also depends on this call.
                                       LifeManager::Instance().Init(5, 1800, true);
                                       // Taken before SetUp, so the panel opens on the reduced
                                       // count.
                                       LifeManager::Instance().ConsumeLife(3);
                                       panel.SetUp();
                                   }),
        PanelScreen<OutOfLifePanel>("outoflife", OutOfLifeTemplate,
                                    [](OutOfLifePanel& panel, ScreenWorld&) {
                                        // Continues from the entry before: 3 lives went there and
                                        // 2 go here, together the 5 given to Init. Moving or
                                        // removing that entry changes what this panel shows.
                                        LifeManager::Instance().ConsumeLife(2);
                                        panel.SetUp();
                                    }),
        PanelScreen<EndlessFailPanel>("endlessfail", EndlessFailTemplate, kSetUp),
        PanelScreen<GameOverPanel>("gameover", GameOverTemplate,
                                   [](GameOverPanel& panel, ScreenWorld&) { panel.SetUp([](int) {}); }),
        PanelScreen<PurchaseBoosterPanel>("booster", PurchaseBoosterTemplate,
                                          [](PurchaseBoosterPanel& panel, ScreenWorld&) { panel.Show(); }),
        PanelScreen<UseBoosterPanel>(
            "usebooster", UseBoosterTemplate,
            [](UseBoosterPanel& panel, ScreenWorld&) { panel.SetData(ResourceType::DamagePlus10Token); }),
        PanelScreen<TutorialBoosterPanel>(
            "boosterhint", TutorialBoosterTemplate,
            [](TutorialBoosterPanel& panel, ScreenWorld& world) {
                // The cast holds because the object is created with a RectTransform. It hangs
                // under the canvas and not under the panel, so the text checks pass it by, and it
                // stays there after the panel has closed.
                auto& target = static_cast<RectTransform&>(
                    SceneObject::CreateWith<RectTransform>("Booster", &world.canvas->Tf()).Tf());
                target.SetAnchoredPosition({-300, -200});
                // The target is placed first, so SetUp already finds it at its final position.
                panel.SetUp(target);
            }),
        PanelScreen<EndlessGamePanel>("endlessgame", EndlessGameTemplate, kSetUp),
    };
    return screens;
}

// The 23 entries give 276 pictures over the 12 worlds. Every world starts with an empty store, so
// the lesson key is set again in each. The longer wait goes by the exact name: "endlessgame" and
// "endlessfail" keep 0.8 s.
TEST(ScreenPictures, EveryScreenFitsEveryShapeInEveryLanguage) {
    // A player past the first upgrade lesson, which has pictures of its own. The endless result counts for 3 s
    // before its buttons pop in.
    PictureEveryScreen(
        "screen", Screens(), [](ScreenWorld&) { Prefs::Store().SetInt(MainGamePanel::TutorialUpgradeKey, 1); },
        [](const Screen& screen) { return std::string(screen.name) == "endless" ? 3.6 : 0.8; });
}

}  // namespace
}  // namespace lf::test
