#pragma once
// One ad format of one network: load it, say whether it may show now, show it.
#include <string>

#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "services/ads/PlacementType.h"

namespace lf {

class IAdPlacement {
public:
    virtual ~IAdPlacement() = default;

    virtual PlacementType Type() const = 0;
    // Connects the placement to the service's notifications of its format.
    virtual void LoadEvent() = 0;
    virtual bool IsLoaded(const std::string& placement) = 0;
    virtual bool IsShowing() = 0;
    virtual bool CanShowAd(const std::string& source) = 0;
    virtual void Load(const std::string& placement) = 0;
    // True when the ad was shown (for a rewarded video: the reward was earned).
    virtual Task<bool> Show(std::string placement, std::string source) = 0;
    virtual void Destroy() = 0;
    virtual void BlockAd(Seconds span) = 0;
    virtual void Hide() = 0;
};

}  // namespace lf
