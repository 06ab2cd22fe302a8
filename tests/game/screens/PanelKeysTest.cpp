// The keys of the run's screens: each names the layout of its own panel, exactly as written.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/screens/ScreenWorld.h"
#include "screens/PanelKeys.h"
#include "screens/fail/LevelFailPanel.h"
#include "screens/fail/LoseWarningPanel.h"
#include "screens/home/QuickMessagePanel.h"
#include "screens/home/ReviewPanel.h"
#include "screens/hud/InternetPanel.h"
#include "screens/main/MainGamePanel.h"
#include "screens/results/EndGameEndlessPanel.h"
#include "screens/results/EndGamePanel.h"
#include "screens/rewards/ClaimDailyRewardPanel.h"
#include "screens/rewards/ResourceCollectorPanel.h"
#include "screens/rewards/RewardPanel.h"
#include "screens/settings/AdWarningPanel.h"
#include "screens/settings/LocalizationSelectPanel.h"
#include "screens/settings/PausePanel.h"
#include "screens/settings/SettingPanel.h"
#include "screens/upgrades/UpRevenuePanel.h"

namespace lf::test {
namespace {

// Wraps the creation of one panel type in a function of a common type, so that a single table can
// hold them all. The key is captured as a pointer, so it must outlive the function, as the
// constants do. An empty reference counts as a failure.
template <typename T>
std::function<bool(ScreenWorld&)> Makes(const char* key) {
    return [key](ScreenWorld& world) { return static_cast<bool>(world.Create<T>(key)); };
}

TEST(PanelKeys, EachKeyMakesItsOwnPanelAndACaseSlipMakesNone) {
    ScreenWorld world;
    // The key stands twice in each row: the first names the row in a failure message, the second
    // is the one the panel is made from. A new row needs the same constant in both places.
    const std::pair<const char*, std::function<bool(ScreenWorld&)>> keys[] = {
        {PanelKeys::MainGame, Makes<MainGamePanel>(PanelKeys::MainGame)},
        {PanelKeys::Review, Makes<ReviewPanel>(PanelKeys::Review)},
        {PanelKeys::UpRevenue, Makes<UpRevenuePanel>(PanelKeys::UpRevenue)},
        {PanelKeys::EndGame, Makes<EndGamePanel>(PanelKeys::EndGame)},
        {PanelKeys::LevelFail, Makes<LevelFailPanel>(PanelKeys::LevelFail)},
        {PanelKeys::EndGameEndless, Makes<EndGameEndlessPanel>(PanelKeys::EndGameEndless)},
        {PanelKeys::ClaimDailyReward, Makes<ClaimDailyRewardPanel>(PanelKeys::ClaimDailyReward)},
        {PanelKeys::ClaimReward, Makes<RewardPanel>(PanelKeys::ClaimReward)},
        {PanelKeys::ResourceCollect, Makes<ResourceCollectorPanel>(PanelKeys::ResourceCollect)},
        {PanelKeys::LoseWarning, Makes<LoseWarningPanel>(PanelKeys::LoseWarning)},
        {PanelKeys::Pause, Makes<PausePanel>(PanelKeys::Pause)},
        {PanelKeys::Setting, Makes<SettingPanel>(PanelKeys::Setting)},
        {PanelKeys::LocalizationSelect, Makes<LocalizationSelectPanel>(PanelKeys::LocalizationSelect)},
        {PanelKeys::AdWarning, Makes<AdWarningPanel>(PanelKeys::AdWarning)},
        {PanelKeys::QuickMessage, Makes<QuickMessagePanel>(PanelKeys::QuickMessage)},
        {PanelKeys::NoInternet, Makes<InternetPanel>(PanelKeys::NoInternet)},
    };
    // All panels are made in one world and none is closed in between, so they must also be able to
    // exist side by side.
    for (const auto& [key, makes] : keys) EXPECT_TRUE(makes(world)) << key;
    // A key in lower case must throw and not fall back to a similar layout.
    EXPECT_ANY_THROW(world.Create<UpRevenuePanel>("prefab-ui-uprevenue"));
    // A key's layout carries its own panel and no other.
    EXPECT_ANY_THROW(world.Create<EndGamePanel>(PanelKeys::UpRevenue));
    // Closing everything and running on for half a second brings out errors that appear only while
    // panels shut. The count of zero also means that the two refused creations above were thrown
    // to the caller and not recorded as failures.
    world.manager->CloseAll();
    world.Seconds(0.5);
    EXPECT_EQ(Failures::Count(), 0u) << testing::PrintToString(world.errors);
}

}  // namespace
}  // namespace lf::test
