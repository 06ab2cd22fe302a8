/*
 * Reads the network table from JSON and answers the load delay of a format. Delays are matched to
 * formats by position, and the lookup map is built from them on the first GetDelay call and then
 * kept, so the list must be final before that call.
 */
#include "services/ads/AdNetworkData.h"

#include "engine/data/Json.h"

namespace lf {

AdNetworkData AdNetworkData::FromJson(const Json& value) {
    AdNetworkData data;
    // Missing keys keep their defaults: a row without "active" stays inactive, and one without
    // "type" counts as Max.
    if (const Json* rows = value.Find("adNetworkConfigs")) {
        for (const Json& row : rows->AsArray()) {
            ADNetworkConfig config;
            if (const Json* active = row.Find("active")) config.active = active->AsBool();
            if (const Json* type = row.Find("type")) config.type = static_cast<AdNetworkType>(type->AsInt32());
            if (const Json* placements = row.Find("placements")) config.placements = placements->AsInt32();
            data.adNetworkConfigs.push_back(config);
        }
    }
    if (const Json* delays = value.Find("adDelayLoadingTimes")) {
        // The table's list replaces the defaults completely; without the clear its values would
        // land behind them and never be read.
        data.adDelayLoadingTimes.clear();
        for (const Json& delay : delays->AsArray()) data.adDelayLoadingTimes.push_back(delay.AsInt32());
    }
    return data;
}

int32_t AdNetworkData::GetDelay(PlacementType placementType) const {
    if (!_delayDict) {
        _delayDict.emplace();
        const PlacementType order[] = {PlacementType::None,       PlacementType::Banner, PlacementType::Interstitial,
                                       PlacementType::RewardedAd, PlacementType::OpenAd, PlacementType::NativeAd};
        // A short list leaves the later formats out: {0, 0, 1500} gives Interstitial 1500, but
        // RewardedAd falls back to kUnknownDelayMs, 500.
        for (size_t i = 0; i < std::size(order) && i < adDelayLoadingTimes.size(); ++i)
            (*_delayDict)[order[i]] = adDelayLoadingTimes[i];
    }
    auto it = _delayDict->find(placementType);
    return it != _delayDict->end() ? it->second : kUnknownDelayMs;
}

}  // namespace lf
