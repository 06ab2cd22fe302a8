#pragma once
// The rule of when the review prompt is due: at the start level, then every cool-down levels after it. Not
// registered at start-up; its tracker operations do nothing.
#include <cstdint>

#include "foundation/config/ConfigValue.h"
#include "services/analytics/Tracker.h"

namespace lf {

class ReviewPopUpTracker : public Tracker {
public:
    static constexpr const char* REVIEW_SAVE = "Review";
    static ConfigValue s_reviewLevelConfig() { return {"ReviewLevelConfig", "5"}; }
    static ConfigValue s_reviewLevelCoolDownConfig() { return {"ReviewLevelCoolDownConfig", "10"}; }

    void Init() override {}
    void Dispose() override {}
    void Start() override {}

    // A cool-down of 0 never shows again after the start level, -1 always does.
    static bool CanShow(int32_t currentLevel, int32_t startLevel, int32_t coolDownLevel);
};

}  // namespace lf
