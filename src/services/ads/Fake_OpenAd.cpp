/*
 * Allows a show when IsAd holds and the block window has passed, and leaves the show to the shared
 * simulation.
 */
#include "services/ads/Fake_OpenAd.h"

#include "engine/core/Log.h"
#include "services/analytics/ProgressManager.h"

namespace lf {

bool Fake_OpenAd::CanShowAd(const std::string& source) {
    return ProgressManager::Instance().IsAd() && AdPlacement::CanShowAd(source);
}

Task<bool> Fake_OpenAd::Show(std::string placement, std::string source) {
    (void)placement;
    return ShowSimulatedAd(std::move(source));
}

}  // namespace lf
