/*
 * Forwards each static call to the TimeState of the current scheduler, so results follow the world
 * that is current at the moment of the call.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Scheduler.h"

namespace lf {

TimeState& Time::State() { return Scheduler::Current().Time(); }
float Time::DeltaTime() {
    const TimeState& s = State();
    return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
double Time::TimeSinceStart() { return State().scaledTime; }
double Time::UnscaledTime() { return State().unscaledTime; }
double Time::Realtime() { return State().realtime; }
float Time::TimeScale() { return State().timeScale; }
// Negative scales become 0, and so does NaN, because std::max keeps its first argument when the
// comparison fails.
void Time::SetTimeScale(float scale) { State().timeScale = std::max(0.0f, scale); }
float Time::FixedDeltaTime() { return State().fixedDeltaTime; }
int64_t Time::FrameCount() { return State().frameCount; }
double Time::Now(Clock clock) { return State().Now(clock); }

}  // namespace lf
