#pragma once
// The game's own answers to the progress questions: the saved level, the replay counters, the days since the
// first start and whether ads were removed.
#include "engine/data/DateTime.h"
#include "services/analytics/IProgressTracker.h"

namespace lf {

class GameProgressTracker : public IProgressTracker {
public:
    int32_t GetCurrentMainLevel() override;
    int32_t GetCurrentLevel() override;
    int32_t GetCurrentRound() override { return 1; }
    int32_t GetCurrentMode() override { return 0; }
    int32_t GetReplayCountTotal() override;
    int32_t GetReplayCountShowAd() override;
    void ResetReplayCountShowAd() override;
    int32_t GetCurrentDay() override;
    bool IsAd() override;

    // Whole days in the whole hours from `start` to `now`, each truncated toward zero.
    static int32_t DaysBetween(const DateTime& start, const DateTime& now);
};

}  // namespace lf
