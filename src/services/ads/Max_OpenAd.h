#pragma once
// The app-open ad over the ad-mediation service, shown at start-up and on return from the background. A show
// answers as soon as the ad is on screen; its dismissal starts the app-open cool-down.
#include <string>

#include "sdk/ads/IAdMediation.h"
#include "services/ads/AdPlacement.h"
#include "services/ads/MediationSubscriptions.h"

namespace lf {

class Max_OpenAd : public AdPlacement {
public:
    Max_OpenAd(const lf::AdConfig& config, std::string adUnitId);

    void LoadEvent() override;
    bool IsLoaded(const std::string& placement) override;
    void Load(const std::string& placement) override;
    bool CanShowAd(const std::string& source) override;
    Task<bool> Show(std::string placement, std::string source) override;

private:
    std::string _id;
    MediationSubscriptions _subscriptions;
};

}  // namespace lf
