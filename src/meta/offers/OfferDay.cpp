/*
 * Reads and updates a record's video count, with the local calendar date deciding when a new day
 * starts.
 */
#include "meta/offers/OfferDay.h"

#include <algorithm>
#include <limits>

#include "foundation/save/SaveClock.h"

namespace lf {

bool StartNewOfferDay(IVideoDayCounter& record) {
    // Any different date starts a new day, even an earlier one after the clock was set back.
    if (SaveClock::LocalNow().Date() == record.CurrentDay().Date()) return false;
    record.ActiveNewDay();
    return true;
}

void CountWatchedVideo(IVideoDayCounter& record) {
    const int32_t watched = record.AmountWatched();
    if (watched < std::numeric_limits<int32_t>::max()) record.SetAmountWatched(watched + 1);
}

int64_t SecondsToLocalMidnight() {
    const double seconds = SaveClock::SecondsUntilLocal(SaveClock::LocalNow().Date().AddDays(1));
    return std::max<int64_t>(0, static_cast<int64_t>(seconds));
}

}  // namespace lf
