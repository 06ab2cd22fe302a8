/*
 * Answers the attribution calls within the process: the first Start stores the listener, creates
 * the device id and launches a delayed task that reports the conversion text or its absence.
 * Revenue and events are recorded and then answered inside the call itself, so a status listener
 * has to be set beforehand to hear of them. Neither call checks that Start has run.
 */
#include "sdk/attribution/LocalAttribution.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/data/Guid.h"
#include "sdk/SentLog.h"

namespace lf {
namespace {

constexpr int kAccepted = 200;

Json ValuesObject(const AttributionValues& values) {
    Json object = Json::MakeObject();
    for (const auto& [key, value] : values) object.Set(key, value);
    return object;
}

}  // namespace

void LocalAttribution::Start(const std::string& devKey, const std::string& appId, AttributionListener listener) {
    // A second Start changes nothing: the listener and device id of the first stay, and conversion
    // data is delivered once.
    if (_started) return;
    _started = true;
    _listener = std::move(listener);
    _deviceId = Guid::NewRandom().ToStringD();
    // The keys stay here: only whether they were given is recorded.
    SentLog::Record("attribution", "start",
                    Json::MakeObject({{"dev_key_set", !devKey.empty()}, {"app_id", appId}, {"debug", _debug}}));
    DeliverConversionData().Forget();
}

Task<> LocalAttribution::DeliverConversionData() {
    co_await Delay(kAnswerDelay, Clock::Unscaled);
    std::string text;
    if (!_conversionFile.empty()) {
        std::ifstream in(_conversionFile, std::ios::binary);
        std::ostringstream content;
        if (in) content << in.rdbuf();
        text = content.str();
    }
    // An unset path, a file that cannot be opened and an empty file all leave the text empty and
    // so end in the failure callback.
    if (text.empty()) {
        if (_listener.onConversionDataFail) _listener.onConversionDataFail("no conversion data for this install");
        co_return;
    }
    if (_listener.onConversionDataSuccess) _listener.onConversionDataSuccess(text);
}

Json LocalAttribution::ParseConversionData(const std::string& text) const {
    std::optional<Json> parsed = Json::TryParse(text);
    // Valid JSON of another kind, such as [1, 2], also gives an empty object, so callers can look
    // up keys without checking the type.
    if (!parsed || !parsed->IsObject()) return Json::MakeObject();
    // The explicit move avoids a copy, since *parsed is not a plain local variable that return
    // would move by itself.
    return std::move(*parsed);
}

void LocalAttribution::LogAdRevenue(const std::string& monetizationNetwork, uint64_t mediationNetwork,
                                    const std::string& currency, double revenue, const AttributionValues& values) {
    SentLog::Record("attribution", "ad_revenue",
                    Json::MakeObject({{"monetization_network", monetizationNetwork},
                                      {"mediation_network", mediationNetwork},
                                      {"currency", currency},
                                      {"revenue", revenue},
                                      {"values", ValuesObject(values)}}));
    if (_onRequestResponse) _onRequestResponse(kAccepted);
}

void LocalAttribution::SendEvent(const std::string& name, const AttributionValues& values) {
    SentLog::Record("attribution", name, ValuesObject(values));
    // Events answer the in-app listener, while ad revenue answers the general request listener.
    if (_onInAppResponse) _onInAppResponse(kAccepted);
}

void LocalAttribution::SetCustomerUserId(const std::string& id) {
    SentLog::Record("attribution", "customer_user_id", Json::MakeObject({{"id", id}}));
}

void LocalAttribution::Log(const std::string& method, const std::string& text) {
    // The qualification is needed because plain Log here names this member function.
    lf::Log::Info("[attribution] {}: {}", method, text);
}

}  // namespace lf
