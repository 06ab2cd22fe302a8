#include "meta/offers/OfferDay.h"

#include <algorithm>

#include "foundation/save/SaveClock.h"

namespace lf {

int64_t SecondsToLocalMidnight() {
    const DateTime now = SaveClock::LocalNow();
    const DateTime midnight = now.Date().AddDays(1);
    return std::max<int64_t>(0, static_cast<int64_t>((midnight - now).TotalSeconds()));
}

}  // namespace lf
