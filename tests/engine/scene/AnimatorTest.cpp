/*
 * Runs animators over small controllers built in code and checks states, sampled values and
 * events. Clips reach component values and handlers by name through AnimationBindings, so each
 * test publishes those names before it builds an animator. Some tests step the whole engine in
 * fixed frames, which also exercises clocks and enabling; others call Advance directly to land on
 * exact moments of a transition. The curves are straight lines or constants, so the expected
 * values follow from simple proportions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/AnimationBindings.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace lf {
namespace {

constexpr double kFrame = 0.05;

// Gives the clips a plain float to animate, published under the name "alpha" with its getter and
// setter.
class Fader : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

private:
    float _alpha = 1;
};

// Records the calls made by animation events. Deactive also switches off its own object, so the
// animator has to cope with its owner going inactive in the middle of an update.
class ClosingPanel : public Component {
public:
    int deactivations = 0;
    std::vector<std::string> events;
    virtual void Deactive() {
        ++deactivations;
        Owner().SetActive(false);
    }
    void OnEvent(const std::string& key) { events.push_back(key); }
};

// Publishes the base's handler again: it must still be called once.
class PausePanel : public ClosingPanel {};

// Runs before each test, so the same names are published repeatedly within one process.
void Publish() {
    AnimationBindings::PublishFloat<Fader>("alpha", &Fader::Alpha, &Fader::SetAlpha);
    AnimationBindings::PublishEvent<ClosingPanel>("Deactive", &ClosingPanel::Deactive);
    AnimationBindings::PublishEvent<PausePanel>("Deactive", &PausePanel::Deactive);
    AnimationBindings::PublishEvent<ClosingPanel>("OnEvent", &ClosingPanel::OnEvent);
}

// A panel that pops its content in, idles and, on the trigger "Close", fades out and ends by calling its
// Deactive handler.
std::shared_ptr<AnimatorController> PanelController() {
    auto open = std::make_shared<AnimationClip>("Open", 0.25f);
    open->UniformScale("Content", Curve::Linear(0, 0.8f, 0.25f, 1)).Float("", "alpha", Curve::Linear(0, 0, 0.25f, 1));
    // Event times are fractions of the clip: 0 is its start, and the 1 used for "Deactive" below
    // is the end of a clip that lasts 0.5 s.
    open->Event(0, "OnEvent", "opening");
    auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
    auto close = std::make_shared<AnimationClip>("Close", 0.5f);
    close->Float("", "alpha", Curve::Linear(0, 1, 0.5f, 0)).Event(1, "Deactive");

    auto controller = std::make_shared<AnimatorController>();
    controller->AddTrigger("Close");
    controller->AddState("Open", open);
    controller->AddState("Idle", idle);
    controller->AddState("Close", close);
    // There is no condition here, so reaching the end of the clip is enough to move on to "Idle".
    controller->AddTransition("Open", "Idle").ExitTime(1);
    controller->AddAnyStateTransition(0, "Close").When("Close", ConditionMode::If);
    return controller;
}

class Animators : public ::testing::Test {
protected:
    void SetUp() override { Publish(); }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest whole number of frames. Without it a quotient that
        // falls just under a whole number would lose a frame.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) engine.Frame(kFrame);
    }
    Engine engine{5};
};

TEST_F(Animators, APanelOpensIdlesAndClosesThroughItsHandler) {
    SceneObject& root = SceneObject::Create("Panel");
    SceneObject& content = SceneObject::Create("Content", &root.Tf());
    auto& fader = root.Add<Fader>();
    auto& panel = root.Add<PausePanel>();
    auto& animator = root.Add<Animator>(PanelController());

    Run(0.1);
    EXPECT_TRUE(animator.IsInState("Open"));
    // 0.1 s into a clip of 0.25 s is 0.4 of the way, so alpha is 0.4 and the scale is 0.8 + 0.2 *
    // 0.4 = 0.88.
    EXPECT_NEAR(fader.Alpha(), 0.4f, 1e-4f);
    EXPECT_NEAR(content.Tf().LocalScale().y, 0.88f, 1e-4f);
    EXPECT_EQ(panel.events, std::vector<std::string>{"opening"});
    Run(0.2);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_FLOAT_EQ(fader.Alpha(), 1);

    animator.SetTrigger("Close");
    Run(0.05);
    EXPECT_TRUE(animator.IsInState("Close"));
    Run(0.4);
    // At most 0.45 s of the closing clip has passed, short of its end at 0.5 s, so the handler
    // must not have run yet.
    EXPECT_EQ(panel.deactivations, 0);
    Run(0.1);
    EXPECT_EQ(panel.deactivations, 1);
    EXPECT_FALSE(root.ActiveSelf());
    // The final value has to be written even though the handler switches the object off at that
    // same point.
    EXPECT_FLOAT_EQ(fader.Alpha(), 0);

    // Shown again, it opens from the start, and the consumed trigger does not close it again.
    root.SetActive(true);
    Run(0.5);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_EQ(panel.deactivations, 1);
    // The second "opening" shows that the clip restarted from its beginning and did not resume
    // where it had stopped.
    EXPECT_EQ(panel.events.size(), 2u);
}

TEST_F(Animators, ATriggerResetBeforeTheUpdateFiresNothing) {
    SceneObject& root = SceneObject::Create("Panel");
    auto& animator = root.Add<Animator>(PanelController());
    Run(0.5);
    animator.SetTrigger("Close");
    animator.ResetTrigger("Close");
    Run(0.1);
    // By now "Idle" had been reached, and a trigger left set would have moved it to "Close" from
    // there.
    EXPECT_TRUE(animator.IsInState("Idle"));
}

// A soldier: idles or runs by "speed" with a cross-fade, and its states pose the drawn figure.
std::shared_ptr<AnimatorController> SoldierController() {
    constexpr int kIdlePose = 0, kRunPose = 2;
    auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
    // Height 0 in this clip and 1 in the running one make the object's y equal to the weight of
    // the run during a cross-fade.
    idle->Pose(kIdlePose).LocalPosition("", 1, Curve::Constant(0));
    auto run = std::make_shared<AnimationClip>("Run", 0.5f, true);
    run->Pose(kRunPose, 2).LocalPosition("", 1, Curve::Constant(1));
    auto controller = std::make_shared<AnimatorController>();
    controller->AddFloat("speed").AddFloat("move", 0.5f).AddTrigger("shoot");
    controller->AddState("Idle", idle);
    controller->AddState("Run", run);
    // The two conditions leave out exactly 0.5, where neither holds and the current state stays.
    controller->AddTransition("Idle", "Run").When("speed", ConditionMode::Greater, 0.5f).Duration(0.2f);
    controller->AddTransition("Run", "Idle").When("speed", ConditionMode::Less, 0.5f).Duration(0.2f);
    return controller;
}

TEST_F(Animators, TransitionsCrossFadeAndHandThePoseOverHalfway) {
    SceneObject& soldier = SceneObject::Create("Soldier");
    auto& animator = soldier.Add<Animator>(SoldierController());
    // A step of zero applies the first state without moving time on.
    animator.Advance(0);
    EXPECT_EQ(animator.Pose(), (AnimationPose{0, 0}));
    EXPECT_FLOAT_EQ(animator.GetFloat("move"), 0.5f);

    animator.SetFloat("speed", 1);
    animator.Advance(0.05f);  // the transition starts
    EXPECT_TRUE(animator.IsInTransition());
    animator.Advance(0.05f);  // a quarter of the way
    // The step that started the transition did not advance it, so 0.05 of 0.2 s gives a weight of
    // 0.25.
    EXPECT_NEAR(soldier.Tf().LocalPosition().y, 0.25f, 1e-5f);
    EXPECT_EQ(animator.Pose().clip, 0);
    animator.Advance(0.05f);
    // The pose is a whole choice and cannot be blended, so it changes over at 0.1 of 0.2 s.
    EXPECT_EQ(animator.Pose().clip, 2);
    animator.Advance(0.1f);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_TRUE(animator.IsInState("Run"));
    EXPECT_FLOAT_EQ(soldier.Tf().LocalPosition().y, 1);
    // 0.2 s into a clip of 0.5 s that holds two cycles of the figure's run.
    EXPECT_NEAR(animator.Pose().phase, 0.8f, 1e-5f);

    // Play goes to the state at once, with no cross-fade, and 0.5 is the fraction of the clip to
    // start from.
    animator.Play("Idle", 0, 0.5f);
    EXPECT_TRUE(animator.IsInState("Idle"));
    animator.Advance(0);  // shown at once
    EXPECT_FLOAT_EQ(soldier.Tf().LocalPosition().y, 0);
    EXPECT_NEAR(animator.Pose().phase, 0.5f, 1e-5f);
}

TEST_F(Animators, DampedFloatsApproachTheirTargetSmoothly) {
    SceneObject& soldier = SceneObject::Create("Soldier");
    auto& animator = soldier.Add<Animator>(SoldierController());
    float previous = 0;
    for (int i = 0; i < 60; ++i) {
        // Each call moves the value a part of the way, so it has to be repeated every frame. The
        // 60 steps make one second, more than twelve times the damping time of 0.08.
        animator.SetFloat("speed", 1, 0.08f, 1.0f / 60);
        const float now = animator.GetFloat("speed");
        EXPECT_GE(now, previous);
        EXPECT_LE(now, 1.0f + 1e-4f);
        // The first step must stay small, which tells damping apart from a jump to the target.
        if (i == 0) EXPECT_LT(now, 0.2f);
        previous = now;
    }
    EXPECT_GT(previous, 0.99f);
    animator.SetFloat("nothing", 3);  // an unknown name is ignored
    EXPECT_FLOAT_EQ(animator.GetFloat("nothing"), 0);
}

TEST_F(Animators, ExitTimeBelowOneComesBackEveryLoop) {
    auto loop = std::make_shared<AnimationClip>("Loop", 1.0f, true);
    auto done = std::make_shared<AnimationClip>("Done", 1.0f);
    auto controller = std::make_shared<AnimatorController>();
    controller->AddBool("go");
    controller->AddState("Loop", loop);
    controller->AddState("Done", done);
    controller->AddTransition("Loop", "Done").ExitTime(0.5f).When("go", ConditionMode::If);
    SceneObject& object = SceneObject::Create("o");
    auto& animator = object.Add<Animator>(controller);
    // Passes the half of the first loop while "go" is still false, so that chance to leave is
    // missed.
    animator.Advance(0.7f);
    animator.SetBool("go", true);
    animator.Advance(0.7f);  // 1.4: not yet back at the half
    EXPECT_TRUE(animator.IsInState("Loop"));
    // The next chance is at 1.5, and the step from 1.4 to 1.6 crosses it.
    animator.Advance(0.2f);  // 1.6
    EXPECT_TRUE(animator.IsInState("Done"));
}

TEST_F(Animators, ADisabledAnimatorStandsStillAndTheUnscaledOneRunsAtTimeScaleZero) {
    SceneObject& a = SceneObject::Create("a");
    SceneObject& b = SceneObject::Create("b");
    auto& scaled = a.Add<Animator>(PanelController());
    auto& unscaled = b.Add<Animator>(PanelController());
    unscaled.SetUpdateClock(Clock::Unscaled);
    Time::SetTimeScale(0);
    Run(0.1);
    EXPECT_FLOAT_EQ(scaled.NormalizedTime(), 0);
    // Real time of 0.1 s in a clip of 0.25 s gives 0.4, although game time stood still.
    EXPECT_NEAR(unscaled.NormalizedTime(), 0.4f, 1e-4f);
    Time::SetTimeScale(1);
    unscaled.SetEnabled(false);
    Run(0.1);
    EXPECT_NEAR(unscaled.NormalizedTime(), 0.4f, 1e-4f);
    // The roles are now swapped: the scaled animator covers its first 0.1 s while the disabled one
    // keeps its place.
    EXPECT_NEAR(scaled.NormalizedTime(), 0.4f, 1e-4f);
}

}  // namespace
}  // namespace lf
