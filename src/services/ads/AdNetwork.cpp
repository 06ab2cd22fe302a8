/*
 * Routes ad requests by format: PlacementOf looks the format up in one map, and the other calls go
 * on to the entry it finds. Initialize stores the callbacks and SdkInitializationCompletedEvent
 * raises the success one. InitializePlacements walks the map as it stands, so placements must be
 * added before it runs to get their LoadEvent and preload. Preloads outlive the call that starts
 * them and rely on a shared flag to notice that the network is gone.
 */
#include "services/ads/AdNetwork.h"

#include "engine/core/Log.h"
#include "services/ads/Fake_AdNetwork.h"
#include "services/ads/Max_AdNetwork.h"
#include "services/analytics/ProgressManager.h"

namespace lf {

std::string AdNetwork::TypeName(AdNetworkType type) {
    switch (type) {
        case AdNetworkType::LevelPlay:
            return "LevelPlay";
        case AdNetworkType::MobileAds:
            return "MobileAds";
        case AdNetworkType::Max:
            return "Max";
        case AdNetworkType::Fake:
            return "Fake";
    }
    // The network table casts any integer to this enum, so a value without a name can arrive: 7 is
    // reported as "7".
    return std::to_string(static_cast<int32_t>(type));
}

// Only stores the callbacks; neither is raised here. An override that reports its start must call
// this first.
void AdNetwork::Initialize(const sdk::Config& config, std::function<void()> onInitCallback,
                           std::function<void()> onInitFailedCallback) {
    (void)config;
    onInit = std::move(onInitCallback);
    onInitFailed = std::move(onInitFailedCallback);
    Log::Info("{} INITIALIZE {}", TypeName(_type), TypeName(_type));
}

void AdNetwork::SdkInitializationCompletedEvent() {
    Log::Info("SdkInitializationCompletedEvent ");
    if (onInit) onInit();
}

// The argument must not be null. A placement already held for the same format is replaced and
// deleted.
void AdNetwork::AddPlacement(std::unique_ptr<AdPlacement> placement) {
    const PlacementType type = placement->Type();
    placements[type] = std::move(placement);
}

// The network keeps ownership; the pointer is valid only until that format is removed or replaced.
AdPlacement* AdNetwork::PlacementOf(PlacementType type) {
    auto it = placements.find(type);
    return it != placements.end() ? it->second.get() : nullptr;
}

// Two copies matter: the network's own decides preloading, while each placement answers its show
// checks from its own.
void AdNetwork::SetAdConfig(const AdConfig& config) {
    adConfig = config;
    for (auto& [type, placement] : placements) placement->SetAdConfig(config);
}

void AdNetwork::InitializePlacements() {
    for (auto& [type, placement] : placements) {
        const bool preload = adConfig.CanPreloadAd(type);
        Log::Info("{} InitializePlacements {} {}", TypeName(_type), PlacementTypeName(type),
                  preload ? "True" : "False");
        // Notifications are connected before the preload is scheduled, so that the load's outcome
        // has a listener.
        placement->LoadEvent();
        if (preload) DelayPreload(type).Forget();
    }
    isInitialized = true;
}

Task<> AdNetwork::DelayPreload(PlacementType type) {
    // The coroutine keeps its own reference to the flag, because after the wait the network, and
    // _alive with it, may be deleted.
    std::shared_ptr<bool> alive = _alive;
    Log::Info("{} DelayPreload {} in {}s and {} time: {}", TypeName(_type), PlacementTypeName(type),
              adConfig.preloadAd_FirstDelay, adConfig.preloadAdLevelStart, Time::TimeSinceStart());
    const int32_t mainLevel = ProgressManager::Instance().GetCurrentMainLevel();
    // With preloadAdLevelStart at 5, main level 3 gives 4 < 5 and takes preloadAd_FirstDelay; main
    // level 4 gives 5 < 5, which fails, and takes preloadAdDelay.
    const int32_t seconds =
        mainLevel + 1 < adConfig.preloadAdLevelStart ? adConfig.preloadAd_FirstDelay : adConfig.preloadAdDelay;
    co_await Delay(std::chrono::milliseconds(static_cast<int64_t>(seconds) * 1000));
    // Must come before any use of a member. The placement is looked up only now, so one replaced
    // during the wait is loaded in its new form.
    if (!*alive) co_return;
    AdPlacement* placement = PlacementOf(type);
    if (!placement) co_return;  // removed meanwhile
    Log::Info("{} DelayPreload {} LOAD {}", TypeName(_type), PlacementTypeName(type), Time::TimeSinceStart());
    placement->Load("");
}

bool AdNetwork::IsAdReady(PlacementType type, const std::string& placement) {
    AdPlacement* found = PlacementOf(type);
    return found && found->IsLoaded(placement);
}

bool AdNetwork::CanShowAd(PlacementType type, const std::string& source) {
    AdPlacement* found = PlacementOf(type);
    return found && found->CanShowAd(source);
}

bool AdNetwork::IsAdShowing(PlacementType type) {
    AdPlacement* found = PlacementOf(type);
    return found && found->IsShowing();
}

void AdNetwork::Load(PlacementType type, const std::string& placement) {
    if (AdPlacement* found = PlacementOf(type)) found->Load(placement);
}

void AdNetwork::Hide(PlacementType type) {
    if (AdPlacement* found = PlacementOf(type)) found->Hide();
}

void AdNetwork::Destroy(PlacementType type) {
    if (AdPlacement* found = PlacementOf(type)) found->Destroy();
}

void AdNetwork::RemovePlacement(PlacementType type) {
    auto it = placements.find(type);
    if (it == placements.end()) return;
    // Destroy runs while the placement is still whole; the erase then deletes it, which clears the
    // flag that its pending reloads check.
    it->second->Destroy();
    placements.erase(it);
}

void AdNetwork::BlockAD(PlacementType type, Seconds span) {
    if (AdPlacement* found = PlacementOf(type)) found->BlockAd(span);
}

// The strings are taken by value because the coroutine may be suspended long after the caller's
// own are gone.
Task<bool> AdNetwork::Show(PlacementType type, std::string placement, std::string source) {
    AdPlacement* found = PlacementOf(type);
    if (!found) co_return false;
    co_return co_await found->Show(std::move(placement), std::move(source));
}

void Null_AdNetwork::Initialize(const sdk::Config& config, std::function<void()> onInitCallback,
                                std::function<void()> onInitFailedCallback) {
    AdNetwork::Initialize(config, std::move(onInitCallback), std::move(onInitFailedCallback));
}

std::unique_ptr<AdNetwork> AdNetworkFactory::Get(AdNetworkType type) {
    // The unsigned cast turns negative numbers into huge ones, so -1 fails this test and ends at
    // the null network, as 4 does.
    if (static_cast<uint32_t>(type) < static_cast<uint32_t>(AdNetworkType::Fake))
        return std::make_unique<Max_AdNetwork>(type);
    if (type == AdNetworkType::Fake) return std::make_unique<Fake_AdNetwork>();
    return std::make_unique<Null_AdNetwork>(type);
}

}  // namespace lf
