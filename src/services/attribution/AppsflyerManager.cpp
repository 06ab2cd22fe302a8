/*
 * Connects the attribution service to the game: conversion data comes in, ad revenue and custom
 * events go out. OnStart restores the conversion text saved by an earlier run, and Init later
 * registers the listeners and starts the service. New text passes through onConversionDataSuccess,
 * which signals subscribers, saves it and refreshes the "ua_" properties in TallyhubManager. The
 * raw text is kept beside the parsed form so that a repeated delivery can be recognised. App-open
 * callbacks are only logged.
 */
#include "services/attribution/AppsflyerManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "engine/scene/Engine.h"
#include "foundation/utils/sdk/Config.h"
#include "sdk/Sdk.h"
#include "sdk/attribution/IAttribution.h"
#include "services/ads/ImpressionData.h"
#include "services/analytics/TallyhubManager.h"

namespace lf {
namespace {

// A type of its own, because the engine's Static storage is selected by type; a bare std::string
// there would not be distinct to this manager.
struct ConversionState {
    std::string current;
};

constexpr const char* kUnattributed = "Unattributed";

// Both strings are taken by value since they are lowered in place. The lambda takes unsigned char
// because std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
// bytes.
bool ContainsIgnoringCase(std::string text, std::string part) {
    auto lower = [](std::string& s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    };
    lower(text);
    lower(part);
    return text.find(part) != std::string::npos;
}

}  // namespace

std::string& AppsflyerManager::s_currentConversionData() { return Engine::Current().Static<ConversionState>().current; }

void AppsflyerManager::OnStart() {
    MonoSingleton::OnStart();
    Owner().KeepAcrossLoads();
    // Without saved data the method stops here, leaving conversionData empty and the "ua_"
    // properties untouched until the service delivers something.
    if (!Prefs::HasStore() || !Prefs::Store().HasKey(CONVERSION_DATA_KEY)) return;
    // Restoring the raw text as well as the parsed data lets onConversionDataSuccess ignore the
    // same text when the service delivers it again. onConversionDataReceived is not raised for
    // restored data.
    s_currentConversionData() = Prefs::Store().GetString(CONVERSION_DATA_KEY);
    conversionData = Sdk::Attribution().ParseConversionData(s_currentConversionData());
    UpdateTallyhubProperties();
}

void AppsflyerManager::Init(bool debugMode, const sdk::Config& config) {
    if (_isInitialized) return;
    IAttribution& service = Sdk::Attribution();
    // The response callbacks are registered before Start so that they are in place for the first
    // requests.
    if (debugMode) {
        service.SetDebugLogging(true);
        Ref<AppsflyerManager> self(this);
        service.OnInAppEventResponse([self](int status) {
            if (AppsflyerManager* manager = self.Get())
                Log::Info("{} AppsFlyerOnRequestResponse status code {}", manager->Owner().Name(), status);
        });
        service.OnRequestResponse([self](int status) {
            if (AppsflyerManager* manager = self.Get())
                Log::Info("{} OnRequestResponse status code {}", manager->Owner().Name(), status);
        });
    }
    const std::string appId = config.ids.GetID(sdk::EIDType::APPSFLYER_APP_ID).GetValue();
    // The callbacks can outlive this manager, so they hold a Ref and test Get() on each call
    // instead of capturing the raw pointer.
    Ref<AppsflyerManager> self(this);
    AttributionListener listener;
    listener.onConversionDataSuccess = [self](const std::string& text) {
        if (AppsflyerManager* manager = self.Get()) manager->onConversionDataSuccess(text);
    };
    listener.onConversionDataFail = [self](const std::string& error) {
        if (AppsflyerManager* manager = self.Get()) manager->onConversionDataFail(error);
    };
    listener.onAppOpenAttribution = [self](const std::string& data) {
        if (AppsflyerManager* manager = self.Get()) manager->onAppOpenAttribution(data);
    };
    listener.onAppOpenAttributionFailure = [self](const std::string& error) {
        if (AppsflyerManager* manager = self.Get()) manager->onAppOpenAttributionFailure(error);
    };
    service.Start(config.ids.GetID(sdk::EIDType::APPSFLYER_DEV_KEY).GetValue(), appId, std::move(listener));
    Log::Info("{} INIT APPSFLYER debug:{}  appleid:{}", Owner().Name(), debugMode ? "True" : "False", appId);
    // Means that Start was called and returned, not that the service has answered. If Start
    // throws, the flag stays false and Init can be called again.
    _isInitialized = true;
}

void AppsflyerManager::onConversionDataSuccess(const std::string& text) {
    Log::Info("APPSFLYER ONCONVERSIONDATA: {}", text);
    // A repeated delivery ends here, so subscribers are not signalled twice for the same text, and
    // nothing is saved again.
    if (text == s_currentConversionData()) return;
    Json data = Sdk::Attribution().ParseConversionData(text);
    // Subscribers run before the member is replaced: they must use the argument, as conversionData
    // still holds the previous value, or none, during the signal.
    onConversionDataReceived(data);
    conversionData = std::move(data);
    if (Prefs::HasStore()) Prefs::Store().SetString(CONVERSION_DATA_KEY, text);
    s_currentConversionData() = text;
    UpdateTallyhubProperties();
}

void AppsflyerManager::onConversionDataFail(const std::string& error) {
    Sdk::Attribution().Log("onConversionDataFail", error);
}

void AppsflyerManager::onAppOpenAttribution(const std::string& attributionData) {
    Sdk::Attribution().Log("onAppOpenAttribution: Replaced by UDL.", attributionData);
}

void AppsflyerManager::onAppOpenAttributionFailure(const std::string& error) {
    Sdk::Attribution().Log("onAppOpenAttributionFailure: Replaced by UDL.", error);
}

// Gives an empty string for absent data, a missing key and a null value alike, which is what lets
// UpdateTallyhubProperties use one emptiness test for its fallback. Other types become text, so a
// JSON true reads "True".
std::string AppsflyerManager::GetAFValue(const char* key) const {
    if (!conversionData) return {};
    const Json* value = conversionData->Find(key);
    if (!value || value->IsNull()) return {};
    if (value->IsString()) return value->AsString();
    if (value->IsNumber()) return value->NumberText();
    if (value->IsBool()) return value->AsBool() ? "True" : "False";
    return value->Dump();
}

void AppsflyerManager::UpdateTallyhubProperties() {
    TallyhubManager& events = TallyhubManager::Instance();
    // Written first so that the four properties have a value even when there is no conversion
    // data; the second call below overwrites them when there is.
    events.SetProperties({{"ua_network", kUnattributed},
                          {"ua_campaign", kUnattributed},
                          {"ua_adgroup", kUnattributed},
                          {"ua_creative", kUnattributed}});
    if (!conversionData) return;
    const std::string source = GetAFValue("media_source");
    // Gaps in the finer fields are filled from the source. Source "Organic" without a campaign
    // gives ua_campaign "Unavailable"; source "NetA" without an adset gives ua_adgroup "NetA".
    const std::string fallback = ContainsIgnoringCase(source, "Organic") ? "Unavailable" : source;
    auto orFallback = [&](std::string value) { return value.empty() ? fallback : value; };
    events.SetProperties({{"ua_network", source},
                          {"ua_campaign", orFallback(GetAFValue("campaign"))},
                          {"ua_adgroup", orFallback(GetAFValue("adset"))},
                          {"ua_creative", orFallback(GetAFValue("ad"))}});
}

void AppsflyerManager::LogAdRevenue(const ImpressionData& data) {
    // The list is a member shared with SendEvent and keeps its contents after this method, so
    // whichever method uses it has to clear it first.
    s_eventValues.clear();
    if (!data.adUnit.empty()) s_eventValues.emplace_back("ad_unit", data.adUnit);
    if (!data.adFormat.empty()) s_eventValues.emplace_back("ad_type", data.adFormat);
    if (!data.placement.empty()) s_eventValues.emplace_back("placement", data.placement);
    Sdk::Attribution().LogAdRevenue(data.adNetwork, static_cast<uint64_t>(data.platform), data.currencyCode,
                                    data.revenue, s_eventValues);
    Log::Info("{} LOGADREVENUE {}", Owner().Name(), data.ToString());
}

void AppsflyerManager::SendEvent(const std::string& eventName,
                                 const std::vector<std::pair<std::string, std::string>>& parameters) {
    s_eventValues.clear();
    Log::Info("{} SEND EVENT {}", Owner().Name(), eventName);
    for (const auto& [key, value] : parameters) {
        // Parameters with an empty value are left out of both the log and the event, but the event
        // itself is sent even if none remain.
        if (value.empty()) continue;
        Log::Info("{} param===> {}-{}", Owner().Name(), key, value);
        s_eventValues.emplace_back(key, value);
    }
    Sdk::Attribution().SendEvent(eventName, s_eventValues);
    s_eventValues.clear();
}

void AppsflyerManager::SetCustomerId(const std::string& id) { Sdk::Attribution().SetCustomerUserId(id); }

}  // namespace lf
