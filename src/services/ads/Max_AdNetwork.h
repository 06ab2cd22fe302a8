#pragma once
// The network over the ad-mediation service. It starts the service with consent given and no consent prompt,
// and makes the service's placement of each format it serves, with its ad-unit id from the identifier table.
#include "services/ads/AdNetwork.h"

namespace lf {

class Max_AdNetwork : public AdNetwork {
public:
    static constexpr const char* kAdapterDebugKey = "Max_AdapterDebug";

    explicit Max_AdNetwork(AdNetworkType type = AdNetworkType::Max) : AdNetwork(type) {}

    void Initialize(const sdk::Config& config, std::function<void()> onInit,
                    std::function<void()> onInitFailed) override;
    void CreateAdPlacement(PlacementType type, const AdConfig& adConfig, const sdk::IDs& ids) override;
    void ShowTestSuit() override;
};

}  // namespace lf
