#pragma once
// The clocks of the current world. Game time is scaled by the time scale and stands still at 0; unscaled
// time runs on; real time is time since start-up as the host tells it. A long frame counts as at most a
// third of a second of game time.
#include <chrono>
#include <cstdint>

namespace lf {

enum class Clock { Scaled, Unscaled, Realtime };

using Seconds = std::chrono::duration<double>;
using std::chrono::milliseconds;
using namespace std::chrono_literals;

struct TimeState {
    double scaledTime = 0, unscaledTime = 0, realtime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0;
    // How far game time is past the last physics step, in steps (0 to 1), once the frame's steps have run.
    double fixedStepFraction = 0;
    bool inFixedStep = false;
    int64_t frameCount = 0;

    double Now(Clock clock) const {
        switch (clock) {
            case Clock::Scaled:
                return scaledTime;
            case Clock::Unscaled:
                return unscaledTime;
            case Clock::Realtime:
                return realtime;
        }
        return scaledTime;
    }
};

// Static access to the current world's clocks, as game code reads them.
class Time {
public:
    static float DeltaTime();  // scaled; the fixed step inside physics steps
    static float UnscaledDeltaTime();
    static double TimeSinceStart();  // scaled
    static double UnscaledTime();
    static double Realtime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static float FixedDeltaTime();
    static int64_t FrameCount();
    static double Now(Clock clock);

    static TimeState& State();
};

}  // namespace lf
