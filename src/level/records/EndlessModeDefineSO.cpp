/*
 * Draws a random endless map by filtering twice: first to maps that have chunks, then to those not
 * played recently, easing the second filter until a map is left.
 */
#include "level/records/EndlessModeDefineSO.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace lf {

int32_t EndlessModeDefineSO::PickLevelIndex(const std::vector<int32_t>& recentLevels, Random& random) const {
    std::vector<int32_t> playable;
    for (size_t i = 0; i < endlessLevels.size(); ++i)
        if (!endlessLevels[i].startChunks.empty() || !endlessLevels[i].loopChunks.empty())
            playable.push_back(static_cast<int32_t>(i));
    if (playable.empty()) return -1;
    // Ends at the latest when avoided is 0: the recent range is then empty and every playable map
    // qualifies, so the unsigned count never wraps. With maps 0 and 1 playable and both recent,
    // avoiding two leaves none; avoiding the last leaves one.
    for (size_t avoided = std::min<size_t>(recentLevels.size(), 2);; --avoided) {
        const auto recent = recentLevels.end() - static_cast<std::ptrdiff_t>(avoided);
        std::vector<int32_t> candidates;
        for (int32_t index : playable)
            if (std::find(recent, recentLevels.end(), index) == recentLevels.end()) candidates.push_back(index);
        if (!candidates.empty())
            return candidates[static_cast<size_t>(random.Range(0, static_cast<int32_t>(candidates.size())))];
    }
}

int32_t EndlessModeDefineSO::PickLevelIndex(const std::vector<int32_t>& recentLevels) const {
    return PickLevelIndex(recentLevels, Random::World());
}

}  // namespace lf
