/*
 * Drives the start view, its hints and the swap to the game view. SetUp lays out the buttons for
 * the current mode and shows the panel, then runs the upgrade hint and the slide buttons' pop-ups
 * one after another in a coroutine. The start tap puts the start-only objects away, begins the
 * swap of views and starts the run's managers without waiting for the fade. The panel can be
 * destroyed while a coroutine waits, so the set-up steps check that it still exists before they
 * touch its members again.
 */
#include "screens/main/MainGamePanel.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/config/Global.h"
#include "foundation/save/SavePackage.h"
#include "level/bosses/BossManager.h"
#include "meta/tutorials/TutorialEndless.h"
#include "meta/tutorials/TutorialStartEndless.h"
#include "meta/tutorials/Tutorial_V2.h"
#include "run/flow/MainController.h"
#include "run/match/GameController.h"
#include "run/player/PlayerManager.h"
#include "run/state/GameRunManager.h"
#include "screens/ScreenHelpers.h"
#include "screens/daily/DailyGiftLauncher.h"
#include "screens/daily/DailyQuestLauncher.h"
#include "screens/hud/BaseSlideButton.h"
#include "screens/hud/LevelProgressText.h"
#include "screens/main/AddSoldierButton.h"
#include "screens/main/LockWeaponButton.h"
#include "screens/upgrades/UpgradeButton.h"
#include "services/analytics/PlayerDataTracker.h"
#include "shell/ui/states/ObjectStateHandler.h"

namespace lf {
namespace {

void SetState(const Ref<ObjectStateHandler>& handler, int state) {
    if (handler) handler->SetState(state);
}

void SetView(const Ref<CanvasGroup>& view, bool shown, float alpha) {
    if (!view) return;
    view->alpha = alpha;
    view->Owner().SetActive(shown);
}

}  // namespace

// The two lists hold different button types that share UpgradeButtonBase. Empty references are
// skipped, so a layout may fill either list or leave gaps.
template <typename F>
void MainGamePanel::ForEachUpgradeButton(F each) {
    for (const Ref<UpgradeButton>& button : upgradeButtons)
        if (button) each(static_cast<UpgradeButtonBase&>(*button));
    for (const Ref<UpgradeButton_v2>& button : upgradeButton_V2s)
        if (button) each(static_cast<UpgradeButtonBase&>(*button));
}

// Does not wait for the steps: the hint and the pop-ups may still be running after this returns.
void MainGamePanel::SetUp() { SetUpSteps().Forget(); }

Task<> MainGamePanel::SetUpSteps() {
    const bool endless = MainController::InEndlessMode();
    const bool enabled = Global::EndlessModeEnabled();
    SetShown(tutorialStartObject, false);
    SetShown(tutorialUpgrade, false);
    SetShown(upgradeObject, true);
    SetShown(tapToStartText, true);
    if (addSoldierButton) addSoldierButton->Init();
    // With no start-game key and no replay yet, the lock is up before the panel shows.
    // ShowPanelStartGame later raises it in every case and lowers it once the pop-ups are through.
    SetShown(rectLockObject,
             !Prefs::Store().HasKey(TutorialStartGameKey) && PlayerDataTracker::ReplayCountTotal() == 0);
    SetState(buttonGroupState, Global::UIVersion());
    SetState(buttonNewModeState, endless ? 1 : 0);
    SetState(buttonOldModeState, endless ? 1 : 0);
    SetShown(fog, Global::UIVersion() == 1);
    SetShown(endlessModeButton, !endless && enabled);
    SetShown(normalModeButton, endless && enabled);
    SetShown(lockWeaponButton, endless && enabled);
    SetState(levelViewState, endless ? 1 : 0);
    SetState(gameViewProgressState, endless ? 1 : 0);
    SetUpUpgradeButtons();
    SetView(startView, true, 1);
    SetView(gameView, false, 0);
    if (levelProgressText) levelProgressText->Init();
    Show();
    // Rearms OnStartGameButtonClicked, which ignores taps while the flag is set.
    _startGame = false;
    RefreshEndlessModeButton();
    RefreshDailyQuestButton();
    RefreshDailyGiftButton();
    // At most one of the two hints acts: the first needs tutorial mode 1, the second any other
    // mode.
    TutorialUpgrade_Mode1();
    co_await TutorialUpgrade_Mode2();
    if (!IsAlive()) co_return;
    co_await ShowPanelStartGame();
}

Task<> MainGamePanel::ShowPanelStartGame() {
    // Tells after each wait whether the panel still exists. The button list is copied for the same
    // reason: the loop must not walk a member vector that may go or change while a pop-up is open.
    const Ref<MainGamePanel> self(this);
    SetShown(rectLockObject, true);
    const std::vector<Ref<BaseSlideButton>> buttons = baseSlideButtons;
    for (const Ref<BaseSlideButton>& button : buttons) {
        if (!self) co_return;
        if (!button) continue;
        // One pop-up that fails must not keep the start view locked, nor the others from showing.
        try {
            co_await button->ShowPanelStartGame();
        } catch (const std::exception& error) {
            Log::Error("MainGamePanel: a start-game pop-up failed ({})", error.what());
        }
    }
    if (self) SetShown(rectLockObject, false);
}

void MainGamePanel::OnStartGameButtonClicked() {
    // The flag stays set until the next SetUp, so a second tap during the fade cannot start the
    // run twice.
    if (_startGame) return;
    _startGame = true;
    SetShown(upgradeObject, false);
    SetShown(tutorialStartObject, false);
    // The endless hint points at a button of the start view: it goes with that view.
    if (tutorialStartEndless) tutorialStartEndless->Owner().SetActive(false);
    ShowGameView().Forget();
    if (GameController::HasInstance()) GameController::Instance().StartGame();
    if (PlayerManager::HasInstance()) PlayerManager::Instance().StartGame();
    GameRunManager::Instance().StartGame();
    if (BossManager::HasInstance()) BossManager::Instance().StartGame();
}

Task<> MainGamePanel::ShowGameView() {
    // The tweens are linked to the objects of their views. A wait that is cancelled ends the swap
    // quietly instead of passing the exception on.
    try {
        if (startView) {
            CanvasGroup* view = startView.Get();
            co_await Tween::FromTo(view->alpha, 0.0f, 0.2s, [view](float alpha) {
                view->alpha = alpha;
            }).SetLink(view->Owner());
        }
        SetView(startView, false, 0);
        // Switched on at alpha 0, so that the game view does not flash at full strength before its
        // own fade.
        SetView(gameView, true, 0);
        if (gameView) {
            CanvasGroup* view = gameView.Get();
            co_await Tween::FromTo(0.0f, 1.0f, 0.1s, [view](float alpha) {
                view->alpha = alpha;
            }).SetLink(view->Owner());
        }
    } catch (const OperationCanceled&) {
        // The panel went meanwhile.
    }
}

void MainGamePanel::SetUpUpgradeButtons() {
    // The buttons share one callback, so an upgrade through one of them updates the covers of all.
    ForEachUpgradeButton([this](UpgradeButtonBase& button) { button.Init([this] { OnUpgrade(); }); });
}

void MainGamePanel::OnUpgrade() {
    // Also ends the mode 1 hint, bringing back the tap-to-start text that the hint had replaced.
    SetShown(tutorialUpgrade, false);
    SetShown(tapToStartText, true);
    ForEachUpgradeButton([](UpgradeButtonBase& button) { button.SetCoverCoinButton(); });
}

// Due while the key is unset, on main level 1, with at least 50 coin tokens and all three upgrades
// still at 0. With 49 tokens, or fire rate already at 1, it is not due.
bool MainGamePanel::UpgradeHintDue() const {
    const SavePackage& save = SavePackage::Default();
    return !Prefs::Store().HasKey(TutorialUpgradeKey) &&
           save.resourceData->Get(ResourceType::CoinToken) >= BigInt(UpgradeHintCoins) &&
           Global::CurrentMainLevel() == 1 && save.upgradeData->Get(UpgradeType::FireRate, 0) == 0 &&
           save.upgradeData->Get(UpgradeType::Damage, 0) == 0 && save.upgradeData->Get(UpgradeType::Revenue, 0) == 0;
}

void MainGamePanel::TutorialUpgrade_Mode1() {
    if (Global::TutorialMode() != 1 || !UpgradeHintDue()) return;
    SetShown(tutorialUpgrade, true);
    SetShown(tapToStartText, false);
    // Written as soon as the hint shows, so this hint appears once even if the player buys
    // nothing.
    Prefs::Store().SetInt(TutorialUpgradeKey, 1);
}

Task<> MainGamePanel::TutorialUpgrade_Mode2() {
    if (Global::TutorialMode() == 1 || !UpgradeHintDue() || !tutorial_V2) co_return;
    SetShown(tapToStartText, false);
    co_await tutorial_V2->SetUp();
    if (!IsAlive()) co_return;
    // Written only after the lesson has ended, so one cut short along with the panel can come up
    // again at a later set-up.
    Prefs::Store().SetInt(TutorialUpgradeKey, 1);
    SetShown(tapToStartText, true);
    // The lesson bought through buttons of its own: these show the levels and prices that follow.
    SetUpUpgradeButtons();
}

void MainGamePanel::OnEndlessModeClicked() {
    if (MainController::HasInstance()) MainController::Instance().SwitchMode(true).Forget();
}

void MainGamePanel::OnNormalModeClicked() {
    if (MainController::HasInstance()) MainController::Instance().SwitchMode(false).Forget();
}

void MainGamePanel::RefreshEndlessModeButton() {
    const bool endless = MainController::InEndlessMode();
    const bool enabled = Global::EndlessModeEnabled();
    SetShown(endlessModeButton, !endless && enabled);
    SetShown(normalModeButton, enabled && endless);
}

void MainGamePanel::RefreshDailyQuestButton() { RefreshFeatureButton(Owner().GetInChildren<DailyQuestLauncher>(true)); }

void MainGamePanel::RefreshDailyGiftButton() { RefreshFeatureButton(Owner().GetInChildren<DailyGiftLauncher>(true)); }

// A shown button reads its unlock again; a hidden one is switched on, whose enabling reads it.
void MainGamePanel::RefreshFeatureButton(BaseSlideButton* button) {
    if (!button) return;
    if (button->Owner().ActiveSelf())
        button->SetData();
    else
        button->Owner().SetActive(true);
}

void MainGamePanel::SetUpForTutorial() {
    SetShown(upgradeObject, false);
    // Unlike SetView, this leaves the object active and hides the view through its alpha, with its
    // input flags off so that it takes no touches.
    if (startView) {
        startView->alpha = 0;
        startView->interactable = false;
        startView->blocksRaycasts = false;
    }
    if (gameView) gameView->alpha = 0;
    SetShown(tutorialStartObject, true);
    SetShown(rectLockObject, false);
}

// Completes at once: awaiting it does not wait for the lesson it starts.
Task<> MainGamePanel::TutorialEndless() {
    if (tutorialEndless) tutorialEndless->SetUp().Forget();
    co_return;
}

void MainGamePanel::RefreshLockButton() {
    if (LockWeaponButton* lock = lockWeaponButton ? lockWeaponButton->Get<LockWeaponButton>() : nullptr)
        lock->Refresh();
}

void MainGamePanel::TutorialStartModeEndless() {
    // Shrunk before the coroutine starts, so that the button is not seen at full size ahead of its
    // hint.
    if (endlessButton) endlessButton->SetLocalScale(Vec3(0));
    PresentEndlessButton().Forget();
}

// The button waits, shrunk, while the soldier announces it, and grows in under the hand that points at it.
Task<> MainGamePanel::PresentEndlessButton() {
    if (tutorialStartEndless) co_await tutorialStartEndless->SetUp();
    if (!IsAlive() || !endlessButton) co_return;
    co_await Tween::LocalScale(*endlessButton, 1.0f, 0.3s).SetLink(endlessButton->Owner()).Ended();
}

}  // namespace lf
