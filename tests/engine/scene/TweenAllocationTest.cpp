#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tween.h"
#include "engine/scene/TweenSequence.h"
#include "support/AllocationCounter.h"

namespace lf {
namespace {

// One pulse of a label: scale up and back with a fade joined to the second half, as the game's pulses do.
void Pulse(Transform& label, Ref<Transform> watched, float* alpha, int* done) {
    TweenSequence sequence = TweenSequence::Create();
    sequence.Append(Tween::LocalScale(label, 1.2f, 50ms).SetEase(Ease::OutBack))
        .Append(Tween::LocalScale(label, 1.0f, 50ms))
        .Join(Tween::FromTo(1.0f, 0.0f, 50ms, [alpha](float a) { *alpha = a; }))
        .AppendCallback([watched, done] {
            if (watched) ++*done;
        });
    sequence.SetLoops(2, LoopType::Yoyo).SetLink(label);
    Tween::FromTo(Vec3(0), Vec3(1), 100ms, [watched](Vec3 v) { watched->SetLocalPosition(v); })
        .SetClock(Clock::Unscaled)
        .OnComplete([done] { ++*done; });
}

TEST(TweenAllocation, TheSteadyStateAllocatesNothing) {
    if (!test::AllocationCounter::Available()) GTEST_SKIP() << "needs a sanitizer build to count allocations";
    Engine engine;
    SceneObject& object = SceneObject::Create("label");
    Ref<Transform> watched(object.Tf());
    int done = 0;
    float alpha = 0;
    auto round = [&] {
        for (int i = 0; i < 20; ++i) Pulse(object.Tf(), watched, &alpha, &done);
        for (int frame = 0; frame < 15; ++frame) engine.Frame(1.0 / 60);
    };
    round();  // grows the pool and the lists to their need
    round();
    const int before = done;
    int allocations = 0;
    {
        test::AllocationCounter counter;
        round();
        round();
        allocations = counter.Allocations();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(done - before, 2 * 20 * 2);  // every pulse ran to its end
}

}  // namespace
}  // namespace lf
