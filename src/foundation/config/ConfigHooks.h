#pragma once
// What configuration needs from above the foundation; start-up and the services fill these in. With none
// installed there is no attribution-targeted override and nothing hears of level changes.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/data/Json.h"

namespace lf {

struct ConfigHooks {
    // The attribution-targeted value of a key, or none. It may throw when the targeting rows cannot be read;
    // a reader then logs that and goes on as if there were no override.
    std::function<std::optional<Json>(const std::string& key)> targetedOverride;
    // Told every new current main level (the event analytics keep it as the common property "current_level").
    std::function<void(int32_t level)> onCurrentMainLevelSet;

    // The hooks of the current world.
    static ConfigHooks& Current();
};

}  // namespace lf
