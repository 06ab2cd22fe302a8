#pragma once
// The ad policy: switches, thresholds, cool-downs, per-level interstitial presets and the device memory each
// format needs. It arrives as one JSON text whose keys are the field names; a text is read onto a fresh
// record, so a key it leaves out keeps its default, and an array it gives replaces the default whole.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/ads/PlacementType.h"

namespace lf {

class Json;

enum class PresetType : int32_t { Normal = 0, IAP = 1, Special = 2 };

// The records below name their JSON keys once, in Fields, for reading and writing alike.
struct AdCoolDownConfig {
    int32_t fromLevel = 0, toLevel = 0;  // inclusive at both ends
    int32_t coolDown = 0;                // seconds of game time

    template <typename Self, typename Field>
    static void Fields(Self& self, Field& field) {
        field("fromLevel", self.fromLevel);
        field("toLevel", self.toLevel);
        field("coolDown", self.coolDown);
    }
};

struct AdReplayCountConfig {
    int32_t fromLevel = 0, toLevel = 0;
    int32_t replayCount = 0;

    template <typename Self, typename Field>
    static void Fields(Self& self, Field& field) {
        field("fromLevel", self.fromLevel);
        field("toLevel", self.toLevel);
        field("replayCount", self.replayCount);
    }
};

struct AdConfigPreset {
    PresetType presetType = PresetType::Normal;
    std::vector<AdCoolDownConfig> coolDownConfigs;
    std::vector<AdReplayCountConfig> replayCountConfig;

    template <typename Self, typename Field>
    static void Fields(Self& self, Field& field) {
        field("presetType", self.presetType);
        field("coolDownConfigs", self.coolDownConfigs);
        field("replayCountConfig", self.replayCountConfig);
    }
};

struct AdMemoryRequire {
    PlacementType placementType = PlacementType::None;
    int32_t require = 0;         // megabytes needed to show
    int32_t preloadRequire = 0;  // megabytes needed to preload

    template <typename Self, typename Field>
    static void Fields(Self& self, Field& field) {
        field("placementType", self.placementType);
        field("require", self.require);
        field("preloadRequire", self.preloadRequire);
    }
};

class AdConfig {
public:
    static constexpr const char* AssetKey = "AdConfig_Default";

    std::optional<std::vector<AdConfigPreset>> configPresets;
    bool skipAd = false;
    bool adBreakEnable = true;
    std::string adBreakReward = "CoinToken,10";
    std::string adBreakRewardDescription = "+10<sprite=0>";
    int32_t adCoolDown = 10;
    int32_t replayCountFree = 0;
    bool useReplayCountEachLevel = false;
    int32_t interAdLoseLevelStart = 10;
    int32_t interAdLevelStart = 6;
    int32_t interAdLevelCoolDown = 3;
    int32_t interAdDayStart = 0;
    int32_t openAdLevelStart = 6;
    int32_t openAdCoolDown = 60;
    int32_t openAdWaitTime = 6;
    bool lowMemoryProtocal = true;
    int32_t lowMemoryWarningCount = 4;
    int32_t preloadAd_FirstDelay = 50;
    int32_t preloadAdDelay = 4;
    int32_t preloadAdLevelStart = 2;
    std::optional<std::vector<AdMemoryRequire>> adMemoryRequires = DefaultMemoryRequires();

    static std::vector<AdMemoryRequire> DefaultMemoryRequires();

    template <typename Self, typename Field>
    static void Fields(Self& self, Field& field) {
        field("configPresets", self.configPresets);
        field("skipAd", self.skipAd);
        field("adBreakEnable", self.adBreakEnable);
        field("adBreakReward", self.adBreakReward);
        field("adBreakRewardDescription", self.adBreakRewardDescription);
        field("adCoolDown", self.adCoolDown);
        field("replayCountFree", self.replayCountFree);
        field("useReplayCountEachLevel", self.useReplayCountEachLevel);
        field("interAdLoseLevelStart", self.interAdLoseLevelStart);
        field("interAdLevelStart", self.interAdLevelStart);
        field("interAdLevelCoolDown", self.interAdLevelCoolDown);
        field("interAdDayStart", self.interAdDayStart);
        field("openAdLevelStart", self.openAdLevelStart);
        field("openAdCoolDown", self.openAdCoolDown);
        field("openAdWaitTime", self.openAdWaitTime);
        field("lowMemoryProtocal", self.lowMemoryProtocal);
        field("lowMemoryWarningCount", self.lowMemoryWarningCount);
        field("preloadAd_FirstDelay", self.preloadAd_FirstDelay);
        field("preloadAdDelay", self.preloadAdDelay);
        field("preloadAdLevelStart", self.preloadAdLevelStart);
        field("adMemoryRequires", self.adMemoryRequires);
    }

    // Throws JsonError when the text is not a JSON object or a known key holds a value of the wrong type.
    static AdConfig FromJsonText(std::string_view text);
    static AdConfig FromJson(const Json& value);
    Json ToJson() const;
    // Logs the record's JSON text.
    void GenJSON() const;

    bool IsAdEnable(PlacementType placementType) const;
    bool CanPreloadAd(PlacementType placementType) const;
    // None when the preset or the level has no row: callers refuse the interstitial then.
    std::optional<int32_t> GetInterstitialAdCoolDown(int32_t currentLevel, PresetType presetType) const;
    std::optional<int32_t> GetInterstitialAdReplayCount(int32_t currentLevel, PresetType presetType) const;

private:
    // Whether the device has the megabytes that the format's row asks in `require` or `preloadRequire`.
    bool HasMemoryFor(PlacementType placementType, int32_t AdMemoryRequire::* require) const;
    // The first row of the preset that covers the level, or null.
    template <typename Row>
    const Row* PresetRow(int32_t currentLevel, PresetType presetType, std::vector<Row> AdConfigPreset::* rows) const;
};

}  // namespace lf
