// Closings that take time: an animator's closing state, the panel clips, and queued creations that wait for the
// panel before them to close.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/Failures.h"
#include "engine/scene/Animator.h"
#include "engine/scene/AnimatorController.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shell/ui/PanelFixture.h"
#include "shell/ui/animation/FadeUIAnimation.h"
#include "shell/ui/animation/PopUpUIAnimation.h"
#include "shell/ui/panels/PanelAssetHandle.h"
#include "shell/ui/panels/UIPanelAnimationHandler.h"

namespace lf {
namespace {

using test::PanelFixture;
using test::RegisterPanel;

// Two distinct types let the tests below open different panels side by side and ask for the wrong
// one on purpose.
class PopupPanel : public Panel {};
class NoticePanel : public Panel {};

// Idles until the trigger "Close", then plays half a second and ends by calling Deactive.
std::shared_ptr<AnimatorController> ClosingController() {
    auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
    auto close = std::make_shared<AnimationClip>("Close", 0.5f);
    // The event at 1 marks the end of the clip and not one second, since the clip lasts 0.5 s.
    // Without this event nothing in the controller would finish the closing.
    close->UniformScale("", Curve::Linear(0, 1, 0.5f, 0.8f)).Event(1, "Deactive");
    auto controller = std::make_shared<AnimatorController>();
    controller->AddTrigger(Panel::CloseTrigger);
    controller->AddState("Idle", idle);
    controller->AddState("Close", close);
    // Starting from any state, the transition does not depend on how far Idle has played when the
    // trigger is set.
    controller->AddAnyStateTransition(0, "Close").When(Panel::CloseTrigger, ConditionMode::If);
    return controller;
}

// Waits two physics steps and fails, as a clip whose target vanished would.
class StumblingClip : public UIAnimationClip {
public:
    Task<> Show(Ref<SceneObject>, std::optional<CancellationSource>) const override { co_return; }
    Task<> Hide(Ref<SceneObject>, std::optional<CancellationSource>) const override {
        // The two waits make the failure arrive in the middle of a fade that runs beside it, not
        // before that fade has begun.
        co_await NextPhysicsStep();
        co_await NextPhysicsStep();
        throw std::runtime_error("the clip lost its target");
    }
};

// The fade lasts 0.1 s and the pop 0.05 s, so a panel with both has to wait for the fade. At 1/60
// s a frame, that is about six frames against three.
UIAnimationClipPtr Fade() { return std::make_shared<FadeUIAnimation>(Curve::Linear(0, 0, 0.1f, 1)); }
UIAnimationClipPtr Pop() { return std::make_shared<PopUpUIAnimation>(Curve::Linear(0, 0.5f, 0.05f, 1)); }

// Counts the panels reported hidden. The failure count is not kept per test, so it is reset here
// for the checks on it to start from zero.
class AnimatedPanels : public PanelFixture {
protected:
    AnimatedPanels() {
        PanelManager::OnPanelHiddenEvent().Connect([this](Panel&) { ++hidden; });
        Failures::ResetCount();
    }

    int hidden = 0;
};

TEST_F(AnimatedPanels, AnAnimatorClosesThePanelWhenItsClosingStateEnds) {
    RegisterPanel("prefab-ui-test-animated", [](SceneObject& root) {
        root.Add<PopupPanel>();
        root.Add<Animator>(ClosingController());
    });
    Ref<PopupPanel> panel = Create<PopupPanel>("prefab-ui-test-animated");
    panel->Show();
    // The animator needs to have run before the trigger is set; an animator that has not run is
    // the case of the next test.
    Frame();
    panel->Close();
    EXPECT_TRUE(panel->IsClosing());
    // Ten frames are about 0.17 s, well inside the half second of the closing state.
    Frames(10);
    panel->Close();  // ignored during the closing
    EXPECT_EQ(hidden, 0);
    // A closing panel stays on the stack until its closing has ended.
    EXPECT_EQ(manager.Stack().size(), 1u);
    // With the ten frames before, this makes about 0.67 s, enough for the clip to reach its event.
    // A single hidden event shows that the second Close added nothing.
    Frames(30);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(panel);
    EXPECT_EQ(PanelAssetHandle::HeldCount(), 0);
}

TEST_F(AnimatedPanels, AnAnimatorThatCannotPlayTheClosingStillCloses) {
    // Created but never shown, its animator never runs; without the trigger it has no closing state.
    RegisterPanel("prefab-ui-test-animated", [](SceneObject& root) {
        root.Add<PopupPanel>();
        root.Add<Animator>(ClosingController());
    });
    RegisterPanel("prefab-ui-test-untriggered", [](SceneObject& root) {
        root.Add<PopupPanel>();
        // An empty controller has no Close trigger to set, so waiting for its closing state would
        // never end.
        root.Add<Animator>(std::make_shared<AnimatorController>());
    });
    Ref<PopupPanel> hiddenPanel = Create<PopupPanel>("prefab-ui-test-animated");
    Ref<PopupPanel> untriggered = Create<PopupPanel>("prefab-ui-test-untriggered");
    untriggered->Show();
    hiddenPanel->Close();
    untriggered->Close();
    // Neither panel has a closing to play, so a single frame is enough for both to be destroyed.
    Frame();
    EXPECT_FALSE(hiddenPanel);
    EXPECT_FALSE(untriggered);
}

TEST_F(AnimatedPanels, ClipsFadeThePanelAndPopItsContentInAndOut) {
    RegisterPanel("prefab-ui-test-popup", [](SceneObject& root) {
        root.Add<PopupPanel>();
        SceneObject::CreateWith<RectTransform>("Content", &root.Tf());
        // Both clips start together, and the closing counts as finished when the longer one is
        // done.
        root.Add<UIPanelAnimationHandler>().clips = {Fade(), Pop()};
    });
    Ref<PopupPanel> panel = Create<PopupPanel>("prefab-ui-test-popup");
    Transform& content = *panel->Tf().Find("Content");
    panel->Show();
    ASSERT_NE(panel->Get<CanvasGroup>(), nullptr);
    EXPECT_EQ(panel->Get<CanvasGroup>()->alpha, 0);
    // Three frames are 0.05 s, about half of the fade, so the alpha lies strictly between its
    // ends.
    Frames(3);
    EXPECT_GT(panel->Get<CanvasGroup>()->alpha, 0);
    EXPECT_LT(panel->Get<CanvasGroup>()->alpha, 1);
    Frames(12);
    EXPECT_EQ(panel->Get<CanvasGroup>()->alpha, 1);
    EXPECT_EQ(content.LocalScale(), Vec3(1));

    panel->Close();
    // The pop is about through after 0.05 s, but the panel may not be hidden while the fade still
    // runs.
    Frames(3);
    EXPECT_EQ(hidden, 0);
    Frames(12);
    EXPECT_EQ(hidden, 1);
    // The hidden event comes first; the object itself goes with a following frame.
    Frame();
    EXPECT_FALSE(panel);
    EXPECT_EQ(Failures::Count(), 0u);
}

TEST_F(AnimatedPanels, AFailingHideClipStillEndsInDeactiveAfterTheOtherClips) {
    RegisterPanel("prefab-ui-test-stumbling", [](SceneObject& root) {
        root.Add<PopupPanel>();
        root.Add<UIPanelAnimationHandler>().clips = {Fade(), std::make_shared<StumblingClip>()};
    });
    // Without a "Content" child the pop clip cannot play at all.
    RegisterPanel("prefab-ui-test-contentless", [](SceneObject& root) {
        root.Add<NoticePanel>();
        root.Add<UIPanelAnimationHandler>().clips = {Pop()};
    });
    Ref<PopupPanel> stumbling = Create<PopupPanel>("prefab-ui-test-stumbling");
    Ref<NoticePanel> contentless = Create<NoticePanel>("prefab-ui-test-contentless");
    stumbling->Show();
    contentless->Show();
    Frames(15);
    stumbling->Close();
    contentless->Close();
    Frame();
    EXPECT_EQ(hidden, 1);  // the contentless panel, at once
    // Four frames after Close, about 0.067 s, the stumbling clip has had time for its two physics
    // steps, but the fade of 0.1 s has not ended. The failure must not cut the other clip short.
    Frames(3);
    EXPECT_EQ(hidden, 1);  // the fade still runs
    Frames(10);
    EXPECT_EQ(hidden, 2);
    Frame();
    EXPECT_FALSE(stumbling);
    EXPECT_FALSE(contentless);
    // A failed clip must not leave its panel on the stack, where it would count as open for good.
    EXPECT_TRUE(manager.Stack().empty());
    EXPECT_GE(Failures::Count(), 2u);  // both clip failures are reported
}

TEST_F(AnimatedPanels, QueuedPanelsOpenOneAfterTheOther) {
    RegisterPanel<PopupPanel>("prefab-ui-test-first");
    RegisterPanel<NoticePanel>("prefab-ui-test-second");
    Task<Ref<PopupPanel>> first = PanelManager::Queue<PopupPanel>("prefab-ui-test-first", 0);
    Task<Ref<NoticePanel>> second = PanelManager::Queue<NoticePanel>("prefab-ui-test-second", 2);
    // The first creation completes because nothing is ahead of it in the queue.
    Ref<PopupPanel> firstPanel = Await(std::move(first));
    firstPanel->Show();
    Frames(10);
    EXPECT_FALSE(second.IsDone());
    // The count includes the open first panel as well as the waiting second one: a turn lasts
    // until the panel closes, not until it is created.
    EXPECT_EQ(manager.QueuedCount(), 2u);
    firstPanel->Close();
    Ref<NoticePanel> secondPanel = Await(std::move(second));
    EXPECT_TRUE(secondPanel);
    // The first turn ended with its panel, and the second panel now holds the remaining one.
    EXPECT_EQ(manager.QueuedCount(), 1u);
}

TEST_F(AnimatedPanels, AFailedQueuedCreationGivesUpItsTurn) {
    RegisterPanel<NoticePanel>("prefab-ui-test-second");
    // The template carries a NoticePanel while a PopupPanel is asked for, so this creation fails
    // after its turn has come.
    Task<Ref<PopupPanel>> failing = PanelManager::Queue<PopupPanel>("prefab-ui-test-second", 0);
    Task<Ref<NoticePanel>> next = PanelManager::Queue<NoticePanel>("prefab-ui-test-second", 0);
    EXPECT_THROW(Await(std::move(failing)), PanelError);
    // If the failed creation kept its turn, this one would wait until Await gives up after 120
    // frames.
    Ref<NoticePanel> panel = Await(std::move(next));
    EXPECT_TRUE(panel);
    EXPECT_EQ(manager.QueuedCount(), 1u);
}

}  // namespace
}  // namespace lf
