/*
 * Builds the identifier table from JSON in file order and keeps repeated kinds, whose precedence
 * is left to the lookup in IDs.
 */
#include "foundation/utils/sdk/Config.h"

#include "engine/core/Log.h"
#include "engine/data/Json.h"

namespace lf::sdk {

Config Config::FromJson(const Json& json) {
    Config config;
    if (const Json* version = json.Find("version")) config.version = version->AsString();
    for (const Json& entry : json.At("ids").AsArray()) {
        const std::string& name = entry.At("key").AsString();
        std::optional<EIDType> key = EnumFromName<EIDType>(name);
        if (!key) {
            Log::Warning("sdk::Config: skipped the unknown identifier kind {}", name);
            continue;
        }
        // Added only once the kind is known, so a skipped entry leaves no blank ID, which would
        // read as ADMOB_APP_KEY.
        IDs::ID& id = config.ids.ids.emplace_back();
        id.key = *key;
        for (const Json& value : entry.At("values").AsArray()) id.values.push_back(value.AsString());
    }
    return config;
}

}  // namespace lf::sdk
