/*
 * Turns an ad impression into text: the platform becomes a name and the fields become one
 * tab-separated line.
 */
#include "services/ads/ImpressionData.h"

#include <fmt/format.h>

namespace lf {

std::string MediationNetworkName(MediationNetwork network) {
    switch (network) {
        case MediationNetwork::GoogleAdMob:
            return "GoogleAdMob";
        case MediationNetwork::ApplovinMax:
            return "ApplovinMax";
        case MediationNetwork::DirectMonetization:
            return "DirectMonetization";
    }
    // A value without a name gives its digits, so a default ImpressionData, whose platform is 0,
    // prints "0".
    return std::to_string(static_cast<uint64_t>(network));
}

std::string ImpressionData::ToString() const {
    return fmt::format(
        "Revenue:{}\tCurrency:{}\tPlacement:{}\tPlatform:{}\tCode:{}\tNetwork:{}\tUnit:{}\tFormat:{}\tPlace:{}",
        revenue, currencyCode, placement, MediationNetworkName(platform), currencyCode, adNetwork, adUnit, adFormat,
        place);
}

}  // namespace lf
