#pragma once
// The base of every placement: its format, the policy it answers to, its ad-unit id and its block window (no
// show before a game time that the ad manager moves after every ad). Game time is the engine's scaled time.
#include <memory>
#include <string>

#include "services/ads/AdConfig.h"
#include "services/ads/IAdPlacement.h"

namespace lf {

class AdPlacement : public IAdPlacement {
public:
    AdPlacement(PlacementType type, const AdConfig& config, std::string placementId);
    ~AdPlacement() override { *_alive = false; }

    PlacementType Type() const final { return _placementType; }
    float LastShowTime() const { return _lastShowTime; }
    void SetLastShowTime(float time) { _lastShowTime = time; }
    float LastShowLevel() const { return _lastShowLevel; }
    void SetLastShowLevel(float level) { _lastShowLevel = level; }
    float NextValidShowTime() const { return _nextValidShowTime; }
    const lf::AdConfig& AdConfig() const { return _config; }
    void SetAdConfig(const lf::AdConfig& config) { _config = config; }

    // The block window: game time has reached the next valid show time.
    bool CanShowAd(const std::string& source) override;
    bool IsShowing() override { return false; }
    void Destroy() override {}
    bool IsLoaded(const std::string& placement) override { return false; }
    void Load(const std::string& placement) override {}
    void LoadEvent() override {}
    Task<bool> Show(std::string placement, std::string source) override;
    void Hide() override {}
    // A later block replaces an earlier one, even one that ends later.
    void BlockAd(Seconds span) final;

protected:
    static float GameTime();
    // Pauses or resumes every sound of the game, as a video does while it plays.
    static void PauseAllAudio(bool paused);
    // The simulated app-open ad and rewarded video: a second, then shown.
    Task<bool> ShowSimulatedAd(std::string source);
    // Loads again after `delay` of game time, unless the placement is gone by then.
    void ReloadAfter(Seconds delay);
    // False once the placement is gone; waits that outlive it check it.
    std::shared_ptr<bool> AliveFlag() const { return _alive; }
    const std::string& PlacementId() const { return _placementID; }

    PlacementType _placementType;
    float _lastShowTime = 0;
    float _lastShowLevel = 0;
    float _nextValidShowTime = 0;
    lf::AdConfig _config;
    std::string _placementID;

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// A placement that is never loaded and never allowed.
class Null_AdPlacement : public AdPlacement {
public:
    using AdPlacement::AdPlacement;
    bool CanShowAd(const std::string& source) override { return false; }
    bool IsLoaded(const std::string& placement) override { return false; }
};

}  // namespace lf
