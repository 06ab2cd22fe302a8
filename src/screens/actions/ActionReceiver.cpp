#include "screens/actions/ActionReceiver.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "foundation/config/Global.h"
#include "foundation/events/EventManager.h"
#include "run/flow/MainController.h"
#include "run/match/GameController.h"
#include "screens/PanelKeys.h"
#include "screens/settings/AdWarningPanel.h"
#include "screens/settings/PausePanel.h"
#include "screens/settings/SettingPanel.h"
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
    leaving.showAd = event.GetParam<bool>(Key::SHOW_AD, true);
    leaving.loseState = event.GetParam<bool>(Key::LOSE_STATE, false);
    leaving.source = event.GetParam<std::string>(Key::SOURCE, "");
    return leaving;
}

void ActionReceiver::OnActionReceived(ActionEvent& event) {
    const double now = Time::TimeSinceStart();
    if (now - _time < Delay) return;
    _time = now;
    Leaving leaving;
    leaving.showAd = false;  // what the log shows for the types that read no parameters
    switch (event.actionType) {
        case ActionType::Setting:
            // TODO: TallyhubManager::Track("button_click", button_settings, home) once the wrapper lands.
            OpenSettings().Forget();
            break;
        case ActionType::Pause:
            // TODO: TallyhubManager::Track("button_click", button_pause, gameplay) once the wrapper lands.
            OpenPause().Forget();
            break;
        case ActionType::Home:
            leaving = ReadLeaving(event);
            if (leaving.showAd)
                ShowAdAndToHome(leaving.source, leaving.sendEvent, leaving.loseState).Forget();
            else
                ToHome(leaving.sendEvent, leaving.loseState).Forget();
            break;
        case ActionType::Replay: {
            // A run already lost was counted when its fail screen opened; a replay from there counts no second loss.
            const bool alreadyLost = GameController::HasInstance() && GameController::Instance().loseGame;
            // TODO: GameController::BeginReplay(), and in level mode ReplayCountShowAd and ReplayCountTotal + 1.
            leaving = ReadLeaving(event);
            const bool countLoss = leaving.loseState && !alreadyLost;
            if (leaving.showAd)
                ShowAdAndReplay(leaving.source, leaving.sendEvent, countLoss).Forget();
            else
                ReplayLevel(leaving.sendEvent, countLoss).Forget();
            break;
        }
        case ActionType::AdOffer:
        case ActionType::Booster:
        case ActionType::Revive:
            break;
    }
    Log::Info("Action {} {} {} {}", TypeName(event.actionType), leaving.showAd,
              leaving.source.empty() ? "null" : leaving.source, leaving.loseState);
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
    // TODO: the notice also waits for AdManager::CanShowAd(Interstitial, "") once the ad manager lands; until
    // then no interstitial can follow, so it is not shown.
    const bool interstitialAllowed = false;
    if (!interstitialAllowed || Prefs::Store().HasKey(FirstInterKey)) co_return;
    Ref<AdWarningPanel> panel = co_await PanelManager::CreateAsync<AdWarningPanel>(PanelKeys::AdWarning);
    panel->Setup();
    co_await panel->WaitForAction();
    Prefs::Store().SetInt(FirstInterKey, 1);
}

Task<> ActionReceiver::ShowInterstitial(std::string source) {
    try {
        // TODO: co_await AdManager::ShowAd(Interstitial, none, source, true, 0) once the ad manager lands.
        (void)source;
    } catch (const std::exception& error) {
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

void ActionReceiver::CountLoss(const char* spendReason) {
    (void)spendReason;
    // TODO: PlayerDataTracker: ResourceSpendReason = spendReason, LoseIndex + 1, LoseStreak + 1, WinStreak = 0.
    Global::SetCurrentStreak(0);
}

Task<> ActionReceiver::ToHome(bool sendEvent, bool isLost) {
    if (!MainController::InEndlessMode()) {
        // TODO: push "QUIT_HOME_LEVEL_" + the level in three figures when sendEvent, once the event builder lands.
        (void)sendEvent;
        if (isLost) CountLoss("to_home");
    }
    // TODO: MainController::LoadMenuScene() without a callback, not awaited, once the level flow lands.
    co_return;
}

Task<> ActionReceiver::ReplayLevel(bool sendEvent, bool lost) {
    if (!MainController::InEndlessMode()) {
        // TODO: push "REPLAY_LEVEL_" + the level in three figures when sendEvent, once the event builder lands.
        (void)sendEvent;
        if (lost) CountLoss("replay");
    }
    // TODO: MainController::ReplayGame() once the level flow lands.
    co_return;
}

}  // namespace lf
