/*
 * Sells one soldier for the price that Init worked out. Before the run the purchase is also saved
 * as pending, while during it the purchase can raise the kept-soldier count. Either way the button
 * then hides until Init shows it again.
 */
#include "screens/main/AddSoldierButton.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "foundation/config/Global.h"
#include "foundation/save/SavePackage.h"
#include "meta/rewards/PurchaseHandler.h"
#include "meta/rewards/Saturating.h"
#include "run/flow/MainController.h"
#include "run/squad/CrowdManager.h"
#include "run/state/GameRunManager.h"
#include "services/analytics/PlayerDataTracker.h"

namespace lf {
int32_t AddSoldierButton::PriceFor(bool keepSoldier, int32_t amountSoldierPlus, int32_t pending) {
    if (!keepSoldier) return 1;
    // With 4 kept and 1 pending the price is 4 + 1 + 1 = 6. The saturating sums stop at the limit
    // instead of wrapping to a negative price.
    return SaturatingAdd(SaturatingAdd(amountSoldierPlus, 1), pending);
}

void AddSoldierButton::Init() {
    const int32_t pending = SavePackage::Default().progressData->GetPendingSoldiers(MainController::InEndlessMode());
    _price = PriceFor(Global::KeepSolider(), PlayerDataTracker::AmountSoldierPlus(), pending);
    if (priceText) priceText->SetText(std::to_string(_price));
    // A soldier already pending hides the button, so one at most is sold before a run.
    Owner().SetActive(pending == 0);
}

void AddSoldierButton::OnAddPlayerButtonClicked() {
    const bool endless = MainController::InEndlessMode();
    const bool started = GameRunManager::HasInstance() && GameRunManager::Instance().IsStartGame();
    ProgressData& progress = *SavePackage::Default().progressData;
    // Repeats the rule of Init at the click, before any gems are spent.
    if (!started && progress.GetPendingSoldiers(endless) > 0) return;
    if (!PurchaseHandler::IsValid(ResourceType::DiamondToken, _price)) return;
    PurchaseHandler::Purchase(ResourceType::DiamondToken, BigInt(_price), true, "add_soldier",
                              started ? "add_soldier_in_game" : "add_soldier_before_start", "exchange");
    if (CrowdManager::HasInstance()) CrowdManager::Instance().AddMany(1, true);
    if (!started) progress.AddPendingSoldier(endless);
    // Only a soldier bought during the run raises the kept count here; one bought before it is
    // recorded as pending instead.
    if (started && Global::KeepSolider())
        PlayerDataTracker::SetAmountSoldierPlus(SaturatingAdd(PlayerDataTracker::AmountSoldierPlus(), 1));
    OnAddSolider();
}

void AddSoldierButton::OnAddSolider() { Owner().SetActive(false); }

}  // namespace lf
