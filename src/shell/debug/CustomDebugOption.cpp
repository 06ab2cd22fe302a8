/*
 * Carries out debug actions on the running game: it edits save records, jumps to levels, tries out
 * ads and plays back sample attribution data. Most actions take their input from members such as
 * _level or _dailyGiftDay, so those are set first and the action is called afterwards. Level text
 * comes from _levelData or from a downloaded sheet; both ways put it into Global before StartLevel
 * runs.
 */
#include "shell/debug/CustomDebugOption.h"

#include <algorithm>

#include "engine/core/BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/data/BigInt.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/config/Global.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "foundation/save/DailyRewardData.h"
#include "foundation/save/ResourceData.h"
#include "foundation/save/SaveClock.h"
#include "foundation/save/SavePackage.h"
#include "foundation/save/UpgradeData.h"
#include "level/map/GameMapController.h"
#include "meta/buffs/BuffManager.h"
#include "run/flow/MainController.h"
#include "run/player/PlayerManager.h"
#include "screens/PanelKeys.h"
#include "screens/main/MainGamePanel.h"
#include "screens/settings/AdWarningPanel.h"
#include "services/ads/AdManager.h"
#include "services/attribution/AppsflyerManager.h"
#include "shell/ui/panels/PanelManager.h"

namespace lf {
namespace {

// SetUpgradeLevel uses these two to split one damage level into a weapon, counted from 0, and a
// step within it, counted from 1.
constexpr int32_t kDamageStepsPerWeapon = 5;
constexpr int32_t kLastWeapon = 7;

Task<> OpenAdWarning() {
    Ref<AdWarningPanel> panel = co_await PanelManager::CreateAsync<AdWarningPanel>(PanelKeys::AdWarning, false, -1);
    // The reference can be empty once the wait is over, so it is resolved before use.
    if (AdWarningPanel* shown = panel.Get()) shown->Setup();
}

// `label` is taken by value because the coroutine is detached: a reference would point to a
// temporary string that is gone once TestAd moves on.
Task<> TestAdTask(PlacementType type, std::string label) {
    const bool result = co_await AdManager::Instance().ShowAd(type, "", "", false, 0);
    Log::Info("=>AD FINISH SHOW {} {}", label, result ? "True" : "False");
}

void SaveAndFlush(DailyRewardData& record) {
    record.Save();
    // Save runs either way; only the flush depends on a store being there.
    if (Prefs::HasStore()) Prefs::Store().Flush();
}

}  // namespace

CustomDebugOption::CustomDebugOption() = default;
CustomDebugOption::~CustomDebugOption() = default;

void CustomDebugOption::ResetDailyGiftClaim() {
    DailyRewardData& record = *SavePackage::Default().dailyRewardData;
    record.RefreshDay(SaveClock::LocalNow());
    // Cleared after RefreshDay, so the flag ends up false whatever that call did to it.
    record.claimed = false;
    SaveAndFlush(record);
}

void CustomDebugOption::SetDailyGiftDayNow() {
    DailyRewardData& record = *SavePackage::Default().dailyRewardData;
    record.currentDay = SaveClock::LocalNow().Date();
    record.currentIndex = _dailyGiftDay;
    record.rewardIndex = _dailyGiftDay;
    // The streak record is only ever raised here: with a record of 9, choosing day 4 leaves it at
    // 9.
    record.highestStreak = std::max(record.highestStreak, _dailyGiftDay);
    record.claimed = false;
    SaveAndFlush(record);
}

// Unlike SetDailyGiftDayNow, this sets the highest streak exactly, even to a lower number, and
// marks every milestone as unclaimed, so that the check-in rewards can be gone through again.
void CustomDebugOption::SetDayCheckinNow() {
    DailyRewardData& record = *SavePackage::Default().dailyRewardData;
    record.currentDay = SaveClock::LocalNow().Date();
    record.claimed = false;
    record.currentIndex = _dayCheckin;
    record.rewardIndex = _dayCheckin;
    record.highestStreak = _dayCheckin;
    // One entry per milestone, whatever length the saved list had before.
    record.claimCheckin.assign(DailyRewardData::Milestones.size(), 0);
    SaveAndFlush(record);
}

void CustomDebugOption::ShowAdWarning() { OpenAdWarning().Forget(); }

void CustomDebugOption::AddDpsBuffTime() { BuffManager::Instance().AddTimeDamage(static_cast<float>(_dpsBuffMinutes)); }

void CustomDebugOption::AddRevenueBuffTime() {
    BuffManager::Instance().AddTimeRevenue(static_cast<float>(_revenueBuffMinutes));
}

void CustomDebugOption::SetTheme() { Prefs::Store().SetString("BlockPatternTheme", std::to_string(_blockTheme)); }

void CustomDebugOption::GrantReward() {
    const std::optional<BigInt> amount = BigInt::TryParse(_resourceValue);
    // Text that does not parse leaves the resources untouched.
    if (!amount) {
        Log::Warning("Debug: \"{}\" is not a whole number; nothing is granted", _resourceValue);
        return;
    }
    SavePackage::Default().resourceData->Add(_resourceType, *amount);
}

void CustomDebugOption::SetBackGround() {
    GameMapController::Instance().SetMap(static_cast<int>(static_cast<int32_t>(_bgType)));
}

void CustomDebugOption::HideUI() {
    // The panel is looked up on first use and then remembered. When none is found, nothing is
    // stored and the next call looks again.
    if (!gameplayPanel.Get()) {
        PanelManager* panels = PanelManager::Instance();
        MainGamePanel* panel = panels ? panels->GetPanel<MainGamePanel>() : nullptr;
        if (!panel) return;
        gameplayPanel = Ref<SceneObject>(&panel->Owner());
    }
    Transform& transform = gameplayPanel.Get()->Tf();
    // Flips between shown and hidden: a scale of 1 becomes 0, and 0 becomes 1. This relies on the
    // panel resting at one of the two; 0.75 would only swap with 0.25.
    const float scale = 1 - transform.LocalScale().x;
    transform.SetLocalScale(Vec3(scale));
}

void CustomDebugOption::SetLevel() { Global::SetCurrentMainLevel(_level); }

void CustomDebugOption::StartLevel() {
    // The level is made current before the controller starts it. With no controller it stays set
    // and nothing starts.
    SetLevel();
    if (MainController::HasInstance()) MainController::Instance().StartLevel(true).Forget();
}

void CustomDebugOption::PlayLevel() {
    if (PanelManager* panels = PanelManager::Instance()) panels->CloseAll();
    // Empty text leaves the current level data as it is. The text has to be in place before
    // StartLevel below; with _level at 0 or less it is stored but no level starts.
    if (!_levelData.empty()) Global::SetCurrentLevelData(_levelData);
    if (_level > 0) StartLevel();
}

void CustomDebugOption::FinishLevel() { EventManager::Raise(GameFinishEvent{true, DefeatCause::Unknown, 0, true}); }

void CustomDebugOption::EnableLog() { Prefs::Store().SetInt("EnableLog", 1); }

void CustomDebugOption::EnableAdjustPellmoor() { Prefs::Store().SetInt("AdjustPellmoor", 1); }

void CustomDebugOption::DisableSkinMesh() {
    if (PlayerManager::HasInstance()) PlayerManager::Instance().DisableMesh();
}

// A type other than banner or interstitial is labelled as a rewarded ad. Readiness is only logged:
// the ad is requested even when it is not ready.
void CustomDebugOption::TestAd(PlacementType type) {
    const char* label = type == PlacementType::Banner         ? "BANNER"
                        : type == PlacementType::Interstitial ? "INTER"
                                                              : "REWARD";
    const char* shown = type == PlacementType::Banner         ? "AD SHOW BANNER "
                        : type == PlacementType::Interstitial ? "AD SHOW INTE "
                                                              : "AD SHOW REWARD ";
    Log::Info("{}{}", shown, AdManager::Instance().IsAdReady(type) ? "True" : "False");
    TestAdTask(type, label).Forget();
}

int32_t CustomDebugOption::UpgradeLevel(UpgradeType type) const {
    return SavePackage::Default().upgradeData->Get(type, 0);
}

// Writes the level together with the fields that depend on it, then notifies. Everything is stored
// before the first notification, so listeners see a consistent record. Negative input counts as 0,
// and an unchanged level notifies nobody.
void CustomDebugOption::SetUpgradeLevel(UpgradeType type, int32_t value) {
    UpgradeData& upgrades = *SavePackage::Default().upgradeData;
    const int32_t level = std::max(0, value);
    if (level == upgrades.Get(type, 0)) return;
    const int32_t weaponBefore = upgrades.WeaponIndex;
    if (type == UpgradeType::Revenue) {
        upgrades.revenueLevel = level;
    } else if (type == UpgradeType::Damage) {
        // Level 5 gives (5 - 1) % 5 + 1 = step 5 of weapon 0, level 6 gives step 1 of weapon 1,
        // and level 7 step 2 of weapon 1. Subtracting 1 first keeps the fifth step with its own
        // weapon. Level 0 is step 0 of weapon 0.
        upgrades.weaponLevel = level > 0 ? (level - 1) % kDamageStepsPerWeapon + 1 : 0;
        // From level 36 on, (36 - 1) / 5 = 7, the index stays at the last weapon.
        upgrades.WeaponIndex = level > 0 ? std::min((level - 1) / kDamageStepsPerWeapon, kLastWeapon) : 0;
    }
    upgrades.Set(type, level, 0);
    // Going from level 5 to 6 moves the index from 0 to 1 and is announced; going from 6 to 7 is
    // not.
    if (upgrades.WeaponIndex != weaponBefore) upgrades.OnChangeWeapon();
    upgrades.OnUpgrade(type);
    EventManager::Raise(OnUpdateInfoText{true});
}

std::string CustomDebugOption::SheetUrl() {
    const std::string host = BuildSetting("SHEET_HOST");
    const std::string id = BuildSetting("SHEET_ID");
    // Both settings are needed; the empty result tells PlaySheet that no sheet is configured.
    if (host.empty() || id.empty()) return {};
    return "https://" + host + "/spreadsheets/d/" + id + "/export?format=csv&gid=" + kSheetGid;
}

// Picks the second column of one row. Rows count from 0, so for "level,text\r\n1,abc\r\n" index 1
// gives "abc". Quotes have no special meaning in either split, so a cell must hold no comma or
// line break.
std::optional<std::string> CustomDebugOption::SheetLevelText(const std::string& csv, int32_t rowIndex) {
    std::vector<std::string> rows;
    size_t start = 0;
    for (size_t at; (at = csv.find('\n', start)) != std::string::npos; start = at + 1)
        rows.push_back(csv.substr(start, at - start));
    // What follows the last line break is a row too, even when empty: "a\nb\n" makes three rows.
    rows.push_back(csv.substr(start));
    if (rowIndex < 0 || static_cast<size_t>(rowIndex) >= rows.size()) {
        Log::Error("Row out of range. rowIndex = {}, total = {}", rowIndex, rows.size());
        return std::nullopt;
    }
    // Lines may end in \r\n; the \r left by the split would otherwise become part of the last
    // column.
    std::string row = rows[static_cast<size_t>(rowIndex)];
    while (!row.empty() && row.back() == '\r') row.pop_back();
    std::vector<std::string> columns;
    start = 0;
    for (size_t at; (at = row.find(',', start)) != std::string::npos; start = at + 1)
        columns.push_back(row.substr(start, at - start));
    columns.push_back(row.substr(start));
    // An empty row still splits into one empty column, so it ends here and not in the range check
    // above.
    if (columns.size() < 2) {
        Log::Error("Column out of range. colIndex = {}, total = {}", 1, columns.size());
        return std::nullopt;
    }
    return columns[1];
}

void CustomDebugOption::PlaySheet() {
    const std::string url = SheetUrl();
    if (url.empty()) {
        Log::Error("Failed to load Google Sheets CSV: no sheet is configured");
        return;
    }
    try {
        // The client is made on first use and kept. If making it throws, _http stays null and the
        // next call tries again.
        if (!_http) _http = std::make_unique<HttpClient>(HttpClientOptions::FromBuildSettings());
    } catch (const std::exception& error) {
        Log::Error("Failed to load Google Sheets CSV: {}", error.what());
        return;
    }
    HttpRequest request;
    request.url = url;
    request.timeout = kSheetTimeout;
    const int32_t level = _level;
    _http->Send(std::move(request), [this, level](const HttpResponse& response) {
        if (!response.Succeeded()) {
            Log::Error("Failed to load Google Sheets CSV: {}",
                       response.errorText.empty() ? "status " + std::to_string(response.status) : response.errorText);
            return;
        }
        // Global is written only once the download and the row are both good, so a failure leaves
        // the current level data alone.
        std::optional<std::string> text = SheetLevelText(response.body, level);
        if (!text) return;
        Global::SetCurrentLevelData(*text);
        // Level 0 stores the text of the first row without starting a level.
        if (level > 0) StartLevel();
    });
}

void CustomDebugOption::Poll() {
    // There is no client until PlaySheet has made one, so polling before that does nothing.
    if (_http) _http->Poll();
}

std::string CustomDebugOption::SampleConversionData() {
    // The adjacent literals join into one JSON object on a single line. It carries campaign,
    // campaign_id and adgroup_id, the fields that targeting rows are compared on: a row with
    // adgroup_id 445566 and a value would match it.
    return R"({"af_status":"Non-organic","media_source":"AppLovin","campaign":"iOS_Wyrmgrid_AdROASD28_ALV_23042",)"
           R"("campaign_id":"5d41402abc4b2a76b9719d911017c592","adset":"set1","adgroup":"groupA",)"
           R"("adset_id":"112233","adgroup_id":"445566","is_first_launch":"true",)"
           R"("install_time":"2025-06-13 12:34:56.789","click_time":"2025-06-13 12:33:00.000",)"
           R"("install_type":"User","customer_user_id":"user_001","orig_cost":"2.50","af_siteid":"site777",)"
           R"("af_channel":"in-app","af_ad_id":"adid123","af_ad_type":"interstitial"})";
}

void CustomDebugOption::TestOnConversionDataSuccess() {
    AppsflyerManager::Instance().onConversionDataSuccess(SampleConversionData());
}

}  // namespace lf
