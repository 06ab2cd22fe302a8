/*
 * Accepts the player's conversion data once and answers lookups against it. The data lives in the
 * engine's static state and not in the component, so the static lookups need no instance.
 * OnConversionDataSuccess fills that state and forwards the chosen fields as user properties;
 * until then GetDataByConversion gives none.
 */
#include "services/attribution/VXRemoteConfig.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "sdk/Sdk.h"
#include "sdk/analytics/IAppAnalytics.h"
#include "sdk/analytics/IRemoteConfig.h"
#include "services/attribution/VXConversionConfig.h"

namespace lf {
namespace {

struct VXState {
    Ref<VXRemoteConfig> instance;
    Json conversionData = Json::MakeObject();
    bool accepted = false;
};

VXState& State() { return Engine::Current().Static<VXState>(); }

std::string TextOf(const Json& value) {
    if (value.IsString()) return value.AsString();
    if (value.IsNumber()) return value.NumberText();
    if (value.IsNull()) return {};
    if (value.IsBool()) return value.AsBool() ? "True" : "False";
    return value.Dump();
}

}  // namespace

VXRemoteConfig* VXRemoteConfig::Instance() { return Engine::HasCurrent() ? State().instance.Get() : nullptr; }
const Json& VXRemoteConfig::ConversionData() { return State().conversionData; }
bool VXRemoteConfig::IsConversionDataGet() { return State().accepted; }

void VXRemoteConfig::Init() {
    VXState& state = State();
    state.instance = Ref<VXRemoteConfig>(this);
    // A repeated Init, or one that comes after the data, moves the instance pointer but keeps what
    // was accepted.
    if (!state.accepted) state.conversionData = Json::MakeObject();
}

void VXRemoteConfig::OnConversionDataSuccess(const std::optional<Json>& conversionData) {
    VXState& state = State();
    if (state.accepted) {
        Log::Info("VXREMOTECONFIG: Da nhan data roi");
        return;
    }
    // Refused data leaves `accepted` false, so a later call can still deliver.
    if (!conversionData || !conversionData->IsObject() || conversionData->Size() < 1) {
        Log::Info("VXREMOTECONFIG: conversionDAta is null or count < 1");
        return;
    }
    state.accepted = true;
    for (const auto& [key, value] : conversionData->AsObject()) Log::Info("{} {}", key, TextOf(value));
    state.conversionData = *conversionData;
    const Json* id = conversionData->Find("campaign_id");
    Log::Info("SET CONVERSION DATA VX {}", id ? TextOf(*id) : std::string("noid"));
    // A member is sent only when _conversionFields lists its key, and goes out as text whatever
    // its JSON type.
    for (const auto& [key, value] : conversionData->AsObject())
        for (const std::string& field : _conversionFields)
            if (key == field) Sdk::AppAnalytics().SetUserProperty(key, TextOf(value));
}

std::optional<Json> VXRemoteConfig::GetDataByConversion(const std::string& key) {
    const Json& data = ConversionData();
    if (!data.IsObject() || data.Size() == 0) return std::nullopt;
    const std::string text = Sdk::RemoteConfig().GetValue("vx__" + key);
    Log::Info("GetDataByConversion {} : {} ", key, text);
    if (text.empty()) return std::nullopt;
    // All rows are read before the first is compared, so one malformed row discards the whole
    // list, including good rows ahead of it.
    std::vector<VXConversionConfig> rows;
    try {
        const Json parsed = Json::Parse(text);
        // A JSON null counts as no targeting and is not logged as an error.
        if (parsed.IsNull()) return std::nullopt;
        for (const Json& row : parsed.AsArray()) rows.push_back(VXConversionConfig::FromJson(row));
    } catch (const std::exception& error) {
        Log::Error("GetDataByConversion {}: the targeting rows cannot be read ({}); no targeted value", key,
                   error.what());
        return std::nullopt;
    }
    for (const VXConversionConfig& row : rows) {
        const bool matches = row.IsMatching(data);
        Log::Info("Check matching {} result =>{}", row.ToString(), matches ? "True" : "False");
        // The value is set here, because IsMatching refuses a row without one. Row order decides
        // when several would match.
        if (matches) return row.value;
    }
    return std::nullopt;
}

}  // namespace lf
