#pragma once
// Mode and level flow: level mode or endless mode, starting a level behind the loading screen, switching modes
// between runs, replaying, going home by reloading the game scene, and the endless run's distance records.
// It lives for the whole application, a root kept across scene loads.
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "foundation/singletons/MonoSingleton.h"

namespace lf {

class LevelSpawner;

class MainController : public MonoSingleton<MainController> {
public:
    static constexpr double SpawnGuardSeconds = 0.1;  // unscaled
    // Clock readings are sums of frame times, so a spawn a tenth of a second after the last one may read a hair
    // less; differences are taken to the microsecond.
    static constexpr double ClockResolutionSeconds = 1e-6;

    // Distance of the running endless run, in whole metres.
    Signal<int32_t> EndlessScoreChanged;
    // Set from the answer to StartLevelEvent; cleared when the scene is reloaded.
    Ref<LevelSpawner> levelSpawner;

    // The one switch between level mode and endless mode; read at the moment a behaviour acts.
    bool IsEndlessMode() const { return _isEndlessMode; }
    // True when a main controller exists and is in endless mode.
    static bool InEndlessMode() {
        const MainController* current = Current();
        return current && current->IsEndlessMode();
    }

    // The level of the saved progress (or the endless track) behind the loading transition. Always true.
    Task<bool> StartLevel(bool showDiff);
    Task<> SpawnLevel(int32_t level, bool showDiff);
    // Between runs only; rebuilds the current level in the other mode.
    Task<> SwitchMode(bool endless);
    void ReplayGame();
    // Back to the menu by reloading the game scene; `onLoaded` once the new scene is presented.
    Task<> LoadMenuScene(std::function<void()> onLoaded);

    // The endless records; each does nothing in level mode.
    void SaveEndlessRecord();
    void CompleteEndlessRun();
    void DiscardEndlessRunForReplay();
    void RecordEndlessMapStarted();
    void NotifyEndlessScoreChanged(int32_t meters);

    int32_t EndlessScoreMeters() const;
    int32_t EndlessBestScoreMeters() const;
    // Metres per second of the endless track; 0 in level mode or without a level builder.
    float EndlessMoveSpeed() const;
    // The speed at which everything moves with the world in endless mode; none in level mode or without a main
    // controller, where each mover keeps its own.
    static std::optional<float> CurrentEndlessMoveSpeed() {
        const MainController* current = Current();
        if (!current || !current->IsEndlessMode()) return std::nullopt;
        return current->EndlessMoveSpeed();
    }
    int32_t EndlessLevelNumber() const;

    int32_t EndlessBestScoreBeforeRun() const { return _endlessBestScoreBeforeRun; }
    int32_t EndlessLastScore() const { return _endlessLastScore; }
    int64_t EndlessTotalBeforeRunResult() const { return _endlessTotalBeforeRunResult; }
    int64_t EndlessResultDayTicks() const { return _endlessResultDayTicks; }
    bool SwitchingMode() const { return _switchingMode; }
    // Builds accepted so far; a build that is no longer the latest stops at its next wait.
    int32_t BuildCount() const { return _buildCount; }

private:
    void Awake() override;

    Task<> InitLevel(int32_t level, int32_t build);
    bool Superseded(int32_t build) const { return build != _buildCount; }
    Task<> SwitchModeSteps(bool endless);

    bool _isEndlessMode = false;
    int32_t _endlessBestScoreBeforeRun = 0;
    int32_t _endlessLastScore = 0;
    int64_t _endlessTotalBeforeRunResult = 0;
    int64_t _endlessResultDayTicks = 0;
    bool _endlessResultSaved = false;
    bool _endlessRunDiscarded = false;
    double _lastGameLoaded = -std::numeric_limits<double>::infinity();
    bool _switchingMode = false;
    int32_t _buildCount = 0;
};

}  // namespace lf
