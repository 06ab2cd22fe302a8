/*
 * Brings remote values in through two chained coroutines: Fetch asks the service for them, then
 * FetchComplete activates them, records the experiment property and fires onReady. Each stage
 * catches its own exceptions, so a failed fetch still reaches the second stage. Experiment values
 * end up in TallyhubManager as a JSON array of "key:value" texts.
 */
#include "services/analytics/FirebaseRemoteConfigManager.h"

#include "engine/core/Log.h"
#include "engine/data/DateTime.h"
#include "engine/data/Json.h"
#include "sdk/Sdk.h"
#include "sdk/analytics/IRemoteConfig.h"
#include "services/analytics/TallyhubManager.h"

namespace lf {
namespace {

// Empty text counts as blank too, because the search then finds nothing.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

void FirebaseRemoteConfigManager::Init() { Fetch().Forget(); }

Task<> FirebaseRemoteConfigManager::Fetch() {
    IRemoteConfig& remote = Sdk::RemoteConfig();
    try {
        co_await remote.SetConfigSettings(kFetchTimeoutMs, 0);
        co_await remote.Fetch(0);
        Log::Error("{}-------------", remote.LastFetchTimeMs());
    } catch (const std::exception& error) {
        Log::Error("REMOTE failed");
        Log::Error("F{}", error.what());
    }
    // Stands outside the try so that it runs after a failed fetch as well; otherwise listeners of
    // onReady would wait forever.
    FetchComplete().Forget();
}

Task<> FirebaseRemoteConfigManager::FetchComplete() {
    try {
        Log::Info("REMOTE Fetching data");
        const bool activated = co_await Sdk::RemoteConfig().Activate();
        Log::Info("REMOTE Activated: {}", activated ? "True" : "False");
        for (const auto& [key, value] : AllValues()) Log::Info("{} => {}", key, value);
        ApplyFirebaseExperimentProperty();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        // Replaces an experiment list set earlier, so that a failed activation does not leave old
        // entries on later events.
        SetFirebaseExpProperty(std::nullopt);
    }
    // Reached after success and failure alike. The flag goes up before the signal so that a
    // listener asking IsReady gets true.
    isReady = true;
    onReady();
}

std::vector<std::pair<std::string, std::string>> FirebaseRemoteConfigManager::AllValues() const {
    return Sdk::RemoteConfig().AllValues();
}

void FirebaseRemoteConfigManager::ApplyFirebaseExperimentProperty() {
    std::vector<std::string> entries;
    // A key "LevelPack" whose remote value is "B" becomes "LevelPack:B". Only blank keys are
    // skipped; a key with an empty value still gives an entry, "LevelPack:".
    for (const std::string& key : experimentKeys)
        if (!IsBlank(key)) entries.push_back(key + ":" + Sdk::RemoteConfig().GetValue(key));
    if (entries.empty()) {
        SetFirebaseExpProperty(std::nullopt);
        Log::Info("[FirebaseExperiment] firebase_exp = null");
        return;
    }
    std::string joined;
    // The joined text serves the log line only; the property receives the separate entries.
    for (size_t i = 0; i < entries.size(); ++i) joined += (i ? ", " : "") + entries[i];
    SetFirebaseExpProperty(entries);
    Log::Info("[FirebaseExperiment] firebase_exp = {}", joined);
}

void FirebaseRemoteConfigManager::SetFirebaseExpProperty(const std::optional<std::vector<std::string>>& value) {
    Json property;
    if (value) {
        property = Json::MakeArray();
        for (const std::string& entry : *value) property.Push(entry);
    }
    TallyhubManager::Instance().SetProperty("firebase_exp", std::move(property));
}

std::optional<std::string> FirebaseRemoteConfigManager::GetVariantFromJson(const std::string& rawJson,
                                                                           std::string fieldName) {
    if (IsBlank(rawJson)) return std::nullopt;
    if (IsBlank(fieldName)) fieldName = "variant_test";
    try {
        const Json parsed = Json::Parse(rawJson);
        const Json* member = parsed.Find(fieldName);
        if (!member || member->IsNull()) return std::nullopt;
        // A string member is returned without its quotes, while another kind is returned as its
        // JSON text, so "B" gives B and the number 2 gives 2. A missing, null or blank member
        // gives no variant, just like text that fails to parse.
        std::string text = member->IsString() ? member->AsString() : member->Dump();
        if (IsBlank(text)) return std::nullopt;
        return text;
    } catch (const std::exception& error) {
        Log::Warning("[FirebaseExperiment] Parse json failed: {}\n{}", rawJson, error.what());
        return std::nullopt;
    }
}

}  // namespace lf
