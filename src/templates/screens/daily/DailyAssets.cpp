// The daily gift's and the daily quests' configuration, each read from its JSON file under assets/config
// when a world first asks for it.
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/data/Assets.h"
#include "engine/data/Json.h"
#include "engine/ui/Sprite.h"
#include "meta/daily/DailyRewardConfig.h"
#include "meta/quests/DailyQuestConfig.h"

namespace lf {
namespace {

Json ReadConfig(const std::string& file) {
    std::optional<std::string> text = Assets::ReadText("config/" + file);
    if (!text) throw std::runtime_error("cannot read the asset file config/" + file);
    return Json::Parse(*text);
}

// An icon of a reward pack is the key of a big reward icon.
SpritePtr Icon(const std::string& key) {
    const SpritePtr* icon = Assets::Load<SpritePtr>(key);
    return icon ? *icon : nullptr;
}

}  // namespace

void RegisterDailyAssets() {
    Assets::Register<DailyQuestConfig>(DailyQuestConfig::AssetKey, [] {
        return std::make_unique<DailyQuestConfig>(
            DailyQuestConfig::FromJson(ReadConfig("DailyQuestConfig.json"), Icon));
    });
    Assets::Register<DailyRewardConfig>(DailyRewardConfig::AssetKey, [] {
        return std::make_unique<DailyRewardConfig>(
            DailyRewardConfig::FromJson(ReadConfig("DailyRewardConfig.json"), Icon));
    });
}

}  // namespace lf
