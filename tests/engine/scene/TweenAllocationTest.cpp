// Counts the allocations of this thread while a flag is up, to show that tweens in their steady state
// allocate nothing. Under the address sanitizer its allocator hooks count (a replaced operator new would
// clash with libraries that pair the sanitizer's allocation functions with ours); elsewhere a replaced
// operator new does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "engine/core/Ref.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tween.h"
#include "engine/scene/TweenSequence.h"

namespace {
thread_local bool t_counting = false;
thread_local int t_allocations = 0;
}  // namespace

#if defined(LANEFIRE_ASAN)
#include <sanitizer/allocator_interface.h>

namespace {
void CountAllocation(const volatile void*, size_t) {
    if (t_counting) ++t_allocations;
}
void IgnoreFree(const volatile void*) {}
void StartCounting() {
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(CountAllocation, IgnoreFree) != 0;
    ASSERT_TRUE(installed);
}
}  // namespace
#else
void* operator new(std::size_t size) {
    if (t_counting) ++t_allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {
void StartCounting() {}
}  // namespace
#endif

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
    StartCounting();
    t_counting = true;
    round();
    round();
    t_counting = false;
    EXPECT_EQ(t_allocations, 0);
    EXPECT_EQ(done - before, 2 * 20 * 2);  // every pulse ran to its end
}

}  // namespace
}  // namespace lf
