/*
 * Builds the path from the first environment variable that is set and not empty, else from the
 * working directory; it does not create the folder.
 */
#include "engine/host/DataFolderPath.h"

#include <cstdlib>
#include <filesystem>

namespace lf {

std::string DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (std::filesystem::path(xdg) / "lanefire").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (std::filesystem::path(home) / ".local" / "share" / "lanefire").string();
    return (std::filesystem::current_path() / "lanefire-data").string();
}

}  // namespace lf
