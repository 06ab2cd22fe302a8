// The ad policy that ships with the game: whole, and mild with a new player.
#include <gtest/gtest.h>

#include <climits>

#include "engine/data/Assets.h"
#include "engine/data/Json.h"
#include "services/ads/AdConfig.h"

namespace lf {
namespace {

AdConfig ShippedPolicy() {
    const std::optional<std::string> text = Assets::ReadText("config/ads/AdConfig_Default.json");
    if (!text) throw std::runtime_error("no shipped ad policy");
    return AdConfig::FromJsonText(*text);
}

// The interstitial's checks ask the Normal preset at whatever level the player has reached, also past the last
// level that ships.
TEST(ShippedAdPolicy, ItsNormalPresetAnswersAtEveryLevel) {
    const AdConfig policy = ShippedPolicy();
    std::vector<int32_t> levels = {INT_MAX - 1, INT_MAX};
    for (int32_t level = 0; level <= 300; ++level) levels.push_back(level);
    for (int32_t level : levels) {
        EXPECT_TRUE(policy.GetInterstitialAdCoolDown(level, PresetType::Normal)) << level;
        EXPECT_TRUE(policy.GetInterstitialAdReplayCount(level, PresetType::Normal)) << level;
    }
}

TEST(ShippedAdPolicy, SparesTheFirstLevelsAndSpacesItsInterstitials) {
    const AdConfig policy = ShippedPolicy();
    EXPECT_FALSE(policy.skipAd);
    EXPECT_GE(policy.interAdLevelStart, 10);
    EXPECT_GE(policy.openAdLevelStart, 10);
    EXPECT_GE(policy.openAdCoolDown, 120);
    for (int32_t level : {0, 10, 20, 30, 100})
        EXPECT_GE(*policy.GetInterstitialAdCoolDown(level, PresetType::Normal), 90);
    // The ad break's notice says what it pays.
    ASSERT_TRUE(policy.adBreakEnable);
    const std::string prefix = "CoinToken,";
    ASSERT_EQ(policy.adBreakReward.rfind(prefix, 0), 0u) << policy.adBreakReward;
    EXPECT_EQ(policy.adBreakRewardDescription, "+" + policy.adBreakReward.substr(prefix.size()) + "<sprite=0>");
}

}  // namespace
}  // namespace lf
