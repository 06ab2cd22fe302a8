/*
 * Holds the id of at most one timer on the current scheduler.
 */
#include "engine/core/DelayedCall.h"

namespace lf {

void DelayedCall::Schedule(Seconds delay, Clock clock, Scheduler::Callback callback) {
    Cancel();
    _id = Scheduler::Current().Schedule(clock, delay.count(), 0, std::move(callback));
}

void DelayedCall::Repeat(Seconds delay, Seconds interval, Clock clock, Scheduler::Callback callback) {
    Cancel();
    // Schedule passes 0 here for a single call, so a zero interval is raised to stay a repeat.
    _id = Scheduler::Current().Schedule(clock, delay.count(), std::max(interval.count(), 1e-6), std::move(callback));
}

void DelayedCall::Cancel() {
    // The destructor may run when no scheduler is current.
    if (_id && Scheduler::HasCurrent()) Scheduler::Current().Cancel(_id);
    _id = {};
}

bool DelayedCall::IsPending() const { return _id && Scheduler::HasCurrent() && Scheduler::Current().IsPending(_id); }

}  // namespace lf
