#pragma once
// The interstitial over the ad-mediation service: loads with a growing back-off after failures, applies the
// interstitial policy (the heart of the ad policy), and completes a show when the ad is closed. Every load,
// click and close is reported to the event analytics, every paid impression to the impression tracking.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/CompletionSource.h"
#include "sdk/ads/IAdMediation.h"
#include "services/ads/AdPlacement.h"
#include "services/ads/MediationSubscriptions.h"

namespace lf {

class Max_InterstitialAd : public AdPlacement {
public:
    Max_InterstitialAd(const lf::AdConfig& config, std::string adUnitId);

    void LoadEvent() override;
    bool IsLoaded(const std::string& placement) override;
    void Load(const std::string& placement) override;
    bool CanShowAd(const std::string& source) override;
    Task<bool> Show(std::string placement, std::string source) override;

    int32_t RetryAttempt() const { return _retryAttempt; }

private:
    void OnLoaded(const MediationAdInfo& info);
    void OnLoadFailed(const std::string& adUnitId, const MediationError& error);
    void OnDisplayed(const MediationAdInfo& info);
    void OnClicked(const MediationAdInfo& info);
    void OnRevenuePaid(const MediationAdInfo& info);
    void OnDisplayFailed(const MediationAdInfo& info, const MediationError& error);
    void OnHidden(const MediationAdInfo& info);

    std::string _id;
    int32_t _retryAttempt = 0;
    CompletionSource<bool> _task;
    std::optional<std::string> _source;  // none once its paid impression was reported
    std::optional<std::string> _sourceLoad;
    float _loadTimeStart = 0;
    float _timeStartShowAd = 0;
    MediationSubscriptions _subscriptions;
};

}  // namespace lf
