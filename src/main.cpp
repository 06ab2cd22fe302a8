// lanefire: the game in a window.
#include <cstdio>

#include "shell/startup/GameOptions.h"

int main(int argc, char** argv) {
    lf::GameOptions options;
    const lf::ParseOutcome parsed = lf::ParseGameOptions(argc, argv, options, false);
    if (parsed.exit) return parsed.status;
    std::fprintf(stderr, "lanefire: the window arrives with the drawing engine\n");
    return 1;
}
