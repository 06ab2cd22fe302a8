#pragma once
// The facade through which the ad policy and the screens ask for progress facts. Every question goes to the
// tracker that start-up installs before any reader runs.
#include <memory>

#include "foundation/singletons/MonoSingleton.h"
#include "services/analytics/IProgressTracker.h"

namespace lf {

class ProgressManager : public MonoSingleton<ProgressManager>, public IProgressTracker {
public:
    void Init(std::shared_ptr<IProgressTracker> progressTracker) { _tracker = std::move(progressTracker); }
    IProgressTracker* Tracker() const { return _tracker.get(); }

    int32_t GetCurrentMainLevel() override { return Installed().GetCurrentMainLevel(); }
    int32_t GetCurrentLevel() override { return Installed().GetCurrentLevel(); }
    int32_t GetCurrentRound() override { return Installed().GetCurrentRound(); }
    int32_t GetCurrentMode() override { return Installed().GetCurrentMode(); }
    int32_t GetReplayCountTotal() override { return Installed().GetReplayCountTotal(); }
    int32_t GetReplayCountShowAd() override { return Installed().GetReplayCountShowAd(); }
    void ResetReplayCountShowAd() override { Installed().ResetReplayCountShowAd(); }
    int32_t GetCurrentDay() override { return Installed().GetCurrentDay(); }
    bool IsAd() override { return Installed().IsAd(); }

protected:
    // Kept across scene loads, as every manager that start-up creates.
    void OnStart() override {
        MonoSingleton::OnStart();
        Owner().KeepAcrossLoads();
    }

private:
    // Throws std::logic_error before start-up has installed a tracker.
    IProgressTracker& Installed() const;

    std::shared_ptr<IProgressTracker> _tracker;
};

}  // namespace lf
