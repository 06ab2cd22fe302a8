#pragma once
// The record of one paid ad impression, handed to every receiver of ad revenue.
#include <cstdint>
#include <string>

namespace lf {

// The mediation platforms, numbered as the attribution service numbers them; this game only uses ApplovinMax.
enum class MediationNetwork : uint64_t {
    GoogleAdMob = 1,
    IronSource = 2,
    ApplovinMax = 3,
    Fyber = 4,
    Appodeal = 5,
    Admost = 6,
    Topon = 7,
    Tradplus = 8,
    Yandex = 9,
    ChartBoost = 10,
    Unity = 11,
    ToponPte = 12,
    Custom = 13,
    DirectMonetization = 14,
};

const char* MediationNetworkName(MediationNetwork network);

struct ImpressionData {
    double revenue = 0;
    MediationNetwork platform{};
    std::string currencyCode;
    std::string adNetwork;
    std::string adUnit;
    std::string adFormat;
    std::string placement;  // the service's placement name
    std::string place;      // the game's source of the request

    bool IsValid() const { return !adNetwork.empty(); }
    std::string ToString() const;
};

}  // namespace lf
