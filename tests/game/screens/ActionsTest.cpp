// UI actions from the screens to the one handler: parameters that survive a queued event, a trigger and the
// in-run replay button that raise once per tap, the debounce, the loss counters of a run left, and the panels
// that owe an answer.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "engine/ui/Button.h"
#include "foundation/config/Global.h"
#include "foundation/events/EventManager.h"
#include "game/screens/ScreenWorld.h"
#include "meta/lives/LifeManager.h"
#include "run/match/GameController.h"
#include "screens/PanelKeys.h"
#include "screens/actions/ActionTrigger.h"
#include "screens/actions/ReplayButton.h"
#include "screens/fail/LoseWarningPanel.h"
#include "screens/settings/AdWarningPanel.h"
#include "screens/settings/PausePanel.h"
#include "screens/settings/SettingPanel.h"
#include "services/analytics/PlayerDataTracker.h"
#include "templates/ui/UiKit.h"

namespace lf::test {
namespace {

// The fixture listens to ActionEvent itself and keeps what each event carried, so a test can
// compare what was raised with what the handler did. World is built before the constructor body
// subscribes and outlives the destructor body that unsubscribes, so no event reaches a fixture
// that is half built or half gone.
class Actions : public ::testing::Test {
protected:
    Actions() { EventManager::SubscribeTo<ActionEvent>(this, &Actions::OnAction); }
    ~Actions() override { EventManager::UnsubscribeFrom<ActionEvent>(this, &Actions::OnAction); }

    // Every read has a default, so an action raised without parameters is noted as "none" with
    // three false flags. Seen and flags grow by one entry per event and stay in step.
    void OnAction(ActionEvent& event) {
        using Key = ActionEvent::ParameterKey;
        seen.push_back(event.GetParam<std::string>(Key::SOURCE, "none"));
        flags.push_back({event.GetParam<bool>(Key::SEND_EVENT, false), event.GetParam<bool>(Key::SHOW_AD, false),
                         event.GetParam<bool>(Key::LOSE_STATE, false)});
    }
    // Raises two replays while another event is being dispatched, so that the bus queues both.
    void OnStart(GameStartEvent&) {
        ActionTrigger::Action(ActionType::AdOffer, {{ActionEvent::ParameterKey::SOURCE, std::string("first")}});
        ActionTrigger::Action(ActionType::AdOffer, {{ActionEvent::ParameterKey::SOURCE, std::string("second")}});
    }
    // The listener is in place just around the one Raise. The caller reads the list straight
    // after, without running a frame, so both queued events must have been delivered by the time
    // this returns.
    void RaiseTwoWhileDispatching() {
        EventManager::SubscribeTo<GameStartEvent>(this, &Actions::OnStart);
        EventManager::Raise(GameStartEvent{});
        EventManager::UnsubscribeFrom<GameStartEvent>(this, &Actions::OnStart);
    }
    size_t OpenCount() const { return world.manager->Stack().size(); }

    ScreenWorld world;
    std::vector<std::string> seen;
    std::vector<std::array<bool, 3>> flags;  // send event, show an ad, lost
};

// If queued events shared one store of parameters, the second raise would overwrite the first and
// the list would read "second" twice.
TEST_F(Actions, AQueuedActionKeepsItsOwnParameters) {
    RaiseTwoWhileDispatching();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
}

TEST_F(Actions, ATriggerRaisesOneActionPerTapHoweverOftenItIsShown) {
    SceneObject& root = SceneObject::CreateWith<RectTransform>("Bar", &world.canvas->Owner().Tf());
    Button& button = UiButton(root.Tf(), "Settings", "Settings", Tone::Blue);
    button.Owner().Add<ActionTrigger>()._actionType = ActionType::AdOffer;
    // Hiding and showing the bar enables the trigger again each round. A trigger that added a
    // click listener each time without dropping the old one would raise several actions for the
    // single tap below.
    for (int i = 0; i < 3; ++i) {
        root.SetActive(false);
        root.SetActive(true);
    }
    world.Frames(1);
    ASSERT_TRUE(world.Tap("Settings"));
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(Actions, TheInRunReplayButtonRaisesOneReplayThatLeavesThroughAnAdAsALoss) {
    SceneObject& root = SceneObject::CreateWith<RectTransform>("Bar", &world.canvas->Owner().Tf());
    UiButton(root.Tf(), "Replay", "", Tone::Blue).Owner().Add<ReplayButton>();
    for (int i = 0; i < 3; ++i) {
        root.SetActive(false);
        root.SetActive(true);
    }
    world.Seconds(0.3);
    // Replays are compared as a difference, so the test does not depend on the value the counter
    // starts from.
    const int32_t replays = PlayerDataTracker::ReplayCountTotal();
    ASSERT_TRUE(world.Tap("Replay"));
    world.Frames(2);
    EXPECT_EQ(seen, std::vector<std::string>{"inter_replay_ingame"});
    EXPECT_EQ(flags, (std::vector<std::array<bool, 3>>{{true, true, true}}));
    EXPECT_EQ(PlayerDataTracker::ReplayCountTotal(), replays + 1) << "the handler took it once";
}

TEST_F(Actions, TwoQuickTapsOpenOnePopUpAndTheNextOneAfterTheDebounce) {
    world.Seconds(0.2);
    // Both actions come in the same frame, before any panel can have opened to cover the button,
    // so it is the debounce that has to drop the second.
    ActionTrigger::Action(ActionType::Setting);
    ActionTrigger::Action(ActionType::Setting);
    world.Frames(5);
    EXPECT_EQ(OpenCount(), 1u);
    // With the stack emptied here, the single panel counted below must come from the Pause action;
    // the cast then rules out a Setting panel that opened late.
    world.manager->CloseAll();
    world.Seconds(0.5);
    ActionTrigger::Action(ActionType::Pause);
    world.Frames(5);
    ASSERT_EQ(OpenCount(), 1u);
    EXPECT_NE(dynamic_cast<PausePanel*>(world.manager->Stack().back().Get()), nullptr);
}

// The loss index starts each case at 1. A run whose fail screen has counted the loss stays at 1,
// and one left before that goes to 2. The lose streak and the replay count rise by one in both
// cases, and both win streaks end at 0.
TEST_F(Actions, ALostRunCountsOneLossHoweverItIsLeft) {
    Global::SetCurrentMainLevel(12);
    Global::SetCurrentStreak(4);
    PlayerDataTracker::SetWinStreak(3);
    struct Case {
        bool lostAlready;  // its fail screen counted the loss
        int32_t loseIndex;
    };
    for (Case c : {Case{true, 1}, Case{false, 2}}) {
        GameController::Instance().loseGame = c.lostAlready;
        PlayerDataTracker::SetLoseIndex(1);
        const int32_t replays = PlayerDataTracker::ReplayCountTotal();
        const int32_t loseStreak = PlayerDataTracker::LoseStreak();
        world.Seconds(0.3);
        using Key = ActionEvent::ParameterKey;
        ActionTrigger::Action(ActionType::Replay, {{Key::SEND_EVENT, true},
                                                   {Key::SHOW_AD, false},
                                                   {Key::LOSE_STATE, true},
                                                   {Key::SOURCE, std::string("inter_lose_replay")}});
        world.Frames(2);
        EXPECT_EQ(PlayerDataTracker::LoseIndex(), c.loseIndex) << c.lostAlready;
        EXPECT_EQ(PlayerDataTracker::LoseStreak(), loseStreak + 1);
        EXPECT_EQ(PlayerDataTracker::ReplayCountTotal(), replays + 1);
        EXPECT_EQ(PlayerDataTracker::WinStreak(), 0);
        EXPECT_EQ(PlayerDataTracker::ResourceSpendReason(), "replay");
        EXPECT_EQ(Global::CurrentStreak(), 0);
    }
}

// With lives on, Home only opens the warning and the loss waits for Continue; with lives off, the
// tap on Home itself leaves the run. Both passes end with a loss index of 1, the reason "to_home"
// and an unchanged replay count.
TEST_F(Actions, HomeFromThePauseWarnsWhileLivesAreOnAndCountsTheLossWithoutAReplay) {
    for (bool livesOn : {true, false}) {
        LifeManager::Instance().SetLifeEnabled(livesOn);
        Ref<PausePanel> pause = world.Create<PausePanel>(PanelKeys::Pause);
        pause->SetUp();
        world.Seconds(0.5);
        PlayerDataTracker::SetLoseIndex(0);
        const int32_t replays = PlayerDataTracker::ReplayCountTotal();
        ASSERT_TRUE(world.Tap("Home", 0.5)) << livesOn;
        if (livesOn) {
            EXPECT_EQ(PlayerDataTracker::LoseIndex(), 0) << "nothing is left before the warning's answer";
            // A count of one shows that the pause was taken off the stack; a warning laid over it
            // would give two.
            ASSERT_EQ(OpenCount(), 1u);
            EXPECT_NE(world.manager->GetPanel<LoseWarningPanel>(), nullptr) << "the warning replaced the pause";
            ASSERT_TRUE(world.Tap("Continue"));
        }
        world.Frames(2);
        EXPECT_EQ(PlayerDataTracker::LoseIndex(), 1) << livesOn;
        EXPECT_EQ(PlayerDataTracker::ResourceSpendReason(), "to_home");
        EXPECT_EQ(PlayerDataTracker::ReplayCountTotal(), replays);
        world.manager->CloseAll();
        world.Seconds(0.5);
    }
}

// The notice is closed by its button, by closing every panel and by destroying it outright. Each
// way must complete the answer with false, or a caller awaiting it would wait forever.
TEST_F(Actions, TheAdNoticeAnswersNoHoweverItIsClosed) {
    for (int way = 0; way < 3; ++way) {
        Ref<AdWarningPanel> notice = world.Create<AdWarningPanel>(PanelKeys::AdWarning);
        notice->Setup();
        world.Seconds(0.5);
        // The source is copied out because the notice is gone by the time the answer is read. The
        // test relies on the copy sharing its state with the panel's own.
        CompletionSource<bool> answer = notice->action;
        if (way == 0) ASSERT_TRUE(world.Tap("Close"));
        if (way == 1) world.manager->CloseAll();
        if (way == 2) notice->Destroy();
        world.Seconds(0.5);
        ASSERT_TRUE(answer.IsDone()) << way;
        // The source goes in as a parameter and not as a capture: a coroutine keeps its parameters
        // in its own frame, while captures live in the lambda object, a temporary that ends with
        // this statement.
        Task<bool> reading = [](CompletionSource<bool> source) -> Task<bool> { co_return co_await source; }(answer);
        ASSERT_TRUE(reading.IsDone());
        EXPECT_FALSE(reading.await_resume()) << way;
    }
}

// Continue and OnCloseButtonClicked each run the callback once. The object named "Close" is the
// back button, which shuts the warning without running it.
TEST_F(Actions, TheLoseWarningGoesOnWithContinueOrCloseAndItsBackButtonJustCloses) {
    for (int way = 0; way < 3; ++way) {
        Ref<LoseWarningPanel> warning = world.Create<LoseWarningPanel>(PanelKeys::LoseWarning);
        int continued = 0;
        warning->actionContinue = [&continued] { ++continued; };
        warning->SetUp(ActionType::Home);
        world.Seconds(0.5);
        // Set up for Home, the warning offers the quit button and hides the replay one.
        EXPECT_TRUE(warning->quitButton->ActiveSelf());
        EXPECT_FALSE(warning->replayButton->ActiveSelf());
        if (way == 0) ASSERT_TRUE(world.Tap("Continue"));
        if (way == 1) warning->OnCloseButtonClicked();
        if (way == 2) ASSERT_TRUE(world.Tap("Close"));
        world.Seconds(0.5);
        EXPECT_EQ(continued, way == 2 ? 0 : 1) << way;
        EXPECT_EQ(OpenCount(), 0u) << way;
    }
}

}  // namespace
}  // namespace lf::test
