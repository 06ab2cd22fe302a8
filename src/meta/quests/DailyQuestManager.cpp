/*
 * Keeps the player's quest record in step with the calendar and the configured rotation, and moves
 * progress toward its targets. Unlocked gates the calls that change progress; it fetches the
 * record and repairs a list that no longer fits. RefreshDay then opens a new day when the period
 * has advanced, so Report calls it before counting. Changes go into the record at once, but Save
 * waits for a completion, claim, victory, pause or quit, with _dirty marking what is still
 * unsaved.
 */
#include "meta/quests/DailyQuestManager.h"

#include <algorithm>
#include <cmath>

#include "foundation/save/DailyQuestData.h"
#include "foundation/save/SaveClock.h"

namespace lf {
namespace {

bool IsUnset(const DateTime& day) { return day.Ticks() == 0; }

}  // namespace

void DailyQuestManager::OnStart() { Owner().KeepAcrossLoads(); }

void DailyQuestManager::Init(DataProvider dataProvider, const DailyQuestConfig* config, std::function<bool()> condition,
                             ResetHourProvider resetHourProvider) {
    _dataProvider = std::move(dataProvider);
    _config = config;
    _condition = std::move(condition);
    _resetHourProvider = std::move(resetHourProvider);
    InvalidateAvailability();
}

// The frame and a false answer are stored before the condition runs, so a nested call in the same
// frame gets false instead of recursing. A later false condition locks the quests but keeps the
// record.
bool DailyQuestManager::Unlocked() {
    const int64_t frame = Engine::Current().FrameCount();
    if (_availabilityFrame == frame) return _availableThisFrame;
    _availabilityFrame = frame;
    _availableThisFrame = false;
    if (!_condition || !_condition() || !_config || _config->days.empty()) return false;
    if (!_data && _dataProvider) {
        _data = _dataProvider();
        // Needs _data already set, because the stored period is read through it.
        if (_data) MatchStoredQuests();
    }
    _availableThisFrame = _data != nullptr;
    return _availableThisFrame;
}

// The provider's hour wins, then the configuration's, then 5. An hour of 30 is clamped to 23.
int32_t DailyQuestManager::ResetHour() const {
    std::optional<int32_t> hour = _resetHourProvider ? _resetHourProvider() : std::nullopt;
    if (!hour) hour = _config ? _config->resetHour : 5;
    return std::clamp(*hour, 0, 23);
}

// With a reset hour of 5, 03:00 on the 10th becomes 22:00 on the 9th, so the period is still the
// 9th.
DateTime DailyQuestManager::Period() const { return SaveClock::LocalNow().AddHours(-ResetHour()).Date(); }

// Counts calendar days since the first period, so days not played still advance the rotation. With
// 7 days configured, from the 1st to the 10th is 9 days, and 9 % 7 gives 2.
int64_t DailyQuestManager::DayIndex() const {
    if (!_data || !_config || _config->days.empty()) return 0;
    const int64_t days = std::max<int64_t>(0, (_data->CurrentPeriod().Date() - _data->FirstPeriod().Date()).Days());
    return days % static_cast<int64_t>(_config->days.size());
}

const DailyQuestDay* DailyQuestManager::CurrentDay() const {
    return _config && _data && !IsUnset(_data->CurrentPeriod()) ? _config->GetDay(DayIndex()) : nullptr;
}

void DailyQuestManager::RefreshDay() {
    if (!Unlocked()) return;
    const DateTime period = Period();
    if (IsUnset(_data->FirstPeriod())) _data->SetFirstPeriod(period);
    // An unset period has zero ticks, earlier than a real date, so the first call creates a day. A
    // clock set back leaves the current day alone.
    if (period > _data->CurrentPeriod()) CreateDay(period);
}

void DailyQuestManager::CreateDay(const DateTime& period) {
    // Must come first: CurrentDay chooses the quests from this period and would otherwise return
    // the previous day's, or null on first use.
    _data->SetCurrentPeriod(period);
    std::vector<DailyQuestProgress> quests;
    for (const DailyQuestDefinition& quest : CurrentDay()->quests) quests.push_back({quest.id, 0, false});
    _data->SetQuests(std::move(quests));
    _data->Save();
    _dirty = false;
    DayReset();
    Changed();
}

void DailyQuestManager::MatchStoredQuests() {
    const DailyQuestDay* day = CurrentDay();
    if (!day) return;
    const std::vector<DailyQuestProgress>& stored = _data->Quests();
    const bool fits =
        stored.size() == day->quests.size() &&
        std::equal(stored.begin(), stored.end(), day->quests.begin(),
                   [](const DailyQuestProgress& p, const DailyQuestDefinition& d) { return p.id == d.id; });
    if (fits) return;
    std::vector<DailyQuestProgress> rebuilt;
    for (const DailyQuestDefinition& quest : day->quests) {
        auto kept =
            std::find_if(stored.begin(), stored.end(), [&](const DailyQuestProgress& p) { return p.id == quest.id; });
        // A kept entry retains its claimed flag, so its reward cannot be claimed twice. Its amount
        // is cut to the new target: 8 becomes 5 when the target is now 5.
        DailyQuestProgress entry = kept != stored.end() ? *kept : DailyQuestProgress{quest.id, 0, false};
        entry.amount = std::min(entry.amount, static_cast<float>(quest.amountMax));
        rebuilt.push_back(std::move(entry));
    }
    _data->SetQuests(std::move(rebuilt));
    _data->Save();
}

int64_t DailyQuestManager::GetTimeRemain() {
    RefreshDay();
    if (!Unlocked() || IsUnset(_data->CurrentPeriod())) return 0;
    const double seconds = SaveClock::SecondsUntilLocal(_data->CurrentPeriod().Date().AddDays(1).AddHours(ResetHour()));
    // Rounded up, so 0.2 seconds left still counts as 1 and zero means the day is over.
    return std::max<int64_t>(0, static_cast<int64_t>(std::ceil(seconds)));
}

const DailyQuestDefinition* DailyQuestManager::Definition(int32_t index) const {
    const DailyQuestDay* day = CurrentDay();
    if (!day || index < 0 || index >= static_cast<int32_t>(day->quests.size())) return nullptr;
    return &day->quests[static_cast<size_t>(index)];
}

int32_t DailyQuestManager::QuestCount() const {
    return _data && CurrentDay() ? static_cast<int32_t>(_data->Quests().size()) : 0;
}

// Edits a copy and writes it back only after a change. *completed is set to true when a quest
// reaches its target but never to false, so the caller must initialise it.
bool DailyQuestManager::Advance(QuestObjective objective, float amount, bool* completed,
                                const std::function<bool(const DailyQuestDefinition&)>& applies) {
    const DailyQuestDay* day = CurrentDay();
    if (!day) return false;
    std::vector<DailyQuestProgress> quests = _data->Quests();
    bool changed = false;
    for (size_t i = 0; i < quests.size() && i < day->quests.size(); ++i) {
        const DailyQuestDefinition& quest = day->quests[i];
        DailyQuestProgress& progress = quests[i];
        const float target = static_cast<float>(quest.amountMax);
        if (progress.claimed || quest.objective != objective || progress.amount >= target) continue;
        if (applies && !applies(quest)) continue;
        // With a target of 20 and 12 so far, a report of 5 gives 17 when adding but stays 12 when
        // keeping the maximum; a report of 30 gives 20 either way.
        const float next =
            std::min(target, KeepsMaximum(objective) ? std::max(progress.amount, amount) : progress.amount + amount);
        if (next == progress.amount) continue;
        progress.amount = next;
        changed = true;
        if (next >= target) *completed = true;
    }
    if (changed) _data->SetQuests(std::move(quests));
    return changed;
}

void DailyQuestManager::Report(QuestObjective objective, float amount) {
    // The negated comparison also rejects NaN, which would otherwise spoil the stored amount.
    if (!(amount > 0) || !Unlocked()) return;
    // Nothing else may have turned the day since the reset hour (an upgrade bought on the main panel left open
    // overnight): progress belongs to the day it is made on, not to one about to be dropped.
    RefreshDay();
    if (IsUnset(_data->CurrentPeriod())) return;
    bool completed = false;
    if (!Advance(objective, amount, &completed, nullptr)) return;
    _dirty = true;
    if (completed) SaveNow();
    Changed();
}

void DailyQuestManager::ReportVictory(int32_t soldiers) {
    if (!Unlocked()) return;
    // Goes first because Report refreshes the day, so the Advance below works on the same day as
    // this win.
    Report(QuestObjective::WinLevels, 1);
    bool completed = false;
    if (!IsUnset(_data->CurrentPeriod()) &&
        Advance(QuestObjective::FinishWithSoldiers, 1, &completed,
                [soldiers](const DailyQuestDefinition& quest) { return quest.requiredSoldiers <= soldiers; })) {
        _dirty = true;
        Changed();
    }
    SaveNow();
}

bool DailyQuestManager::CanClaim(int32_t index) {
    if (!Unlocked()) return false;
    const DailyQuestDefinition* quest = Definition(index);
    // Definition has already rejected negative indexes; this guards against a stored list shorter
    // than the day's.
    if (!quest || index >= static_cast<int32_t>(_data->Quests().size())) return false;
    const DailyQuestProgress& progress = _data->Quests()[static_cast<size_t>(index)];
    return !progress.claimed && progress.amount >= static_cast<float>(quest->amountMax);
}

bool DailyQuestManager::TryMarkClaimed(int32_t index, const DateTime& displayedPeriod,
                                       const std::string& displayedQuestId) {
    // The period is compared without refreshing the day, so a claim is matched against the record
    // as it stands. A repeated claim fails in CanClaim.
    if (!_data || _data->CurrentPeriod() != displayedPeriod || !CanClaim(index)) return false;
    std::vector<DailyQuestProgress> quests = _data->Quests();
    DailyQuestProgress& progress = quests[static_cast<size_t>(index)];
    if (progress.id != displayedQuestId) return false;
    progress.claimed = true;
    _data->SetQuests(std::move(quests));
    SaveNow();
    Changed();
    return true;
}

bool DailyQuestManager::HasClaimable() {
    if (!Unlocked()) return false;
    for (int32_t i = 0; i < QuestCount(); ++i)
        if (CanClaim(i)) return true;
    return false;
}

void DailyQuestManager::SaveNow() {
    if (!Unlocked()) return;
    _data->Save();
    _dirty = false;
}

// Unlike SaveNow, this does not ask Unlocked, so progress made before the quests locked is still
// written.
void DailyQuestManager::SaveIfDirty() {
    if (!_data || !_dirty) return;
    _data->Save();
    _dirty = false;
}

void DailyQuestManager::OnApplicationPause(bool paused) {
    if (paused) SaveIfDirty();
}

void DailyQuestManager::OnApplicationQuit() { SaveIfDirty(); }

}  // namespace lf
