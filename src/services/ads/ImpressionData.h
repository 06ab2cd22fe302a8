#pragma once
// The record of one paid ad impression, handed to every receiver of ad revenue.
#include <cstdint>
#include <string>

namespace lf {

// The mediation platforms, numbered 1 to 14 as the attribution service numbers them; this game only uses
// ApplovinMax.
enum class MediationNetwork : uint64_t {
    GoogleAdMob = 1,
    ApplovinMax = 3,
    DirectMonetization = 14,
};

// The value's name, or its number for a value without one here.
std::string MediationNetworkName(MediationNetwork network);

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
