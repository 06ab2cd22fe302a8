/*
 * Starts the mediation service and builds its ad placements. Initialize hands the callbacks to the
 * base class, sets the privacy options and starts the service, whose answer comes back later
 * through a callback. CreateAdPlacement then turns a format into a placement object that
 * AddPlacement takes over.
 */
#include "services/ads/Max_AdNetwork.h"

#include "engine/core/Log.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "foundation/utils/sdk/IDs.h"
#include "sdk/Sdk.h"
#include "sdk/ads/IAdMediation.h"
#include "services/ads/Max_BannerAd.h"
#include "services/ads/Max_InterstitialAd.h"
#include "services/ads/Max_OpenAd.h"
#include "services/ads/Max_RewardedAd.h"

namespace lf {

void Max_AdNetwork::Initialize(const sdk::Config& config, std::function<void()> onInitCallback,
                               std::function<void()> onInitFailedCallback) {
    AdNetwork::Initialize(config, std::move(onInitCallback), std::move(onInitFailedCallback));
    IAdMediation& mediation = Sdk::Ads();
    // The privacy choices go in before the service is started, so that its start already runs
    // under them.
    mediation.SetAudienceDataProcessingOptions({});
    mediation.SetHasUserConsent(true);
    mediation.SetDoNotSell(false);
    // The callback holds its own share of the flag, because it may run after this network is gone.
    // It must read the flag before it touches any member.
    std::shared_ptr<bool> alive = AliveFlag();
    mediation.Initialize([this, alive] {
        if (!*alive) return;
        SdkInitializationCompletedEvent();
        // Without a preference store, or with any stored value other than 1, verbose logging is
        // switched off.
        const bool verbose = Prefs::HasStore() && Prefs::Store().GetInt(kAdapterDebugKey, 0) == 1;
        Sdk::Ads().SetVerboseLogging(verbose);
    });
}

void Max_AdNetwork::CreateAdPlacement(PlacementType type, const AdConfig& config, const sdk::IDs& ids) {
    Log::Info("Create {} => {}", TypeName(Type()), PlacementTypeName(type));
    switch (type) {
        case PlacementType::Banner:
            AddPlacement(std::make_unique<Max_BannerAd>(config, ids.GetID(sdk::EIDType::MAX_BANNER_AD).GetValue()));
            return;
        case PlacementType::Interstitial:
            AddPlacement(
                std::make_unique<Max_InterstitialAd>(config, ids.GetID(sdk::EIDType::MAX_INTERSTITIAL_AD).GetValue()));
            return;
        case PlacementType::RewardedAd:
            AddPlacement(std::make_unique<Max_RewardedAd>(config, ids.GetID(sdk::EIDType::MAX_REWARD_AD).GetValue()));
            return;
        case PlacementType::OpenAd:
            AddPlacement(std::make_unique<Max_OpenAd>(config, ids.GetID(sdk::EIDType::MAX_OPEN_AD).GetValue()));
            return;
        // None and NativeAd end up here and get a Null_AdPlacement, so that the format still has a
        // placement.
        default:
            AddPlacement(std::make_unique<Null_AdPlacement>(type, config, ""));
            return;
    }
}

void Max_AdNetwork::ShowTestSuit() { Sdk::Ads().ShowMediationDebugger(); }

}  // namespace lf
