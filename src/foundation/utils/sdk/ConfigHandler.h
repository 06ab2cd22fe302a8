#pragma once
// The way to the identifier asset: loaded on first use in a world and kept.
#include "foundation/utils/sdk/Config.h"

namespace lf::sdk {

class ConfigHandler {
public:
    // Where the asset is authored; not used at run time.
    static constexpr const char* ConfigPath = "Pellmoor/IDConfig/Resources";
    static constexpr const char* AssetKey = "PellmoorIDConfig";

    // The asset; an empty table (with an error logged) when none is registered, so every kind reads as
    // empty text.
    static const Config& GetConfig();
};

}  // namespace lf::sdk
