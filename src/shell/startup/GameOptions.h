#pragma once
// The options of the game's programs, read from the command line. The driver adds its own.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace lf {

struct GameOptions {
    std::string dataDir;  // empty: the default folder
    std::optional<Vec2> size;
    std::string remoteConfigFile;
    std::string conversionDataFile;
    // The world's random seed: the driver's `--seed` (1 unless given); the game draws a new one at every start, so
    // that no two starts play alike.
    uint64_t seed = 1;
    std::optional<int64_t> nowUtcMs;  // driver only
};

struct ParseOutcome {
    bool exit = false;  // --help or --version answered, or an error reported
    int status = 0;
};

// Reads the options; prints --help and --version, and one clear line on standard error (status 2) for a bad
// option or an unreadable file.
ParseOutcome ParseGameOptions(int argc, char** argv, GameOptions& options, bool forDriver);

}  // namespace lf
