/*
 * Starts the conversion plugin once and reports paid ad impressions to it. InitTiktok checks the
 * ids, hands the configuration over and returns without waiting; the result arrives in
 * OnInitialized. Two flags carry the state: _isInitializing from the request until the callback,
 * _isInitialized after a successful one. TrackAdImpression drops impressions until the second flag
 * is set, and WarnWhenPending logs if the callback stays away.
 */
#include "services/attribution/TiktokManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/Guid.h"
#include "sdk/Sdk.h"
#include "sdk/ads/IAdMediation.h"
#include "sdk/attribution/IConversionPlugin.h"
#include "services/ads/ImpressionData.h"

namespace lf {
namespace {

constexpr const char* kPlatform = "Android";

// True for an empty string too, since the search then finds no character that is not white space.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

// Both ids must be non-blank. The access token is not part of this test; InitTiktok only notes
// whether it is there.
bool TiktokManager::ValidateAppIds(const std::string& appId, const std::string& tiktokAppId,
                                   const std::string& platform) {
    if (!IsBlank(appId) && !IsBlank(tiktokAppId)) return true;
    Log::Error("TikTok {} App ID and TikTok App ID must be configured.", platform);
    return false;
}

void TiktokManager::InitTiktok(std::string iosAccessToken, std::string iosAppId, std::string iosTiktokAppId,
                               std::string androidAccessToken, std::string androidAppId,
                               std::string androidTiktokAppId) {
    Log::Info("[TikTok] Init requested. Platform={}, initialized={}, initializing={}", kPlatform,
              _isInitialized ? "True" : "False", _isInitializing ? "True" : "False");
    // Covers a running attempt as well as a finished one, so a second request cannot start the
    // plugin twice. After a failed attempt both flags are false and a new call goes through.
    if (_isInitialized || _isInitializing) return;
    if (!ValidateAppIds(androidAppId, androidTiktokAppId, kPlatform)) return;
    try {
        // Set before Initialize is called, because a callback that runs during that call clears
        // the flag, and setting it afterwards would leave it stuck at true.
        _isInitializing = true;
        // Only the presence of the token is kept, so the success log can report it without holding
        // or printing the token. This line and the copies of the ids must come before the moves
        // below, which empty the parameters.
        _secretConfigured = !IsBlank(androidAccessToken);
        _androidAppId = androidAppId;
        _androidTiktokAppId = androidTiktokAppId;
        _iosAppId = iosAppId;
        _iosTiktokAppId = iosTiktokAppId;
        ConversionPluginConfig config{std::move(androidAccessToken),
                                      std::move(androidAppId),
                                      std::move(androidTiktokAppId),
                                      std::move(iosAccessToken),
                                      std::move(iosAppId),
                                      std::move(iosTiktokAppId),
                                      debugMode,
                                      debugMode};
        Log::Info("[TikTok] Calling native InitializeSdk.");
        Ref<TiktokManager> self(this);
        // The plugin may answer after this manager is gone, hence the Ref and the test of Get().
        Sdk::ConversionPlugin().Initialize(config, [self](bool success, int code, const std::string& message) {
            if (TiktokManager* manager = self.Get()) manager->OnInitialized(success, code, message);
        });
        Log::Info("[TikTok] Native InitializeSdk returned; requesting StartTrack.");
        Sdk::ConversionPlugin().StartTrack();
        // Runs detached: the wait does not hold up InitTiktok, and the outcome is not awaited.
        WarnWhenPending().Forget();
    } catch (const std::exception& error) {
        // Clears the pending state so that a later InitTiktok is not turned away by an attempt
        // that threw.
        _isInitializing = false;
        Log::Error("[TikTok] {}", error.what());
    }
}

// Ends the pending state on success and on failure alike, which also silences WarnWhenPending if
// its delay is still running.
void TiktokManager::OnInitialized(bool success, int code, const std::string& message) {
    _isInitializing = false;
    _isInitialized = success;
    if (!success) {
        Log::Error("[TikTok] SDK initialization failed ({}): {}", code, message);
        return;
    }
    Log::Info("[TikTok] SDK initialized successfully. Platform={}, AppId={}, TikTokAppId={}, SecretConfigured={}",
              kPlatform, _androidAppId, _androidTiktokAppId, _secretConfigured ? "True" : "False");
    Log::Info("TTAppId: {} {}", _androidTiktokAppId, _iosTiktokAppId);
    Log::Info("AppId: {} {}", _androidAppId, _iosAppId);
}

Task<> TiktokManager::WarnWhenPending() {
    co_await Delay(kPendingWarningAfter, Clock::Realtime);
    // The manager may have been destroyed during the delay, so IsAlive() is tested before the
    // flag. The warning changes no state: until the callback comes, further InitTiktok calls still
    // return early. The "30 seconds" in the message is fixed text and does not follow
    // kPendingWarningAfter.
    if (IsAlive() && _isInitializing)
        Log::Warning(
            "[TikTok] No initialization callback after 30 seconds. Check native TikTok logs and network "
            "connectivity; initialization is still pending.");
}

void TiktokManager::TrackAdImpression(const ImpressionData& impression) {
    // The finite test is needed beside the sign test because NaN < 0 is false and would slip
    // through. A revenue of exactly 0 is accepted, an empty currency code is not.
    if (!_isInitialized || !impression.IsValid() || !std::isfinite(impression.revenue) || impression.revenue < 0 ||
        impression.currencyCode.empty())
        return;
    try {
        const Json values = Json::MakeObject({{"device_ad_mediation_platform", "applovin_max_sdk"},
                                              {"revenue", impression.revenue},
                                              {"country_code", Sdk::Ads().CountryCode()},
                                              {"network_name", impression.adNetwork},
                                              {"ad_format", impression.adFormat},
                                              {"ad_unit_id", impression.adUnit},
                                              {"placement", impression.placement},
                                              {"network_placement", impression.adNetwork}});
        // Each impression gets a fresh random id, so two impressions with identical values are
        // still sent under different ids.
        Sdk::ConversionPlugin().TrackAdRevenue(Guid::NewRandom().ToStringD(), values);
        Log::Info("TikTok adRevenue: {}", values.Dump());
    } catch (const std::exception& error) {
        Log::Error("[TikTok] {}", error.what());
    }
}

}  // namespace lf
