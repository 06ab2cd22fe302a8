/*
 * Turns ActionEvents into an opened panel, a return to the menu or a replay. Between Init and
 * Dispose they arrive in OnActionReceived, which drops those that come too soon and starts a task
 * without waiting for it. Leaving a run keeps a fixed order: the ad warning and interstitial if
 * asked for, then the statistics, then the scene change. _lossCounted is noted at the press and
 * read near the end of that chain.
 */
#include "screens/actions/ActionReceiver.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "foundation/config/Global.h"
#include "foundation/events/EventManager.h"
#include "foundation/utils/ScriptExtension.h"
#include "run/flow/MainController.h"
#include "run/match/GameController.h"
#include "screens/PanelKeys.h"
#include "screens/settings/AdWarningPanel.h"
#include "screens/settings/PausePanel.h"
#include "screens/settings/SettingPanel.h"
#include "services/ads/AdManager.h"
#include "services/analytics/EventBuilder.h"
#include "services/analytics/PlayerDataTracker.h"
#include "services/analytics/TallyhubManager.h"
#include "shell/ui/panels/PanelManager.h"

namespace lf {
namespace {

const char* TypeName(ActionType type) {
    switch (type) {
        case ActionType::Setting:
            return "Setting";
        case ActionType::Pause:
            return "Pause";
        case ActionType::AdOffer:
            return "AdOffer";
        case ActionType::Home:
            return "Home";
        case ActionType::Replay:
            return "Replay";
        case ActionType::Booster:
            return "Booster";
        case ActionType::Revive:
            return "Revive";
    }
    return "Unknown";
}

}  // namespace

void ActionReceiver::Init() {
    if (_subscribed) return;
    EventManager::SubscribeTo<ActionEvent>(this, &ActionReceiver::OnActionReceived, 0);
    _subscribed = true;
}

void ActionReceiver::Dispose() {
    if (!_subscribed) return;
    EventManager::UnsubscribeFrom<ActionEvent>(this, &ActionReceiver::OnActionReceived);
    _subscribed = false;
}

ActionReceiver::Leaving ActionReceiver::ReadLeaving(const ActionEvent& event) {
    using Key = ActionEvent::ParameterKey;
    Leaving leaving;
    leaving.sendEvent = event.GetParam<bool>(Key::SEND_EVENT, false);
    // An event that leaves out SHOW_AD gets the ad; the other two flags are off unless given.
    leaving.showAd = event.GetParam<bool>(Key::SHOW_AD, true);
    leaving.loseState = event.GetParam<bool>(Key::LOSE_STATE, false);
    leaving.source = event.GetParam<std::string>(Key::SOURCE, "");
    return leaving;
}

void ActionReceiver::OnActionReceived(ActionEvent& event) {
    const double now = Time::TimeSinceStart();
    // One timer serves all the types, so a Home press right after Setting is dropped as well.
    // Dropped events leave _time alone, so constant tapping cannot extend the wait.
    if (now - _time < Delay) return;
    _time = now;
    Leaving leaving;
    leaving.showAd = false;  // what the log shows for the types that read no parameters
    switch (event.actionType) {
        case ActionType::Setting:
            TrackClick("button_settings", "home");
            OpenSettings().Forget();
            break;
        case ActionType::Pause:
            TrackClick("button_pause", "gameplay");
            OpenPause().Forget();
            break;
        case ActionType::Home:
            // Read at the press, because the ad steps may take long and the run's state can change
            // meanwhile.
            _lossCounted = RunCountedLost();
            leaving = ReadLeaving(event);
            if (leaving.showAd)
                ShowAdAndToHome(leaving.source, leaving.sendEvent, leaving.loseState).Forget();
            else
                ToHome(leaving.sendEvent, leaving.loseState).Forget();
            break;
        case ActionType::Replay: {
            // Read before BeginReplay, so the flag tells how the run stood when the replay was
            // asked for.
            _lossCounted = RunCountedLost();
            if (GameController::HasInstance()) GameController::Instance().BeginReplay();
            if (!MainController::InEndlessMode()) {
                PlayerDataTracker::SetReplayCountShowAd(PlayerDataTracker::ReplayCountShowAd() + 1);
                PlayerDataTracker::SetReplayCountTotal(PlayerDataTracker::ReplayCountTotal() + 1);
            }
            leaving = ReadLeaving(event);
            if (leaving.showAd)
                ShowAdAndReplay(leaving.source, leaving.sendEvent, leaving.loseState).Forget();
            else
                ReplayLevel(leaving.sendEvent, leaving.loseState).Forget();
            break;
        }
        // Nothing is done for these here, yet they are logged and start the delay like the rest.
        case ActionType::AdOffer:
        case ActionType::Booster:
        case ActionType::Revive:
            break;
    }
    // The source is still intact here because the tasks above were given a copy of it and it was
    // not moved from.
    Log::Info("Action {} {} {} {}", TypeName(event.actionType), leaving.showAd,
              leaving.source.empty() ? "null" : leaving.source, leaving.loseState);
}

bool ActionReceiver::RunCountedLost() { return GameController::HasInstance() && GameController::Instance().loseGame; }

void ActionReceiver::TrackClick(const char* button, const char* screen) {
    TallyhubManager::Track(
        "button_click", {TallyhubManager::Param("button_name", button), TallyhubManager::Param("screen_name", screen)});
}

Task<> ActionReceiver::OpenSettings() {
    Ref<SettingPanel> panel = co_await PanelManager::CreateAsync<SettingPanel>(PanelKeys::Setting);
    panel->SetUp();
}

Task<> ActionReceiver::OpenPause() {
    Ref<PausePanel> panel = co_await PanelManager::CreateAsync<PausePanel>(PanelKeys::Pause);
    panel->SetUp();
}

Task<> ActionReceiver::ShowAdWarning() {
    const bool interstitialAllowed =
        AdManager::HasInstance() && AdManager::Instance().CanShowAd(PlacementType::Interstitial, "");
    // When no interstitial may run, nothing is stored, so the warning waits for the first time
    // that one can.
    if (!interstitialAllowed || Prefs::Store().HasKey(FirstInterKey)) co_return;
    Ref<AdWarningPanel> panel = co_await PanelManager::CreateAsync<AdWarningPanel>(PanelKeys::AdWarning);
    panel->Setup();
    co_await panel->WaitForAction();
    // Written only after the player has answered, so a warning cut off by closing the game comes
    // again.
    Prefs::Store().SetInt(FirstInterKey, 1);
}

// Takes the string by value because the task can outlive the caller's locals: the coroutine frame
// keeps its own copy, where a reference could dangle.
Task<> ActionReceiver::ShowInterstitial(std::string source) {
    try {
        co_await AdManager::Instance().ShowAd(PlacementType::Interstitial, "", std::move(source), true, 0);
    } catch (const std::exception& error) {
        // A failed ad must not hold the player back; catching the error here lets the caller go on
        // to ToHome or ReplayLevel.
        Log::Error("ActionReceiver: the interstitial failed ({}); going on", error.what());
    }
    co_return;
}

Task<> ActionReceiver::ShowAdAndToHome(std::string source, bool sendEvent, bool loseState) {
    co_await ShowAdWarning();
    co_await ShowInterstitial(std::move(source));
    co_await ToHome(sendEvent, loseState);
}

Task<> ActionReceiver::ShowAdAndReplay(std::string source, bool sendEvent, bool loseState) {
    co_await ShowAdWarning();
    co_await ShowInterstitial(std::move(source));
    co_await ReplayLevel(sendEvent, loseState);
}

void ActionReceiver::CountLoss(const char* spendReason, bool lossCounted) {
    PlayerDataTracker::SetResourceSpendReason(spendReason);
    Global::SetCurrentStreak(0);
    // Only LoseIndex depends on the flag. If loseGame was set at the press it stays as it is,
    // otherwise it goes up, say from 4 to 5; the streaks are written either way.
    if (!lossCounted) PlayerDataTracker::SetLoseIndex(PlayerDataTracker::LoseIndex() + 1);
    PlayerDataTracker::SetLoseStreak(PlayerDataTracker::LoseStreak() + 1);
    PlayerDataTracker::SetWinStreak(0);
}

void ActionReceiver::PushLevelEvent(const char* prefix) {
    EventBuilder::Create(prefix + ScriptExtension::ConvertToLevelFormat(Global::CurrentMainLevel(), 3)).Push();
}

Task<> ActionReceiver::ToHome(bool sendEvent, bool isLost) {
    // Endless runs skip the level event and the loss figures but still go to the menu.
    if (!MainController::InEndlessMode()) {
        if (sendEvent) PushLevelEvent("QUIT_HOME_LEVEL_");
        if (isLost) CountLoss("to_home", _lossCounted);
    }
    // Not awaited, so this task can end before the menu has loaded.
    if (MainController::HasInstance()) MainController::Instance().LoadMenuScene({}).Forget();
    co_return;
}

Task<> ActionReceiver::ReplayLevel(bool sendEvent, bool lost) {
    if (!MainController::InEndlessMode()) {
        if (sendEvent) PushLevelEvent("REPLAY_LEVEL_");
        if (lost) CountLoss("replay", _lossCounted);
    }
    if (MainController::HasInstance()) MainController::Instance().ReplayGame();
    co_return;
}

}  // namespace lf
