#pragma once
// The bridge between the ad manager and one mediation service: it owns one placement per format it serves
// and forwards every request to the placement of the asked format (a format it lacks answers false and does
// nothing). The kinds: the mediation service's network, a simulated one for testing without ads, and one
// that never starts.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Task.h"
#include "services/ads/AdConfig.h"
#include "services/ads/AdNetworkData.h"
#include "services/ads/AdPlacement.h"

namespace lf {

namespace sdk {
struct Config;
class IDs;
}  // namespace sdk

class AdNetwork {
public:
    explicit AdNetwork(AdNetworkType type) : _type(type) {}
    virtual ~AdNetwork() { *_alive = false; }

    AdNetworkType Type() const { return _type; }
    // The name of a network type, or its number for a type without one.
    static std::string TypeName(AdNetworkType type);
    bool IsInitialized() const { return isInitialized; }

    virtual void Initialize(const sdk::Config& config, std::function<void()> onInit,
                            std::function<void()> onInitFailed);
    virtual void CreateAdPlacement(PlacementType type, const AdConfig& adConfig, const sdk::IDs& ids) = 0;
    virtual Task<bool> Show(PlacementType type, std::string placement, std::string source);
    virtual void BlockAD(PlacementType type, Seconds span);
    virtual void ShowTestSuit() {}
    virtual void SetPause(bool isPaused) {}

    void SetAdConfig(const AdConfig& adConfig);
    // Connects every placement to its notifications, schedules the preloads that memory allows, and marks the
    // network initialised.
    void InitializePlacements();

    bool IsAdReady(PlacementType type, const std::string& placement);
    bool CanShowAd(PlacementType type, const std::string& source);
    bool IsAdShowing(PlacementType type);
    void Load(PlacementType type, const std::string& placement);
    void Hide(PlacementType type);
    void Destroy(PlacementType type);
    void RemovePlacement(PlacementType type);
    AdPlacement* PlacementOf(PlacementType type);
    size_t PlacementCount() const { return placements.size(); }

protected:
    void AddPlacement(std::unique_ptr<AdPlacement> placement);
    // Raises onInit after a log line.
    void SdkInitializationCompletedEvent();
    // False once the network is gone; the service's late answers check it.
    std::shared_ptr<bool> AliveFlag() const { return _alive; }

    std::map<PlacementType, std::unique_ptr<AdPlacement>> placements;
    std::function<void()> onInit, onInitFailed;
    bool isInitialized = false;
    AdConfig adConfig;

private:
    Task<> DelayPreload(PlacementType type);

    AdNetworkType _type;
    // Tells the preloads that the network is gone (they may wait for a minute).
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

public:
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;
};

// A network that creates nothing and never starts.
class Null_AdNetwork : public AdNetwork {
public:
    using AdNetwork::AdNetwork;
    void Initialize(const sdk::Config& config, std::function<void()> onInit,
                    std::function<void()> onInitFailed) override;
    void CreateAdPlacement(PlacementType type, const AdConfig& adConfig, const sdk::IDs& ids) override {}
};

class AdNetworkFactory {
public:
    // LevelPlay, MobileAds and Max give the mediation service's network, Fake the simulated one, anything
    // else one that never starts.
    static std::unique_ptr<AdNetwork> Get(AdNetworkType type);
};

}  // namespace lf
