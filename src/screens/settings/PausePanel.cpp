/*
 * Going home from a paused run takes one of two paths. With lives off, the home event goes out at
 * once; with lives on, a warning panel receives the same static event as its continue action while
 * this panel closes.
 */
#include "screens/settings/PausePanel.h"

#include <string>

#include "meta/lives/LifeManager.h"
#include "screens/PanelKeys.h"
#include "screens/actions/ActionTrigger.h"
#include "screens/fail/LoseWarningPanel.h"
#include "shell/ui/panels/PanelManager.h"

namespace lf {
namespace {

Task<> WarnBeforeHome() {
    Ref<LoseWarningPanel> warning = co_await PanelManager::CreateAsync<LoseWarningPanel>(PanelKeys::LoseWarning);
    warning->actionContinue = &PausePanel::SendToHomeEvent;
    warning->SetUp(ActionType::Home);
}

}  // namespace

void PausePanel::ToHome() {
    if (IsClosing()) return;  // the warning is on its way
    if (!LifeManager::Instance().LifeEnabled()) {
        // Stays up until the menu is loaded.
        SendToHomeEvent();
        return;
    }
    // The detached task uses no member of this panel, so it can finish after the Close below; keep
    // `this` out of it.
    WarnBeforeHome().Forget();
    Close();
}

void PausePanel::SendToHomeEvent() {
    using Key = ActionEvent::ParameterKey;
    ActionTrigger::Action(ActionType::Home, {{Key::SEND_EVENT, true},
                                             {Key::SHOW_AD, false},
                                             {Key::LOSE_STATE, true},
                                             {Key::SOURCE, std::string(HomeSource)}});
}

}  // namespace lf
