// The home screen's tab bar and its small dialogs: the rating prompt's one answer and the toast's timer.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "game/screens/ScreenWorld.h"
#include "screens/PanelKeys.h"
#include "screens/home/MenuPanel.h"
#include "screens/home/QuickMessagePanel.h"
#include "screens/home/ReviewPanel.h"
#include "screens/home/TabButton.h"
#include "screens/home/TabController.h"
#include "shell/ui/widgets/Notifi.h"
#include "templates/screens/home/HomeLayouts.h"

namespace lf::test {
namespace {

// Drives the home widgets by tapping objects by name and letting game time pass, then reads their
// state back. The review test closes the prompt in four ways and gathers what its callback
// reports, while the toast test looks at the panel stack on both sides of the time limit. HomeTabs
// builds the home template anew for each tab test, at a bar size that gives round numbers. The
// waits matter, since a tap during an animation may be ignored.
TEST(Review, AnswersOnceHoweverItIsClosed) {
    ScreenWorld world;
    struct Case {
        std::vector<int> stars;  // tapped in order
        bool refuse;
        int answer;
    };
    // Closing without a star reports 0 and refusing reports -1, even after five stars were chosen.
    // Of several taps the last one counts, so 2 and then 4 gives 4.
    const Case cases[] = {{{}, false, 0}, {{}, true, -1}, {{2, 4}, false, 4}, {{5}, true, -1}};
    for (const Case& c : cases) {
        Ref<ReviewPanel> panel = world.Create<ReviewPanel>(PanelKeys::Review);
        panel->SetUp();
        std::vector<int> answers;
        // The results go into a list instead of a single variable, so that a second report would
        // show up as an extra entry.
        panel->onRated = [&answers](int32_t result) { answers.push_back(result); };
        world.Seconds(0.4);
        for (int star : c.stars) ASSERT_TRUE(world.Tap("Star" + std::to_string(star)));
        if (!c.stars.empty()) {
            EXPECT_FALSE(panel->handTut->ActiveSelf());
            EXPECT_TRUE(world.Reachable("Claim")) << "the rate button shows once a star is chosen";
        }
        // The rate button appears once a star is chosen, so the case without stars closes the
        // panel by a direct call.
        if (c.refuse)
            world.Tap("Close");
        else if (c.stars.empty())
            panel->Close();
        else
            world.Tap("Claim");
        panel->Close();  // the framework closing it again
        world.Seconds(0.5);
        EXPECT_EQ(answers, std::vector<int>{c.answer});
    }
}

TEST(Toast, ClosesAfterTwoAndAHalfSecondsAndOnlyOnce) {
    ScreenWorld world;
    Ref<QuickMessagePanel> toast = world.Create<QuickMessagePanel>(PanelKeys::QuickMessage);
    int closes = 0;
    world.manager->OnPanelHiddenEvent().Connect([&closes](Panel&) { ++closes; });
    toast->SetUp("Error!");
    // This stops 0.1 s short of the limit. The next wait reaches 2.9 s, which also leaves time for
    // the toast to go.
    world.Seconds(2.4);
    EXPECT_EQ(world.manager->Stack().size(), 1u);
    world.Seconds(0.5);
    EXPECT_EQ(world.manager->Stack().size(), 0u);

    Ref<QuickMessagePanel> early = world.Create<QuickMessagePanel>(PanelKeys::QuickMessage);
    early->SetUp("Bye");
    early->Close();
    // The wait runs past the early toast's own timer. Two toasts must give two closes; a timer
    // that closed the second one again would make it three.
    world.Seconds(3);
    EXPECT_EQ(closes, 2);
}

class HomeTabs : public ::testing::Test {
protected:
    HomeTabs() {
        // The template stays inactive while the bar gets its size, so the tab widgets start with
        // the final 1100 width.
        SceneObject& home = Templates::InstantiateInactive(HomeMenuTemplate, &world.manager->Owner().Tf());
        std::vector<TabButton*> buttons;
        home.GetAllInChildren<TabButton>(buttons, true);
        static_cast<RectTransform*>(buttons.front()->Tf().Parent())->SetSizeDelta({1100, 220});
        home.SetActive(true);
        menu = home.Get<MenuPanel>();
        tabs = home.GetInChildren<TabController>();
        world.Seconds(0.3);
    }
    RectTransform& ButtonRect(int i) const { return static_cast<RectTransform&>(tabs->Buttons()[size_t(i)]->Tf()); }

    ScreenWorld world;
    // Both pointers refer to components in the world's scene, so they are valid as long as the
    // world is.
    MenuPanel* menu = nullptr;
    TabController* tabs = nullptr;
};

TEST_F(HomeTabs, TheSelectedButtonIsWideAndTheOthersShareTheRest) {
    ASSERT_EQ(tabs->Buttons().size(), 3u);
    EXPECT_EQ(tabs->currentTabIndex, 1);
    // The selected button takes 500 of 1100, and the other 600 are split into 300 each. From the
    // left edge at -550 the centres come to -400, 0 and 400.
    const float widths[] = {300, 500, 300}, centres[] = {-400, 0, 400};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(ButtonRect(i).SizeDelta().x, widths[i]) << i;
        EXPECT_FLOAT_EQ(ButtonRect(i).AnchoredPosition().x, centres[i]) << i;
    }
    EXPECT_FLOAT_EQ(ButtonRect(1).SizeDelta().y, 360);
    world.Tap("Tab0");
    EXPECT_TRUE(tabs->IsBusy());
    world.Tap("Tab1");  // during the layout: switches nothing
    world.Seconds(0.3);
    EXPECT_EQ(tabs->currentTabIndex, 0);
    EXPECT_FLOAT_EQ(ButtonRect(0).SizeDelta().x, 500);
    // none
    EXPECT_FLOAT_EQ(ButtonRect(2).AnchoredPosition().x, 400);
}

TEST_F(HomeTabs, TheThirdTabIsComingSoonAndTheLockFollowsTheHomeEvent) {
    SceneObject& toast = SceneObject::CreateWith<RectTransform>("Toast", &world.manager->Owner().Tf());
    toast.SetActive(false);
    Notifi::Instance().SetParts(&toast.Add<Text>(), &toast);
    world.Tap("Tab2");
    EXPECT_TRUE(Notifi::Instance().IsShown());
    EXPECT_EQ(toast.Get<Text>()->GetText(), "Coming soon");
    EXPECT_EQ(tabs->currentTabIndex, 1);
    EXPECT_FALSE(tabs->IsBusy());
    // The lock is read right after the event with no frame between, so the menu has to react
    // within the Raise call.
    EventManager::Raise(SetLockHomeEvent{true});
    EXPECT_TRUE(menu->rectLock->ActiveSelf());
    EventManager::Raise(SetLockHomeEvent{false});
    EXPECT_FALSE(menu->rectLock->ActiveSelf());
}

}  // namespace
}  // namespace lf::test
