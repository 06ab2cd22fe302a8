#pragma once
// The single ad service of the game. It builds the ad networks from the network table, holds the ad policy,
// and offers ShowAd, the one way to show an ad. It blocks formats for a while after each ad, shows an
// app-open ad on return from the background, gives up the banner and app-open formats under memory pressure,
// and switches them off for good when the player removes ads.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "foundation/singletons/MonoSingleton.h"
#include "services/ads/AdConfig.h"
#include "services/ads/AdNetwork.h"
#include "services/ads/AdNetworkData.h"

namespace lf {

class CancellationToken;

class AdManager : public MonoSingleton<AdManager> {
public:
    static constexpr const char* RESOURCE_PATH = "AdNetworkConfig";
    static constexpr const char* ADCONFIG_RESOURCE_PATH = "AdConfig_Default";

    Signal<PlacementType> onAdStarted;
    Signal<PlacementType> onADFinished;
    Signal<PlacementType> onADFailed;
    Signal<> onADNotInitialized;
    Signal<> onADInitialized;
    Signal<> onAdRemoved;

    // Whether the player holds a ticket that stands in for a rewarded video, and using one; installed by the
    // daily reward. Empty: no tickets.
    static std::function<bool()>& HasRewardedTicket();
    static std::function<bool()>& ConsumeRewardedTicket();

    // Once, at start-up. Throws when the network table is missing.
    void Init(const sdk::Config& config, std::optional<AdConfig> remoteAdConfig);
    void SetAdConfig(const AdConfig& config);
    const AdConfig* Config() const { return adConfig ? &*adConfig : nullptr; }

    // True when the ad was shown (a rewarded video: its reward earned), when a ticket or skipAd stood in, and
    // when a banner, interstitial or app-open request was refused; false otherwise. `delay` in milliseconds.
    Task<bool> ShowAd(PlacementType type, std::string placement, std::string source, bool showWaitingScreen,
                      int32_t delay);
    // Polls readiness every 250 ms until ready (or cancelled), then shows.
    Task<bool> ShowAdWhenAvailable(PlacementType type, std::string placement, std::string source,
                                   bool showWaitingScreen, int32_t delay, CancellationToken cancellation);

    bool IsAdReady(PlacementType type, const std::string& placement = "");
    bool CanShowAd(PlacementType type, const std::string& source = "");
    bool IsAdAvailable(PlacementType type) const;
    bool IsAdShowing(PlacementType type);
    void BlockAd(PlacementType type, Seconds span);
    void LoadAd(PlacementType type, const std::string& placement = "");
    void HideAd(PlacementType type);
    void DestroyAd(PlacementType type);
    void RemovePlacement(PlacementType type);
    void ShowTestSuit();
    void ActiveRemoveAd();

    bool IsFullscreenAdActive() const { return _isFullscreenAdActive; }
    void SetFullscreenAdActive(bool active) { _isFullscreenAdActive = active; }
    bool IsBusy() const { return _isBusy; }
    const std::vector<std::unique_ptr<AdNetwork>>& Networks() const { return _adNetworks; }

protected:
    void OnStart() override {
        MonoSingleton::OnStart();
        Owner().KeepAcrossLoads();
    }

private:
    void OnApplicationPause(bool paused) override;
    void OnLowMemory() override;

    void OnNetworkInitialized(AdNetwork& network);
    void OnNetworkInitializeFailed(AdNetwork& network);
    void OnShown(PlacementType type);
    void OnShowFailed(PlacementType type);
    void EndShow();
    Task<bool> Present(PlacementType type, std::string placement, std::string source, bool showWaitingScreen);
    Task<> ShowOpenAdOnResume();
    void HandleLowMemory();

    std::optional<AdNetworkData> _adNetworkData;
    std::vector<std::unique_ptr<AdNetwork>> _adNetworks;
    bool _isBusy = false;
    std::optional<AdConfig> adConfig;
    int32_t _warningCount = 0;
    bool _isFullscreenAdActive = false;
    bool _isProcessingOpenAdOnPause = false;
    bool _listensForLowMemory = false;
};

}  // namespace lf
