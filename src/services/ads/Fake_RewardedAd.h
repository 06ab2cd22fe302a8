#pragma once
// The simulated rewarded video: always loaded; a show waits a second and always earns the reward. It leaves
// the time scale and the sound alone.
#include "services/ads/AdPlacement.h"

namespace lf {

class Fake_RewardedAd : public AdPlacement {
public:
    explicit Fake_RewardedAd(const lf::AdConfig& config) : AdPlacement(PlacementType::RewardedAd, config, "") {}

    bool IsLoaded(const std::string& placement) override { return true; }
    Task<bool> Show(std::string placement, std::string source) override;
};

}  // namespace lf
