#pragma once
// The identifier asset of the outside services ("PellmoorIDConfig"), read from the file named by the build
// setting SDK_IDS. Its values are keys and tokens: never log them.
#include <string>

#include "foundation/utils/sdk/IDs.h"

namespace lf {
class Json;
}

namespace lf::sdk {

struct Config {
    std::string version;  // not read by the game
    IDs ids;

    // From {"version": ..., "ids": [{"key": "MAX_BANNER_AD", "values": ["android", "ios", "test"]}, ...]}.
    // An unknown kind is skipped with a warning; any other difference of form throws JsonError.
    static Config FromJson(const Json& json);
};

}  // namespace lf::sdk
