#pragma once
// The local configuration asset ("ConfigTable"): the configuration pairs built with the game, which start-up
// copies into the configuration table in list order.
#include <string>
#include <vector>

namespace lf {

class Json;

struct ConfigItem {
    std::string key;
    std::string value;
};

struct ConfigTable {
    static constexpr const char* AssetKey = "ConfigTable";

    std::vector<ConfigItem> dictionaries;

    // From {"dictionaries": [{"key": ..., "value": ...}, ...]}, both members texts; throws JsonError when the
    // form differs.
    static ConfigTable FromJson(const Json& json);
};

}  // namespace lf
