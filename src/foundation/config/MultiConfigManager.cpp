/*
 * Turns a JSON batch into ConfigValue objects, used purely as pairs of key and text, and writes
 * them into the shared configuration table. Parse and ToJson use the same form, so the text
 * returned by Test can be passed to ApplyConfig.
 */
#include "foundation/config/MultiConfigManager.h"

#include "engine/core/Log.h"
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

std::string MultiConfigData::ToJson() const {
    Json list = Json::MakeArray();
    for (const ConfigValue& config : configs)
        list.Push(Json::MakeObject({{"key", Json(config.key)}, {"defaultValue", Json(config.defaultValue)}}));
    return Json::MakeObject({{"configs", std::move(list)}}).Dump();
}

std::string MultiConfigManager::Test() const {
    MultiConfigData sample;
    sample.configs = {
        ConfigValue("EndlessMode_Enable", "true"),
        ConfigValue("Enabled_Life", "true"),
        ConfigValue("AdConfig", R"({"adBreakEnable":true,"openAdLevelStart":3,"openAdWaitTime":5})"),
    };
    std::string text = sample.ToJson();
    Log::Info("{}", text);
    return text;
}

void MultiConfigManager::ApplyConfig(std::string_view data) {
    // The batch last applied stays in place when the text is empty.
    if (data.empty()) return;
    // Parse throws before the assignment, so a malformed text also leaves the earlier batch in
    // place. When a key occurs twice, the later entry is set last.
    multiConfigData = MultiConfigData::Parse(data);
    lf::ConfigDictionary& dictionary = ConfigValueManager::Instance().ConfigDictionary();
    for (const ConfigValue& config : multiConfigData->configs)
        dictionary.SetValue(config.key, config.defaultValue, true);
}

}  // namespace lf
