#pragma once
// Where the game keeps its save: the given folder, else $XDG_DATA_HOME/lanefire, else
// ~/.local/share/lanefire.
#include <string>

namespace lf {

std::string DefaultDataFolder();

}  // namespace lf
