#pragma once
// The simulated interstitial: always loaded; a show waits three seconds and answers true. Its policy counts
// levels between interstitials as well as time.
#include "services/ads/AdPlacement.h"

namespace lf {

class Fake_InterstitialAd : public AdPlacement {
public:
    explicit Fake_InterstitialAd(const lf::AdConfig& config) : AdPlacement(PlacementType::Interstitial, config, "") {}

    bool IsLoaded(const std::string& placement) override { return true; }
    bool CanShowAd(const std::string& source) override;
    Task<bool> Show(std::string placement, std::string source) override;
};

}  // namespace lf
