#pragma once
// The rewarded video over the ad-mediation service. While the video plays the game stands still (time scale
// 0) and every sound is paused; both come back when it closes or fails to show. A show answers true only when
// the video closed with its reward earned.
#include <optional>
#include <string>

#include "engine/core/CompletionSource.h"
#include "sdk/ads/IAdMediation.h"
#include "services/ads/AdPlacement.h"
#include "services/ads/MediationSubscriptions.h"

namespace lf {

class Max_RewardedAd : public AdPlacement {
public:
    Max_RewardedAd(const lf::AdConfig& config, std::string adUnitId);

    void LoadEvent() override;
    bool IsLoaded(const std::string& placement) override;
    void Load(const std::string& placement) override;
    // Memory for the format and the block window; a player without ads still gets rewarded videos.
    bool CanShowAd(const std::string& source) override;
    Task<bool> Show(std::string placement, std::string source) override;

    int32_t RetryAttempt() const { return _retryAttempt; }

private:
    void OnLoaded(const MediationAdInfo& info);
    void OnLoadFailed(const MediationError& error);
    void OnDisplayed(const MediationAdInfo& info);
    void OnClicked(const MediationAdInfo& info);
    void OnRevenuePaid(const MediationAdInfo& info);
    void OnRewardReceived(const MediationAdInfo& info);
    void OnHidden(const MediationAdInfo& info);
    void OnDisplayFailed(const MediationAdInfo& info, const MediationError& error);
    void OnReward();
    void OnShowRewardFailed();
    static void Resume();

    std::string _id;
    int32_t _retryAttempt = 0;
    CompletionSource<bool> _onRewarded;
    bool _isRewarded = false;
    std::optional<std::string> _source;  // none once its paid impression was reported
    std::optional<std::string> _sourceLoad;
    float _loadTimeStart = 0;
    float _timeStartShowAd = 0;  // unscaled: game time stands still while the video plays
    MediationSubscriptions _subscriptions;
};

}  // namespace lf
