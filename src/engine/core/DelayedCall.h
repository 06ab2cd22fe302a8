#pragma once
// A call scheduled on a clock that its owner can cancel; cancelled when the owner is destroyed. A second
// Schedule replaces a pending call.
#include "engine/core/Scheduler.h"

namespace lf {

class DelayedCall {
public:
    DelayedCall() = default;
    DelayedCall(const DelayedCall&) = delete;
    DelayedCall& operator=(const DelayedCall&) = delete;
    ~DelayedCall() { Cancel(); }

    void Schedule(Seconds delay, Clock clock, Scheduler::Callback callback);
    // Calls after `delay` and then every `interval` until cancelled.
    void Repeat(Seconds delay, Seconds interval, Clock clock, Scheduler::Callback callback);
    void Cancel();
    bool IsPending() const;

private:
    TimerId _id;
};

}  // namespace lf
