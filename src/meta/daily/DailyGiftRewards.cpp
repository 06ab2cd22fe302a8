/*
 * Turns reward packs written as text, with id,amount items joined by semicolons, into reward
 * entities. Day and Bonus fetch the text from the config and hand it to Parse, which checks all of
 * it before RewardHandler builds the result. A pack is all or nothing: one bad item makes the list
 * empty, as a missing config or item table does.
 */
#include "meta/daily/DailyGiftRewards.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "foundation/save/DailyRewardData.h"
#include "meta/daily/DailyRewardConfig.h"
#include "meta/rewards/RewardHandler.h"

namespace lf {
namespace {

constexpr ResourceType AllowedTypes[] = {ResourceType::CoinToken, ResourceType::DiamondToken, ResourceType::AdFreeToken,
                                         ResourceType::DamagePlus5Token, ResourceType::Revenue15Token};

// Strips only the end: a doubled separator in the middle still leaves an empty item, which Parse
// refuses.
std::string_view WithoutTrailingSeparators(std::string_view text) {
    while (!text.empty() && text.back() == ';') text.remove_suffix(1);
    return text;
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

// Keeps empty pieces, so n separators always give n + 1 pieces. They are views into the text and
// must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// The end test refuses "5x", the comparison "0" and "-3", and the error code a number beyond 32
// bits. from_chars accepts neither a leading space nor a plus sign.
bool IsPositiveWhole(std::string_view text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value > 0;
}

}  // namespace

const DailyRewardConfig* DailyGiftRewards::Config() {
    return Assets::Load<DailyRewardConfig>(DailyRewardConfig::AssetKey);
}

// Days count from 1 and packs from 0, so day 1 asks for pack 0.
std::vector<RewardEntity> DailyGiftRewards::Day(const DailyRewardConfig* config, int32_t day) {
    const DailyRewardPack* pack = config ? config->GetRewardPack(day - 1) : nullptr;
    return pack ? Parse(pack->rewards) : std::vector<RewardEntity>{};
}

// The index is a position in Milestones, not a day, and is checked before it is used there.
std::vector<RewardEntity> DailyGiftRewards::Bonus(const DailyRewardConfig* config, int32_t index) {
    if (!config || index < 0 || index >= static_cast<int32_t>(DailyRewardData::Milestones.size())) return {};
    const DailyRewardCheckin* row =
        config->GetDailyRewardCheckin(DailyRewardData::Milestones[static_cast<size_t>(index)]);
    if (!row || row->rewards.empty()) return {};
    std::string joined;
    for (const DailyRewardPack& pack : row->rewards) {
        // One blank pack voids the whole bonus, so a row that is partly filled in pays nothing.
        if (IsBlank(pack.rewards)) return {};
        if (!joined.empty()) joined += ';';
        // Stripped before joining: "a,5;" and "b,3" become "a,5;b,3", without the empty item that
        // would spoil the whole text.
        joined += WithoutTrailingSeparators(pack.rewards);
    }
    return Parse(joined);
}

std::vector<RewardEntity> DailyGiftRewards::Parse(std::string_view value) {
    const ItemTable* table = Assets::Load<ItemTable>(ItemTable::AssetKey);
    if (IsBlank(value) || !table) return {};
    // Text made only of separators becomes empty here, splits into one empty item and is refused
    // below.
    const std::string_view text = WithoutTrailingSeparators(value);
    // Every item's form first, then every item's type, so that a malformed pack is reported as such.
    std::vector<ResourceType> types;
    for (std::string_view item : Split(text, ';')) {
        const std::vector<std::string_view> fields = Split(item, ',');
        const ItemEntity* entity = fields.size() == 2 ? table->GetItem(fields[0]) : nullptr;
        if (!entity || !IsPositiveWhole(fields[1])) {
            Log::Error("Invalid daily reward. Expected ItemTableID,positiveAmount;... : {}", value);
            return {};
        }
        types.push_back(entity->resourceType);
    }
    for (ResourceType type : types) {
        if (std::find(std::begin(AllowedTypes), std::end(AllowedTypes), type) == std::end(AllowedTypes)) {
            Log::Error("Unsupported daily reward type: {}", EnumName(type).value_or("?"));
            return {};
        }
    }
    // The handler reads the text anew; both a missing result and an exception from it end as an
    // empty list.
    try {
        std::optional<std::vector<RewardEntity>> rewards = RewardHandler::GetRewards(text);
        return rewards ? *rewards : std::vector<RewardEntity>{};
    } catch (const std::exception& error) {
        Log::Error("Invalid daily reward {}: {}", value, error.what());
        return {};
    }
}

}  // namespace lf
