/*
 * Checks eases, single tweens, sequences and the tasks that wait on them, with values worked out
 * by hand. The fixture owns the engine and one shared value that tweens made by Track write to, so
 * a test starts tweens, steps frames and reads that value. A tween's handle stays usable after its
 * tween has ended and then reports it as inactive. Sequences take over the tweens placed in them,
 * which from then on end with the sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Failures.h"
#include "engine/core/Task.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tween.h"
#include "engine/scene/TweenSequence.h"

namespace lf {
namespace {

class Tweens : public ::testing::Test {
protected:
    // Frames of at most a quarter second: a longer frame would count as a third of a second of game time.
    void Run(int frames, double seconds) {
        for (int i = 0; i < frames; ++i) engine.Frame(seconds);
    }
    // Rounds to whole quarter-second frames, so times should be multiples of 0.25: 0.75 gives
    // three frames.
    void RunFor(double seconds) { Run(static_cast<int>(seconds / 0.25 + 0.5), 0.25); }
    // Tweens from here share one value, so where several run at once the last to update wins.
    Tween Track(float from, float to, Seconds duration) {
        return Tween::FromTo(from, to, duration, [this](float v) { value = v; });
    }

    Engine engine{3};
    // Outside the range of the tweens here, so -1 means that no setter has run yet.
    float value = -1;
};

// Some by hand: InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625, InCirc at 0.6 is 1 - sqrt(1 - 0.36) =
// 0.2, and InBounce at 0.5 is 1 - 0.765625. The Back eases leave the range 0 to 1 on purpose.
TEST(Ease, ShapesMatchTheirFormulas) {
    const struct {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutExpo, 0.5f, 0.96875f},    {Ease::InCirc, 0.6f, 0.2f},         {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},  {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::InQuint, 0.5f, 0.03125f},    {Ease::OutQuart, 0.5f, 0.9375f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ApplyEase(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
    // Counts on the eases being numbered from 0 without gaps and InOutBounce being the last; one
    // added after it would be skipped.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(ApplyEase(static_cast<Ease>(e), 0), 0, 1e-6f) << e;
        EXPECT_NEAR(ApplyEase(static_cast<Ease>(e), 1), 1, 1e-6f) << e;
    }
    // A larger overshoot swings further.
    EXPECT_GT(ApplyEase(Ease::OutBack, 0.6f, 3.0f), ApplyEase(Ease::OutBack, 0.6f));
}

TEST_F(Tweens, ValueFollowsTheEaseAndCompletesOnce) {
    int completions = 0;
    Tween tween = Track(0, 10, 1s).SetEase(Ease::OutQuad).OnComplete([&] { ++completions; });
    Run(1, 0.25);
    EXPECT_NEAR(value, 4.375f, 1e-4f);  // 10 * (1 - 0.75^2)
    Run(1, 0.25);
    EXPECT_NEAR(value, 7.5f, 1e-4f);
    EXPECT_TRUE(tween.IsActive());
    // This goes on to 1.25 s, past the end, so it also shows that the value stops at 10 and
    // completion fires once.
    Run(3, 0.25);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
    tween.Kill(true);  // a stale handle does nothing
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, LoopsRestartYoyoAndIncrement) {
    const struct {
        LoopType type;
        int loops;
        double time;
        float expected;
    } cases[] = {
        {LoopType::Restart, 2, 1.25, 0.25f},   {LoopType::Restart, 2, 5.0, 1.0f},
        {LoopType::Yoyo, 3, 1.25, 0.75f},      {LoopType::Yoyo, 3, 2.25, 0.25f},
        {LoopType::Yoyo, 2, 5.0, 0.0f},        {LoopType::Yoyo, 3, 5.0, 1.0f},
        {LoopType::Incremental, 3, 1.5, 1.5f}, {LoopType::Incremental, 3, 5.0, 3.0f},
        {LoopType::Yoyo, -1, 10.25, 0.25f},
    };
    // At 1.25 s a yoyo is 0.25 into its way back, hence 0.75. An incremental tween starts its
    // second pass at 1, hence 1.5 at 1.5 s. An even number of yoyo passes ends at the start value,
    // an odd number at the end value.
    for (const auto& c : cases) {
        Tween tween = Track(0, 1, 1s).SetLoops(c.loops, c.type);
        for (double t = 0; t < c.time - 1e-9; t += 0.25) engine.Frame(0.25);
        EXPECT_NEAR(value, c.expected, 1e-5f) << static_cast<int>(c.type) << " x" << c.loops << " at " << c.time;
        // Each pass lasts 1 s, so the loop count is also the length in seconds; a negative count
        // runs without end.
        EXPECT_EQ(tween.IsActive(), c.loops < 0 || c.time < c.loops);
        // Cases that stop early leave their tween running, and it would go on writing to the
        // shared value during the next case.
        tween.Kill();
    }
}

TEST_F(Tweens, TheStartValueIsReadWhenTheDelayEnds) {
    float source = 2;
    // The getter is read when the delay is over, so the tween runs from 3 to 4, not from 2. Its
    // total duration counts the delay: 0.5 + 1 = 1.5.
    Tween tween = Tween::To([&] { return source; }, [&](float v) { value = v; }, 4.0f, 1s).SetDelay(0.5s);
    Run(1, 0.25);
    EXPECT_FLOAT_EQ(value, -1);  // still waiting
    source = 3;
    Run(1, 0.25);  // 0.5 s: started, at its start
    EXPECT_FLOAT_EQ(value, 3);
    Run(2, 0.25);
    EXPECT_FLOAT_EQ(value, 3.5f);
    EXPECT_FLOAT_EQ(tween.TotalDuration(), 1.5f);
}

TEST_F(Tweens, SequencesPlaceTweensCallbacksAndIntervals) {
    SceneObject& object = SceneObject::Create("pulse");
    Transform& tf = object.Tf();
    float fade = 0;
    std::vector<std::string> calls;
    TweenSequence sequence = TweenSequence::Create();
    // Timeline: scale up from 0 to 1 s, scale down with the fade from 1 to 1.5 s, an empty
    // interval to 2 s, then the end callback. The callback inserted at 0.25 s shifts nothing.
    sequence.Append(Tween::LocalScale(tf, 2.0f, 1s))
        .Append(Tween::LocalScale(tf, 1.0f, 500ms))
        .Join(Tween::FromTo(0.0f, 1.0f, 500ms, [&](float v) { fade = v; }))
        .InsertCallback(250ms, [&] { calls.push_back("quarter"); })
        .AppendInterval(500ms)
        .AppendCallback([&] { calls.push_back("end"); });
    sequence.OnComplete([&] { calls.push_back("complete"); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.0f);

    RunFor(0.5);
    EXPECT_NEAR(tf.LocalScale().x, 1.5f, 1e-5f);
    EXPECT_EQ(calls, std::vector<std::string>{"quarter"});
    EXPECT_FLOAT_EQ(fade, 0);  // the joined tween has not been reached
    RunFor(0.75);              // 1.25 s: the second scale read 2 as its start
    EXPECT_NEAR(tf.LocalScale().x, 1.5f, 1e-5f);
    EXPECT_NEAR(fade, 0.5f, 1e-5f);
    RunFor(0.5);  // 1.75 s: in the interval
    EXPECT_FLOAT_EQ(tf.LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(fade, 1.0f);
    EXPECT_EQ(calls.size(), 1u);
    Run(1, 0.25);
    // A callback placed at the very end still runs before the sequence's own completion.
    EXPECT_EQ(calls, (std::vector<std::string>{"quarter", "end", "complete"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Tweens, SequenceLoopsRewindTheirTweens) {
    std::vector<float> seen;
    TweenSequence sequence = TweenSequence::Create();
    sequence.Append(Track(0, 1, 1s)).Append(Track(1, 2, 1s)).AppendCallback([&] { seen.push_back(value); });
    sequence.SetLoops(2, LoopType::Restart);
    // The first tween must take hold again in the second pass: 0.5 s into it the value is 0.5, not
    // the 2 that the last tween left.
    RunFor(2.5);  // one whole pass and half of the first tween again
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    EXPECT_EQ(seen, std::vector<float>{2.0f});
    RunFor(2.0);
    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_EQ(seen.size(), 2u);

    TweenSequence yoyo = TweenSequence::Create();
    yoyo.Append(Track(0, 1, 1s)).Append(Track(1, 2, 1s)).SetLoops(2, LoopType::Yoyo);
    // The first sequence has ended by now, so only this one writes the value. 2.5 s is 0.5 s into
    // the way back, which is position 1.5 on the timeline.
    RunFor(2.5);  // back half a second from the end
    EXPECT_NEAR(value, 1.5f, 1e-5f);
    RunFor(1.0);
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    RunFor(1.0);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FALSE(yoyo.IsActive());
}

TEST_F(Tweens, KillLeavesTheValueAndCompleteJumpsToTheEnd) {
    int completions = 0;
    Tween killed = Track(0, 10, 1s).OnComplete([&] { ++completions; });
    RunFor(0.5);
    killed.Kill();
    // A tween that still ran would have reached 10 by now; the value stays at the 5 it had when
    // killed.
    RunFor(1.0);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_EQ(completions, 0);

    Tween completed = Track(0, 10, 1s).SetLoops(-1).OnComplete([&] { ++completions; });
    RunFor(1.5);
    // Works on an endless tween as well: it jumps to the end of the current pass, reports
    // completion once and stops.
    completed.Complete();  // the end of the loop it was in
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(completed.IsActive());

    TweenSequence sequence = TweenSequence::Create();
    Tween inner = Track(0, 3, 1s);
    sequence.Append(inner);
    inner.Kill();  // a placed tween ends only with its sequence
    EXPECT_TRUE(inner.IsActive());
    // With true the sequence jumps to its end before it dies, which takes the inner tween to 3.
    sequence.Kill(true);
    EXPECT_FLOAT_EQ(value, 3);
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(Tweens, ALinkedTweenDiesWithItsObject) {
    SceneObject& object = SceneObject::Create("label");
    int updates = 0;
    // Not linked by hand: a tween on a transform ends with that transform's object, while the
    // plain value tween below needs SetLink for it.
    Tween tween = Tween::LocalPosition(object.Tf(), Vec3(4, 0, 0), 1s).OnUpdate([&] { ++updates; });
    Tween other = Track(0, 1, 1s).SetLink(object);
    Run(1, 0.25);
    EXPECT_EQ(updates, 1);
    SceneObject::Destroy(&object);
    Run(1, 0.25);  // destroyed at the end of this frame, after the tween moved it once more
    Run(1, 0.25);
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(other.IsActive());
}

TEST_F(Tweens, KillAllEndsTheTweensOfOneTarget) {
    SceneObject& a = SceneObject::Create("a");
    SceneObject& b = SceneObject::Create("b");
    Tween first = Tween::LocalScale(a.Tf(), 2.0f, 1s);
    Tween second = Tween::LocalPosition(a.Tf(), Vec3(1), 1s);
    Tween third = Tween::LocalScale(b.Tf(), 2.0f, 1s);
    // Returns how many tweens it ended; true takes them to their end values first, so the scale is
    // already 2.
    EXPECT_EQ(Tween::KillAll(a.Tf(), true), 2);
    EXPECT_FLOAT_EQ(a.Tf().LocalScale().x, 2.0f);
    EXPECT_FALSE(first.IsActive() || second.IsActive());
    EXPECT_TRUE(third.IsActive());
}

TEST_F(Tweens, UnscaledTweensRunWhileTimeStandsStill) {
    float scaled = 0, unscaled = 0;
    Tween::FromTo(0.0f, 1.0f, 1s, [&](float v) { scaled = v; });
    Tween::FromTo(0.0f, 1.0f, 1s, [&](float v) { unscaled = v; }).SetClock(Clock::Unscaled);
    Time::SetTimeScale(0);
    Run(2, 0.25);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    Time::SetTimeScale(2);
    // 0.25 s at double speed is 0.5 s for the scaled tween and still 0.25 s for the unscaled one,
    // which goes from 0.5 to 0.75.
    Run(1, 0.25);
    EXPECT_FLOAT_EQ(scaled, 0.5f);
    EXPECT_FLOAT_EQ(unscaled, 0.75f);
}

TEST_F(Tweens, PauseHoldsATweenWhereItIs) {
    Tween tween = Track(0, 1, 1s);
    Run(1, 0.25);
    tween.Pause();
    Run(2, 0.25);
    EXPECT_FLOAT_EQ(value, 0.25f);
    // A paused tween is not playing, but it keeps its place and goes on from 0.25 when played
    // again.
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Run(1, 0.25);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(Tweens, AFailingSetterIsReportedAndEndsItsTween) {
    const uint64_t before = Failures::Count();
    Tween tween = Tween::FromTo(0.0f, 1.0f, 1s, [](float) { throw std::runtime_error("bad setter"); });
    Run(2, 0.25);
    // Two frames but one failure: the first throw ends the tween, so its setter is not called
    // again.
    EXPECT_EQ(Failures::Count(), before + 1);
    EXPECT_FALSE(tween.IsActive());
}

// Writes 1 when the tween completes and 2 when it is killed, which reaches the awaiting code as
// OperationCanceled. The int must outlive the task, as it is written on resumption.
Task<> AwaitTween(Tween tween, int* state) {
    try {
        co_await tween;
        *state = 1;
    } catch (const OperationCanceled&) {
        *state = 2;
    }
}

// Ended() reports a kill as false instead of throwing, so no catch is needed.
Task<> AwaitEnd(Tween tween, int* state) { *state = (co_await tween.Ended()) ? 1 : 2; }

TEST_F(Tweens, AwaitingResumesOnCompletionAndIsCancelledByAKill) {
    int completed = 0, killed = 0, ended = 0, fromStale = 0;
    Tween first = Track(0, 1, 500ms);
    Tween second = Track(0, 1, 500ms);
    Tween third = Track(0, 1, 500ms);
    AwaitTween(first, &completed).Forget();
    AwaitTween(second, &killed).Forget();
    AwaitEnd(third, &ended).Forget();
    Run(1, 0.25);
    EXPECT_EQ(completed + killed + ended, 0);
    second.Kill();
    third.Kill();
    // No frame lies between the kill and this check: Kill resumes the waiting tasks before it
    // returns.
    EXPECT_EQ(killed, 2);
    EXPECT_EQ(ended, 2);
    Run(1, 0.25);
    EXPECT_EQ(completed, 1);
    AwaitTween(first, &fromStale).Forget();  // ended already: resumes at once
    EXPECT_EQ(fromStale, 1);
}

TEST_F(Tweens, AWaitingTaskThatIsDroppedLeavesNoWaiterBehind) {
    int state = 0;
    Tween tween = Track(0, 1, 1s);
    {
        // The handle dies with this block while the tween is still running. The state lives
        // outside it, because the detached task writes there once Complete resumes it.
        Task<> task = AwaitTween(tween, &state);
        EXPECT_FALSE(task.IsDone());
    }  // the task runs on detached
    tween.Complete();
    EXPECT_EQ(state, 1);
}

Task<> FadeThenFlag(Tween tween, bool* done) {
    co_await tween;
    *done = true;
}

TEST(TweenShutdown, TasksWaitingAtShutdownAreFreed) {
    bool done = false;
    {
        // The inner scope destroys the engine while the 10 s tween has run only 0.1 s, so the task
        // is still waiting then. The flag outlives the engine and shows that the code after the
        // wait did not run.
        Engine engine;
        Tween tween = Tween::FromTo(0.0f, 1.0f, 10s, [](float) {});
        FadeThenFlag(tween, &done).Forget();
        engine.Frame(0.1);
    }
    EXPECT_FALSE(done);
}

}  // namespace
}  // namespace lf
