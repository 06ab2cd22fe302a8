/*
 * Plays two clips on a small rig and checks queueing, delays, completion, events and reset. The
 * fixture moves the child "Lid" with a rising one-shot clip and a constant looping one, and its
 * listeners write completions and events to a shared log. Tests set or queue animations on track
 * 0, advance the engine through Run, then read the lid's height, the current name and the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/RigAnimation.h"
#include "engine/scene/SceneObject.h"

namespace lf {
namespace {

constexpr double kFrame = 0.05;

class RigAnimations : public ::testing::Test {
protected:
    void SetUp() override {
        SceneObject& root = SceneObject::Create("Crate");
        lid = &SceneObject::Create("Lid", &root.Tf()).Tf();
        rig = &root.Add<RigAnimation>();
        AnimationClip start("Start", 0.5f);
        // The curve's times are seconds, but the event's time is a fraction of the clip: 0.5 of a
        // 0.5 s clip fires at 0.25 s.
        start.LocalPosition("Lid", 1, Curve::Linear(0, 0, 0.5f, 1)).Event(0.5f, "thud");
        AnimationClip idle("Idle", 0.25f, true);
        idle.LocalPosition("Lid", 1, Curve::Constant(5));
        rig->AddClip(std::move(start));
        rig->AddClip(std::move(idle));
        rig->onComplete.Connect([this](int track, const std::string& name) { log.push_back(name + " done"); });
        rig->onEvent.Connect([this](int track, const AnimationEvent& e) { log.push_back(e.function); });
    }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame count; a quotient such as 0.3 / 0.05 can land
        // just below 6 and would otherwise lose a frame.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) engine.Frame(kFrame);
    }

    Engine engine{9};
    Transform* lid = nullptr;
    RigAnimation* rig = nullptr;
    std::vector<std::string> log;
};

TEST_F(RigAnimations, QueuedAnimationsPlayInOrder) {
    rig->SetAnimation(0, "Start", false);
    rig->AddAnimation(0, "Idle", true, 0);
    Run(0.25);
    EXPECT_EQ(rig->CurrentAnimation(0), "Start");
    EXPECT_NEAR(lid->LocalPosition().y, 0.5f, 1e-5f);
    EXPECT_EQ(log, std::vector<std::string>{"thud"});
    Run(0.3);  // Start ends at 0.5 s and Idle takes over
    EXPECT_EQ(rig->CurrentAnimation(0), "Idle");
    EXPECT_FLOAT_EQ(lid->LocalPosition().y, 5);
    Run(0.5);  // two passes of the looping Idle
    EXPECT_EQ(log, (std::vector<std::string>{"thud", "Start done", "Idle done", "Idle done"}));
}

TEST_F(RigAnimations, ADelayWaitsAfterThePreviousPassAndSetReplacesTheQueue) {
    rig->SetAnimation(0, "Start", false);
    rig->AddAnimation(0, "Idle", true, 0.2f);
    Run(0.6);
    // Start ends at 0.5 s and the delay runs to 0.7 s. At 0.6 s the finished animation is still
    // the current one, and at 0.75 s Idle has taken over.
    EXPECT_EQ(rig->CurrentAnimation(0), "Start");
    EXPECT_TRUE(rig->IsComplete(0));
    Run(0.15);
    EXPECT_EQ(rig->CurrentAnimation(0), "Idle");

    rig->SetAnimation(0, "Start", false);  // from the start, queue dropped
    rig->AddAnimation(0, "Idle", true);
    // Setting the same animation again also drops the queued Idle, so a full second later Start is
    // still current.
    rig->SetAnimation(0, "Start", false);
    Run(1.0);
    EXPECT_EQ(rig->CurrentAnimation(0), "Start");
    // An unknown name returns 0 and leaves the track as it was.
    EXPECT_EQ(rig->SetAnimation(0, "Missing", true), 0u);
    EXPECT_EQ(rig->CurrentAnimation(0), "Start");
}

TEST_F(RigAnimations, ACompletionListenerCanStartTheNextAnimation) {
    // A button's wiggle: play once, then again from the completion.
    int plays = 1;
    rig->onComplete.Connect([&](int track, const std::string& name) {
        if (name == "Start" && plays < 3) {
            ++plays;
            // Restarts the track from inside its own completion signal. Three passes of 0.5 s fit
            // in the 2 s run.
            rig->SetAnimation(0, "Start", false);
        }
    });
    rig->SetAnimation(0, "Start", false);
    Run(2.0);
    EXPECT_EQ(plays, 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Start done"), 3);
}

TEST_F(RigAnimations, ReinitializePutsTheRigBackAndTimeScaleSpeedsItUp) {
    lid->SetLocalPosition({0, -2, 0});
    rig->SetTimeScale(2);
    rig->SetAnimation(0, "Start", false);
    Run(0.1);
    // 0.1 s at double speed is 0.2 s into the clip, and 0.2 / 0.5 = 0.4.
    EXPECT_NEAR(lid->LocalPosition().y, 0.4f, 1e-5f);
    rig->Reinitialize();
    // The height was set after the rig was added, so what comes back is the pose from just before
    // playing, not the one at creation.
    EXPECT_FLOAT_EQ(lid->LocalPosition().y, -2);
    EXPECT_EQ(rig->CurrentAnimation(0), "");
}

}  // namespace
}  // namespace lf
