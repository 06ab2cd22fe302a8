/*
 * Prepares a start view and a game view, starts the run's managers on the start button and
 * cross-fades from one view to the other. SetUp must come before each use, since it clears the
 * started flag and restores the start view. The weapon lock lives in the player's loadout; the
 * panel only toggles it and mirrors it in the icon.
 */
#include "screens/main/EndlessGamePanel.h"

#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/config/Global.h"
#include "level/bosses/BossManager.h"
#include "run/flow/MainController.h"
#include "run/match/GameController.h"
#include "run/player/PlayerManager.h"
#include "run/state/GameRunManager.h"
#include "run/weapons/PlayerLoadoutController.h"

namespace lf {

void EndlessGamePanel::SetUp() {
    _started = false;
    if (startView) {
        startView->alpha = 1;
        startView->interactable = startView->blocksRaycasts = true;
        startView->Owner().SetActive(true);
    }
    if (gameView) {
        // Left transparent and inactive, so that it does not flash at full strength when the
        // fade-in activates it.
        gameView->alpha = 0;
        gameView->Owner().SetActive(false);
    }
    RefreshWeaponLock();
    Show();
}

void EndlessGamePanel::OnStartGameButtonClicked() {
    // The start view stays clickable while it fades, so a second press must not start the managers
    // again.
    if (_started) return;
    // If endless mode has been switched off since the panel opened, the press leads back to the
    // levels.
    if (!Global::EndlessModeEnabled()) return OnNormalModeClicked();
    _started = true;
    if (GameController::HasInstance()) GameController::Instance().StartGame();
    if (PlayerManager::HasInstance()) PlayerManager::Instance().StartGame();
    // Unlike the other managers this one is not tested for first, so it must exist by now.
    GameRunManager::Instance().StartGame();
    if (BossManager::HasInstance()) BossManager::Instance().StartGame();
    ShowGameView().Forget();
}

Task<> EndlessGamePanel::ShowGameView() {
    try {
        // The tween is linked to the view's object because its callback holds a plain pointer,
        // which must not be used after the view is gone.
        if (CanvasGroup* view = startView.Get())
            co_await Tween::FromTo(view->alpha, 0.0f, 0.2s, [view](float alpha) {
                view->alpha = alpha;
            }).SetLink(view->Owner());
        // Looked up again, because the view may have been destroyed during the fade.
        if (startView) startView->Owner().SetActive(false);
        if (CanvasGroup* view = gameView.Get()) {
            view->Owner().SetActive(true);
            co_await Tween::FromTo(0.0f, 1.0f, 0.1s, [view](float alpha) {
                view->alpha = alpha;
            }).SetLink(view->Owner());
        }
    } catch (const OperationCanceled&) {
    }
}

void EndlessGamePanel::OnNormalModeClicked() {
    if (MainController::HasInstance()) MainController::Instance().SwitchMode(false).Forget();
}

void EndlessGamePanel::OnLockWeaponClicked() {
    if (!MainController::InEndlessMode() || !PlayerManager::HasInstance()) return;
    if (PlayerLoadoutController* loadout = PlayerManager::Instance().playerLoadout.Get())
        loadout->SetWeaponLock(!loadout->IsWeaponLocked());
    // Redrawn from the loadout's own state rather than from the value just requested.
    RefreshWeaponLock();
}

void EndlessGamePanel::RefreshWeaponLock() {
    if (!weaponLockIcon || !PlayerManager::HasInstance()) return;
    PlayerLoadoutController* loadout = PlayerManager::Instance().playerLoadout.Get();
    // Without a loadout the icon shows unlocked.
    const bool locked = loadout && loadout->IsWeaponLocked();
    weaponLockIcon->SetText(locked ? lockedWeaponIcon : unlockedWeaponIcon);
    weaponLockIcon->color = locked ? LockedTint : Color{1, 1, 1, 1};
}

}  // namespace lf
