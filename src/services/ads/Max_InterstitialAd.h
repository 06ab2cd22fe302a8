#pragma once
// The interstitial over the ad-mediation service: applies the interstitial policy (the heart of the ad policy)
// and completes a show when the ad is closed. Every load, click and close is reported to the event analytics.
#include <string>

#include "services/ads/MediationFullScreenAd.h"

namespace lf {

class Max_InterstitialAd : public MediationFullScreenAd {
public:
    Max_InterstitialAd(const lf::AdConfig& config, std::string adUnitId);

    bool CanShowAd(const std::string& source) override;
    Task<bool> Show(std::string placement, std::string source) override;

private:
    void OnLoaded(const MediationAdInfo& info) override;
    void OnLoadFailed(const MediationError& error) override;
    void OnDisplayed(const MediationAdInfo& info) override;
    void OnClicked(const MediationAdInfo& info) override;
    void OnDisplayFailed(const MediationAdInfo& info, const MediationError& error) override;
    void OnHidden(const MediationAdInfo& info) override;

    CompletionSource<bool> _task;
};

}  // namespace lf
