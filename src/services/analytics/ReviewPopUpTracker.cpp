/*
 * Decides from three level numbers alone whether the prompt is due, and logs the inputs with the
 * computed remainder.
 */
#include "services/analytics/ReviewPopUpTracker.h"

#include "engine/core/Log.h"

namespace lf {

bool ReviewPopUpTracker::CanShow(int32_t currentLevel, int32_t startLevel, int32_t coolDownLevel) {
    // Widened to 64 bits so the subtraction cannot overflow. With start 5 and cool-down 10, level
    // 15 gives 10 % 10 = 0 and shows, while level 12 gives 7 and does not.
    const int64_t since = static_cast<int64_t>(currentLevel) - startLevel;
    int64_t value = 0;
    // Handled apart because a remainder by zero is undefined; the plain distance is non-zero past
    // the start level, so the last line returns false.
    if (coolDownLevel == 0)
        value = since;
    else if (coolDownLevel != -1)
        value = since % coolDownLevel;
    Log::Info("{} {} {} {}", currentLevel, startLevel, coolDownLevel, value);
    if (currentLevel == startLevel) return true;
    if (currentLevel < startLevel) return false;
    return value == 0;
}

}  // namespace lf
