#pragma once
// The game's debug options: they change the save records, buffs and upgrade levels, start any level or a
// level text typed in or downloaded from a shared spreadsheet, finish the running level as a win, switch
// logging on, test the three ad formats and feed a sample attribution payload. Nothing of it is saved.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/save/ResourceType.h"
#include "foundation/save/UpgradeType.h"
#include "level/map/BgType.h"
#include "services/ads/PlacementType.h"
#include "shell/debug/DebugOption.h"

namespace lf {

class HttpClient;
class SceneObject;

class CustomDebugOption : public DebugOption {
public:
    static constexpr const char* kSheetGid = "517332131";
    static constexpr auto kSheetTimeout = std::chrono::seconds(20);

    CustomDebugOption();
    ~CustomDebugOption() override;

    int32_t DailyGiftDay() const { return _dailyGiftDay; }
    void SetDailyGiftDay(int32_t value) { _dailyGiftDay = value < 2 ? 1 : value; }
    int32_t DayCheckin() const { return _dayCheckin; }
    void SetDayCheckin(int32_t value) { _dayCheckin = value < 2 ? 1 : value; }
    int32_t DpsBuffMinutes() const { return _dpsBuffMinutes; }
    void SetDpsBuffMinutes(int32_t value) { _dpsBuffMinutes = value < 0 ? 0 : value; }
    int32_t RevenueBuffMinutes() const { return _revenueBuffMinutes; }
    void SetRevenueBuffMinutes(int32_t value) { _revenueBuffMinutes = value < 0 ? 0 : value; }
    int32_t BlockTheme() const { return _blockTheme; }
    void SetBlockTheme(int32_t value) { _blockTheme = value; }
    const std::string& ResourceValue() const { return _resourceValue; }
    void SetResourceValue(std::string value) { _resourceValue = std::move(value); }
    lf::ResourceType ResourceType() const { return _resourceType; }
    void SetResourceType(lf::ResourceType value) { _resourceType = value; }
    int32_t Level() const { return _level; }
    void SetLevelNumber(int32_t value) { _level = value; }
    const std::string& LevelData() const { return _levelData; }
    void SetLevelData(std::string value) { _levelData = std::move(value); }
    lf::BgType BgType() const { return _bgType; }
    void SetBgType(lf::BgType value) { _bgType = value; }

    int32_t DamageLevel() const { return UpgradeLevel(UpgradeType::Damage); }
    void SetDamageLevel(int32_t value) { SetUpgradeLevel(UpgradeType::Damage, value); }
    int32_t FireRateLevel() const { return UpgradeLevel(UpgradeType::FireRate); }
    void SetFireRateLevel(int32_t value) { SetUpgradeLevel(UpgradeType::FireRate, value); }
    int32_t RevenueLevel() const { return UpgradeLevel(UpgradeType::Revenue); }
    void SetRevenueLevel(int32_t value) { SetUpgradeLevel(UpgradeType::Revenue, value); }

    // Buttons.
    void ResetDailyGiftClaim();
    void SetDailyGiftDayNow();
    void SetDayCheckinNow();
    void ShowAdWarning();
    void AddDpsBuffTime();
    void AddRevenueBuffTime();
    void SetTheme();
    void GrantReward() override;
    void SetBackGround();
    void HideUI();
    void PlayLevel() override;
    void SetLevel() override;
    void FinishLevel() override;
    void EnableLog();
    void EnableAdjustPellmoor();
    void ShowBanner() { TestAd(PlacementType::Banner); }
    void ShowInter() { TestAd(PlacementType::Interstitial); }
    void ShowREWARD() { TestAd(PlacementType::RewardedAd); }
    void DisableSkinMesh();
    void PlaySheet();
    void TestOnConversionDataSuccess();

    // The sheet's address, from the build settings; empty when either is not set.
    static std::string SheetUrl();
    // The level text of row `rowIndex` of a CSV text, or none (the reason logged).
    static std::optional<std::string> SheetLevelText(const std::string& csv, int32_t rowIndex);
    static std::string SampleConversionData();

    // Moves the sheet's download along; the console calls it every frame.
    void Poll();

private:
    int32_t UpgradeLevel(UpgradeType type) const;
    void SetUpgradeLevel(UpgradeType type, int32_t value);
    void TestAd(PlacementType type);
    void StartLevel();

    int32_t _dailyGiftDay = 1;
    int32_t _dayCheckin = 1;
    int32_t _dpsBuffMinutes = 15;
    int32_t _revenueBuffMinutes = 15;
    int32_t _blockTheme = 0;
    std::string _resourceValue;
    lf::ResourceType _resourceType = lf::ResourceType::None;
    int32_t _level = 1;
    std::string _levelData;
    lf::BgType _bgType = lf::BgType::Bridge;
    Ref<SceneObject> gameplayPanel;
    std::unique_ptr<HttpClient> _http;
};

}  // namespace lf
