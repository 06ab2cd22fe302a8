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

struct AdCoolDownConfig {
    int32_t fromLevel = 0, toLevel = 0;  // inclusive at both ends
    int32_t coolDown = 0;                // seconds of game time
};

struct AdReplayCountConfig {
    int32_t fromLevel = 0, toLevel = 0;
    int32_t replayCount = 0;
};

struct AdConfigPreset {
    PresetType presetType = PresetType::Normal;
    std::vector<AdCoolDownConfig> coolDownConfigs;
    std::vector<AdReplayCountConfig> replayCountConfig;
};

struct AdMemoryRequire {
    PlacementType placementType = PlacementType::None;
    int32_t require = 0;         // megabytes needed to show
    int32_t preloadRequire = 0;  // megabytes needed to preload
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
    const AdMemoryRequire* MemoryRow(PlacementType placementType) const;
    const AdConfigPreset* Preset(PresetType presetType) const;
};

}  // namespace lf
