/*
 * Converts the ad policy to and from JSON and answers questions about it: whether the device has
 * the memory for a format, and which preset row applies to a level. Reading and writing both go
 * through the record's Fields list, with a codec added here for lists that may be absent. The
 * queries change nothing and pick the first matching row, so the order of rows in the policy
 * matters.
 */
#include "services/ads/AdConfig.h"

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "foundation/save/SaveJson.h"
#include "foundation/utils/Utility.h"

namespace lf {

// A list that may be absent: JSON null, and absent when written.
template <typename T>
struct SaveCodec<std::optional<std::vector<T>>> {
    static Json Write(const std::optional<std::vector<T>>& items) { return items ? ToSaveJson(*items) : Json(); }
    static void Read(const Json& json, std::optional<std::vector<T>>& items) {
        if (json.IsNull()) {
            items.reset();
            return;
        }
        // An empty JSON array gives a list that is present but empty, which is not the same as
        // null.
        ReadSaveJson(json, items.emplace());
    }
};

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
    // Covers a value that matches none of the enumerators above.
    return "Unknown";
}

std::vector<AdMemoryRequire> AdConfig::DefaultMemoryRequires() {
    // Columns are the format, the megabytes to show and the megabytes to preload. With these rows
    // a device reporting 1500 may show a rewarded ad but not preload one, as that needs 2048.
    return {
        {PlacementType::Banner, 1024, 1500},     {PlacementType::Interstitial, 1024, 1500},
        {PlacementType::RewardedAd, 1024, 2048}, {PlacementType::NativeAd, 1024, 1500},
        {PlacementType::OpenAd, 1024, 1500},
    };
}

AdConfig AdConfig::FromJsonText(std::string_view text) { return FromJson(Json::Parse(text)); }

AdConfig AdConfig::FromJson(const Json& value) {
    if (!value.IsObject()) throw JsonError("an ad policy is not a JSON object");
    AdConfig config;
    RecordFromJson(value, config);
    return config;
}

Json AdConfig::ToJson() const { return RecordToJson(*this); }

void AdConfig::GenJSON() const { Log::Info("{}", ToJson().Dump()); }

bool AdConfig::HasMemoryFor(PlacementType placementType, int32_t AdMemoryRequire::* require) const {
    // An absent list sets no limits at all.
    if (!adMemoryRequires) return true;
    const int32_t memory = Utility::RAM();
    int32_t needed = 0;  // a format without a row needs nothing
    for (const AdMemoryRequire& row : *adMemoryRequires) {
        if (row.placementType != placementType) continue;
        needed = row.*require;
        break;
    }
    return needed == 0 || memory >= needed;
}

bool AdConfig::IsAdEnable(PlacementType placementType) const {
    return HasMemoryFor(placementType, &AdMemoryRequire::require);
}

bool AdConfig::CanPreloadAd(PlacementType placementType) const {
    return HasMemoryFor(placementType, &AdMemoryRequire::preloadRequire);
}

// Both ends of a row count: with rows 1 to 10 and 10 to 20, level 10 gets the first. The pointer
// leads into configPresets, so it holds only until that list is changed or replaced.
template <typename Row>
const Row* AdConfig::PresetRow(int32_t currentLevel, PresetType presetType,
                               std::vector<Row> AdConfigPreset::* rows) const {
    if (!configPresets) return nullptr;
    for (const AdConfigPreset& preset : *configPresets) {
        if (preset.presetType != presetType) continue;
        for (const Row& row : preset.*rows)
            if (row.fromLevel <= currentLevel && currentLevel <= row.toLevel) return &row;
        return nullptr;  // only the first preset of the type counts
    }
    return nullptr;
}

// A row with a cool-down of 0 yields 0, which is a different answer from no row.
std::optional<int32_t> AdConfig::GetInterstitialAdCoolDown(int32_t currentLevel, PresetType presetType) const {
    if (const auto* row = PresetRow(currentLevel, presetType, &AdConfigPreset::coolDownConfigs)) return row->coolDown;
    return std::nullopt;
}

std::optional<int32_t> AdConfig::GetInterstitialAdReplayCount(int32_t currentLevel, PresetType presetType) const {
    if (const auto* row = PresetRow(currentLevel, presetType, &AdConfigPreset::replayCountConfig))
        return row->replayCount;
    return std::nullopt;
}

}  // namespace lf
