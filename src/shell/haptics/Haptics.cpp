/*
 * Turns amplitudes and durations into one-shot patterns for the host's vibrator, and cancels
 * vibration when focus is lost.
 */
#include "shell/haptics/Haptics.h"

#include <algorithm>
#include <cmath>

#include "engine/host/Host.h"

namespace lf {
namespace {

constexpr int kFullAmplitude = 255;
constexpr float kLongestMs = 10000.0f;  // a preset is a buzz; a typo of seconds for milliseconds is not

// Zero, negative and NaN durations give 0, which callers treat as nothing to play; 0.02 s gives 20
// and 12 s is cut to 10000.
int64_t Milliseconds(std::chrono::duration<float> duration) {
    const float ms = duration.count() * 1000.0f;
    return ms > 0.0f ? static_cast<int64_t>(std::lround(std::min(ms, kLongestMs))) : 0;
}

}  // namespace

void Haptics::Initialize(const Host& host) {
    _sdkLevel = host.Device().sdkLevel;
    _initialized = true;
}

void Haptics::PlayConstant(Host& host, float amplitude, std::chrono::duration<float> duration) const {
    const int64_t ms = Milliseconds(duration);
    if (ms == 0) return;
    const int level = static_cast<int>(std::lround(std::clamp(amplitude, 0.0f, 1.0f) * kFullAmplitude));
    // A faint amplitude can round to nothing: 0.001 gives 0, while 0.5 gives 128.
    if (level == 0) return;
    host.Vibrate({0, ms}, {0, level}, -1);
}

void Haptics::PlayStrongest(Host& host, std::chrono::duration<float> duration) const {
    const int64_t ms = Milliseconds(duration);
    if (ms > 0) host.Vibrate({0, ms}, {0, kFullAmplitude}, -1);
}

void Haptics::ProcessApplicationFocus(Host& host, bool focused) const {
    if (!focused) host.CancelVibration();
}

}  // namespace lf
