/*
 * Checks whether a price can be met and takes it from the wallet. IsValid changes nothing, while
 * Purchase repeats the balance check itself, so callers need not ask first. A wallet payment is
 * deducted and saved before the sound and the spend event, so listeners see the reduced balance.
 * Lives return early, with no deduction, sound or event.
 */
#include "meta/rewards/PurchaseHandler.h"

#include "engine/core/Log.h"
#include "foundation/config/Global.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "foundation/save/SavePackage.h"
#include "meta/lives/LifeManager.h"
#include "shell/audio/SoundData.h"
#include "shell/audio/SoundManager.h"

namespace lf {
namespace {

// With no placement given and an item named "hat", the result is "hat"; with both empty it is
// "unknown".
std::string FirstOf(std::string_view given, std::string_view fallback) {
    if (!given.empty()) return std::string(given);
    if (!fallback.empty()) return std::string(fallback);
    return "unknown";
}

}  // namespace

bool PurchaseHandler::IsValid(ResourceType resourceType, int32_t value) {
    // Checked before the branch so that a negative count never reaches the life manager.
    if (value < 0) return false;
    if (resourceType == ResourceType::LifeToken) return LifeManager::Instance().HasLife(value);
    return IsValid(resourceType, BigInt(value));
}

bool PurchaseHandler::IsValid(ResourceType resourceType, const BigInt& value) {
    return value.Sign() >= 0 && SavePackage::Default().resourceData->Get(resourceType) >= value;
}

bool PurchaseHandler::Purchase(ResourceType resourceType, const BigInt& value, bool playSound,
                               std::string_view spentOnItem, std::string_view placementDetail,
                               std::string_view reason) {
    if (value.Sign() < 0) {
        Log::Error("PurchaseHandler: refused the negative price {}", value.ToString());
        return false;
    }
    ResourceData& wallet = *SavePackage::Default().resourceData;
    // A price equal to the balance passes and leaves 0. A zero price also passes and still raises
    // the event.
    if (wallet.Get(resourceType) < value) return false;
    // Lives are the life manager's: holding one is enough, and nothing is spent here.
    if (resourceType == ResourceType::LifeToken) return LifeManager::Instance().HasLife(1);
    wallet.Add(resourceType, -value);
    wallet.Save();
    if (SoundManager::HasInstance() && SoundData::Default() && playSound)
        SoundManager::Instance().PlayOneShot(SoundData::Default()->purchaseSFX, 1.0f);
    Log::Info("Resource Spend");
    ResourceSpendEvent event;
    event.resourceType = resourceType;
    event.level = Global::CurrentMainLevel();
    event.value = value;
    event.spendOnItem = std::string(spentOnItem);
    event.placementDetail = FirstOf(placementDetail, spentOnItem);
    event.reason = FirstOf(reason, spentOnItem);
    EventManager::Raise(event);
    return true;
}

}  // namespace lf
