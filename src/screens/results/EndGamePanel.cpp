/*
 * Shows the won-level panel with its multiplier text and sound, and on Next closes it and starts
 * the following level without waiting for that start to finish.
 */
#include "screens/results/EndGamePanel.h"

#include "engine/ui/Text.h"
#include "foundation/config/Global.h"
#include "run/flow/MainController.h"
#include "screens/upgrades/UpgradeDefineSO.h"
#include "shell/audio/SoundManager.h"

namespace lf {

std::string EndGamePanel::GetRevenueText() const { return RevenueMultiplierText(RevenueMultiplierTenths()); }

void EndGamePanel::SetUp() {
    Show();
    if (revenueText) revenueText->SetText(GetRevenueText());
    if (SoundManager::HasInstance()) SoundManager::Instance().PlayOneShot(confetiSound, 1.0f);
}

void EndGamePanel::OnNextButtonClicked() {
    // A second tap during closing is ignored, so the level start is not requested twice.
    if (IsClosing()) return;
    Close();
    if (MainController::HasInstance()) MainController::Instance().StartLevel(true).Forget();
    Global::SetCurrentLevelAds(Global::CurrentMainLevel());
}

}  // namespace lf
