#pragma once
// The simulated app-open ad: always loaded; a show waits a second and answers true.
#include "services/ads/AdPlacement.h"

namespace lf {

class Fake_OpenAd : public AdPlacement {
public:
    explicit Fake_OpenAd(const lf::AdConfig& config) : AdPlacement(PlacementType::OpenAd, config, "") {}

    bool CanShowAd(const std::string& source) override;
    bool IsLoaded(const std::string& placement) override { return true; }
    Task<bool> Show(std::string placement, std::string source) override;
};

}  // namespace lf
