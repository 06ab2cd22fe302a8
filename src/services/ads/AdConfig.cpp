#include "services/ads/AdConfig.h"

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "foundation/utils/Utility.h"

namespace lf {
namespace {

void Read(const Json& object, std::string_view key, bool& field) {
    if (const Json* value = object.Find(key)) field = value->AsBool();
}

void Read(const Json& object, std::string_view key, int32_t& field) {
    if (const Json* value = object.Find(key)) field = value->AsInt32();
}

void Read(const Json& object, std::string_view key, std::string& field) {
    if (const Json* value = object.Find(key)) field = value->IsNull() ? std::string() : value->AsString();
}

template <typename Enum>
void ReadEnum(const Json& object, std::string_view key, Enum& field) {
    if (const Json* value = object.Find(key)) field = static_cast<Enum>(value->AsInt32());
}

// An array member read element by element; absent keeps the field, null makes it absent.
template <typename T, typename ReadOne>
void ReadArray(const Json& object, std::string_view key, std::optional<std::vector<T>>& field, ReadOne readOne) {
    const Json* value = object.Find(key);
    if (!value) return;
    if (value->IsNull()) {
        field.reset();
        return;
    }
    std::vector<T> items;
    for (const Json& element : value->AsArray()) items.push_back(readOne(element));
    field = std::move(items);
}

template <typename T, typename ReadOne>
std::vector<T> ReadRows(const Json& object, std::string_view key, ReadOne readOne) {
    std::optional<std::vector<T>> rows;
    ReadArray(object, key, rows, readOne);
    return rows.value_or(std::vector<T>{});
}

const Json& ObjectOf(const Json& value) {
    if (!value.IsObject()) throw JsonError("an ad policy record is not a JSON object");
    return value;
}

AdCoolDownConfig ReadCoolDown(const Json& value) {
    AdCoolDownConfig row;
    Read(ObjectOf(value), "fromLevel", row.fromLevel);
    Read(value, "toLevel", row.toLevel);
    Read(value, "coolDown", row.coolDown);
    return row;
}

AdReplayCountConfig ReadReplayCount(const Json& value) {
    AdReplayCountConfig row;
    Read(ObjectOf(value), "fromLevel", row.fromLevel);
    Read(value, "toLevel", row.toLevel);
    Read(value, "replayCount", row.replayCount);
    return row;
}

AdConfigPreset ReadPreset(const Json& value) {
    AdConfigPreset preset;
    ReadEnum(ObjectOf(value), "presetType", preset.presetType);
    preset.coolDownConfigs = ReadRows<AdCoolDownConfig>(value, "coolDownConfigs", ReadCoolDown);
    preset.replayCountConfig = ReadRows<AdReplayCountConfig>(value, "replayCountConfig", ReadReplayCount);
    return preset;
}

AdMemoryRequire ReadMemory(const Json& value) {
    AdMemoryRequire row;
    ReadEnum(ObjectOf(value), "placementType", row.placementType);
    Read(value, "require", row.require);
    Read(value, "preloadRequire", row.preloadRequire);
    return row;
}

}  // namespace

std::string_view PlacementTypeName(PlacementType type) {
    switch (type) {
        case PlacementType::None:
            return "None";
        case PlacementType::Banner:
            return "Banner";
        case PlacementType::Interstitial:
            return "Interstitial";
        case PlacementType::RewardedAd:
            return "RewardedAd";
        case PlacementType::OpenAd:
            return "OpenAd";
        case PlacementType::NativeAd:
            return "NativeAd";
    }
    return "Unknown";
}

std::vector<AdMemoryRequire> AdConfig::DefaultMemoryRequires() {
    return {
        {PlacementType::Banner, 1024, 1500},     {PlacementType::Interstitial, 1024, 1500},
        {PlacementType::RewardedAd, 1024, 2048}, {PlacementType::NativeAd, 1024, 1500},
        {PlacementType::OpenAd, 1024, 1500},
    };
}

AdConfig AdConfig::FromJsonText(std::string_view text) { return FromJson(Json::Parse(text)); }

AdConfig AdConfig::FromJson(const Json& value) {
    const Json& object = ObjectOf(value);
    AdConfig config;
    ReadArray(object, "configPresets", config.configPresets, ReadPreset);
    Read(object, "skipAd", config.skipAd);
    Read(object, "adBreakEnable", config.adBreakEnable);
    Read(object, "adBreakReward", config.adBreakReward);
    Read(object, "adBreakRewardDescription", config.adBreakRewardDescription);
    Read(object, "adCoolDown", config.adCoolDown);
    Read(object, "replayCountFree", config.replayCountFree);
    Read(object, "useReplayCountEachLevel", config.useReplayCountEachLevel);
    Read(object, "interAdLoseLevelStart", config.interAdLoseLevelStart);
    Read(object, "interAdLevelStart", config.interAdLevelStart);
    Read(object, "interAdLevelCoolDown", config.interAdLevelCoolDown);
    Read(object, "interAdDayStart", config.interAdDayStart);
    Read(object, "openAdLevelStart", config.openAdLevelStart);
    Read(object, "openAdCoolDown", config.openAdCoolDown);
    Read(object, "openAdWaitTime", config.openAdWaitTime);
    Read(object, "lowMemoryProtocal", config.lowMemoryProtocal);
    Read(object, "lowMemoryWarningCount", config.lowMemoryWarningCount);
    Read(object, "preloadAd_FirstDelay", config.preloadAd_FirstDelay);
    Read(object, "preloadAdDelay", config.preloadAdDelay);
    Read(object, "preloadAdLevelStart", config.preloadAdLevelStart);
    ReadArray(object, "adMemoryRequires", config.adMemoryRequires, ReadMemory);
    return config;
}

Json AdConfig::ToJson() const {
    Json object = Json::MakeObject();
    if (configPresets) {
        Json presets = Json::MakeArray();
        for (const AdConfigPreset& preset : *configPresets) {
            Json coolDowns = Json::MakeArray(), replays = Json::MakeArray();
            for (const AdCoolDownConfig& row : preset.coolDownConfigs)
                coolDowns.Push(Json::MakeObject(
                    {{"fromLevel", row.fromLevel}, {"toLevel", row.toLevel}, {"coolDown", row.coolDown}}));
            for (const AdReplayCountConfig& row : preset.replayCountConfig)
                replays.Push(Json::MakeObject(
                    {{"fromLevel", row.fromLevel}, {"toLevel", row.toLevel}, {"replayCount", row.replayCount}}));
            presets.Push(Json::MakeObject({{"presetType", static_cast<int32_t>(preset.presetType)},
                                           {"coolDownConfigs", std::move(coolDowns)},
                                           {"replayCountConfig", std::move(replays)}}));
        }
        object.Set("configPresets", std::move(presets));
    } else {
        object.Set("configPresets", nullptr);
    }
    object.Set("skipAd", skipAd);
    object.Set("adBreakEnable", adBreakEnable);
    object.Set("adBreakReward", adBreakReward);
    object.Set("adBreakRewardDescription", adBreakRewardDescription);
    object.Set("adCoolDown", adCoolDown);
    object.Set("replayCountFree", replayCountFree);
    object.Set("useReplayCountEachLevel", useReplayCountEachLevel);
    object.Set("interAdLoseLevelStart", interAdLoseLevelStart);
    object.Set("interAdLevelStart", interAdLevelStart);
    object.Set("interAdLevelCoolDown", interAdLevelCoolDown);
    object.Set("interAdDayStart", interAdDayStart);
    object.Set("openAdLevelStart", openAdLevelStart);
    object.Set("openAdCoolDown", openAdCoolDown);
    object.Set("openAdWaitTime", openAdWaitTime);
    object.Set("lowMemoryProtocal", lowMemoryProtocal);
    object.Set("lowMemoryWarningCount", lowMemoryWarningCount);
    object.Set("preloadAd_FirstDelay", preloadAd_FirstDelay);
    object.Set("preloadAdDelay", preloadAdDelay);
    object.Set("preloadAdLevelStart", preloadAdLevelStart);
    if (adMemoryRequires) {
        Json rows = Json::MakeArray();
        for (const AdMemoryRequire& row : *adMemoryRequires)
            rows.Push(Json::MakeObject({{"placementType", static_cast<int32_t>(row.placementType)},
                                        {"require", row.require},
                                        {"preloadRequire", row.preloadRequire}}));
        object.Set("adMemoryRequires", std::move(rows));
    } else {
        object.Set("adMemoryRequires", nullptr);
    }
    return object;
}

void AdConfig::GenJSON() const { Log::Info("{}", ToJson().Dump()); }

const AdMemoryRequire* AdConfig::MemoryRow(PlacementType placementType) const {
    for (const AdMemoryRequire& row : *adMemoryRequires)
        if (row.placementType == placementType) return &row;
    return nullptr;
}

bool AdConfig::IsAdEnable(PlacementType placementType) const {
    if (!adMemoryRequires) return true;
    const int32_t memory = Utility::RAM();
    const AdMemoryRequire* row = MemoryRow(placementType);
    const int32_t require = row ? row->require : 0;
    return require == 0 || memory >= require;
}

bool AdConfig::CanPreloadAd(PlacementType placementType) const {
    if (!adMemoryRequires) return true;
    const int32_t memory = Utility::RAM();
    const AdMemoryRequire* row = MemoryRow(placementType);
    const int32_t require = row ? row->preloadRequire : 0;
    return require == 0 || memory >= require;
}

const AdConfigPreset* AdConfig::Preset(PresetType presetType) const {
    if (!configPresets) return nullptr;
    for (const AdConfigPreset& preset : *configPresets)
        if (preset.presetType == presetType) return &preset;
    return nullptr;
}

std::optional<int32_t> AdConfig::GetInterstitialAdCoolDown(int32_t currentLevel, PresetType presetType) const {
    if (const AdConfigPreset* preset = Preset(presetType))
        for (const AdCoolDownConfig& row : preset->coolDownConfigs)
            if (row.fromLevel <= currentLevel && currentLevel <= row.toLevel) return row.coolDown;
    return std::nullopt;
}

std::optional<int32_t> AdConfig::GetInterstitialAdReplayCount(int32_t currentLevel, PresetType presetType) const {
    if (const AdConfigPreset* preset = Preset(presetType))
        for (const AdReplayCountConfig& row : preset->replayCountConfig)
            if (row.fromLevel <= currentLevel && currentLevel <= row.toLevel) return row.replayCount;
    return std::nullopt;
}

}  // namespace lf
