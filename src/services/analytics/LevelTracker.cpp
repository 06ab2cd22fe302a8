/*
 * Listens for the level-created and game-finished events and turns each into analytics events. A
 * level run yields a general event, one named after the level number, and a fuller TallyhubManager
 * record filled from PlayerDataTracker; an endless run stops after the general one. Those counters
 * must therefore be up to date before the game events are raised. Exceptions are caught in both
 * handlers, so analytics cannot break the game flow.
 */
#include "services/analytics/LevelTracker.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/config/Global.h"
#include "foundation/events/EventManager.h"
#include "foundation/utils/ScriptExtension.h"
#include "run/flow/MainController.h"
#include "services/analytics/EventBuilder.h"
#include "services/analytics/PlayerDataTracker.h"
#include "services/analytics/TallyhubManager.h"

namespace lf {
namespace {

constexpr int32_t kPercentPerProgressStep = 5;

bool Endless() { return MainController::InEndlessMode(); }
const char* LevelMode(bool endless) { return endless ? "Endless" : "Tracking_Level"; }

}  // namespace

void LevelTracker::Init() {
    // Each subscription holds a raw pointer to this tracker, so Dispose has to remove the same
    // pairs before the object goes away.
    EventManager::SubscribeTo<GameFinishEvent>(this, &LevelTracker::OnGameFinished, 0);
    EventManager::SubscribeTo<LevelCreatedEvent>(this, &LevelTracker::OnGameCreated, 0);
}

void LevelTracker::Dispose() {
    // The destructor calls Dispose as well, so this can run a second time or when no engine is
    // left; without a current engine there is nothing to unsubscribe from.
    if (!Engine::HasCurrent()) return;
    EventManager::UnsubscribeFrom<GameFinishEvent>(this, &LevelTracker::OnGameFinished);
    EventManager::UnsubscribeFrom<LevelCreatedEvent>(this, &LevelTracker::OnGameCreated);
}

void LevelTracker::OnGameCreated(LevelCreatedEvent& event) {
    (void)event;
    try {
        const bool endless = Endless();
        const int32_t level = Global::CurrentMainLevel();
        EventBuilder::Create("level_start")
            .Add("level", std::to_string(level))
            .Add("level_mode", LevelMode(endless))
            .Push();
        if (endless) return;
        EventBuilder::Create("START_LEVEL_" + ScriptExtension::ConvertToLevelFormat(level, 3)).Push();
        using P = TallyhubManager;
        P::Track("level_start",
                 {P::Param("level", level), P::Param("loop_by", PlayerDataTracker::LoopLevel()),
                  P::Param("play_type", PlayerDataTracker::PlayType()),
                  P::Param("play_index", PlayerDataTracker::PlayIndex()),
                  P::Param("lose_index", PlayerDataTracker::LoseIndex()), P::Param("mode", "Tracking_Level")});
    } catch (const std::exception&) {
        // A level start never fails for its analytics.
    }
}

void LevelTracker::OnGameFinished(GameFinishEvent& event) {
    try {
        // Stored before the fireEvent test, so even a finish that sends no events updates the
        // reason. A win clears it, which keeps an earlier defeat's cause out of the winning
        // record.
        PlayerDataTracker::SetLoseReason(event.result ? std::string() : LoseReason(event.cause));
        if (!event.fireEvent) return;
        const bool endless = Endless();
        const int32_t level = Global::CurrentMainLevel();
        // For a level, the percentage is rounded up to steps of five: 0 gives 0, 1 gives (1 + 4) /
        // 5 = 1, 52 gives 56 / 5 = 11 and 100 gives 20. Any progress above zero thus counts as at
        // least one step. An endless run puts its score in metres in the same field, so readers
        // must look at level_mode first.
        const int32_t progress = endless ? MainController::Instance().EndlessScoreMeters()
                                         : (event.progress + kPercentPerProgressStep - 1) / kPercentPerProgressStep;
        EventBuilder::Create("level_end")
            .Add("level", std::to_string(level))
            .Add("level_mode", LevelMode(endless))
            .Add("success", event.result ? "True" : "False")
            .Add("level_progress", progress)
            .Push();
        if (endless) return;
        EventBuilder::Create((event.result ? "WIN_LEVEL_" : "LOSE_LEVEL_") +
                             ScriptExtension::ConvertToLevelFormat(level, 3))
            .Push();
        // The stored start must come from the same clock as TimeSinceStart. The fraction is
        // dropped when the duration is sent, so 83.7 seconds are reported as 83.
        const double played = Time::TimeSinceStart() - PlayerDataTracker::TimeStartLevel();
        using P = TallyhubManager;
        P::Track("level_end", {P::Param("current_level", level), P::Param("loop_by", PlayerDataTracker::LoopLevel()),
                               P::Param("play_type", PlayerDataTracker::PlayType()), P::Param("mode", "Tracking_Level"),
                               P::Param("play_index", PlayerDataTracker::PlayIndex()),
                               P::Param("lose_index", PlayerDataTracker::LoseIndex()),
                               P::Param("play_duration", static_cast<int64_t>(std::trunc(played))),
                               P::Param("total_items", PlayerDataTracker::ItemsTotal()),
                               P::Param("cleared_items", PlayerDataTracker::ItemsCleared()),
                               P::Param("action_seq", PlayerDataTracker::ActionSeq()),
                               P::Param("result", event.result ? "True" : "False"),
                               P::Param("reason", PlayerDataTracker::LoseReason())});
    } catch (const std::exception& error) {
        // Events pushed before the exception stay sent; only the rest of this report is lost.
        Log::Error("LevelTracker: {}", error.what());
    }
}

}  // namespace lf
