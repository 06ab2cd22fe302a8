#pragma once
// What the interstitial and the rewarded video over the ad-mediation service share: the ad-unit id, loading
// with a growing back-off after failures, the game's source that their events report, the paid impression
// handed to the impression tracking, and the subscription to the service's notifications of their format.
#include <optional>
#include <string>

#include "engine/core/CompletionSource.h"
#include "sdk/ads/IAdMediation.h"
#include "services/ads/AdPlacement.h"
#include "services/ads/MediationSubscriptions.h"

namespace lf {

class MediationFullScreenAd : public AdPlacement {
public:
    // Subscribes to the format's notifications; the sources read "start_game" until the first show.
    void LoadEvent() final;
    bool IsLoaded(const std::string& placement) final;
    // Nothing when an ad is ready; otherwise asks the service for one.
    void Load(const std::string& placement) final;

    int32_t RetryAttempt() const { return _retryAttempt; }

protected:
    MediationFullScreenAd(PlacementType type, MediationFormat format, const lf::AdConfig& config, std::string adUnitId);

    // False at once when no ad is ready; otherwise a new `completion`, the sources become `source`, the
    // service shows the ad, and the answer is the completion's.
    Task<bool> ShowLoaded(CompletionSource<bool>& completion, std::string placement, std::string source);
    // Counts a failed load and loads again after 2, 4, 8, ... up to 64 seconds.
    void RetryLoad();
    float SinceLoadStart() const { return GameTime() - _loadTimeStart; }

    virtual void OnLoaded(const MediationAdInfo& info) = 0;
    virtual void OnLoadFailed(const MediationError& error) = 0;
    virtual void OnDisplayed(const MediationAdInfo& info) = 0;
    virtual void OnClicked(const MediationAdInfo& info) = 0;
    virtual void OnDisplayFailed(const MediationAdInfo& info, const MediationError& error) = 0;
    virtual void OnHidden(const MediationAdInfo& info) = 0;
    virtual void OnRewardReceived(const MediationAdInfo& info) { (void)info; }

    std::string _id;
    int32_t _retryAttempt = 0;
    std::optional<std::string> _source;  // none once its paid impression was reported
    std::optional<std::string> _sourceLoad;
    float _loadTimeStart = 0;
    float _timeStartShowAd = 0;

private:
    void OnRevenuePaid(const MediationAdInfo& info);

    MediationFormat _format;
    MediationSubscriptions _subscriptions;
};

}  // namespace lf
