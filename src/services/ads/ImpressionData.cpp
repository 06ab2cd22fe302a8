#include "services/ads/ImpressionData.h"

#include <fmt/format.h>

namespace lf {

const char* MediationNetworkName(MediationNetwork network) {
    switch (network) {
        case MediationNetwork::GoogleAdMob:
            return "GoogleAdMob";
        case MediationNetwork::IronSource:
            return "IronSource";
        case MediationNetwork::ApplovinMax:
            return "ApplovinMax";
        case MediationNetwork::Fyber:
            return "Fyber";
        case MediationNetwork::Appodeal:
            return "Appodeal";
        case MediationNetwork::Admost:
            return "Admost";
        case MediationNetwork::Topon:
            return "Topon";
        case MediationNetwork::Tradplus:
            return "Tradplus";
        case MediationNetwork::Yandex:
            return "Yandex";
        case MediationNetwork::ChartBoost:
            return "ChartBoost";
        case MediationNetwork::Unity:
            return "Unity";
        case MediationNetwork::ToponPte:
            return "ToponPte";
        case MediationNetwork::Custom:
            return "Custom";
        case MediationNetwork::DirectMonetization:
            return "DirectMonetization";
    }
    return "0";
}

std::string ImpressionData::ToString() const {
    return fmt::format(
        "Revenue:{}\tCurrency:{}\tPlacement:{}\tPlatform:{}\tCode:{}\tNetwork:{}\tUnit:{}\tFormat:{}\tPlace:{}",
        revenue, currencyCode, placement, MediationNetworkName(platform), currencyCode, adNetwork, adUnit, adFormat,
        place);
}

}  // namespace lf
