/*
 * Sets the first-run start date, which also saves the record.
 */
#include "foundation/save/TrackingData.h"

#include "foundation/save/SaveClock.h"

namespace lf {

void TrackingData::Init() { SetStartDate(SaveClock::LocalNow()); }

}  // namespace lf
