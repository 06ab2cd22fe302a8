/*
 * Answers Initialize on the next frame and records revenue only after StartTrack. The two are
 * independent: StartTrack does not look at the outcome of Initialize.
 */
#include "sdk/attribution/LocalConversionPlugin.h"

#include "sdk/SentLog.h"

namespace lf {

void LocalConversionPlugin::Initialize(const ConversionPluginConfig& config,
                                       std::function<void(bool, int, const std::string&)> done) {
    // Only the two Android ids count. With just the iOS ids set, the answer is false, code 1 and
    // "app ids are missing".
    const bool success = !config.androidAppId.empty() && !config.androidTiktokAppId.empty();
    Answer(success, std::move(done)).Forget();
}

Task<> LocalConversionPlugin::Answer(bool success, std::function<void(bool, int, const std::string&)> done) {
    co_await NextFrame();
    if (done) done(success, success ? 0 : 1, success ? "" : "app ids are missing");
}

void LocalConversionPlugin::TrackAdRevenue(const std::string& eventId, const Json& values) {
    if (!_tracking) return;
    Json record = Json::MakeObject({{"event_id", eventId}});
    // Values that are not an object leave a record holding only the event id.
    if (values.IsObject())
        for (const auto& [key, value] : values.AsObject()) record.Set(key, value);
    SentLog::Record("conversion", "ad_revenue", std::move(record));
}

}  // namespace lf
