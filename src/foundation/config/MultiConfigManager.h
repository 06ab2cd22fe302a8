#pragma once
// An entry point for applying a batch of configuration values at once, each stored as if fetched remotely.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/config/ConfigValue.h"
#include "foundation/singletons/MonoSingleton.h"

namespace lf {

// {"configs": [{"key": ..., "defaultValue": ...}, ...]}; here `defaultValue` carries the value to set.
struct MultiConfigData {
    std::vector<ConfigValue> configs;

    // Throws JsonError on a text of another form.
    static MultiConfigData Parse(std::string_view text);
    std::string ToJson() const;
};

class MultiConfigManager : public MonoSingleton<MultiConfigManager> {
public:
    // The batch last applied.
    std::optional<MultiConfigData> multiConfigData;

    // Empty text is ignored. Otherwise the whole text is read first, so a malformed one fails the call
    // (JsonError) and sets nothing; then each value is set in order, with its store write.
    void ApplyConfig(std::string_view data);
    // Logs a sample batch (two feature switches and an ad policy), the form that ApplyConfig takes; the
    // text is also returned.
    std::string Test() const;
};

}  // namespace lf
