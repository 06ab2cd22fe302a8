/*
 * Reads reward text into reward lines and pays them out by resource type. GetRewards splits the
 * text and ParseItem reads each item; GrantRewards passes the lines to Grant, which also lowers
 * the pending record for the types it pays. AddRewardUnclaim adds promises to that record, and
 * ClaimRewardStartGame pays what is left through the same path. The two scratch lists hold views
 * into the caller's text, so they are emptied before GetRewards returns or throws.
 */
#include "meta/rewards/RewardHandler.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "foundation/config/ConfigValue.h"
#include "foundation/config/Global.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "foundation/save/EnumNames.h"
#include "foundation/save/SavePackage.h"
#include "meta/buffs/BuffManager.h"
#include "meta/lives/LifeManager.h"
#include "meta/rewards/Saturating.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AttemptTracker.h"

namespace lf {
namespace {

// The shared scratch lists of the parse: reused, so that a parse allocates nothing once they have grown.
std::vector<std::string_view>& RewardDataTemp() {
    static thread_local std::vector<std::string_view> list;
    return list;
}
// A second list, because ParseItem splits an item into fields while GetRewards is still walking
// the first one.
std::vector<std::string_view>& SplitTemp() {
    static thread_local std::vector<std::string_view> list;
    return list;
}

// The pieces are views into `text`, which must outlive their use. Empty pieces are kept: "a;;b"
// gives "a", "" and "b", and an empty text gives one empty piece.
void Split(std::string_view text, char separator, std::vector<std::string_view>& out) {
    out.clear();
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        out.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    out.push_back(text.substr(start));
}

std::string_view Trim(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

int32_t ParseAmount(std::string_view field) {
    std::string_view text = Trim(field);
    // from_chars takes a minus sign but no plus, so " +5 " needs this step to read as 5.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters, as in "5x"; the error check refuses a number out
    // of range, as in "3000000000".
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw RewardParseError("the reward amount \"" + std::string(field) + "\" is not a 32-bit whole number");
    return value;
}

const ItemTable& Items() {
    static const ItemTable empty;
    const ItemTable* table = Assets::Load<ItemTable>(ItemTable::AssetKey);
    return table ? *table : empty;
}

}  // namespace

std::optional<std::vector<RewardEntity>> RewardHandler::GetRewards(std::string_view data) {
    if (data.empty()) return std::nullopt;
    // A text of ";" becomes empty here and ends as an empty list, because the loop skips empty
    // pieces; an empty text gives no list at all.
    if (data.back() == SEMICOLON) data.remove_suffix(1);
    std::vector<std::string_view>& pieces = RewardDataTemp();
    Split(data, SEMICOLON, pieces);
    const ItemTable& table = Items();
    std::vector<RewardEntity> rewards;
    try {
        for (std::string_view piece : pieces)
            if (!piece.empty())
                if (std::optional<RewardEntity> reward = ParseItem(table, piece)) rewards.push_back(std::move(*reward));
    } catch (...) {
        // ParseItem can throw with its fields still listed, so both lists are cleared here;
        // clearing keeps their capacity for the next parse.
        pieces.clear();
        SplitTemp().clear();
        throw;
    }
    pieces.clear();
    return rewards;
}

// An ordinary item is an id, an amount, a field that is not read, and a description:
// "A,50,x,Hello" gives 50 and "Hello". The amount is read before an unknown id is dropped, so a
// bad amount throws even then. Spaces are trimmed from the amount but not from the id.
std::optional<RewardEntity> RewardHandler::ParseItem(const ItemTable& table, std::string_view piece) {
    std::vector<std::string_view>& fields = SplitTemp();
    Split(piece, COMMA, fields);
    if (fields.size() < 2) throw RewardParseError("the reward item \"" + std::string(piece) + "\" has no amount");
    RewardEntity reward;
    const bool chest = fields[0] == CHEST;
    const std::string_view id = chest ? fields[1] : fields[0];
    reward.item = table.GetItem(id);
    // A chest's second field is its id, not an amount: the amount is fixed at 1, and its own
    // reward text comes from the config value of that name.
    if (chest) {
        reward.value = 1;
        reward.reward = ConfigValue(std::string(fields[1]), ConfigValue::EMPTY).GetString();
    } else {
        reward.value = ParseAmount(fields[1]);
        if (fields.size() >= 4) reward.description = std::string(fields[3]);
    }
    fields.clear();
    if (!reward.item) {
        // An id that the table lacks would reach every consumer without an item: such a line is dropped.
        Log::Error("RewardHandler: no item \"{}\" in the item table; the reward is skipped", id);
        return std::nullopt;
    }
    return reward;
}

RewardEntity RewardHandler::GetReward(std::string_view itemID, int32_t value) {
    RewardEntity reward;
    reward.item = Items().GetItem(itemID);
    reward.value = value;
    return reward;
}

void RewardHandler::GrantRewards(std::string_view source, std::string_view group, std::string_view placementDetail,
                                 const std::vector<RewardEntity>& rewards) {
    for (const RewardEntity& reward : rewards) {
        if (!reward.item) {
            Log::Error("RewardHandler: a reward line without an item is skipped");
            continue;
        }
        // The grant comes before the event, which therefore passes `addValue` as false.
        Grant(source, group, reward.item->resourceType, reward.value);
        Log::Error("Fire event");
        RaiseEarn(reward.item->resourceType, BigInt(reward.value), false, source, group,
                  placementDetail.empty() ? source : placementDetail);
        ApplyPerk(reward.item->resourceType);
    }
    if (!rewards.empty()) SavePackage::Default().resourceData->Save();
}

void RewardHandler::GrantReward(std::string_view source, std::string_view group, ResourceType resourceType,
                                int32_t value, bool fireEvent, std::string_view placementDetail) {
    Grant(source, group, resourceType, value);
    if (!fireEvent) return;
    Log::Error("Fire event");
    RaiseEarn(resourceType, BigInt(value), false, source, group, placementDetail.empty() ? source : placementDetail);
}

void RewardHandler::Grant(std::string_view source, std::string_view group, ResourceType type, int32_t value) {
    switch (type) {
        case ResourceType::LifeToken:
            return;  // lives belong to the life manager, which counts them itself
        case ResourceType::LifeTokenInf: {
            // The amount is in minutes: 30 gives 1800 seconds. Above 35791394 the product no
            // longer fits and is held at 2147483647.
            const int32_t seconds = SaturatingMul<int32_t>(value, 60);
            Log::Error("ADD LIFE INF: {}", seconds);
            LifeManager::Instance().AddInfLife(seconds);
            break;
        }
        case ResourceType::DamagePlus5Token:
            BuffManager::Instance().AddTimeDamage(static_cast<float>(value));
            break;
        case ResourceType::Revenue15Token:
            BuffManager::Instance().AddTimeRevenue(static_cast<float>(value));
            break;
        default: {
            ResourceData& wallet = *SavePackage::Default().resourceData;
            wallet.Add(type, BigInt(value), source);
            if (type == ResourceType::CoinToken && group == RewardedAdGroup)
                AttemptTracker::RecordRewardAdCoin(Global::CurrentMainLevel(), BigInt(value));
            wallet.Save();
            break;
        }
    }
    // A negative amount lowers nothing: taking it off would raise what is pending.
    if (value > 0) AddRewardUnclaim(type, -value);
}

void RewardHandler::RaiseEarn(ResourceType type, const BigInt& value, bool addValue, std::string_view source,
                              std::string_view group, std::string_view placementDetail) {
    ResourceEarnEvent event;
    event.resourceType = type;
    event.value = value;
    event.level = Global::CurrentMainLevel();
    event.addValue = addValue;
    event.source = std::string(source);
    event.group = std::string(group);
    event.placementDetail = std::string(placementDetail);
    EventManager::Raise(event);
}

// A promise passes a positive value and a grant a negative one: with 100 pending, -30 leaves 70
// and -150 leaves 0. The sum saturates, because a wrapped one would turn negative and be cut to 0.
void RewardHandler::AddRewardUnclaim(ResourceType type, int32_t value) {
    ResourceUnclaimData& pending = *SavePackage::Default().resourceUnclaimData;
    pending.Set(type, std::max<int32_t>(0, SaturatingAdd(pending.Get(type, 0), value)));
}

void RewardHandler::ClaimRewardStartGame() {
    using enum ResourceType;
    // With 120 coins pending, Grant adds 120 to the wallet and takes 120 off the record, so they
    // are not paid again at the next start.
    for (ResourceType type : {CoinToken, DiamondToken, LifeToken, LifeTokenInf}) {
        const int32_t amount = SavePackage::Default().resourceUnclaimData->Get(type, 0);
        if (amount > 0) GrantReward(UnclaimSource, UnclaimSource, type, amount, false);
    }
}

void RewardHandler::ApplyPerk(ResourceType resourceType) {
    if (resourceType != ResourceType::RemoveAdsToken) return;
    AdManager::Instance().ActiveRemoveAd();
}

}  // namespace lf
