#pragma once
// The network table: which ad networks exist, which formats each serves, and how long the ad manager waits
// for a load that it had to start on demand.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "services/ads/PlacementType.h"

namespace lf {

class Json;

enum class AdNetworkType : int32_t { LevelPlay = 0, MobileAds = 1, Max = 2, Fake = 3 };

struct ADNetworkConfig {
    bool active = false;
    AdNetworkType type = AdNetworkType::Max;
    int32_t placements = 0;  // PlacementType flags
};

class AdNetworkData {
public:
    static constexpr const char* AssetKey = "AdNetworkConfig";
    static constexpr int32_t kUnknownDelayMs = 500;

    std::vector<ADNetworkConfig> adNetworkConfigs;
    // Milliseconds by format: None, Banner, Interstitial, RewardedAd, OpenAd, NativeAd; the rest unused.
    std::vector<int32_t> adDelayLoadingTimes{0, 0, 2000, 5000, 3000, 500, 500, 500, 500};

    // Throws JsonError for a table that is not of this shape.
    static AdNetworkData FromJson(const Json& value);

    int32_t GetDelay(PlacementType placementType) const;

private:
    mutable std::optional<std::map<PlacementType, int32_t>> _delayDict;
};

}  // namespace lf
