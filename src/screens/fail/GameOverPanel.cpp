/*
 * Shows the run's coins and hands the code of a tapped button to the action that the opener gave
 * to SetUp. The close button takes another path: it opens a lose warning, whose continue step
 * spends a life and sets the streak to zero.
 */
#include "screens/fail/GameOverPanel.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "foundation/config/Global.h"
#include "level/obstacles/CoinFormat.h"
#include "meta/lives/LifeManager.h"
#include "run/match/GameController.h"
#include "screens/PanelKeys.h"
#include "screens/fail/LoseWarningPanel.h"
#include "services/analytics/PlayerDataTracker.h"
#include "shell/audio/SoundManager.h"
#include "shell/ui/panels/PanelManager.h"

namespace lf {

void GameOverPanel::SetUp(std::function<void(int)> action) {
    const BigInt coins = GameController::HasInstance() ? GameController::Instance().AmountCoin() : BigInt(0);
    if (coinText) coinText->SetText(Coin::FormatValue(coins));
    Show();
    if (SoundManager::HasInstance()) SoundManager::Instance().PlayOneShot(gameover, 1.0f);
    _action = std::move(action);
    _timeStart = static_cast<float>(Time::TimeSinceStart());
}

void GameOverPanel::OnButtonTypeClicked(int type) {
    if (_action) _action(type);
    Close();
}

void GameOverPanel::OnClose() { OpenWarning().Forget(); }

Task<> GameOverPanel::OpenWarning() {
    Ref<LoseWarningPanel> warning = co_await PanelManager::CreateAsync<LoseWarningPanel>(PanelKeys::LoseWarning);
    // A step already set on the warning is kept and runs first. The wrapper captures nothing of
    // this panel, so it does not depend on the panel still being there when the player continues.
    std::function<void()> before = std::move(warning->actionContinue);
    warning->actionContinue = [before] {
        if (before) before();
        ActionCloseWarning();
    };
    warning->SetUp(ActionType::Home);
}

void GameOverPanel::ActionCloseWarning() {
    // Set before the life is consumed, so that the reason is in place when the spending happens.
    PlayerDataTracker::SetResourceSpendReason("game_over");
    LifeManager::Instance().ConsumeLife(1);
    Global::SetCurrentStreak(0);
}

}  // namespace lf
