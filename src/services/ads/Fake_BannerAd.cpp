/*
 * Allows a banner when the progress manager's IsAd holds and the block window has passed; Show
 * checks neither and answers at once.
 */
#include "services/ads/Fake_BannerAd.h"

#include "engine/core/Log.h"
#include "services/analytics/ProgressManager.h"

namespace lf {

bool Fake_BannerAd::CanShowAd(const std::string& source) {
    return ProgressManager::Instance().IsAd() && AdPlacement::CanShowAd(source);
}

Task<bool> Fake_BannerAd::Show(std::string placement, std::string source) {
    (void)placement;
    Log::Info("SHOW FAKE BANNER {}", source.empty() ? "NULL" : source);
    co_return true;
}

}  // namespace lf
