#pragma once
// The progress facts that the ad policy and some screens ask for, whatever keeps them.
#include <cstdint>

namespace lf {

class IProgressTracker {
public:
    virtual ~IProgressTracker() = default;

    virtual int32_t GetCurrentMainLevel() = 0;
    virtual int32_t GetCurrentLevel() = 0;
    virtual int32_t GetCurrentRound() = 0;
    virtual int32_t GetCurrentMode() = 0;
    virtual int32_t GetReplayCountTotal() = 0;
    virtual int32_t GetReplayCountShowAd() = 0;
    virtual void ResetReplayCountShowAd() = 0;
    // Whole days since the first start.
    virtual int32_t GetCurrentDay() = 0;
    // Ads are on for the player.
    virtual bool IsAd() = 0;
};

}  // namespace lf
