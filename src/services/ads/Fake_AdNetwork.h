#pragma once
// The simulated network, for playing without ads: it starts at once, inside the ad manager's Init, and its
// placements show nothing but wait a moment and answer that the ad was shown.
#include "services/ads/AdNetwork.h"

namespace lf {

class Fake_AdNetwork : public AdNetwork {
public:
    Fake_AdNetwork() : AdNetwork(AdNetworkType::Fake) {}

    void Initialize(const sdk::Config& config, std::function<void()> onInit,
                    std::function<void()> onInitFailed) override;
    void CreateAdPlacement(PlacementType type, const AdConfig& adConfig, const sdk::IDs& ids) override;
};

}  // namespace lf
