#pragma once
// Which level string a level number plays, and the level that stands in for one that does not read: pure
// rules of the level builder, apart from the scene.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "level/records/LevelDataInfo.h"
#include "level/records/LevelDataSO.h"

namespace lf {

class Random;

// Levels past the end of a list of `count` play the list again: 51 of 50 plays 1, 100 plays 50.
int32_t WrapLevelNumber(int32_t level, int32_t count);

// The list level that replaces a failed `level`: drawn from 1 to min(level, count) - 1, or 1 when that range
// is empty (level 1, or a list of one level).
int32_t DrawReplacementLevel(int32_t level, int32_t count, Random& random);

// The level that a level string carries. Throws for a string that does not decode or a document that is no
// level; nothing for a document that is JSON null.
std::optional<LevelDataSO> ReadLevelString(std::string_view levelString);

// Where the string of one (wrapped) level comes from, in order of precedence.
struct LevelSources {
    std::string debugOverride;  // set only by the debug menu
    std::optional<std::string> remote;
    const LevelDataInfo* list = nullptr;
};

// The level that `level` (already wrapped into the list) plays: the first non-empty source read, else a
// replacement from the list. A replacement is drawn at random a few times, then the list is searched in
// order, so that the search ends whatever the list holds; nothing when no entry of the list reads.
std::optional<LevelDataSO> LoadLevel(int32_t level, const LevelSources& sources, Random& random);

}  // namespace lf
