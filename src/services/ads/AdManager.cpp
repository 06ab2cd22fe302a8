/*
 * Starts the ad networks and carries each ad request through its checks, loading, display and
 * clean-up. ShowAd decides whether a request may go ahead and takes the busy flag, Present does
 * the waiting and showing, and OnShown or OnShowFailed releases the flag, blocks formats for a
 * while and signals listeners. Requests to load, hide, block or remove go to all networks, while
 * showing stops at the first network that succeeds. Returning from the background and low-memory
 * warnings enter through the engine's callbacks and use the same methods.
 */
#include "services/ads/AdManager.h"

#include "engine/core/Cancellation.h"
#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "foundation/utils/sdk/Config.h"
#include "services/ads/AdBreakPanel.h"
#include "services/ads/WaitingPanel.h"

namespace lf {
namespace {

constexpr float kWaitingAlpha = 1;
constexpr float kWaitingCloseAfter = 5;
constexpr auto kOpenAdBlockWhileShowing = 10s;
constexpr auto kRewardedBlockAfterShow = 2s;
constexpr auto kBlockAfterFailure = 1s;
constexpr auto kPollInterval = 250ms;
constexpr int32_t kResumeOpenAdDelayMs = 500;
constexpr auto kBannerBackDelay = 500ms;
constexpr auto kBannerReloadPoll = 1000ms;
constexpr int kBannerReloadPolls = 6;

// Both hooks may be empty, and calling an empty std::function throws, so each use tests the hook
// first.
struct TicketHooks {
    std::function<bool()> has, consume;
};

TicketHooks& Tickets() { return Engine::Current().Static<TicketHooks>(); }

const char* Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

std::function<bool()>& AdManager::HasRewardedTicket() { return Tickets().has; }
std::function<bool()>& AdManager::ConsumeRewardedTicket() { return Tickets().consume; }

void AdManager::Init(const sdk::Config& config, std::optional<AdConfig> remoteAdConfig) {
    if (const AdNetworkData* table = Assets::Load<AdNetworkData>(RESOURCE_PATH)) _adNetworkData = *table;
    // A remote policy wins over the built-in asset. With neither, adConfig stays empty and ShowAd
    // answers false, apart from a rewarded request met by a ticket.
    if (remoteAdConfig) {
        adConfig = std::move(remoteAdConfig);
    } else if (const AdConfig* builtIn = Assets::Load<AdConfig>(ADCONFIG_RESOURCE_PATH)) {
        adConfig = *builtIn;
    }
    if (!_adNetworkData) throw std::runtime_error("PLEASE SETUP AD NETWORKS FIRST");
    // The callbacks may run after Init has returned, so they share ownership of the ids instead of
    // referring to the caller's config.
    auto ids = std::make_shared<const sdk::IDs>(config.ids);
    for (const ADNetworkConfig& row : _adNetworkData->adNetworkConfigs) {
        if (!row.active) continue;
        _adNetworks.push_back(AdNetworkFactory::Get(row.type));
        AdNetwork* network = _adNetworks.back().get();
        Log::Info("{} Setting up network {} : {}", Owner().Name(), AdNetwork::TypeName(row.type), row.placements);
        // The manager owns the networks, so once this reference reads null the raw network pointer
        // must not be used either.
        Ref<AdManager> self(this);
        const int32_t placements = row.placements;
        network->Initialize(
            config,
            [self, network, placements, ids] {
                AdManager* manager = self.Get();
                if (!manager) return;
                // Read when the callback runs, so a policy set since Init is the one the
                // placements are created with.
                const AdConfig current = manager->adConfig.value_or(AdConfig());
                network->SetAdConfig(current);
                // The row's placements value is a bit mask, and one placement is created for each
                // bit that is set.
                for (PlacementType type : kPlacementTypes)
                    if ((placements & type) != 0) network->CreateAdPlacement(type, current, *ids);
                network->InitializePlacements();
                manager->OnNetworkInitialized(*network);
            },
            [self, network] {
                if (AdManager* manager = self.Get()) manager->OnNetworkInitializeFailed(*network);
            });
    }
}

void AdManager::OnNetworkInitialized(AdNetwork& network) {
    (void)network;
    // Each network that finishes runs this check, and one that is not initialised holds back both
    // the signal and the low-memory handling. With two networks listed, the first to finish
    // returns here and the second raises the signal.
    for (const auto& each : _adNetworks) {
        Log::Info("{} ON NETWORK INTIALIZED {} {}", Owner().Name(), AdNetwork::TypeName(each->Type()),
                  Flag(each->IsInitialized()));
        if (!each->IsInitialized()) return;
    }
    onADInitialized();
    _listensForLowMemory = true;
}

void AdManager::OnNetworkInitializeFailed(AdNetwork& network) {
    Log::Info("OnNetworkInitializeFailed{} {}", AdNetwork::TypeName(network.Type()), Flag(network.IsInitialized()));
    onADNotInitialized();
}

void AdManager::SetAdConfig(const AdConfig& config) {
    Log::Info("UPDATE AD CONFIG ");
    adConfig = config;
    // The networks are handed the policy as well, so changing adConfig alone would leave them on
    // the old one.
    for (const auto& network : _adNetworks) network->SetAdConfig(config);
}

bool AdManager::IsAdReady(PlacementType type, const std::string& placement) {
    // A ticket counts as a ready rewarded video even when no network has one loaded.
    if (type == PlacementType::RewardedAd) {
        const auto& has = HasRewardedTicket();
        if (has && has()) return true;
    }
    for (const auto& network : _adNetworks)
        if (network->IsAdReady(type, placement)) return true;
    return false;
}

bool AdManager::CanShowAd(PlacementType type, const std::string& source) {
    if (type == PlacementType::RewardedAd) {
        const auto& has = HasRewardedTicket();
        if (has && has()) return true;
    }
    for (const auto& network : _adNetworks)
        if (network->CanShowAd(type, source)) return true;
    return false;
}

bool AdManager::IsAdAvailable(PlacementType type) const {
    // Answers from the placement bits of the table, not from what is loaded or initialised.
    if (!_adNetworkData) return false;
    for (const ADNetworkConfig& row : _adNetworkData->adNetworkConfigs)
        if ((row.placements & type) != 0) return true;
    return false;
}

bool AdManager::IsAdShowing(PlacementType type) {
    for (const auto& network : _adNetworks)
        if (network->IsAdShowing(type)) return true;
    return false;
}

void AdManager::BlockAd(PlacementType type, Seconds span) {
    Log::Info("{} BLOCK AD {} in {}s", Owner().Name(), PlacementTypeName(type), span.count());
    for (const auto& network : _adNetworks) network->BlockAD(type, span);
}

void AdManager::LoadAd(PlacementType type, const std::string& placement) {
    for (const auto& network : _adNetworks) network->Load(type, placement);
}

void AdManager::HideAd(PlacementType type) {
    for (const auto& network : _adNetworks) network->Hide(type);
}

void AdManager::DestroyAd(PlacementType type) {
    for (const auto& network : _adNetworks) network->Destroy(type);
}

void AdManager::RemovePlacement(PlacementType type) {
    for (const auto& network : _adNetworks) network->RemovePlacement(type);
}

void AdManager::ShowTestSuit() {
    for (const auto& network : _adNetworks) network->ShowTestSuit();
}

void AdManager::ActiveRemoveAd() {
    // Interstitials and rewarded videos are not touched here.
    const PlacementType removed[] = {PlacementType::Banner, PlacementType::OpenAd, PlacementType::NativeAd};
    for (PlacementType type : removed) HideAd(type);
    for (PlacementType type : removed) DestroyAd(type);
    onAdRemoved();
}

Task<bool> AdManager::ShowAd(PlacementType type, std::string placement, std::string source, bool showWaitingScreen,
                             int32_t delay) {
    // Tickets come before the policy check, so they work without a policy. None is spent while
    // another ad is in progress or when skipAd would answer true anyway.
    if (type == PlacementType::RewardedAd && !_isBusy && !(adConfig && adConfig->skipAd)) {
        const auto& consume = ConsumeRewardedTicket();
        if (consume && consume()) co_return true;
    }
    if (!adConfig) co_return false;
    // The label is for the log only; the checks below get the source as it was passed.
    const std::string label = source.empty() ? "NULL" : source;
    Log::Info("{} SHOW AD  {} ", Owner().Name(), label);
    if (adConfig->skipAd && (type == PlacementType::Interstitial || type == PlacementType::RewardedAd)) co_return true;
    if (delay != 0) co_await Delay(std::chrono::milliseconds(delay));
    // From here to the busy flag nothing waits, so two requests cannot both pass.
    const bool allowed = CanShowAd(type, source);
    Log::Info("{} SHOW AD {} {} {} {} ", Owner().Name(), PlacementTypeName(type), Flag(_isBusy), Flag(allowed), label);
    // Only a refused rewarded video raises onADFailed; the other formats answer true without any
    // signal.
    if (!allowed || _isBusy) {
        if (type != PlacementType::RewardedAd) co_return true;
        // Another ad may be on screen: only tell the caller, and leave that ad's state alone.
        if (_isBusy) {
            Log::Info("{} OnShowFailed {}", Owner().Name(), PlacementTypeName(type));
            onADFailed(type);
        } else {
            OnShowFailed(type);
        }
        co_return false;
    }
    // OnShown and OnShowFailed clear this flag on the normal ways out, and the handler below
    // clears it after an exception. If it stayed set, every later request would be refused.
    _isBusy = true;
    try {
        // Awaited inside the try block so that an exception from Present reaches the handler.
        co_return co_await Present(type, std::move(placement), std::move(source), showWaitingScreen);
    } catch (...) {
        EndShow();
        throw;
    }
}

Task<bool> AdManager::Present(PlacementType type, std::string placement, std::string source, bool showWaitingScreen) {
    if (showWaitingScreen) co_await WaitingPanel::ShowAsync(kWaitingAlpha, kWaitingCloseAfter);
    if (!IsAdReady(type, placement)) {
        LoadAd(type, placement);
        // Loading gets one fixed wait taken from the network table, and readiness is looked at
        // again only when it ends.
        co_await Delay(std::chrono::milliseconds(_adNetworkData->GetDelay(type)));
        if (!IsAdReady(type, placement)) {
            OnShowFailed(type);
            co_return false;
        }
    }
    // A full-screen ad can itself pause and resume the app, which runs OnApplicationPause; this
    // block covers that moment for ten seconds.
    if (type != PlacementType::Banner) BlockAd(PlacementType::OpenAd, kOpenAdBlockWhileShowing);
    _isFullscreenAdActive =
        type == PlacementType::RewardedAd || type == PlacementType::Interstitial || type == PlacementType::OpenAd;
    onAdStarted(type);
    if (adConfig->adBreakEnable && type == PlacementType::Interstitial) {
        // The waiting overlay makes room for the countdown and returns afterwards if the caller
        // asked for it. Create completes only when the countdown is over.
        WaitingPanel::Hide();
        co_await AdBreakPanel::Create(adConfig->adBreakRewardDescription);
        if (showWaitingScreen) co_await WaitingPanel::ShowAsync(kWaitingAlpha, kWaitingCloseAfter);
    }
    // Walks by index because the coroutine suspends inside the loop, and a list that grew
    // meanwhile would invalidate iterators. Networks are tried in the order of their table rows.
    for (size_t i = 0; i < _adNetworks.size(); ++i) {
        if (co_await _adNetworks[i]->Show(type, placement, source)) {
            OnShown(type);
            co_return true;
        }
    }
    OnShowFailed(type);
    co_return false;
}

void AdManager::EndShow() {
    _isBusy = false;
    _isFullscreenAdActive = false;
    WaitingPanel::Hide();
}

void AdManager::OnShown(PlacementType type) {
    // The busy flag goes first and the blocks follow before onADFinished, so a listener that
    // requests another ad is not refused as busy but does meet the new cool-downs.
    EndShow();
    Log::Info("{} ON SHOWN {}", Owner().Name(), PlacementTypeName(type));
    if (type != PlacementType::Banner) {
        // With the default adCoolDown of 10, interstitials and app-open ads are blocked for ten
        // seconds and rewarded videos for two. A banner sets no blocks.
        BlockAd(PlacementType::Interstitial, Seconds(adConfig->adCoolDown));
        BlockAd(PlacementType::OpenAd, Seconds(adConfig->adCoolDown));
        BlockAd(PlacementType::RewardedAd, kRewardedBlockAfterShow);
    }
    onADFinished(type);
    // Asks for the next interstitial at once, which gives it the cool-down to load in.
    if (type == PlacementType::Interstitial) LoadAd(PlacementType::Interstitial, "");
}

void AdManager::OnShowFailed(PlacementType type) {
    EndShow();
    Log::Info("{} OnShowFailed {}", Owner().Name(), PlacementTypeName(type));
    // A failure of any format, banners included, blocks these three for one second.
    BlockAd(PlacementType::Interstitial, kBlockAfterFailure);
    BlockAd(PlacementType::OpenAd, kBlockAfterFailure);
    BlockAd(PlacementType::RewardedAd, kBlockAfterFailure);
    onADFailed(type);
}

// An ad that is ready at the first check is not delayed. Cancelling ends only the polling, as
// ShowAd does not get the token, and ShowAd may still refuse an ad that is ready.
Task<bool> AdManager::ShowAdWhenAvailable(PlacementType type, std::string placement, std::string source,
                                          bool showWaitingScreen, int32_t delay, CancellationToken cancellation) {
    while (!IsAdReady(type, placement)) co_await Delay(kPollInterval, Clock::Scaled, cancellation);
    co_return co_await ShowAd(type, std::move(placement), std::move(source), showWaitingScreen, delay);
}

void AdManager::OnApplicationPause(bool paused) {
    for (const auto& network : _adNetworks) network->SetPause(paused);
    // The flag keeps a second return to the app from starting another run while the first is still
    // waiting.
    if (paused || _isProcessingOpenAdOnPause || !CanShowAd(PlacementType::OpenAd, "")) return;
    ShowOpenAdOnResume().Forget();
}

Task<> AdManager::ShowOpenAdOnResume() {
    _isProcessingOpenAdOnPause = true;
    try {
        const bool bannerWasShowing = IsAdShowing(PlacementType::Banner);
        if (bannerWasShowing) HideAd(PlacementType::Banner);
        // The answer is ignored: the banner comes back whether or not the app-open ad was shown.
        co_await ShowAd(PlacementType::OpenAd, "", "", true, kResumeOpenAdDelayMs);
        if (bannerWasShowing) {
            co_await Delay(kBannerBackDelay);
            if (!IsAdReady(PlacementType::Banner)) {
                LoadAd(PlacementType::Banner);
                // Waits at most six polls of one second. The banner is requested even if it is
                // still not ready, and Present then makes its own attempt to load it.
                for (int i = 0; i < kBannerReloadPolls && !IsAdReady(PlacementType::Banner); ++i)
                    co_await Delay(kBannerReloadPoll);
            }
            ShowAd(PlacementType::Banner, "", "", false, 0).Forget();
        }
    } catch (...) {
        // Without this reset an exception would stop app-open ads on every later return to the
        // app.
        _isProcessingOpenAdOnPause = false;
        throw;
    }
    _isProcessingOpenAdOnPause = false;
}

void AdManager::OnLowMemory() {
    if (_listensForLowMemory) HandleLowMemory();
}

void AdManager::HandleLowMemory() {
    ++_warningCount;
    Log::Info("{} LOW MEMORY!!!!!!!!!! {}", Owner().Name(), _warningCount);
    const AdConfig policy = adConfig.value_or(AdConfig());
    // With the default count of 4, the first three warnings are only counted and the fourth
    // releases the formats.
    if (!policy.lowMemoryProtocal || _warningCount < policy.lowMemoryWarningCount) return;
    Log::Info("{} LOW MEMORY!!!!!!!!!! DISPOSE NOW", Owner().Name());
    Engine::Current().ReleaseUnusedAssets();
    RemovePlacement(PlacementType::Banner);
    RemovePlacement(PlacementType::OpenAd);
    RemovePlacement(PlacementType::NativeAd);
    _warningCount = 0;
    // The formats are given up once; later warnings are ignored unless OnNetworkInitialized turns
    // listening on again.
    _listensForLowMemory = false;
}

}  // namespace lf
