#pragma once
// The C++ source that carries packed levels into the game: the level list, the endless layout and the chunk
// tiers as the functions of templates/levels/PackedLevels.h return them.
#include <string>

#include "levelpack/LevelPack.h"

namespace lf {

class PackedSource {
public:
    static std::string Write(const LevelPackResult& packed);
};

}  // namespace lf
