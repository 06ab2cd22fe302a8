/*
 * Runs a banner through its life: create, load, show, hide and destroy. The service's events drive
 * the state: a load sets _isLoaded, which Show requires, and a failure starts a delayed reload
 * that shows the banner by itself. LoadEvent must be called for these events to arrive. Pending
 * reloads hang on _cancellation, which Destroy and the destructor cancel.
 */
#include "services/ads/Max_BannerAd.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "sdk/Sdk.h"
#include "services/ads/AdTracker.h"
#include "services/analytics/ProgressManager.h"

namespace lf {
namespace {

constexpr int32_t kMostBackOffPower = 6;

}  // namespace

Max_BannerAd::Max_BannerAd(const lf::AdConfig& config, std::string adUnitId)
    : AdPlacement(PlacementType::Banner, config, adUnitId), _id(std::move(adUnitId)) {
    if (_isAutoRefresh)
        Sdk::Ads().StartBannerAutoRefresh(_id);
    else
        Sdk::Ads().StopBannerAutoRefresh(_id);
    _cancellation = std::make_unique<CancellationSource>();
}

// A waiting reload goes on to use this object's members, so it must be cancelled before they are
// gone.
Max_BannerAd::~Max_BannerAd() {
    if (_cancellation) _cancellation->Cancel();
}

void Max_BannerAd::LoadEvent() {
    MediationEvents& events = Sdk::Ads().Events(MediationFormat::Banner);
    // The events belong to the whole banner format, so each handler first compares the ad unit
    // with its own.
    _subscriptions.Add(events.loaded, [this](const MediationAdInfo& info) {
        if (info.adUnitId == _id) OnLoaded(info);
    });
    _subscriptions.Add(events.loadFailed, [this](const std::string& unit, const MediationError& error) {
        if (unit == _id) OnLoadFailed(error);
    });
    _subscriptions.Add(events.revenuePaid, [this](const MediationAdInfo& info) {
        if (info.adUnitId == _id) OnRevenuePaid(info);
    });
}

bool Max_BannerAd::CanShowAd(const std::string& source) {
    return ProgressManager::Instance().IsAd() && _config.IsAdEnable(PlacementType::Banner) &&
           AdPlacement::CanShowAd(source);
}

void Max_BannerAd::Load(const std::string& placement) {
    if (_isLoaded) return;
    (void)placement;
    IAdMediation& mediation = Sdk::Ads();
    // The banner is created once and again only after Destroy clears the flag. With auto-refresh
    // on, creating it is all that Load does; an explicit request is made only with auto-refresh
    // off.
    if (!_isCreated) {
        mediation.CreateBanner(_id, BannerPosition::BottomCenter);
        mediation.SetBannerExtraParameter(_id, "adaptive_banner", "true");
        mediation.SetBannerBackgroundColor(_id, Color{0, 0, 0, 1});
        _isCreated = true;
    }
    if (!_isAutoRefresh) {
        _isLoaded = false;
        mediation.LoadBanner(_id);
    }
}

Task<bool> Max_BannerAd::Show(std::string placement, std::string source) {
    (void)placement, (void)source;
    // It does not wait for a load: a banner that is not loaded yet answers false at once.
    if (!_isLoaded) co_return false;
    ShowNow();
    co_return true;
}

void Max_BannerAd::ShowNow() {
    if (!_isLoaded) return;
    // Hide stopped the refresh, so it has to be started again here.
    if (_isAutoRefresh) Sdk::Ads().StartBannerAutoRefresh(_id);
    Sdk::Ads().ShowBanner(_id);
    _active = true;
}

void Max_BannerAd::Hide() {
    if (_isAutoRefresh) Sdk::Ads().StopBannerAutoRefresh(_id);
    Sdk::Ads().HideBanner(_id);
    _active = false;
}

void Max_BannerAd::Destroy() {
    Hide();
    // A reload that is waiting must not bring the banner back.
    if (_cancellation) _cancellation->Cancel();
    Sdk::Ads().DestroyBanner(_id);
    Sdk::Ads().StopBannerAutoRefresh(_id);
    _isCreated = false;
    // With the flag cleared, ShowNow does nothing until another load succeeds.
    _isLoaded = false;
}

void Max_BannerAd::OnLoaded(const MediationAdInfo& info) {
    (void)info;
    _retryAttempt_Banner = 0;
    _isLoaded = true;
}

void Max_BannerAd::OnLoadFailed(const MediationError& error) {
    Log::Error("OnBannerAdLoadFailedEvent {}", error.message);
    _isLoaded = false;
    // Where banners are not allowed the chain of retries ends here, and the attempt count stays as
    // it is.
    if (!CanShowAd("")) return;
    // The exponent is the count before this failure: the first waits 1000 ms, the fourth 8000 ms,
    // and from the seventh on it stays at 64000 ms. A successful load sets the count back to 0.
    const int64_t delayMs = (int64_t{1} << std::min(kMostBackOffPower, _retryAttempt_Banner)) * 1000;
    InvokeLoadBanner(delayMs).Forget();
    ++_retryAttempt_Banner;
}

void Max_BannerAd::OnRevenuePaid(const MediationAdInfo& info) {
    AdTracker::TrackAdImpression(&info, std::nullopt, info.adFormat);
}

Task<> Max_BannerAd::InvokeLoadBanner(int64_t retryDelayMs) {
    // Destroy leaves a cancelled source behind, which would end a new reload at once, so it is
    // replaced. Otherwise the source is kept: overlapping reloads take their tokens from it, and
    // one Cancel ends them all.
    if (!_cancellation || _cancellation->IsCancelled()) _cancellation = std::make_unique<CancellationSource>();
    const CancellationToken token = _cancellation->Token();
    try {
        co_await Delay(std::chrono::milliseconds(retryDelayMs), Clock::Scaled, token);
        Log::Error("reload max banner");
        // The result comes through OnLoaded, which sets the flag that the loop below checks once a
        // frame.
        Sdk::Ads().LoadBanner(_id);
        while (!_isLoaded) co_await NextFrame(token);
    } catch (const OperationCanceled&) {
        co_return;
    }
    ShowNow();
}

}  // namespace lf
