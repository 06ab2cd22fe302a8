#pragma once
// Brings up every manager and outside service in two stages, reports each of its thirteen reporting steps to
// the loading bar, then wires the services to each other. A step that fails stops the start-up. Configuration
// that arrives later (remote values, attribution conversion data) is applied again in full by OnConfigFetched.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Task.h"

namespace lf {

class BootstrapHandler {
public:
    static constexpr int32_t TOTALSTEP = 13;

    // Runs both stages and the wiring; completes when every stage-two step has completed.
    Task<> Init(std::function<void(float)> onLoading);
    // One progress report: the bar moves to reports made / 13.
    void OnInitDone();
    int32_t Reports() const { return step; }

    // Applies configuration that arrived after the start again, in full. One value that does not parse is
    // logged and leaves what was in force; the other steps still run.
    void OnConfigFetched();
    // The debug menu on or off, by "DebugMode".
    void InitDebugOption();
    // Whether a remote key names one of the game's own stored keys (records, settings, flags, counters):
    // remote configuration is stored under its bare keys beside them and must not overwrite them.
    static bool IsGameOwnKey(const std::string& key);

private:
    // Stage one.
    Task<> InitDatabase();
    Task<> InitPlayerData();
    Task<> InitConfigValue();
    Task<> InitGameProgressTracker();
    void OnEssensialInit();
    // Stage two, in the order they start.
    Task<> InitConsentFlow();
    Task<> InitBoosterController();
    Task<> InitFirebase();
    Task<> InitSound();
    Task<> InitAdTracker();
    Task<> InitAdManager();
    Task<> InitVibrator();
    Task<> InitNotification();
    Task<> InitRemoteLevel();
    Task<> InitFacebook();
    Task<> InitLifeSystem();
    Task<> InitGameTracker();
    Task<> InitVideoBar();
    Task<> InitDailyReward();
    Task<> InitDailyQuest();
    Task<> InitTallyhub();
    // The wiring of the services, run once the last stage-two step has started.
    void OnInit();
    void InitAdjust();
    void InitAppsFlyer();
    void InitVexpend();
    void StartAttribution();
    Task<> StartAttributionLater();
    void SetCommonProperties();
    void ApplyRemoteValues();
    void RebuildRemoteLevels();

    int32_t step = 0;
    std::function<void(float)> _onLoading;
    std::vector<Task<>> _steps;
};

}  // namespace lf
