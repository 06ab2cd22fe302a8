/*
 * Turns the daily gift's JSON into reward packs and finds them by position or by day count.
 * FromJson walks both lists and builds each pack through ReadDailyRewardPack. A missing list stays
 * empty, but a malformed pack throws and no configuration comes back. The lookups return pointers
 * into the configuration's own vectors, so they hold only while it lives and its lists do not
 * change.
 */
#include "meta/daily/DailyRewardConfig.h"

#include <stdexcept>

namespace lf {
namespace {

// A missing key and a value that is not a string both read as empty text, without an error.
std::string TextOf(const Json& object, std::string_view key) {
    const Json* value = object.Find(key);
    return value && value->IsString() ? value->AsString() : std::string();
}

}  // namespace

DailyRewardPack ReadDailyRewardPack(const Json& row, const IconResolver& icons) {
    if (!row.IsObject()) throw std::runtime_error("a reward pack must be an object");
    const std::string icon = TextOf(row, "iconShow");
    // The resolver is tested first because calling an empty std::function throws.
    DailyRewardPack pack{icons && !icon.empty() ? icons(icon) : nullptr, TextOf(row, "amountShow"),
                         TextOf(row, "rewards")};
    // A blank type means Normal. The match is case-sensitive, so "banner" throws.
    const std::string type = TextOf(row, "typeReward");
    if (type == "Banner")
        pack.typeReward = TypeReward::Banner;
    else if (!type.empty() && type != "Normal")
        throw std::runtime_error("unknown reward pack type \"" + type + "\"");
    return pack;
}

const DailyRewardPack* DailyRewardConfig::GetRewardPack(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(listRewards.size())) return nullptr;
    return &listRewards[static_cast<size_t>(index)];
}

const DailyRewardCheckin* DailyRewardConfig::GetDailyRewardCheckin(int32_t days) const {
    // A matching row without packs is passed over, so a later row with the same day count can
    // still answer.
    for (const DailyRewardCheckin& row : dailyRewardCheckins)
        if (row.days == days && !row.rewards.empty()) return &row;
    return nullptr;
}

const DailyRewardCheckin* DailyRewardConfig::GetDailyRewardCheckinIndex(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(dailyRewardCheckins.size())) return nullptr;
    return &dailyRewardCheckins[static_cast<size_t>(index)];
}

DailyRewardConfig DailyRewardConfig::FromJson(const Json& file, const IconResolver& icons) {
    DailyRewardConfig config;
    if (const Json* days = file.Find("listRewards"))
        for (const Json& row : days->AsArray()) config.listRewards.push_back(ReadDailyRewardPack(row, icons));
    if (const Json* rows = file.Find("dailyRewardCheckins"))
        for (const Json& row : rows->AsArray()) {
            DailyRewardCheckin checkin{row.At("days").AsInt32(), {}};
            if (const Json* packs = row.Find("rewards"))
                for (const Json& pack : packs->AsArray()) checkin.rewards.push_back(ReadDailyRewardPack(pack, icons));
            // A row without packs is kept too, so positions match the file and the lookup by index
            // can return an empty row.
            config.dailyRewardCheckins.push_back(std::move(checkin));
        }
    return config;
}

}  // namespace lf
