/*
 * Reports each resource gain and spend to the app analytics and to TallyhubManager. The event
 * handlers work out the balance and turn amounts into text, then Earn or Spend fills empty
 * descriptions and sends both records. Both also leave the placement detail in PlayerDataTracker,
 * and Spend leaves its reason there too, so other trackers can read the latest one.
 */
#include "services/analytics/ResourceTracker.h"

#include "foundation/events/EventManager.h"
#include "foundation/save/ResourceData.h"
#include "foundation/save/SavePackage.h"
#include "services/analytics/EventBuilder.h"
#include "services/analytics/PlayerDataTracker.h"
#include "services/analytics/TallyhubManager.h"

namespace lf {
namespace {

// A value without an enum name is reported as "None" rather than failing.
std::string Name(ResourceType type) { return std::string(EnumName(type).value_or("None")); }

// Returns a reference to one of its arguments, so both must outlive the use of the result; keep it
// in a copy, as the callers do, if a temporary is involved.
const std::string& OrElse(const std::string& first, const std::string& second) {
    return first.empty() ? second : first;
}

// Without a loaded wallet the balance is reported as 0, so tracking works before the save is
// ready.
BigInt Balance(ResourceType type) {
    const ResourceData* wallet = SavePackage::Default().resourceData.get();
    return wallet ? wallet->Get(type) : BigInt(0);
}

}  // namespace

// The default makes each type not listed a "booster", so a new currency or item needs its own case
// here.
const char* ResourceTracker::GetResourceCategory(ResourceType type) {
    switch (type) {
        case ResourceType::CoinToken:
        case ResourceType::DiamondToken:
        case ResourceType::EndlessCoinToken:
            return "currency";
        case ResourceType::LifeToken:
        case ResourceType::LifeTokenInf:
        case ResourceType::RemoveAdsToken:
        case ResourceType::AdFreeToken:
            return "item";
        default:
            return "booster";
    }
}

void ResourceTracker::Init() {
    EventManager::SubscribeTo<ResourceEarnEvent>(this, &ResourceTracker::OnResourceEarned, 0);
    EventManager::SubscribeTo<ResourceSpendEvent>(this, &ResourceTracker::OnResourceSpent, 0);
}

void ResourceTracker::Dispose() {
    // The event manager is not touched when no engine is current, which lets this run during
    // shutdown.
    if (!Engine::HasCurrent()) return;
    EventManager::UnsubscribeFrom<ResourceEarnEvent>(this, &ResourceTracker::OnResourceEarned);
    EventManager::UnsubscribeFrom<ResourceSpendEvent>(this, &ResourceTracker::OnResourceSpent);
}

void ResourceTracker::OnResourceEarned(ResourceEarnEvent& event) {
    BigInt balance = Balance(event.resourceType);
    // With addValue set, the amount is added to what the wallet holds: 100 and a gain of 50 report
    // 150. Without it the wallet's 100 is reported as it stands, so the flag must be off when the
    // gain is already in the wallet, or it would count twice.
    if (event.addValue) balance = balance + event.value;
    Earn(event.resourceType, event.level, event.value.ToString(), balance.ToString(), event.source, event.group,
         event.placementDetail);
}

void ResourceTracker::OnResourceSpent(ResourceSpendEvent& event) {
    // Nothing is subtracted here: the reported balance is what the wallet holds when the event
    // arrives. If 30 of 100 were already taken, it reports 70.
    Spend(event.resourceType, event.level, event.value.ToString(), Balance(event.resourceType).ToString(),
          event.spendOnItem, event.placementDetail, event.reason);
}

void ResourceTracker::Earn(ResourceType type, int32_t level, const std::string& value, const std::string& balance,
                           const std::string& source, const std::string& group, const std::string& placementDetail) {
    static const std::string unknown = "unknown";
    // The most specific text wins: the placement detail, else the source, else "unknown". An empty
    // detail with source "shop" gives "shop".
    const std::string detail = OrElse(placementDetail, OrElse(source, unknown));
    PlayerDataTracker::SetPlacementDetail(detail);
    EventBuilder::Create("resource_earn")
        .Add("level_mode", "Tracking_Level")
        .Add("level", level)
        .Add("amount", value)
        .Add("balance", balance)
        .Add("item", OrElse(source, unknown))
        .Add("item_type", OrElse(group, unknown))
        .Add("resource_currency", Name(type))
        .Push();
    using P = TallyhubManager;
    // Source and group go out as received and may be empty, whereas the event above replaces empty
    // ones with "unknown".
    P::Track("resource_earn",
             {P::Param("resource_type", GetResourceCategory(type)), P::Param("resource_name", Name(type)),
              P::Param("resource_amount", value), P::Param("resource_balance", balance), P::Param("placement", source),
              P::Param("placement_detail", detail), P::Param("reason", group)});
}

void ResourceTracker::Spend(ResourceType type, int32_t level, const std::string& value, const std::string& balance,
                            const std::string& source, const std::string& placementDetail, const std::string& reason) {
    static const std::string unknown = "unknown";
    const std::string detail = OrElse(placementDetail, OrElse(source, unknown));
    // Falls back separately from the detail, so an event with only a source sends that source as
    // both placement detail and reason.
    const std::string why = OrElse(reason, OrElse(source, unknown));
    PlayerDataTracker::SetPlacementDetail(detail);
    PlayerDataTracker::SetResourceSpendReason(why);
    EventBuilder::Create("resource_spend")
        .Add("level_mode", "Tracking_Level")
        .Add("level", level)
        .Add("amount", value)
        .Add("balance", balance)
        .Add("item", source)
        .Add("resource_currency", Name(type))
        .Push();
    using P = TallyhubManager;
    P::Track("resource_spend",
             {P::Param("resource_type", GetResourceCategory(type)), P::Param("resource_name", Name(type)),
              P::Param("resource_amount", value), P::Param("resource_balance", balance), P::Param("placement", source),
              P::Param("placement_detail", detail), P::Param("reason", why)});
}

}  // namespace lf
