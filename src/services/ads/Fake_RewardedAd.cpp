#include "services/ads/Fake_RewardedAd.h"

#include "engine/core/Log.h"

namespace lf {

Task<bool> Fake_RewardedAd::Show(std::string placement, std::string source) {
    (void)placement;
    co_await Delay(1000ms);
    Log::Info("SHOW FAKE AD {}", source.empty() ? "NULL" : source);
    _lastShowTime = GameTime();
    co_return true;
}

}  // namespace lf
