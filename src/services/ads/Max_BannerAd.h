#pragma once
// The banner over the ad-mediation service, at the bottom centre of the screen. The service refreshes it by
// itself; after a failed load, and while banners are allowed, it is loaded again after a growing delay and
// then shown. Destroying it cancels a pending reload, so that a removed banner cannot come back.
#include <string>

#include "engine/core/Cancellation.h"
#include "sdk/ads/IAdMediation.h"
#include "services/ads/AdPlacement.h"
#include "services/ads/MediationSubscriptions.h"

namespace lf {

class Max_BannerAd : public AdPlacement {
public:
    Max_BannerAd(const lf::AdConfig& config, std::string adUnitId);
    ~Max_BannerAd() override;

    void LoadEvent() override;
    bool IsLoaded(const std::string& placement) override { return _isLoaded; }
    bool IsShowing() override { return _active; }
    bool CanShowAd(const std::string& source) override;
    void Load(const std::string& placement) override;
    Task<bool> Show(std::string placement, std::string source) override;
    void Hide() override;
    void Destroy() override;

    int32_t RetryAttempt() const { return _retryAttempt_Banner; }

private:
    void OnLoaded(const MediationAdInfo& info);
    void OnLoadFailed(const MediationError& error);
    void OnRevenuePaid(const MediationAdInfo& info);
    Task<> InvokeLoadBanner(int64_t retryDelayMs);
    void ShowNow();

    std::string _id;
    bool _active = false;
    bool _isLoaded = false;
    bool _isCreated = false;
    bool _isAutoRefresh = true;
    int32_t _retryAttempt_Banner = 0;
    std::unique_ptr<CancellationSource> _cancellation;
    MediationSubscriptions _subscriptions;
};

}  // namespace lf
