/*
 * Drives coroutine tasks, delayed calls and signals by hand, with Engine::Frame as the only source
 * of time, so no test waits in real time. Tasks start running when they are called and go on
 * inside a frame, a cancellation or the setting of a result. Many tests depend on the order in
 * which waits were registered and on what happens when one continuation changes another. The
 * signal test applies the same idea to listeners that change during a dispatch.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Cancellation.h"
#include "engine/core/CompletionSource.h"
#include "engine/core/DelayedCall.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace lf {
namespace {

// The flag is reached through a raw pointer, so it must outlive the task; tests declare it outside
// the engine or next to it in the same scope.
Task<> WaitThenMark(Seconds delay, Clock clock, bool* done) {
    co_await Delay(delay, clock);
    *done = true;
}

Task<int> Answer(CompletionSource<int> source) {
    const int value = co_await source;
    co_return value + 1;
}

// Two coroutines deep, so that a result has to travel from the source through Answer to this one.
Task<> Chain(CompletionSource<int> source, int* out) { *out = co_await Answer(source); }

// State tells the endings apart: 0 while waiting, 1 after the full delay, 2 when cancelled.
Task<> WaitCancellable(CancellationToken token, int* state) {
    try {
        co_await Delay(10s, Clock::Scaled, token);
        *state = 1;
    } catch (const OperationCanceled&) {
        *state = 2;
    }
}

Task<> CancelAfter(Seconds delay, CancellationSource* source) {
    co_await Delay(delay, Clock::Scaled);
    source->Cancel();
}

// Both waits are the same expression, so the second may take the first one's place in the frame.
Task<> WaitTwice(CancellationToken token, int* stage) {
    const CancellationToken none;
    // Only the first wait listens to the token. The second uses one that is never cancelled, so if
    // it ended early it could only be through a stale wake-up meant for the first.
    for (int i = 0; i < 2; ++i) {
        try {
            co_await Delay(i == 0 ? Seconds(0.1) : Seconds(1), Clock::Scaled, i == 0 ? token : none);
        } catch (const OperationCanceled&) {
        }
        *stage = i + 1;
    }
}

class Panel : public Component {
public:
    int steps = 0;
    Task<> Sequence() {
        co_await Delay(100ms, Clock::Unscaled);
        ++steps;  // the panel's memory is still ours even though it was destroyed
    }
};

TEST(Task, DelaysRunOnTheirOwnClocks) {
    Engine engine;
    bool scaled = false, unscaled = false;
    WaitThenMark(500ms, Clock::Scaled, &scaled).Forget();
    WaitThenMark(500ms, Clock::Unscaled, &unscaled).Forget();
    // At scale 0 the scaled clock stands still while 40 frames of 1/60 s move the unscaled one by
    // 0.67 s, past the 0.5 s delay.
    Time::SetTimeScale(0);
    for (int i = 0; i < 40; ++i) engine.Frame(1.0 / 60);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(unscaled);
    Time::SetTimeScale(1);
    for (int i = 0; i < 40; ++i) engine.Frame(1.0 / 60);
    EXPECT_TRUE(scaled);
}

TEST(Task, RunsEagerlyAndChainsResults) {
    Engine engine;
    CompletionSource<int> source;
    int result = 0;
    Task<> chain = Chain(source, &result);
    EXPECT_FALSE(chain.IsDone());
    // Setting the result resumes the whole chain within this call, with no frame in between: 41
    // goes in and 42 comes out.
    source.TrySetResult(41);
    EXPECT_TRUE(chain.IsDone());
    EXPECT_EQ(result, 42);
    // A source completes once; later attempts report false and leave the result alone.
    EXPECT_FALSE(source.TrySetResult(1));
}

TEST(Task, CancellationEndsAWaitWithOperationCanceled) {
    Engine engine;
    CancellationSource cancel;
    int state = 0;
    WaitCancellable(cancel.Token(), &state).Forget();
    engine.Frame(1.0 / 60);
    cancel.Cancel();
    // No frame runs after Cancel, so the exception must have been delivered during the call
    // itself.
    EXPECT_EQ(state, 2);
}

TEST(Task, AWaitCancelledWhileItsFrameRunsItsWaitsIsNotResumedAgain) {
    Engine engine;
    CancellationSource source;
    int stage = 0;
    // Must start before WaitTwice, so that in the shared frame its wait comes first and cancels
    // one that is already due.
    CancelAfter(0.1s, &source).Forget();
    WaitTwice(source.Token(), &stage).Forget();
    engine.Frame(0.1);  // both waits are due: the first cancels the second, which waits anew
    EXPECT_EQ(stage, 1);
    engine.Frame(0.2);
    EXPECT_EQ(stage, 1);
    // The second wait needs a full second from the moment of cancellation. The frame of 0.2 s was
    // too short, and five more bring the total to 1.2 s.
    for (int i = 0; i < 5; ++i) engine.Frame(0.2);
    EXPECT_EQ(stage, 2);
}

TEST(Task, AMemberTaskKeepsItsComponentMemoryAlive) {
    Engine engine;
    SceneObject& object = SceneObject::Create("panel");
    Panel& panel = object.Add<Panel>();
    // The reference goes empty when the panel is destroyed, although the waiting task still holds
    // the memory.
    Ref<Panel> ref(panel);
    panel.Sequence().Forget();
    SceneObject::Destroy(&object);
    engine.Frame(1.0 / 60);
    EXPECT_FALSE(ref);
    // Ten frames are about 0.17 s, enough for the 100 ms delay to run out.
    for (int i = 0; i < 10; ++i) engine.Frame(1.0 / 60);  // the task finishes and frees the panel
    EXPECT_EQ(engine.Tasks().LiveTaskCount(), 0u);
}

TEST(Task, TasksStillWaitingAtShutdownAreFreed) {
    bool done = false;
    {
        Engine engine;
        WaitThenMark(1h, Clock::Scaled, &done).Forget();
        EXPECT_EQ(engine.Tasks().LiveTaskCount(), 1u);
    }
    EXPECT_FALSE(done);
}

TEST(Task, AFailureOfAnUnawaitedTaskIsCounted) {
    Engine engine;
    const uint64_t before = Failures::Count();
    // The lambda object is gone after this statement while its coroutine still waits. It captures
    // nothing, and parameters are copied into the coroutine's own frame.
    [](int) -> Task<> {
        co_await NextFrame();
        throw std::runtime_error("late failure");
    }(0)
                   .Forget();
    engine.Frame(1.0 / 60);
    EXPECT_EQ(Failures::Count(), before + 1);
}

TEST(DelayedCall, RepeatsUntilCancelledAndCancelsWithItsOwner) {
    Engine engine;
    int calls = 0;
    {
        DelayedCall call;
        call.Repeat(1s, 1s, Clock::Unscaled, [&calls] { ++calls; });
        // 190 frames are about 3.17 s, so the call comes at 1, 2 and 3 s. The extra frames keep
        // rounding from hiding the third.
        for (int i = 0; i < 190; ++i) engine.Frame(1.0 / 60);
        EXPECT_EQ(calls, 3);
    }
    // The call object has been destroyed by now, so two more seconds must add nothing.
    for (int i = 0; i < 120; ++i) engine.Frame(1.0 / 60);
    EXPECT_EQ(calls, 3);
}

TEST(DelayedCall, ACallScheduledInThePlaceOfACancelledOneWaitsForItsTime) {
    Engine engine;
    DelayedCall first, second, third;
    bool thirdCalled = false;
    // Both calls are due in the same frame. The first removes the second and schedules another,
    // which must not run as if it were the one it replaced.
    first.Schedule(0s, Clock::Scaled, [&] {
        second.Cancel();
        third.Schedule(1s, Clock::Scaled, [&] { thirdCalled = true; });
    });
    second.Schedule(0s, Clock::Scaled, [] {});
    engine.Frame(1.0 / 60);
    EXPECT_FALSE(thirdCalled);
    for (int i = 0; i < 60; ++i) engine.Frame(1.0 / 60);
    EXPECT_TRUE(thirdCalled);
}

struct Listener : Object {
    std::vector<int>* seen;
    void On(int value) { seen->push_back(value); }
};

TEST(Signal, DispatchToleratesChangesAndDeadListeners) {
    Signal<int> signal;
    std::vector<int> seen;
    auto* listener = new Listener();
    listener->seen = &seen;
    signal.Connect(listener, &Listener::On);
    SignalToken late = 0;
    signal.Connect([&](int v) {
        seen.push_back(v * 10);
        // A listener connected during a dispatch waits for the next one, so neither 100 nor 200 is
        // ever seen.
        late = signal.Connect([&](int w) { seen.push_back(w * 100); });
        signal.Disconnect(listener, &Listener::On);
    });
    signal(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 10}));
    seen.clear();
    // Removes the listener added by the first dispatch; the next dispatch then overwrites the
    // token with a new one.
    signal.Disconnect(late);
    signal(2);  // the second lambda subscribed again during this dispatch
    EXPECT_EQ(seen, (std::vector<int>{20}));
    Object::Free(listener);
}

}  // namespace
}  // namespace lf
