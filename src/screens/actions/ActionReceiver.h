#pragma once
// The one handler of UI actions: drops an action that follows the last one too closely, opens the settings and
// pause pop-ups, and turns the home and replay actions into the way out of a run: the one-time ad notice, an
// optional interstitial, the app-analytics event, the loss counters and the return to the menu or the replay.
#include <string>

#include "engine/core/Task.h"
#include "foundation/events/GameEvents.h"
#include "services/analytics/Tracker.h"

namespace lf {

class ActionReceiver : public Tracker {
public:
    static constexpr float Delay = 0.15f;  // seconds of game time between two accepted actions
    static constexpr const char* FirstInterKey = "FIRST_TIME_SHOW_INTER";

    ~ActionReceiver() override { Dispose(); }

    void Init() override;
    void Dispose() override;
    void Start() override {}

    void OnActionReceived(ActionEvent& event);

    Task<> ShowAdWarning();
    Task<> ShowAdAndToHome(std::string source, bool sendEvent, bool loseState);
    Task<> ShowAdAndReplay(std::string source, bool sendEvent, bool loseState);
    Task<> ToHome(bool sendEvent, bool isLost);
    Task<> ReplayLevel(bool sendEvent, bool lost);

private:
    struct Leaving {
        std::string source;
        bool sendEvent = false, showAd = true, loseState = false;
    };
    static Leaving ReadLeaving(const ActionEvent& event);
    static Task<> OpenSettings();
    static Task<> OpenPause();
    // The interstitial before leaving; its result does not matter, and a failure counts as not shown.
    static Task<> ShowInterstitial(std::string source);
    // The counters of a run left as lost, in level mode. A run whose loss its fail screen already counted
    // adds no second loss to the loss index.
    static void CountLoss(const char* spendReason, bool lossCounted);
    static void PushLevelEvent(const char* prefix);
    static bool RunCountedLost();
    static void TrackClick(const char* button, const char* screen);

    double _time = 0;
    bool _lossCounted = false;  // of the run being left
    bool _hasTime = false;
    bool _subscribed = false;
};

}  // namespace lf
