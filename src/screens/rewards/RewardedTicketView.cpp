/*
 * Switches a button between the ad icon and the ticket widgets, depending on whether the wallet's
 * AdFreeToken balance is above zero. It listens to the wallet only while enabled and redraws when
 * that one balance changes.
 */
#include "screens/rewards/RewardedTicketView.h"

#include "engine/ui/Text.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/ResourceData.h"
#include "foundation/save/SavePackage.h"
#include "screens/ScreenHelpers.h"

namespace lf {

void RewardedTicketView::OnEnable() {
    if (ResourceData* wallet = SavePackage::Default().resourceData.get())
        wallet->onUpdated.Connect(this, &RewardedTicketView::OnUpdated);
    // The signal tells only of later changes, so the present balance is drawn here.
    Refresh();
}

void RewardedTicketView::OnDisable() {
    // The save data may already be gone when this runs, so it is checked before the wallet is
    // looked up.
    if (!PlayerDataManager::HasInstance() || !PlayerDataManager::Instance().saveData) return;
    if (ResourceData* wallet = SavePackage::Default().resourceData.get())
        wallet->onUpdated.Disconnect(this, &RewardedTicketView::OnUpdated);
}

void RewardedTicketView::OnUpdated(ResourceType type, const BigInt&) {
    if (type == ResourceType::AdFreeToken) Refresh();
}

void RewardedTicketView::Refresh() {
    const ResourceData* wallet = SavePackage::Default().resourceData.get();
    // A missing wallet counts as a balance of 0 and shows the ad icon.
    const BigInt balance = wallet ? wallet->Get(ResourceType::AdFreeToken) : BigInt(0);
    const bool held = balance > BigInt(0);
    SetShown(ticketIcon, held);
    SetShown(ticketCountImage, held);
    if (ticketCountText) ticketCountText->Owner().SetActive(held);
    SetShown(adsIcon, !held);
    // The count is set against the one ticket a video costs: 3 held reads "3/1".
    if (held) SetLabel(ticketCountText, balance.ToString() + "/1");
}

}  // namespace lf
