#include "foundation/config/MultiConfigManager.h"

#include "engine/data/Json.h"
#include "foundation/config/ConfigValueManager.h"

namespace lf {

MultiConfigData MultiConfigData::Parse(std::string_view text) {
    const Json json = Json::Parse(text);
    MultiConfigData data;
    for (const Json& entry : json.At("configs").AsArray())
        data.configs.emplace_back(entry.At("key").AsString(), entry.At("defaultValue").AsString());
    return data;
}

void MultiConfigManager::ApplyConfig(std::string_view data) {
    if (data.empty()) return;
    multiConfigData = MultiConfigData::Parse(data);
    lf::ConfigDictionary& dictionary = ConfigValueManager::Instance().ConfigDictionary();
    for (const ConfigValue& config : multiConfigData->configs)
        dictionary.SetValue(config.key, config.defaultValue, true);
}

}  // namespace lf
