#pragma once
// The simulated banner: always loaded and always reported as showing; a show answers true at once.
#include "services/ads/AdPlacement.h"

namespace lf {

class Fake_BannerAd : public AdPlacement {
public:
    explicit Fake_BannerAd(const lf::AdConfig& config) : AdPlacement(PlacementType::Banner, config, "") {}

    bool CanShowAd(const std::string& source) override;
    bool IsLoaded(const std::string& placement) override { return true; }
    bool IsShowing() override { return true; }
    Task<bool> Show(std::string placement, std::string source) override;
};

}  // namespace lf
