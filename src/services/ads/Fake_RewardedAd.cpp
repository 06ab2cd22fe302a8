/*
 * Uses the shared simulated show; only the inherited block window limits it.
 */
#include "services/ads/Fake_RewardedAd.h"

#include "engine/core/Log.h"

namespace lf {

Task<bool> Fake_RewardedAd::Show(std::string placement, std::string source) {
    (void)placement;
    return ShowSimulatedAd(std::move(source));
}

}  // namespace lf
