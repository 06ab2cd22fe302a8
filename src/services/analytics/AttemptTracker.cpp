/*
 * Keeps live attempt counters in memory beside the persisted AttemptState, and turns both into
 * queued rows. Begin opens an attempt, the Record methods feed it, and End, Fail or Stop closes
 * it; kills, soldiers, coins and progress are ignored outside that span. A change marks the state
 * dirty, and Save writes only a dirty state. The steps that queue a row save it first and then
 * call TrySendPending, so a row that can't go out yet is already in the store.
 */
#include "services/analytics/AttemptTracker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "engine/scene/Engine.h"
#include "foundation/save/SavePackage.h"
#include "run/match/GameController.h"
#include "run/player/PlayerManager.h"
#include "services/analytics/EventBuilder.h"
#include "services/analytics/FirebaseAnalysticManager.h"

namespace lf {
namespace {

// The working side of the tracker. Only state and the two coin amounts are saved; the other
// members start afresh with each run of the game.
struct Attempts {
    // Highest percentage reached in the current attempt; RecordProgress mirrors it into
    // lastProgress.
    int32_t attemptProgress = 0;
    // Empty until Load has run.
    std::optional<AttemptState> state;
    bool active = false;
    bool dirty = false;
    int32_t enemyKilled = 0;
    int32_t troopMax = 0;
    // The authoritative coin amounts; the text in the state is brought up to date from them by
    // Save.
    BigInt coinAttempt;
    BigInt coinTotal;
};

// The instance belongs to the current Engine, so one must exist. IsActive checks for that first
// and can be asked without one.
Attempts& Current() { return Engine::Current().Static<Attempts>(); }

// Load returns with the state set even when the stored text is missing or malformed, which makes
// the dereference valid.
AttemptState& LoadedState() {
    AttemptTracker::Load();
    return *Current().state;
}

void MarkDirty() { Current().dirty = true; }

// A stored amount: an invariant decimal integer, 0 when it does not parse or is negative.
BigInt ParseAmount(const std::string& text) {
    std::optional<BigInt> value = BigInt::TryParse(text);
    return value && *value >= BigInt(0) ? *value : BigInt(0);
}

int32_t UpgradeLevel(const UpgradeData& upgrades, UpgradeType type) { return upgrades.Get(type, 0); }

const UpgradeData& SavedUpgrades() { return *SavePackage::Default().upgradeData; }

double CoinBalance() {
    return AttemptTracker::ToAnalyticsNumber(SavePackage::Default().resourceData->Get(ResourceType::CoinToken));
}

// A missing player, a NaN, an infinity or a negative figure all become 0, so the stored and sent
// number is finite.
double SquadDps() {
    if (!PlayerManager::HasInstance()) return 0;
    const double dps = PlayerManager::Current()->GetDPS();
    return std::isfinite(dps) && dps >= 0 ? dps : 0;
}

// Whether the app-analytics service takes rows now.
bool AnalyticsReady() {
    const FirebaseAnalysticManager* analytics = FirebaseAnalysticManager::Current();
    return analytics && analytics->IsReady();
}

// The visit picks the Add overload for the type each value holds: int64_t, double or string.
// EventBuilder drops events while the service isn't ready, so check AnalyticsReady before calling
// this.
void Send(const AnalyticsRow& row) {
    EventBuilder event = EventBuilder::Create(row.name);
    for (const auto& [key, value] : row.parameters)
        std::visit([&event, &key](const auto& typed) { event.Add(key, typed); }, value);
    event.Push();
}

// Puts each column that is sent into the row, typed as the service takes it.
struct SentColumns {
    AnalyticsRow& row;
    template <typename T>
    void operator()(const char* stored, const char* sent, const T& value) {
        (void)stored;
        if (!sent) return;
        // AnalyticsRow::Value has no 32-bit alternative, so an int32_t is widened. A type matched
        // by neither branch is passed over without an error, so a column of a new type needs its
        // own branch.
        if constexpr (std::is_same_v<T, int32_t>)
            row.parameters.emplace_back(sent, int64_t{value});
        else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, std::string>)
            row.parameters.emplace_back(sent, value);
    }
};

// The parameters keep the order of the row's Columns list.
template <typename Row>
AnalyticsRow RowOf(const char* event, const Row& record) {
    AnalyticsRow row{event, {}};
    SentColumns sent{row};
    Row::Columns(record, sent);
    return row;
}

}  // namespace

// An infinite conversion is replaced by the nearest finite double: a value of 10^400 that converts
// to infinity comes back as about 1.8e308, and its negative as about -1.8e308.
double AttemptTracker::ToAnalyticsNumber(const BigInt& value) {
    const double number = value.ToDouble();
    if (std::isfinite(number)) return number;
    return number > 0 ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest();
}

void AttemptTracker::Load() {
    Attempts& attempts = Current();
    // A second read would throw away counters changed since the first.
    if (attempts.state) return;
    AttemptState state;
    const std::string text = Prefs::Store().GetString(SaveKey);
    if (std::optional<Json> json = Json::TryParse(text); json && json->IsObject()) {
        try {
            RecordFromJson(*json, state);
        } catch (const JsonError&) {
            // Reading may have filled some members before it threw, so the half-read record is
            // dropped for a fresh one.
            state = AttemptState();
        }
    }
    // Both amounts have to be parsed before the state is moved away below.
    attempts.coinAttempt = ParseAmount(state.coinAttempt);
    attempts.coinTotal = ParseAmount(state.coinTotal);
    attempts.state = std::move(state);
}

void AttemptTracker::Save(bool flushToDisk) {
    Attempts& attempts = Current();
    if (!attempts.dirty || !attempts.state) return;
    // The coin text must be refreshed before the record is written, or the save would hold old
    // amounts.
    attempts.state->coinTotal = attempts.coinTotal.ToString();
    attempts.state->coinAttempt = attempts.coinAttempt.ToString();
    Prefs::Store().SetString(SaveKey, RecordToJson(*attempts.state).Dump());
    if (flushToDisk) Prefs::Store().Flush();
    // Cleared last, so that an exception during writing leaves the changes marked as unsaved.
    attempts.dirty = false;
}

bool AttemptTracker::IsActive() { return Engine::HasCurrent() && Current().active; }

// Doesn't load anything: a state that was never loaded has nothing to write.
bool AttemptTracker::HasPendingChanges() {
    const Attempts& attempts = Current();
    return attempts.dirty && attempts.state;
}

const AttemptState& AttemptTracker::State() { return LoadedState(); }

int32_t AttemptTracker::AttemptProgress() { return Current().attemptProgress; }

// Staying on the same level changes nothing, so retries add up. With attempt 3 at level 4,
// Begin(4) makes it attempt 4, while Begin(5) resets the count and makes it attempt 1. The
// rewarded-ad totals and queued rows are kept. The change is only marked here; writing it is left
// to a later Save.
void AttemptTracker::EnterLevel(int32_t level) {
    AttemptState& state = LoadedState();
    if (level == state.level) return;
    state.loseGate = state.loseBoss = state.loseEnemy = state.loseObject = 0;
    state.attempt = 0;
    state.rewardAdsCountLevel = 0;
    state.bestProgress = state.lastProgress = 0;
    state.timeInLevel = 0;
    state.won = false;
    state.level = level;
    Attempts& attempts = Current();
    attempts.attemptProgress = 0;
    attempts.coinAttempt = BigInt(0);
    attempts.coinTotal = BigInt(0);
    MarkDirty();
}

void AttemptTracker::Begin(int32_t level, int32_t soldiers) {
    Attempts& attempts = Current();
    if (attempts.active) return;
    // Also loads the state, which the dereference below relies on.
    EnterLevel(level);
    AttemptState& state = *attempts.state;
    state.attempt += 1;
    state.startDps = SquadDps();
    const UpgradeData& upgrades = SavedUpgrades();
    state.startDamage = UpgradeLevel(upgrades, UpgradeType::Damage);
    state.startFireRate = UpgradeLevel(upgrades, UpgradeType::FireRate);
    state.startRevenue = UpgradeLevel(upgrades, UpgradeType::Revenue);
    // Both attempt figures restart together, while bestProgress stays as the level's record.
    attempts.attemptProgress = 0;
    state.lastProgress = 0;
    attempts.enemyKilled = 0;
    attempts.troopMax = std::max(0, soldiers);
    // Only the attempt's coins restart; coinTotal goes on over the retries.
    attempts.coinAttempt = BigInt(0);
    attempts.active = true;
    MarkDirty();
    // Written at once, so the attempt number survives if the game is closed during the run.
    Save(true);
    // Also a chance to send rows left over from earlier sessions.
    TrySendPending();
}

// Nothing is marked dirty, since the kill count isn't part of the saved state; the same holds for
// the soldier peak below.
void AttemptTracker::RecordKill() {
    if (Attempts& attempts = Current(); attempts.active) attempts.enemyKilled += 1;
}

void AttemptTracker::RecordSoldiers(int32_t count) {
    if (Attempts& attempts = Current(); attempts.active) attempts.troopMax = std::max(attempts.troopMax, count);
}

// Only marks the change, so a run of pickups costs no write each.
void AttemptTracker::RecordCoin(const BigInt& amount) {
    Attempts& attempts = Current();
    if (!attempts.active || amount <= BigInt(0)) return;
    attempts.coinAttempt += amount;
    attempts.coinTotal += amount;
    MarkDirty();
}

// Needs no active attempt, so a reward can arrive after the run has ended. It raises the level
// total but not the attempt's coins, and it is dropped if the level has changed or was never
// attempted.
void AttemptTracker::RecordRewardAdCoin(int32_t level, const BigInt& amount) {
    if (amount <= BigInt(0)) return;
    AttemptState& state = LoadedState();
    if (level != state.level || state.attempt < 1) return;
    Current().coinTotal += amount;
    MarkDirty();
    Save(true);
}

void AttemptTracker::RecordProgress(int32_t progress) {
    Attempts& attempts = Current();
    if (!attempts.active) return;
    // Progress never falls within an attempt: at 40, a report of 20 leaves 40, and a report of 130
    // is clamped and gives 100.
    attempts.attemptProgress = std::max(attempts.attemptProgress, std::clamp(progress, 0, 100));
    AttemptState& state = LoadedState();
    // Repeated reports of the same figure leave the state unmarked, so they cause no writes.
    if (state.lastProgress != attempts.attemptProgress) {
        state.lastProgress = attempts.attemptProgress;
        MarkDirty();
    }
    if (state.bestProgress < attempts.attemptProgress) {
        state.bestProgress = attempts.attemptProgress;
        MarkDirty();
    }
}

// Works with or without an active attempt, but only on a state already loaded. Time stops counting
// once the level is won.
void AttemptTracker::AddLevelTime(double seconds) {
    Attempts& attempts = Current();
    if (!attempts.state || !std::isfinite(seconds) || seconds <= 0 || attempts.state->won) return;
    attempts.state->timeInLevel += seconds;
    MarkDirty();
}

void AttemptTracker::End(int32_t progress, bool won, const std::string& result, DefeatCause cause) {
    Attempts& attempts = Current();
    if (!attempts.active) return;
    // Has to run while the attempt is still active, because RecordProgress ignores calls after
    // that. A win counts as 100 whatever was passed.
    RecordProgress(won ? 100 : progress);
    // Fail queues this row itself before calling here, so "fail" is left out to avoid a second
    // one. A win queues none.
    if (result == "home") CaptureAttemptEnd(SavedUpgrades());
    AttemptState& state = *attempts.state;
    if (won) {
        // Queued before the counts are cleared: after two gate defeats and one by a boss, the win
        // row reports 2 and 1, and the level then starts again from zero.
        CaptureLoseProgress("win", cause);
        state.loseGate = state.loseBoss = state.loseEnemy = state.loseObject = 0;
        state.won = true;
    } else if (result == "fail" || result == "home") {
        CaptureLoseProgress(result, cause);
    }
    // With an empty result and no win the attempt closes here without having queued a row.
    attempts.active = false;
    MarkDirty();
    Save(true);
    TrySendPending();
}

void AttemptTracker::Fail(const UpgradeData& upgrades, int32_t progress, DefeatCause cause) {
    // Checked before the capture, since End's own check would come too late to keep a stray row
    // out of the queue.
    if (!Current().active) return;
    CaptureAttemptEnd(upgrades);
    End(progress, false, "fail", cause);
}

// Closes the attempt without a row; it still counts in the attempt number.
void AttemptTracker::Stop() {
    Current().active = false;
    Save(true);
}

void AttemptTracker::RecordExit(const UpgradeData& upgrades, const BigInt& balance) {
    AttemptState& state = LoadedState();
    // A level that was never attempted, or is already won, has no exit to report.
    if (state.attempt < 1 || state.won) return;
    state.pendingExit.push_back({.level = state.level,
                                 .attempt = state.attempt,
                                 .progress = state.lastProgress,
                                 .bestProgress = state.bestProgress,
                                 .damageLevel = UpgradeLevel(upgrades, UpgradeType::Damage),
                                 .fireRateLevel = UpgradeLevel(upgrades, UpgradeType::FireRate),
                                 .timeInLevel = state.timeInLevel,
                                 .coinBalance = ToAnalyticsNumber(balance)});
    MarkDirty();
    Save(true);
    TrySendPending();
}

void AttemptTracker::RecordRewardAdsProgress(int32_t level, const std::string& rewardType, const BigInt& coin,
                                             const BigInt& diamond) {
    // Refused before anything is changed. Zero amounts are accepted.
    if (coin < BigInt(0) || diamond < BigInt(0) || (rewardType != "x2_coin" && rewardType != "diamond")) return;
    // Comes before the coins are added: the capture may enter a new level, which resets coinTotal
    // and would wipe out the reward.
    ProgressCapture capture = CaptureCurrentProgress(level);
    Attempts& attempts = Current();
    attempts.coinTotal += coin;
    // The capture was taken without the reward, so its total is corrected: 300 before and a reward
    // of 50 gives 350 in the row.
    capture.coinTotal = ToAnalyticsNumber(attempts.coinTotal);
    AttemptState& state = *attempts.state;
    const BigInt totalCoin = ParseAmount(state.rewardAdsTotalCoin) + coin;
    const BigInt totalDiamond = ParseAmount(state.rewardAdsTotalDiamond) + diamond;
    state.rewardAdsTotalCoin = totalCoin.ToString();
    state.rewardAdsTotalDiamond = totalDiamond.ToString();
    state.rewardAdsCountLevel += 1;
    state.pendingRewardAds.push_back({.progress = capture,
                                      .countLevel = state.rewardAdsCountLevel,
                                      .totalCoin = ToAnalyticsNumber(totalCoin),
                                      .totalDiamond = ToAnalyticsNumber(totalDiamond),
                                      .rewardType = rewardType});
    MarkDirty();
    Save(true);
    TrySendPending();
}

ProgressCapture AttemptTracker::CaptureCurrentProgress(int32_t level) {
    GameController* game = GameController::Current();
    // Called before the state is read, so that any progress the controller records in this call is
    // part of the capture.
    if (game) game->RefreshAnalyticsProgress();
    // More than a lookup: a different level resets the counters. It also loads the state used
    // below.
    EnterLevel(level);
    const Attempts& attempts = Current();
    const AttemptState& state = *attempts.state;
    const UpgradeData& upgrades = SavedUpgrades();
    // Added to the captured time only, not to the state: 12 pending and 30 recorded seconds are
    // reported as 42.
    const double preparation = game ? game->GetPendingPreparationTime(level) : 0;
    return {.level = state.level,
            .attempt = state.attempt,
            .progressLast = state.lastProgress,
            .bestProgress = state.bestProgress,
            .damage = UpgradeLevel(upgrades, UpgradeType::Damage),
            .fireRate = UpgradeLevel(upgrades, UpgradeType::FireRate),
            .revenue = UpgradeLevel(upgrades, UpgradeType::Revenue),
            .timeInLevel = preparation + state.timeInLevel,
            .coinBalance = CoinBalance(),
            .coinAttempt = ToAnalyticsNumber(attempts.coinAttempt),
            .coinTotal = ToAnalyticsNumber(attempts.coinTotal)};
}

// Only "fail" raises a defeat count; "win" and "home" rows carry the counts as they stand.
void AttemptTracker::CaptureLoseProgress(const std::string& result, DefeatCause cause) {
    AttemptState& state = LoadedState();
    if (result == "fail") {
        switch (cause) {
            case DefeatCause::Gate:
                state.loseGate += 1;
                break;
            case DefeatCause::Boss:
                state.loseBoss += 1;
                break;
            case DefeatCause::Enemy:
                state.loseEnemy += 1;
                break;
            // Five kinds of object share one count.
            case DefeatCause::Object:
            case DefeatCause::Tire:
            case DefeatCause::Barrel:
            case DefeatCause::Barrier:
            case DefeatCause::Pod:
                state.loseObject += 1;
                break;
            // Counted nowhere, so the four counts can add up to less than the number of failures.
            case DefeatCause::Unknown:
                break;
        }
    }
    const Attempts& attempts = Current();
    state.pendingLose.push_back({.level = state.level,
                                 .attempt = state.attempt,
                                 .progress = state.lastProgress,
                                 .bestProgress = state.bestProgress,
                                 .damage = state.startDamage,
                                 .fireRate = state.startFireRate,
                                 .revenue = state.startRevenue,
                                 .gate = state.loseGate,
                                 .boss = state.loseBoss,
                                 .enemy = state.loseEnemy,
                                 .obstacle = state.loseObject,
                                 .time = state.timeInLevel,
                                 .balance = CoinBalance(),
                                 .coinAttempt = ToAnalyticsNumber(attempts.coinAttempt),
                                 .coinTotal = ToAnalyticsNumber(attempts.coinTotal),
                                 .result = result});
    MarkDirty();
}

// Mixes two moments: dps dates from the start of the attempt, while the upgrade levels are those
// passed in by the caller.
void AttemptTracker::CaptureAttemptEnd(const UpgradeData& upgrades) {
    AttemptState& state = LoadedState();
    const Attempts& attempts = Current();
    state.pending.push_back({.dps = state.startDps,
                             .level = state.level,
                             .attempt = state.attempt,
                             .enemyKilled = attempts.enemyKilled,
                             .troopMax = attempts.troopMax,
                             .coinAttempt = ToAnalyticsNumber(attempts.coinAttempt),
                             .coinTotal = ToAnalyticsNumber(attempts.coinTotal),
                             .coinBalance = CoinBalance(),
                             .damageLevel = UpgradeLevel(upgrades, UpgradeType::Damage),
                             .fireRateLevel = UpgradeLevel(upgrades, UpgradeType::FireRate),
                             .revenueLevel = UpgradeLevel(upgrades, UpgradeType::Revenue)});
    MarkDirty();
}

// Builds copies and leaves the queues as they are.
std::vector<AnalyticsRow> AttemptTracker::PendingRows() {
    const AttemptState& state = LoadedState();
    std::vector<AnalyticsRow> rows;
    for (const LoseProgress& lose : state.pendingLose) rows.push_back(RowOf("lose_progress", lose));
    for (const RewardAdsProgress& reward : state.pendingRewardAds) rows.push_back(RowOf("reward_ads_progress", reward));
    for (const Snapshot& snapshot : state.pending) rows.push_back(RowOf("attempt_end", snapshot));
    for (const ExitSnapshot& exit : state.pendingExit) rows.push_back(RowOf("progress_exit", exit));
    return rows;
}

void AttemptTracker::TrySendPending() {
    AttemptState& state = LoadedState();
    // While the service isn't ready the rows stay queued for a later call.
    if (!state.HasPendingRows() || !AnalyticsReady()) return;
    // Each row leaves its queue as soon as it has been handed on, so none is sent twice.
    for (const AnalyticsRow& row : PendingRows()) Send(row);
    // All four queues are emptied together, after the whole batch has been handed on.
    state.pendingLose.clear();
    state.pendingRewardAds.clear();
    state.pending.clear();
    state.pendingExit.clear();
    MarkDirty();
    // Written at once, so a restart doesn't load and send the same rows again.
    Save(true);
}

}  // namespace lf
