#pragma once
// The rewarded video over the ad-mediation service. While the video plays the game stands still (time scale
// 0) and every sound is paused; both come back when it closes or fails to show. A show answers true only when
// the video closed with its reward earned. Every load, click and close is reported to the event analytics.
#include <string>

#include "services/ads/MediationFullScreenAd.h"

namespace lf {

class Max_RewardedAd : public MediationFullScreenAd {
public:
    Max_RewardedAd(const lf::AdConfig& config, std::string adUnitId);

    // Memory for the format and the block window; a player without ads still gets rewarded videos.
    bool CanShowAd(const std::string& source) override;
    Task<bool> Show(std::string placement, std::string source) override;

private:
    void OnLoaded(const MediationAdInfo& info) override;
    void OnLoadFailed(const MediationError& error) override;
    void OnDisplayed(const MediationAdInfo& info) override;
    void OnClicked(const MediationAdInfo& info) override;
    void OnRewardReceived(const MediationAdInfo& info) override;
    void OnHidden(const MediationAdInfo& info) override;
    void OnDisplayFailed(const MediationAdInfo& info, const MediationError& error) override;
    void OnReward();
    void OnShowRewardFailed();
    static void Resume();

    CompletionSource<bool> _onRewarded;
    bool _isRewarded = false;
};

}  // namespace lf
