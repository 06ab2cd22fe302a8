/*
 * Keeps tracking values in two places: counters and texts in the key-value store, which outlive
 * the session, and run details in a RunMemory held by the current engine. The accessors do no
 * validation and no counting, so whoever wants an increment reads, adds and writes back. Two kinds
 * of member do more: the streak setters also update TallyhubManager's common properties, and
 * GetActiveDay advances its own counter.
 */
#include "services/analytics/PlayerDataTracker.h"

#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "engine/scene/Engine.h"
#include "foundation/save/SaveClock.h"
#include "services/analytics/TallyhubManager.h"

namespace lf {
namespace {

// Belongs to the engine rather than to the process, so a new engine does not inherit the previous
// one's run.
struct RunMemory {
    std::string loseReason;
    int32_t itemsTotal = 0;
    int32_t itemsCleared = 0;
    std::string placementDetail, resourceSpendReason, featurePlacement, featureOpenType;
};

RunMemory& Memory() { return Engine::Current().Static<RunMemory>(); }

// A key never written reads as 0, so a new player's counters need no set-up. A counter that must
// tell "never written" from 0 has to read the store with its own default, as GetActiveDay does.
int32_t Int(const char* key) { return Prefs::Store().GetInt(key, 0); }
void SetInt(const char* key, int32_t value) { Prefs::Store().SetInt(key, value); }
std::string Text(const char* key) { return Prefs::Store().GetString(key); }
void SetText(const char* key, const std::string& value) { Prefs::Store().SetString(key, value); }

// Today's local date as stable text; only its changes matter.
std::string TodayText() { return SaveClock::LocalNow().ToIsoString().substr(0, 10); }

void SetCommonProperty(const char* key, int32_t value) { TallyhubManager::Instance().SetProperty(key, Json(value)); }

}  // namespace

std::string PlayerDataTracker::PlayType() { return Text(PLAY_TYPE); }
void PlayerDataTracker::SetPlayType(const std::string& value) { SetText(PLAY_TYPE, value); }
int32_t PlayerDataTracker::LoopLevel() { return Int(LOOP_LEVEL); }
void PlayerDataTracker::SetLoopLevel(int32_t value) { SetInt(LOOP_LEVEL, value); }
int32_t PlayerDataTracker::PlayIndex() { return Int(PLAY_INDEX); }
void PlayerDataTracker::SetPlayIndex(int32_t value) { SetInt(PLAY_INDEX, value); }
int32_t PlayerDataTracker::LoseIndex() { return Int(LOSE_INDEX); }
void PlayerDataTracker::SetLoseIndex(int32_t value) { SetInt(LOSE_INDEX, value); }
// The two replay counters are independent: GameProgressTracker sets this one back to 0 on request,
// while the total is left alone. A replay that should count in both needs both setters.
int32_t PlayerDataTracker::ReplayCountShowAd() { return Int(REPLAY_COUNT_SHOW_AD); }
void PlayerDataTracker::SetReplayCountShowAd(int32_t value) { SetInt(REPLAY_COUNT_SHOW_AD, value); }
int32_t PlayerDataTracker::ReplayCountTotal() { return Int(REPLAY_COUNT_TOTAL); }
void PlayerDataTracker::SetReplayCountTotal(int32_t value) { SetInt(REPLAY_COUNT_TOTAL, value); }
// The setter replaces the whole text, so adding an action means reading it, extending it and
// storing it again.
std::string PlayerDataTracker::ActionSeq() { return Text(ACTION_SEQ); }
void PlayerDataTracker::SetActionSeq(const std::string& value) { SetText(ACTION_SEQ, value); }
int32_t PlayerDataTracker::ExitIndex() { return Int(EXIT_INDEX); }
void PlayerDataTracker::SetExitIndex(int32_t value) { SetInt(EXIT_INDEX, value); }

int32_t PlayerDataTracker::WinStreak() { return Int(WIN_STREAK); }
// The common property changes only here, not when the streak is read. Writing the key directly
// would leave later events with the old streak.
void PlayerDataTracker::SetWinStreak(int32_t value) {
    SetInt(WIN_STREAK, value);
    SetCommonProperty("win_streak_n", value);
}

int32_t PlayerDataTracker::LoseStreak() { return Int(LOSE_STREAK); }
// Mirrors the value as the win streak setter does. Neither setter touches the other streak, so a
// caller that ends one while extending the other must set both.
void PlayerDataTracker::SetLoseStreak(int32_t value) {
    SetInt(LOSE_STREAK, value);
    SetCommonProperty("lose_streak_n", value);
}

float PlayerDataTracker::TimeStartLevel() { return Prefs::Store().GetFloat(TIME_START_LEVEL, 0); }
void PlayerDataTracker::SetTimeStartLevel(float value) { Prefs::Store().SetFloat(TIME_START_LEVEL, value); }
int32_t PlayerDataTracker::VideoBarOpenIndex() { return Int(VIDEOBAR_OPEN_INDEX); }
void PlayerDataTracker::SetVideoBarOpenIndex(int32_t value) { SetInt(VIDEOBAR_OPEN_INDEX, value); }
int32_t PlayerDataTracker::DailyRewardOpenIndex() { return Int(DAILYREWARD_OPEN_INDEX); }
void PlayerDataTracker::SetDailyRewardOpenIndex(int32_t value) { SetInt(DAILYREWARD_OPEN_INDEX, value); }
int32_t PlayerDataTracker::VideoBarStartIndex() { return Int(VIDEOBAR_START_INDEX); }
void PlayerDataTracker::SetVideoBarStartIndex(int32_t value) { SetInt(VIDEOBAR_START_INDEX, value); }
int32_t PlayerDataTracker::AmountSoldierPlus() { return Int(AMOUNT_SOLDIER_PLUS); }
void PlayerDataTracker::SetAmountSoldierPlus(int32_t value) { SetInt(AMOUNT_SOLDIER_PLUS, value); }
// GetActiveDay compares this text with today's date, so storing anything else here makes its next
// call count a further day.
std::string PlayerDataTracker::LastDay() { return Text(LAST_DAY); }
void PlayerDataTracker::SetLastDay(const std::string& value) { SetText(LAST_DAY, value); }

// Reading has a side effect: the first call on a new date stores the date and adds one. The first
// call ever finds no stored day and gives -1 + 1 = 0, more calls that day stay at 0, and a call
// five days later gives 1, because skipped days are not counted. The test is for a different date,
// not a later one, so a device clock set back also adds one.
int32_t PlayerDataTracker::GetActiveDay() {
    const std::string today = TodayText();
    if (today != LastDay()) {
        SetLastDay(today);
        SetInt(ACTIVE_DAY, Prefs::Store().GetInt(ACTIVE_DAY, -1) + 1);
    }
    return Int(ACTIVE_DAY);
}

// The reference points into the engine's RunMemory, so the next SetLoseReason or ResetRunItems
// changes what it shows. Copy the text if it has to last longer.
const std::string& PlayerDataTracker::LoseReason() { return Memory().loseReason; }
void PlayerDataTracker::SetLoseReason(std::string value) { Memory().loseReason = std::move(value); }
int32_t PlayerDataTracker::ItemsTotal() { return Memory().itemsTotal; }
void PlayerDataTracker::SetItemsTotal(int32_t value) { Memory().itemsTotal = value; }
int32_t PlayerDataTracker::ItemsCleared() { return Memory().itemsCleared; }
void PlayerDataTracker::SetItemsCleared(int32_t value) { Memory().itemsCleared = value; }
const std::string& PlayerDataTracker::PlacementDetail() { return Memory().placementDetail; }
void PlayerDataTracker::SetPlacementDetail(std::string value) { Memory().placementDetail = std::move(value); }
const std::string& PlayerDataTracker::ResourceSpendReason() { return Memory().resourceSpendReason; }
void PlayerDataTracker::SetResourceSpendReason(std::string value) { Memory().resourceSpendReason = std::move(value); }
const std::string& PlayerDataTracker::FeaturePlacement() { return Memory().featurePlacement; }
void PlayerDataTracker::SetFeaturePlacement(std::string value) { Memory().featurePlacement = std::move(value); }
const std::string& PlayerDataTracker::FeatureOpenType() { return Memory().featureOpenType; }
void PlayerDataTracker::SetFeatureOpenType(std::string value) { Memory().featureOpenType = std::move(value); }

// Clears only what describes one run. The placement detail, spend reason and feature texts stay
// until their setters replace them.
void PlayerDataTracker::ResetRunItems() {
    RunMemory& memory = Memory();
    memory.loseReason.clear();
    memory.itemsTotal = 0;
    memory.itemsCleared = 0;
}

}  // namespace lf
