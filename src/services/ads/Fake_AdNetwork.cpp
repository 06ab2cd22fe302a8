/*
 * Creates simulated placements by format and reports its start from within Initialize, without
 * waiting for any service.
 */
#include "services/ads/Fake_AdNetwork.h"

#include "engine/core/Log.h"
#include "services/ads/Fake_BannerAd.h"
#include "services/ads/Fake_InterstitialAd.h"
#include "services/ads/Fake_OpenAd.h"
#include "services/ads/Fake_RewardedAd.h"

namespace lf {

void Fake_AdNetwork::Initialize(const sdk::Config& config, std::function<void()> onInitCallback,
                                std::function<void()> onInitFailedCallback) {
    AdNetwork::Initialize(config, std::move(onInitCallback), std::move(onInitFailedCallback));
    // The base call must come first, since it stores the callback raised here. That callback runs
    // before Initialize returns, so whatever it uses must be ready beforehand.
    SdkInitializationCompletedEvent();
}

void Fake_AdNetwork::CreateAdPlacement(PlacementType type, const AdConfig& config, const sdk::IDs& ids) {
    (void)ids;
    Log::Info("CReate {}", PlacementTypeName(type));
    switch (type) {
        case PlacementType::Banner:
            AddPlacement(std::make_unique<Fake_BannerAd>(config));
            return;
        case PlacementType::Interstitial:
            AddPlacement(std::make_unique<Fake_InterstitialAd>(config));
            return;
        case PlacementType::RewardedAd:
            AddPlacement(std::make_unique<Fake_RewardedAd>(config));
            return;
        case PlacementType::OpenAd:
            AddPlacement(std::make_unique<Fake_OpenAd>(config));
            return;
        default:
            // Other formats, such as NativeAd, still get an entry, but one that is never loaded
            // and refuses in CanShowAd; its Show answers false.
            AddPlacement(std::make_unique<Null_AdPlacement>(type, config, ""));
            return;
    }
}

}  // namespace lf
