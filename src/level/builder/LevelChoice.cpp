/*
 * Turns a level number into level data: it picks a level string, decodes and parses it, and falls
 * back to other entries of the list when that fails. LoadLevel reads the chosen string once; an
 * exception and an empty result both lead to Replace, which tries random earlier levels and then
 * walks the list from the front. Level numbers start at 1, so lookups in the list subtract one.
 */
#include "level/builder/LevelChoice.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "level/codec/LevelConvert.h"

namespace lf {
namespace {

// Random replacements tried before the list is searched in order.
constexpr int kRandomReplacementTries = 8;

// The level of one list entry, or nothing when it does not read; what went wrong is logged.
std::optional<LevelDataSO> TryListLevel(const LevelDataInfo& list, int32_t level) {
    try {
        // The lookup sits inside the try too, so an exception from it counts as an unreadable
        // entry.
        return ReadLevelString(list.GetLevel(level - 1));
    } catch (const std::exception& error) {
        Log::Error("LevelSpawner: list level {} does not read: {}", level, error.what());
        return std::nullopt;
    }
}

std::optional<LevelDataSO> SearchList(const LevelDataInfo& list) {
    const auto count = static_cast<int32_t>(list.levelDatas.size());
    for (int32_t level = 1; level <= count; ++level)
        if (std::optional<LevelDataSO> found = TryListLevel(list, level)) return found;
    return std::nullopt;
}

std::optional<LevelDataSO> Replace(int32_t level, const LevelDataInfo& list, Random& random) {
    const auto count = static_cast<int32_t>(list.levelDatas.size());
    // The draws are independent and can repeat: for level 2 the range is 1 to 1, and the eight
    // tries all read level 1.
    for (int tries = 0; tries < kRandomReplacementTries; ++tries) {
        const int32_t replacement = DrawReplacementLevel(level, count, random);
        if (std::optional<LevelDataSO> found = TryListLevel(list, replacement)) return found;
    }
    // The search also reaches entries the draws leave out, those at or above the failed level.
    if (std::optional<LevelDataSO> found = SearchList(list)) return found;
    Log::Error("LevelSpawner: no level of the list reads; level {} is left empty.", level);
    return std::nullopt;
}

const std::string& ChosenString(int32_t level, const LevelSources& sources) {
    if (!sources.debugOverride.empty()) return sources.debugOverride;
    // An empty remote string counts as no remote string, so the list entry is used.
    if (sources.remote && !sources.remote->empty()) return *sources.remote;
    return sources.list->GetLevel(level - 1);
}

}  // namespace

int32_t WrapLevelNumber(int32_t level, int32_t count) {
    // An empty list leaves the number as it is, which also keeps the modulo below from dividing by
    // zero.
    if (count <= 0 || level <= count) return level;
    const int32_t wrapped = level % count;
    return wrapped == 0 ? count : wrapped;
}

int32_t DrawReplacementLevel(int32_t level, int32_t count, Random& random) {
    // Level 7 of 50 gives 6, so the draw is Range(1, 7) with its upper end excluded: 1 to 6.
    const int32_t highest = std::min(level, count) - 1;
    return highest >= 1 ? random.Range(1, highest + 1) : 1;
}

std::optional<LevelDataSO> ReadLevelString(std::string_view levelString) {
    return LevelDataSO::FromJsonText(LevelConvert::Decode(levelString, LevelConvert::PassPhrase()));
}

std::optional<LevelDataSO> LoadLevel(int32_t level, const LevelSources& sources, Random& random) {
    // ChosenString and Replace use the list without a check of their own and rely on this test.
    if (!sources.list || sources.list->levelDatas.empty()) {
        Log::Error("LevelSpawner: the level list is empty; level {} is left empty.", level);
        return std::nullopt;
    }
    try {
        // A JSON null document gives no level and no exception; it falls through to Replace
        // without the log line below.
        if (std::optional<LevelDataSO> chosen = ReadLevelString(ChosenString(level, sources))) return chosen;
    } catch (const std::exception& error) {
        Log::Error("LevelSpawner: level {} does not read: {}", level, error.what());
    }
    return Replace(level, *sources.list, random);
}

}  // namespace lf
