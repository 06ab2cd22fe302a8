#pragma once
// The local stand-in of the ad-mediation service. It fills, has no fill or fails as told (`SetFill`), answers
// every call on a later frame as the real service does, reports every notification including the revenue of
// an impression, and shows a plainly labelled placeholder (AdPlaceholder) instead of an advertisement. A
// rewarded placeholder closed before its countdown ends earns nothing. It sends nothing anywhere; what it was
// asked to do goes to the SentLog under "ads".
#include <map>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "sdk/ads/IAdMediation.h"

namespace lf {

class AdPlaceholder;
class SceneObject;

enum class AdFill { Fill, NoFill, Fail };

class LocalAdMediation : public IAdMediation {
public:
    static constexpr const char* kNetworkName = "LocalTestNetwork";
    // Revenue reported for one impression, in US dollars.
    static constexpr double kImpressionRevenue = 0.0125;

    LocalAdMediation();
    ~LocalAdMediation() override;

    void SetFill(AdFill fill) { _fill = fill; }
    AdFill Fill() const { return _fill; }
    // A full-screen placeholder is up.
    bool IsShowingFullScreen() const;

    void Initialize(std::function<void()> onInitialized) override;
    bool IsInitialized() const override { return _initialized; }
    void SetHasUserConsent(bool consent) override;
    void SetDoNotSell(bool doNotSell) override;
    void SetAudienceDataProcessingOptions(std::vector<std::string> options) override;
    void SetVerboseLogging(bool verbose) override { _verbose = verbose; }
    std::string CountryCode() const override { return "US"; }
    void ShowMediationDebugger() override;

    MediationEvents& Events(MediationFormat format) override { return _events[static_cast<int>(format)]; }

    bool IsReady(MediationFormat format, const std::string& adUnitId) const override;
    void Load(MediationFormat format, const std::string& adUnitId) override;
    void Show(MediationFormat format, const std::string& adUnitId, const std::string& placement) override;

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                 const std::string& value) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
    void LoadBanner(const std::string& adUnitId) override;
    void StartBannerAutoRefresh(const std::string& adUnitId) override;
    void StopBannerAutoRefresh(const std::string& adUnitId) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;

private:
    struct Unit {
        bool loaded = false;
        bool loading = false;
    };
    struct Banner {
        bool created = false;
        bool autoRefresh = false;
        bool loaded = false;
        bool loading = false;
        bool visible = false;
        bool paid = false;  // the impression of the current load was reported
        Ref<SceneObject> view;
    };

    Task<> AnswerLoad(MediationFormat format, std::string adUnitId);
    Task<> AnswerBannerLoad(std::string adUnitId);
    Task<> AnswerShow(MediationFormat format, std::string adUnitId, std::string placement);
    Task<> AnswerInitialize(std::function<void()> onInitialized);
    void OnPlaceholderClosed(MediationFormat format, MediationAdInfo info, bool finished);
    MediationAdInfo Info(MediationFormat format, const std::string& adUnitId, const std::string& placement) const;
    MediationError Error() const;
    void UpdateBannerView(Banner& banner, const std::string& adUnitId);

    AdFill _fill = AdFill::Fill;
    bool _initialized = false;
    bool _verbose = false;
    MediationEvents _events[4];
    std::map<std::pair<MediationFormat, std::string>, Unit> _units;
    std::map<std::string, Banner> _banners;
    Ref<AdPlaceholder> _fullScreen;
};

}  // namespace lf
