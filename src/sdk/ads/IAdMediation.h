#pragma once
// The ad-mediation service as the game's ad networks use it: start it, load, check and show full-screen ads
// by ad-unit id, keep a banner view, and hear what happens to each format. Every notification arrives on the
// main thread, on a later frame than the call that caused it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace lf {

enum class MediationFormat { Banner, Interstitial, Rewarded, AppOpen };

// What the service tells about one ad.
struct MediationAdInfo {
    std::string adUnitId;
    std::string adFormat;     // the service's own name of the format
    std::string networkName;  // the network that filled the request
    std::string networkPlacement;
    std::string placement;  // the placement name given to Show
    double revenue = 0;     // in US dollars
};

struct MediationError {
    std::string code;  // the name of the error code ("NoFill", "NetworkError", ...)
    std::string message;
    std::string mediatedNetworkMessage;
    std::string loadFailureInfo;
};

// The notifications of one format. Banners raise loaded, loadFailed, clicked, revenuePaid, expanded and
// collapsed; full-screen formats the rest.
struct MediationEvents {
    Signal<const MediationAdInfo&> loaded;
    Signal<const std::string& /*adUnitId*/, const MediationError&> loadFailed;
    Signal<const MediationAdInfo&> displayed;
    Signal<const MediationAdInfo&, const MediationError&> displayFailed;
    Signal<const MediationAdInfo&> clicked;
    Signal<const MediationAdInfo&> hidden;
    Signal<const MediationAdInfo&> revenuePaid;
    Signal<const MediationAdInfo&> rewardReceived;
    Signal<const MediationAdInfo&> expanded;
    Signal<const MediationAdInfo&> collapsed;
};

enum class BannerPosition { BottomCenter, TopCenter };

class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    // Starts the service; `onInitialized` runs once it is ready.
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetAudienceDataProcessingOptions(std::vector<std::string> options) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    // The country of the device as the service's configuration reports it.
    virtual std::string CountryCode() const = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual MediationEvents& Events(MediationFormat format) = 0;

    // Full-screen formats.
    virtual bool IsReady(MediationFormat format, const std::string& adUnitId) const = 0;
    virtual void Load(MediationFormat format, const std::string& adUnitId) = 0;
    virtual void Show(MediationFormat format, const std::string& adUnitId, const std::string& placement) = 0;

    // The banner view: created once, then loaded by itself while auto-refresh runs.
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                         const std::string& value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
    virtual void LoadBanner(const std::string& adUnitId) = 0;
    virtual void StartBannerAutoRefresh(const std::string& adUnitId) = 0;
    virtual void StopBannerAutoRefresh(const std::string& adUnitId) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
};

}  // namespace lf
