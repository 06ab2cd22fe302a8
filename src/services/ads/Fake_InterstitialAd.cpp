/*
 * Decides when a simulated interstitial may show and simulates it with a wait. Show records the
 * time and level at its end, and CanShowAd measures the next request against them; Show does not
 * consult the policy itself.
 */
#include "services/ads/Fake_InterstitialAd.h"

#include "engine/core/Log.h"
#include "services/analytics/ProgressManager.h"

namespace lf {

bool Fake_InterstitialAd::CanShowAd(const std::string& source) {
    const char* name = PlacementTypeName(_placementType).data();
    Log::Info("{} CANSHOWAD", name);
    ProgressManager& progress = ProgressManager::Instance();
    if (!progress.IsAd()) return false;
    // A substring match that respects case: "home_button" counts, "Home" does not.
    const bool replayOrHome =
        !source.empty() && (source.find("replay") != std::string::npos || source.find("home") != std::string::npos);
    const int32_t level = progress.GetCurrentLevel();
    const std::optional<int32_t> coolDown = _config.GetInterstitialAdCoolDown(level, PresetType::Normal);
    const float sinceLast = GameTime() - _lastShowTime;
    Log::Info("{} CANSHOWAD cooldown {} >= {}", name, sinceLast, coolDown.value_or(-1));
    Log::Info("{} CANSHOWAD level {} - {} >= {}", name, level, _lastShowLevel, _config.interAdLevelCoolDown);
    Log::Info("{} CANSHOWAD isLost {} {} >= {}", name, replayOrHome ? "True" : "False", level,
              _config.interAdLoseLevelStart);
    if (!AdPlacement::CanShowAd(source) || level < _config.interAdLevelStart) return false;
    const bool lossTooEarly = replayOrHome && level < _config.interAdLoseLevelStart;
    // Enough levels since the last ad make the time cool-down irrelevant. With a level cool-down
    // of 3 and the last ad at level 10, level 13 passes at once, while level 12 must also meet the
    // time cool-down. A replay or home source below interAdLoseLevelStart is refused either way.
    if (static_cast<float>(level) - _lastShowLevel >= static_cast<float>(_config.interAdLevelCoolDown))
        return !lossTooEarly;
    // Without a preset row there is no cool-down to keep: refuse.
    return coolDown && sinceLast >= static_cast<float>(*coolDown) && !lossTooEarly;
}

Task<bool> Fake_InterstitialAd::Show(std::string placement, std::string source) {
    (void)placement;
    const std::string label = source.empty() ? "NULL" : source;
    Log::Info("SHOW FAKE INTER {}", label);
    std::shared_ptr<bool> alive = AliveFlag();
    co_await Delay(3000ms);
    Log::Info("FINISH FAKE INTER {}", label);
    if (!*alive) co_return true;  // the placement went meanwhile
    // Recorded after the wait, so the cool-down counts from the end of the ad.
    _lastShowTime = GameTime();
    _lastShowLevel = static_cast<float>(ProgressManager::Instance().GetCurrentLevel());
    co_return true;
}

}  // namespace lf
