/*
 * Plays the part of an ad service: requests return at once, and coroutines answer them later
 * through the signals of each format, with `_fill` deciding success or failure. Full-screen ads go
 * from `Load` to `Show` to `OnPlaceholderClosed`, with their state in `_units` by format and ad
 * unit. Banners keep separate flags in `_banners`, and `UpdateBannerView` turns these into a strip
 * on screen. Consent settings and show requests are also written to `SentLog`.
 */
#include "sdk/ads/LocalAdMediation.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "sdk/SentLog.h"
#include "sdk/ads/AdPlaceholder.h"

namespace lf {
namespace {

// How long the stand-in takes to answer a start or a load; unscaled, as a service's own clock runs on while
// the game stands still.
constexpr auto kAnswerDelay = 300ms;

// These names go into the ad info and the sent log, whereas `KindText` only feeds the heading on
// the cover.
const char* FormatName(MediationFormat format) {
    switch (format) {
        case MediationFormat::Banner:
            return "Banner";
        case MediationFormat::Interstitial:
            return "Interstitial";
        case MediationFormat::Rewarded:
            return "Rewarded";
        case MediationFormat::AppOpen:
            return "AppOpen";
    }
    return "Unknown";
}

const char* KindText(MediationFormat format) {
    switch (format) {
        case MediationFormat::Interstitial:
            return "Interstitial ad";
        case MediationFormat::Rewarded:
            return "Rewarded video";
        case MediationFormat::AppOpen:
            return "App-open ad";
        case MediationFormat::Banner:
            return "Banner";
    }
    return "Ad";
}

}  // namespace

LocalAdMediation::LocalAdMediation() = default;

// Banner canvases are kept across scene loads, so no scene change would remove them.
LocalAdMediation::~LocalAdMediation() {
    for (auto& [unit, banner] : _banners)
        if (SceneObject* view = banner.view.Get()) SceneObject::Destroy(view);
}

bool LocalAdMediation::IsShowingFullScreen() const { return _fullScreen.Get() != nullptr; }

void LocalAdMediation::Initialize(std::function<void()> onInitialized) {
    AnswerInitialize(std::move(onInitialized)).Forget();
}

Task<> LocalAdMediation::AnswerInitialize(std::function<void()> onInitialized) {
    co_await Delay(kAnswerDelay, Clock::Unscaled);
    // Set before the callback, so that code run from it already finds the service started.
    _initialized = true;
    if (onInitialized) onInitialized();
}

void LocalAdMediation::SetHasUserConsent(bool consent) {
    SentLog::Record("ads", "consent", Json::MakeObject({{"has_user_consent", consent}}));
}

void LocalAdMediation::SetDoNotSell(bool doNotSell) {
    SentLog::Record("ads", "do_not_sell", Json::MakeObject({{"do_not_sell", doNotSell}}));
}

void LocalAdMediation::SetAudienceDataProcessingOptions(std::vector<std::string> options) {
    Json list = Json::MakeArray();
    for (std::string& option : options) list.Push(std::move(option));
    SentLog::Record("ads", "data_processing_options", Json::MakeObject({{"options", std::move(list)}}));
}

void LocalAdMediation::ShowMediationDebugger() { Log::Info("LocalAdMediation: no mediation debugger here"); }

// Every event built from this carries the revenue figure, even `loaded` and `hidden`; the earning
// itself is told by `revenuePaid` alone.
MediationAdInfo LocalAdMediation::Info(MediationFormat format, const std::string& adUnitId,
                                       const std::string& placement) const {
    MediationAdInfo info;
    info.adUnitId = adUnitId;
    info.adFormat = FormatName(format);
    info.networkName = kNetworkName;
    info.networkPlacement = "local";
    info.placement = placement;
    info.revenue = kImpressionRevenue;
    return info;
}

// Describes the current `_fill`, and any value but `NoFill` reads as a network error, so it is
// meaningful only once a request has failed.
MediationError LocalAdMediation::Error() const {
    MediationError error;
    if (_fill == AdFill::NoFill) {
        error.code = "NoFill";
        error.message = "No fill";
        error.mediatedNetworkMessage = "no ad to show";
    } else {
        error.code = "NetworkError";
        error.message = "The request failed";
        error.mediatedNetworkMessage = "stand-in told to fail";
    }
    error.loadFailureInfo = error.code + ": " + error.message;
    return error;
}

bool LocalAdMediation::IsReady(MediationFormat format, const std::string& adUnitId) const {
    // A lookup that adds nothing: an ad unit that was never loaded is simply not ready.
    auto it = _units.find({format, adUnitId});
    return it != _units.end() && it->second.loaded;
}

void LocalAdMediation::Load(MediationFormat format, const std::string& adUnitId) {
    if (format == MediationFormat::Banner) {
        LoadBanner(adUnitId);
        return;
    }
    Unit& unit = _units[{format, adUnitId}];
    // A repeated request is dropped without a further event; the caller hears only the answer to
    // the first.
    if (unit.loaded || unit.loading) return;
    unit.loading = true;
    AnswerLoad(format, adUnitId).Forget();
}

// The id is taken by value because the coroutine outlives the caller's string.
Task<> LocalAdMediation::AnswerLoad(MediationFormat format, std::string adUnitId) {
    co_await Delay(kAnswerDelay, Clock::Unscaled);
    Unit& unit = _units[{format, adUnitId}];
    // Cleared before the signals, so that a `loadFailed` handler can call `Load` again at once.
    unit.loading = false;
    // `_fill` is read after the wait, so a change made during the 300 ms decides this answer.
    if (_fill == AdFill::Fill) {
        unit.loaded = true;
        Events(format).loaded(Info(format, adUnitId, ""));
    } else {
        Events(format).loadFailed(adUnitId, Error());
    }
}

void LocalAdMediation::Show(MediationFormat format, const std::string& adUnitId, const std::string& placement) {
    // Recorded as a request, even if the display is refused a frame later.
    SentLog::Record(
        "ads", "show",
        Json::MakeObject({{"format", FormatName(format)}, {"ad_unit_id", adUnitId}, {"placement", placement}}));
    AnswerShow(format, adUnitId, placement).Forget();
}

Task<> LocalAdMediation::AnswerShow(MediationFormat format, std::string adUnitId, std::string placement) {
    // Puts every event on a later frame than the `Show` call, as the interface promises.
    co_await NextFrame();
    const MediationAdInfo info = Info(format, adUnitId, placement);
    Unit& unit = _units[{format, adUnitId}];
    // A refusal also uses up the loaded ad. If a second ad is shown while one covers the screen,
    // it fails and must be loaded again.
    if (!unit.loaded || _fill == AdFill::Fail || IsShowingFullScreen()) {
        unit.loaded = false;
        MediationError error = Error();
        // `Error` speaks of load failures, so it is kept only for the forced failure; the other
        // refusals get their own code.
        if (_fill != AdFill::Fail) error = {"DisplayFailed", "No ad is ready to display", "", ""};
        Events(format).displayFailed(info, error);
        co_return;
    }
    // One load allows one display. Clearing the flag before the events lets a `displayed` handler
    // load the next ad.
    unit.loaded = false;
    _fullScreen = &AdPlaceholder::ShowFullScreen(
        KindText(format), format == MediationFormat::Rewarded,
        [this, format, info](bool finished) { OnPlaceholderClosed(format, info, finished); });
    Events(format).displayed(info);
    Events(format).revenuePaid(info);
}

void LocalAdMediation::OnPlaceholderClosed(MediationFormat format, MediationAdInfo info, bool finished) {
    // Cleared first, so that handlers of the events below no longer find a full-screen ad showing.
    _fullScreen = nullptr;
    // The reward comes before `hidden`, so a listener knows the outcome by the time the ad is
    // gone. A rewarded ad closed after 1 of its 3 seconds raises `hidden` alone.
    if (format == MediationFormat::Rewarded && finished) Events(format).rewardReceived(info);
    Events(format).hidden(info);
}

void LocalAdMediation::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    (void)position;  // the strip always sits at the bottom
    Banner& banner = _banners[adUnitId];
    if (banner.created) return;
    banner.created = true;
    if (banner.autoRefresh) LoadBanner(adUnitId);  // asked for before the view existed
}

void LocalAdMediation::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                               const std::string& value) {
    (void)adUnitId, (void)key, (void)value;
}

void LocalAdMediation::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    (void)adUnitId, (void)color;  // the strip is drawn on black already
}

void LocalAdMediation::LoadBanner(const std::string& adUnitId) {
    Banner& banner = _banners[adUnitId];
    // Without a created view the request is ignored, and while one load is pending another is not
    // started.
    if (!banner.created || banner.loading) return;
    banner.loading = true;
    AnswerBannerLoad(adUnitId).Forget();
}

Task<> LocalAdMediation::AnswerBannerLoad(std::string adUnitId) {
    co_await Delay(kAnswerDelay, Clock::Unscaled);
    // The banner may have been destroyed during the wait. Looking it up with `[]` would bring the
    // entry back.
    auto it = _banners.find(adUnitId);
    if (it == _banners.end()) co_return;
    Banner& banner = it->second;
    banner.loading = false;
    // The entry can also be a new one, made under the same id after a destroy and not created yet.
    if (!banner.created) co_return;
    if (_fill == AdFill::Fill) {
        banner.loaded = true;
        // Each successful load may earn once more; the payment waits until the banner is really on
        // screen.
        banner.paid = false;
        Events(MediationFormat::Banner).loaded(Info(MediationFormat::Banner, adUnitId, ""));
        UpdateBannerView(banner, adUnitId);
    } else {
        // A failed load also takes away a strip that was showing.
        banner.loaded = false;
        Events(MediationFormat::Banner).loadFailed(adUnitId, Error());
        UpdateBannerView(banner, adUnitId);
    }
}

void LocalAdMediation::StartBannerAutoRefresh(const std::string& adUnitId) {
    Banner& banner = _banners[adUnitId];
    if (banner.autoRefresh) return;
    banner.autoRefresh = true;
    // Before `CreateBanner` only the flag is kept, and `CreateBanner` then starts the load.
    if (banner.created && !banner.loaded) LoadBanner(adUnitId);
}

void LocalAdMediation::StopBannerAutoRefresh(const std::string& adUnitId) { _banners[adUnitId].autoRefresh = false; }

void LocalAdMediation::ShowBanner(const std::string& adUnitId) {
    Banner& banner = _banners[adUnitId];
    if (!banner.created) return;
    SentLog::Record("ads", "show", Json::MakeObject({{"format", "Banner"}, {"ad_unit_id", adUnitId}}));
    // Remembered even if nothing is loaded yet; the strip then appears when the load succeeds.
    banner.visible = true;
    UpdateBannerView(banner, adUnitId);
}

void LocalAdMediation::HideBanner(const std::string& adUnitId) {
    Banner& banner = _banners[adUnitId];
    // `loaded` and `paid` stay as they are, so showing the banner again needs no new load.
    banner.visible = false;
    UpdateBannerView(banner, adUnitId);
}

void LocalAdMediation::DestroyBanner(const std::string& adUnitId) {
    auto it = _banners.find(adUnitId);
    if (it == _banners.end()) return;
    if (SceneObject* view = it->second.view.Get()) SceneObject::Destroy(view);
    // All flags go with the entry, so a banner created later under this id starts hidden and
    // unloaded.
    _banners.erase(it);
}

// Keeps a strip on screen exactly while the banner is both visible and loaded, and has to be
// called after either flag changes. Load, show, hide, show builds the strip twice but pays once,
// since `paid` is reset only by the next successful load.
void LocalAdMediation::UpdateBannerView(Banner& banner, const std::string& adUnitId) {
    const bool shown = banner.visible && banner.loaded;
    SceneObject* view = banner.view.Get();
    if (shown && !view) {
        banner.view = &AdPlaceholder::MakeBanner(adUnitId);
    } else if (!shown && view) {
        SceneObject::Destroy(view);
        banner.view = nullptr;
    }
    if (shown && !banner.paid) {
        banner.paid = true;
        Events(MediationFormat::Banner).revenuePaid(Info(MediationFormat::Banner, adUnitId, ""));
    }
}

}  // namespace lf
