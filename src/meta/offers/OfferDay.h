#pragma once
// The day of the rewarded-video offers: their counts start over at local midnight.
#include <cstdint>

#include "foundation/save/VideoDayCounter.h"

namespace lf {

// Starts the record's day over when the local date has moved on since it began; whether it did.
bool StartNewOfferDay(IVideoDayCounter& record);
// Counts one watched video in the record's day.
void CountWatchedVideo(IVideoDayCounter& record);

// Whole seconds from now to the next local midnight, never negative.
int64_t SecondsToLocalMidnight();

}  // namespace lf
