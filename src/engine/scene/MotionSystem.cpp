/*
 * Steps the enrolled components of a world: OnTasksPhase walks animators, then rig animations, and
 * OnLayout walks particle systems, then trails. Each step gets the delta of the component's own
 * clock and runs in its own Guarded call.
 */
#include "engine/scene/MotionSystem.h"

#include "engine/core/Guarded.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Animator.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RigAnimation.h"
#include "engine/scene/Trail.h"

namespace lf {
namespace {

// A clock other than Scaled gets the unscaled delta.
float DeltaOf(Clock clock) {
    const TimeState& time = Scheduler::Current().Time();
    return clock == Clock::Scaled ? time.deltaTime : time.unscaledDeltaTime;
}

}  // namespace

MotionSystem::MotionSystem() { Engine::Current().AddSystem(this); }

// Engine::Current() is asked for only while an engine exists.
MotionSystem::~MotionSystem() {
    if (Engine::HasCurrent()) Engine::Current().RemoveSystem(this);
}

MotionSystem& MotionSystem::Current() { return Engine::Current().Static<MotionSystem>(); }

void MotionSystem::OnTasksPhase() {
    // The second lambda lets Walk write back an item's new index when it closes holes; a stale
    // slot would make a later Remove blank another item's entry.
    _animators.Walk([](Animator& a) { Guarded("animator", [&] { a.Advance(DeltaOf(a._clock)); }); },
                    [](Animator& a) -> int32_t& { return a._motionSlot; });
    _rigs.Walk([](RigAnimation& r) { Guarded("rig animation", [&] { r.Advance(DeltaOf(r._clock)); }); },
               [](RigAnimation& r) -> int32_t& { return r._motionSlot; });
}

void MotionSystem::OnLayout() {
    _particles.Walk(
        [](ParticleSystem& p) { Guarded("particle system", [&] { p.Simulate(DeltaOf(p._settings.clock)); }); },
        [](ParticleSystem& p) -> int32_t& { return p._motionSlot; });
    _trails.Walk([](Trail& t) { Guarded("trail", [&] { t.Step(DeltaOf(t._clock)); }); },
                 [](Trail& t) -> int32_t& { return t._motionSlot; });
}

}  // namespace lf
