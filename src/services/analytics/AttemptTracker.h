#pragma once
// Follows the player's attempts at one level, each run from its start to its win, loss, replay or exit, and
// reports them to the app-analytics service as rows: the result of each attempt, each rewarded-ad reward, the
// combat figures of each failed or abandoned attempt, and each exit in the middle of a level. Rows wait in a
// record persisted in the key-value store until the service is ready, across restarts if need be.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/data/BigInt.h"
#include "foundation/events/DefeatCause.h"
#include "services/analytics/AttemptState.h"

namespace lf {

class UpgradeData;

// One app-analytics event: its name and its parameters in order, each a whole number, a double or a text.
struct AnalyticsRow {
    using Value = std::variant<int64_t, double, std::string>;
    std::string name;
    std::vector<std::pair<std::string, Value>> parameters;
};

class AttemptTracker {
public:
    static constexpr const char* SaveKey = "analytics_attempt_state_v1";

    static void Load();
    // Writes the state when it changed; flushes the store when asked.
    static void Save(bool flushToDisk);
    static bool IsActive();
    static bool HasPendingChanges();

    // A new level number resets the level's counters.
    static void EnterLevel(int32_t level);
    // Starts an attempt; ignored while one is active.
    static void Begin(int32_t level, int32_t soldiers);
    static void RecordKill();
    static void RecordSoldiers(int32_t count);
    static void RecordCoin(const BigInt& amount);
    static void RecordRewardAdCoin(int32_t level, const BigInt& amount);
    // Percent, clamped to 0..100; the attempt keeps its best.
    static void RecordProgress(int32_t progress);
    static void AddLevelTime(double seconds);
    // `result` is "fail", "home" or empty (the level was left for the menu).
    static void End(int32_t progress, bool won, const std::string& result, DefeatCause cause);
    static void Fail(const UpgradeData& upgrades, int32_t progress, DefeatCause cause);
    static void Stop();
    static void RecordExit(const UpgradeData& upgrades, const BigInt& balance);
    // `rewardType` is "x2_coin" or "diamond".
    static void RecordRewardAdsProgress(int32_t level, const std::string& rewardType, const BigInt& coin,
                                        const BigInt& diamond);
    static ProgressCapture CaptureCurrentProgress(int32_t level);
    // Hands every queued row to the app-analytics service once it is ready.
    static void TrySendPending();

    // The rows of every queue, in the order they are sent: lose, reward-ads, attempt-end, exit.
    static std::vector<AnalyticsRow> PendingRows();
    // The loaded state, for the screens' and tests' reading.
    static const AttemptState& State();
    static int32_t AttemptProgress();

    // A big integer as analytics takes it: the largest finite double when it is too large.
    static double ToAnalyticsNumber(const BigInt& value);

private:
    static void CaptureLoseProgress(const std::string& result, DefeatCause cause);
    static void CaptureAttemptEnd(const UpgradeData& upgrades);
};

}  // namespace lf
