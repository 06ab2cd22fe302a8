// The upgrade buttons of the main game panel, tapped as a player would: coin prices while coins last, gem prices
// rising in a row once they run short, and every purchase in the wallet and the save.
#include <gtest/gtest.h>

#include "engine/data/Prefs.h"
#include "engine/ui/Text.h"
#include "foundation/save/SavePackage.h"
#include "foundation/save/UpgradeData.h"
#include "game/screens/ScreenWorld.h"
#include "screens/PanelKeys.h"
#include "screens/main/MainGamePanel.h"
#include "screens/upgrades/UpRevenuePanel.h"
#include "screens/upgrades/UpgradeButton.h"
#include "screens/widgets/SparkBurst.h"

namespace lf::test {
namespace {

// A button takes taps again a moment after the last.
constexpr double kNextTap = 0.3;

class UpgradeButtons : public ::testing::Test {
protected:
    MainGamePanel& OpenPanel() {
        // A player past the first upgrade lesson, whose hands stand over these buttons while it runs.
        Prefs::Store().SetInt(MainGamePanel::TutorialUpgradeKey, 1);
        return world.Open<MainGamePanel>(PanelKeys::MainGame);
    }
    UpgradeButton& Button(MainGamePanel& panel, UpgradeType type) {
        for (const Ref<UpgradeButton>& button : panel.upgradeButtons)
            if (button->type == type) return *button;
        throw std::logic_error("no such button");
    }
    BigInt Coins() { return world.Wallet().Get(ResourceType::CoinToken); }
    BigInt Gems() { return world.Wallet().Get(ResourceType::DiamondToken); }
    int32_t Level(UpgradeType type) { return world.Save().upgradeData->Get(type, 0); }

    ScreenWorld world;
};

TEST_F(UpgradeButtons, CoinsBuyTheGrowingPricesThenGemsTakeOverInARisingRun) {
    world.Wallet().Add(ResourceType::CoinToken, BigInt(140));
    world.Wallet().Add(ResourceType::DiamondToken, BigInt(10));
    MainGamePanel& panel = OpenPanel();
    UpgradeButton& fireRate = Button(panel, UpgradeType::FireRate);
    EXPECT_EQ(fireRate.coinText->GetText(), "<sprite=0> 50");
    EXPECT_TRUE(fireRate.arrowObject->ActiveSelf()) << "affordable";

    ASSERT_TRUE(world.Tap("UpgradeFireRate", kNextTap));  // 50 coins
    EXPECT_EQ(Coins(), BigInt(90));
    EXPECT_EQ(Level(UpgradeType::FireRate), 1);
    EXPECT_EQ(fireRate.coinText->GetText(), "<sprite=0> 75");
    ASSERT_TRUE(world.Tap("UpgradeFireRate", kNextTap));  // 75 coins
    EXPECT_EQ(Coins(), BigInt(15));
    // 112 is out of reach after a coin upgrade: the button asks for gems, 1, 2, 3 in a row.
    EXPECT_FALSE(fireRate.CoinOptionOn());
    for (int price = 1; price <= 3; ++price) {
        EXPECT_EQ(fireRate.diamondText->GetText(), "<sprite=1> " + std::to_string(price));
        ASSERT_TRUE(world.Tap("UpgradeFireRate", kNextTap));
    }
    EXPECT_EQ(Gems(), BigInt(4));
    EXPECT_EQ(Coins(), BigInt(15));
    EXPECT_EQ(Level(UpgradeType::FireRate), 5);
    int lit = 0;
    for (const Ref<SceneObject>& pip : fireRate.levelObjects) lit += pip->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(lit, 5);
    // Damage kept its coin option: nothing was bought there since the panel opened.
    EXPECT_TRUE(Button(panel, UpgradeType::Damage).CoinOptionOn());
    // The save holds it all after a restart of the records.
    world.Save().Init();
    EXPECT_EQ(Level(UpgradeType::FireRate), 5);
    EXPECT_EQ(Gems(), BigInt(4));
}

TEST_F(UpgradeButtons, AFreshPanelShortOfCoinsOffersTheCoinPriceUnderItsCover) {
    world.Wallet().Add(ResourceType::CoinToken, BigInt(20));
    world.Wallet().Add(ResourceType::DiamondToken, BigInt(5));
    MainGamePanel& panel = OpenPanel();
    UpgradeButton& damage = Button(panel, UpgradeType::Damage);
    EXPECT_TRUE(damage.CoinOptionOn());
    EXPECT_TRUE(damage.coinCover->ActiveSelf());
    EXPECT_FALSE(damage.arrowObject->ActiveSelf());
    ASSERT_TRUE(world.Tap("UpgradeDamage"));
    EXPECT_EQ(Level(UpgradeType::Damage), 0) << "short of coins, the tap changes nothing";
    EXPECT_EQ(Gems(), BigInt(5));
}

TEST_F(UpgradeButtons, ABoughtUpgradeBurstsItsSparksOnceAndHidesThemAgain) {
    world.Wallet().Add(ResourceType::CoinToken, BigInt(100));
    MainGamePanel& panel = OpenPanel();
    SparkBurst& sparks = *Button(panel, UpgradeType::Revenue).effect;
    const auto shown = [&sparks] {
        int count = 0;
        for (const Ref<Text>& spark : sparks.sparks) count += spark->Owner().ActiveSelf() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(shown(), 0);
    ASSERT_TRUE(world.Tap("UpgradeRevenue"));
    EXPECT_EQ(shown(), static_cast<int>(sparks.sparks.size()));
    world.Seconds(SparkBurst::FlightSeconds + 0.1);
    EXPECT_EQ(shown(), 0);
    ASSERT_TRUE(world.Tap("UpgradeRevenue"));
    EXPECT_EQ(shown(), 0) << "a tap short of coins buys nothing and bursts nothing";
}

TEST_F(UpgradeButtons, TheRevenueStepUpTurnsToTheNewMultiplierMidwayAndClosesItself) {
    world.Save().upgradeData->SetRevenueBase(3);  // the second win doubled the base to 4
    Ref<UpRevenuePanel> panel = world.Create<UpRevenuePanel>(PanelKeys::UpRevenue);
    panel->SetUp();
    EXPECT_EQ(panel->revenueText->GetText(), "x2.0");
    world.Seconds(1.6);  // pop in, rest, and most of the first turn (1.75 s in all)
    EXPECT_EQ(panel->revenueText->GetText(), "x2.0");
    world.Seconds(0.4);
    EXPECT_EQ(panel->revenueText->GetText(), "x4.0") << "the new multiplier shows at three quarters of the turn";
    world.Seconds(1.0);
    EXPECT_FALSE(panel->IsClosing());
    world.Seconds(0.5);
    EXPECT_TRUE(!panel || panel->IsClosing()) << "it closes itself after about 3.2 s";
}

}  // namespace
}  // namespace lf::test
