// lanefire: the game in a window.
#include <cstdio>

#include "engine/host/DataFolderPath.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/GlSurface.h"
#include "shell/startup/App.h"
#include "shell/startup/GameOptions.h"

// Runs frames until one reports the end, then quits the app. Returns the parser's status when it
// asks for an exit, 1 after an exception and 0 otherwise.
int main(int argc, char** argv) {
    lf::GameOptions options;
    const lf::ParseOutcome parsed = lf::ParseGameOptions(argc, argv, options, false);
    if (parsed.exit) return parsed.status;
    lf::DesktopHost::Options hostOptions;
    hostOptions.dataFolder = options.dataDir.empty() ? lf::DefaultDataFolder() : options.dataDir;
    if (options.size) hostOptions.windowSize = *options.size;
    try {
        lf::DesktopHost host(hostOptions);
        // Declared after the host it is given, so it is destroyed before it, also when an
        // exception leaves the block.
        lf::App app(host, options);
        while (app.Frame()) {
        }
        app.Quit();
    } catch (const lf::GlSurfaceError& error) {
        std::fprintf(stderr, "lanefire: %s\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lanefire: %s\n", error.what());
        return 1;
    }
    return 0;
}
