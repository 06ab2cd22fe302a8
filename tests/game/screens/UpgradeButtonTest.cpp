// The upgrade buttons of the main game panel, tapped as a player would: coin prices while coins last, gem prices
// rising in a row once they run short, and every purchase in the wallet and the save.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "foundation/save/SavePackage.h"
#include "game/screens/ScreenWorld.h"
#include "screens/PanelKeys.h"
#include "screens/main/MainGamePanel.h"
#include "screens/upgrades/UpgradeButton.h"

namespace lf::test {
namespace {

// A button takes taps again a moment after the last.
constexpr double kNextTap = 0.3;

class UpgradeButtons : public ::testing::Test {
protected:
    MainGamePanel& OpenPanel() {
        // A player past the first upgrade lesson, whose buttons stand over these while it runs.
        Prefs::Store().SetInt(MainGamePanel::TutorialUpgradeKey, 1);
        Ref<MainGamePanel> panel = world.Create<MainGamePanel>(PanelKeys::MainGame);
        panel->SetUp();
        world.Frames(2);
        return *panel;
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

}  // namespace
}  // namespace lf::test
