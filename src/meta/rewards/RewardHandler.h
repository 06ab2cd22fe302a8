#pragma once
// The one path by which rewards are granted: the reward string parsed into reward lines, each line granted to
// the wallet, the life manager or the buffs, and the record of rewards promised but not yet granted.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/BigInt.h"
#include "foundation/save/ItemTable.h"
#include "foundation/save/ResourceType.h"

namespace lf {

// A reward string that cannot be read: an item without an amount, or an amount that is not a 32-bit number.
class RewardParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RewardHandler {
public:
    static constexpr char SEMICOLON = ';';
    static constexpr char COMMA = ',';
    static constexpr std::string_view CHEST = "Chest";
    static constexpr std::string_view UnclaimSource = "unclaim_reward";
    // Coins of this group also count towards the attempt's rewarded-video coins.
    static constexpr std::string_view RewardedAdGroup = "rewarded_ad";

    // One line per item of `data`, in its order; nothing for an empty text. Items whose id the item table lacks
    // are logged and skipped. Throws RewardParseError, granting nothing of the string.
    static std::optional<std::vector<RewardEntity>> GetRewards(std::string_view data);
    // One line of an item id and amount; its item is null when the table lacks the id.
    static RewardEntity GetReward(std::string_view itemID, int32_t value);

    // Grants every line in order, raising one earn event each.
    static void GrantRewards(std::string_view source, std::string_view group, std::string_view placementDetail,
                             const std::vector<RewardEntity>& rewards);
    static void GrantRewards(std::string_view source, std::string_view group,
                             const std::vector<RewardEntity>& rewards) {
        GrantRewards(source, group, source, rewards);
    }
    // Grants one amount; the earn event only with `fireEvent`; no perk. An empty placement detail is the source.
    static void GrantReward(std::string_view source, std::string_view group, ResourceType resourceType, int32_t value,
                            bool fireEvent, std::string_view placementDetail = {});

    // Pending amount of a type = max(0, pending + value), saved.
    static void AddRewardUnclaim(ResourceType type, int32_t value);
    // Grants what is still pending from an earlier run, without earn events.
    static void ClaimRewardStartGame();
    static void ApplyPerk(ResourceType resourceType);
    // Raises one earn event at the current level. `addValue` says that the amount is still to reach the wallet
    // when listeners hear of it.
    static void RaiseEarn(ResourceType type, const BigInt& value, bool addValue, std::string_view source,
                          std::string_view group, std::string_view placementDetail);

private:
    // Grants one amount by its type and takes it off the pending record.
    static void Grant(std::string_view source, std::string_view group, ResourceType type, int32_t value);
    static std::optional<RewardEntity> ParseItem(const ItemTable& table, std::string_view piece);
};

}  // namespace lf
