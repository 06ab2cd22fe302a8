// The counters of coins and gems: one label write and one gain text per frame however many changes arrive, the
// endless coins in endless mode, and the counter that hides itself when empty.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/screens/ScreenWorld.h"
#include "screens/currency/CurrencyPurchaseLog.h"
#include "screens/currency/CurrencyView.h"
#include "screens/main/PlayerInfo.h"
#include "templates/ui/UiKit.h"

namespace lf::test {
namespace {

// A bar with two counters: the coins carry a gain text as a child, the gems have none. The raw
// pointers refer to objects in the world's scene and own nothing.
class Counters : public ::testing::Test {
protected:
    Counters() {
        SceneObject& bar = SceneObject::CreateWith<RectTransform>("Bar", &world.canvas->Owner().Tf());
        coins = &UiCounter(bar.Tf(), ResourceType::CoinToken, {0, 0});
        gems = &UiCounter(bar.Tf(), ResourceType::DiamondToken, {0, 200});
        RectTransform& gain = UiNode("Gain", coins->Owner().Tf(), {200, 60});
        log = &gain.Owner().Add<CurrencyPurchaseLog>();
        log->_valueText = Ref<Text>(UiText(gain, "Value", "", 40, {200, 60}));
        gain.Owner().SetActive(false);
        // Shown again, the counter finds its gain text.
        coins->Owner().SetActive(false);
        coins->Owner().SetActive(true);
        world.Frames(1);
    }
    ScreenWorld world;
    CurrencyView* coins = nullptr;
    CurrencyView* gems = nullptr;
    CurrencyPurchaseLog* log = nullptr;
};

TEST_F(Counters, ChangesOfOneFrameShowOnceAndSumInTheGainText) {
    // Three gains of 10 in one frame must read as their sum, 30 and "+30"; a text that kept just
    // the last change would show "+10".
    for (int i = 0; i < 3; ++i) world.Wallet().AddDeferredSave(ResourceType::CoinToken, BigInt(10));
    world.Wallet().Add(ResourceType::DiamondToken, BigInt(7));
    world.Frames(1);
    EXPECT_EQ(coins->text->GetText(), "30");
    EXPECT_EQ(log->Total(), BigInt(30));
    EXPECT_EQ(log->_valueText->GetText(), "+30");
    EXPECT_EQ(gems->text->GetText(), "7");
    world.Seconds(1);
    // One second on, the gain text is still up, so it keeps summing: 30 + 1470 = 1500, shown as
    // "1.5K" in both places.
    world.Wallet().Add(ResourceType::CoinToken, BigInt(1470));
    world.Frames(1);
    EXPECT_EQ(coins->text->GetText(), "1.5K");
    EXPECT_EQ(log->_valueText->GetText(), "+1.5K");
    world.Seconds(3.5);
    EXPECT_FALSE(log->Owner().ActiveSelf()) << "faded out two seconds after the last gain";
    // The wallet now holds 1600, yet the gain text reads "+100", because its total starts again
    // once it has faded out.
    world.Wallet().Add(ResourceType::CoinToken, BigInt(100));
    world.Frames(1);
    EXPECT_EQ(log->_valueText->GetText(), "+100") << "a new appearance sums from nothing";
}

TEST_F(Counters, SpendingTheLastGemHidesACounterThatHidesWhenEmpty) {
    // The gems arrive before the flag is set, so under the flag the counter first runs empty when
    // the two are spent.
    world.Wallet().Add(ResourceType::DiamondToken, BigInt(2));
    gems->disableIfEmpty = true;
    world.Frames(1);
    world.Wallet().Add(ResourceType::DiamondToken, BigInt(-2));
    world.Frames(1);
    EXPECT_FALSE(gems->Owner().ActiveSelf());
}

TEST(PlayerInfoText, ShowsTheDamageChangeWithOneDecimalAndNothingForNoise) {
    const std::pair<float, const char*> cases[] = {{1.5f, "+1.5"}, {2.0f, "+2"},  {-0.5f, "-0.5"},
                                                   {0.04f, "0"},   {-0.04f, "0"}, {12.25f, "+12.3"}};
    for (auto [difference, text] : cases) EXPECT_EQ(PlayerInfo::FormatDifference(difference), text) << difference;
}

}  // namespace
}  // namespace lf::test
