#pragma once
// The device's haptics as the vibration service sees them: what the device can do, a constant pattern of
// one amplitude, the strongest pattern for the devices that cannot shape one, and the focus. It plays
// through the host's vibrator, which takes amplitudes but no frequency.
#include <chrono>

namespace lf {

class Host;

class Haptics {
public:
    // Android levels: amplitude patterns need 26 (8.0), amplitude and frequency control 31 (12).
    static constexpr int kMinSupportedSdk = 26;
    static constexpr int kAdvancedSdk = 31;

    void Initialize(const Host& host);
    bool IsInitialized() const { return _initialized; }

    // The system version can play patterns at all.
    bool IsVersionSupported() const { return _sdkLevel >= kMinSupportedSdk; }
    // The device controls amplitude and frequency.
    bool MeetsAdvancedRequirements() const { return _sdkLevel >= kAdvancedSdk; }

    // `amplitude` from 0 to 1; nothing for a duration or amplitude of 0.
    void PlayConstant(Host& host, float amplitude, std::chrono::duration<float> duration) const;
    void PlayStrongest(Host& host, std::chrono::duration<float> duration) const;

    // A game that loses focus stops what is vibrating.
    void ProcessApplicationFocus(Host& host, bool focused) const;

private:
    bool _initialized = false;
    int _sdkLevel = 0;
};

}  // namespace lf
