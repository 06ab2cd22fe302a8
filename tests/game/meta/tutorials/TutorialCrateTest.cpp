// The first-failure crates on their own screen: the coins they promise when they come, announce when they open
// and pay through the pop-up in instalments, in both forms, through taps on the real layouts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "foundation/config/ConfigValueManager.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "foundation/save/ResourceUnclaimData.h"
#include "game/screens/ScreenWorld.h"
#include "meta/tutorials/TutorialCratePanel.h"
#include "meta/tutorials/TutorialRewardShowPanel.h"
#include "screens/PanelKeys.h"

namespace lf::test {
namespace {

// Subscribes when it is added to the scene and keeps a copy of each earn event, so a test can look
// at the values after the handler has returned.
class EarnLog : public Component {
public:
    std::vector<ResourceEarnEvent> earned;
    void Awake() override { EventManager::SubscribeTo<ResourceEarnEvent>(this, &EarnLog::OnEarn); }
    void OnEarn(ResourceEarnEvent& event) { earned.push_back(event); }
};

// A screen world with the reward setting already in place and a listener for earn events, so both
// are there before a test creates its first panel.
class CrateWorld : public ScreenWorld {
public:
    // Draws only when the pictures are kept.
    explicit CrateWorld(const char* reward) : ScreenWorld({540, 960}, std::getenv("LANEFIRE_SHOT_DIR") != nullptr) {
        ConfigValueManager::Instance().ConfigDictionary().SetValue("RewardTutorial", reward, false);
        log = &SceneObject::Create("EarnLog").Add<EarnLog>();
    }

    int64_t Coins() { return Wallet().Get(ResourceType::CoinToken).ToInt64Saturated(); }
    int32_t Unclaimed() { return Save().resourceUnclaimData->Get(ResourceType::CoinToken); }
    template <typename T>
    int OpenCount() {
        int count = 0;
        // An entry whose panel is gone tests false and is skipped. The cast also counts panels of
        // classes derived from T.
        for (const Ref<Panel>& panel : manager->Stack())
            if (panel && dynamic_cast<T*>(panel.Get())) ++count;
        return count;
    }
    // Steps until a button of that name is in reach, at most `seconds`.
    bool WaitFor(const std::string& name, double seconds) {
        // Looks before it steps, so a button already in reach costs no frame. A limit of 3 s
        // allows about 180 single frames.
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            if (Reachable(name)) return true;
            Frames(1);
        }
        // The last step of the loop may have brought the button up, so it takes one more look.
        return Reachable(name) != nullptr;
    }

    void Picture(const std::string& name) {
        if (draw) Shot(name);
    }

    EarnLog* log = nullptr;
};

// Follows each crate from promise to payment. The amount first stands only in the unclaimed
// record, opening announces it in one event, and claiming moves it to the wallet while the record
// returns to zero.
TEST(TutorialCrates, EachFormPaysItsCoinsOnceInTenInstalmentsAndTheRest) {
    const char* const forms[] = {PanelKeys::TutorialReward, PanelKeys::TutorialRewardV3};
    for (const char* key : forms) {
        SCOPED_TRACE(key);
        // A new world for each form, so its event log starts empty and the count of one event
        // holds for this crate alone.
        CrateWorld world("25");
        const int64_t before = world.Coins();
        Ref<TutorialCratePanel> crate = world.Create<TutorialCratePanel>(key);
        ASSERT_TRUE(crate);
        crate->SetUp().Forget();
        world.Frames(2);
        EXPECT_EQ(world.Unclaimed(), 25) << "promised as soon as the crate comes";
        // The std::string makes this compare characters, not pointers. The name serves the
        // pictures only.
        const std::string form = std::string(key) == PanelKeys::TutorialReward ? "backup" : "supply";
        world.Seconds(2);
        world.Picture("crate-" + form + "-talk");
        EXPECT_EQ(world.Coins(), before);
        ASSERT_TRUE(world.WaitFor("Crate", 10));
        world.Picture("crate-" + form + "-waiting");

        world.Tap("Crate");
        // Calls the handler directly, past the tap handling of the layout. The counts of one
        // pop-up and one event below show that the repeat did nothing.
        crate->OnOpenButtonClicked();  // a second tap that slipped through before the lock came up
        ASSERT_TRUE(world.WaitFor("Claim", 3));
        world.Seconds(0.6);  // the pop-up has popped in
        EXPECT_EQ(world.OpenCount<TutorialRewardShowPanel>(), 1);
        ASSERT_EQ(world.log->earned.size(), 1u);
        // A reference into the vector, good only until the next event is pushed; the checks on it
        // run before any further step.
        const ResourceEarnEvent& earn = world.log->earned[0];
        EXPECT_EQ(earn.value, BigInt(25));
        EXPECT_TRUE(earn.addValue);
        EXPECT_EQ(earn.source, "tutorial_reward");
        EXPECT_EQ(earn.group, "free_to_play");
        EXPECT_EQ(earn.resourceType, ResourceType::CoinToken);
        world.Picture("crate-" + form + "-reward");

        world.Tap("Claim");
        std::vector<int64_t> credits;
        int64_t last = world.Coins();
        // Steps single frames because two payments within one longer step would show up as one
        // credit.
        for (int frame = 0; frame < 150; ++frame) {
            world.Frames(1);
            if (world.Coins() != last) credits.push_back(world.Coins() - last);
            last = world.Coins();
            if (frame == 40) world.Picture("crate-" + form + "-claim");
        }
        // 25 / 10 is 2 in whole coins; ten instalments make 20, and the last credit brings the
        // remaining 5.
        EXPECT_EQ(credits, (std::vector<int64_t>{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 5}));
        EXPECT_EQ(world.Coins(), before + 25);
        EXPECT_EQ(world.Unclaimed(), 0) << "the record ends where it was before the crate came";
        world.Seconds(1.2);
        world.Picture("crate-" + form + "-end");
        world.Seconds(3);
        EXPECT_FALSE(crate) << "the crate closes after its last line";
        EXPECT_EQ(world.log->earned.size(), 1u) << "the instalments raise no event of their own";
        EXPECT_EQ(Failures::Count(), 0u) << testing::PrintToString(world.errors);
    }
}

TEST(TutorialCrates, ThePopUpShowsTheAmountPaysItOnceAndANegativeSettingTakesNothing) {
    // The setting and the text expected for it. A setting of -40 shows 0 and must leave the
    // balance as it was, not take 40 away.
    const std::pair<const char*, const char*> cases[] = {
        {"100", "100 <sprite=0>"}, {"", "0 <sprite=0>"}, {"-40", "0 <sprite=0>"}};
    for (auto [setting, shown] : cases) {
        SCOPED_TRACE(setting);
        CrateWorld world(setting);
        const int64_t before = world.Coins();
        Ref<TutorialRewardShowPanel> popUp = world.Create<TutorialRewardShowPanel>(PanelKeys::TutorialRewardShow);
        popUp->SetUp();
        EXPECT_EQ(popUp->amountText->GetText(), shown);
        world.Seconds(0.6);
        world.Tap("Claim");
        popUp->OnClaimButtonClicked();  // a second tap that slipped through before the button went
        world.Seconds(3);
        EXPECT_FALSE(popUp);
        // atoi reads the leading digits and stops at the space, so "100 <sprite=0>" gives 100 and
        // one string serves as both the expected text and the expected payment.
        EXPECT_EQ(world.Coins() - before, std::atoi(shown));
    }
}

}  // namespace
}  // namespace lf::test
