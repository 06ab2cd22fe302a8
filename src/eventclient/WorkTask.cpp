/*
 * Settles a shared outcome once, under its mutex: flag and error are set together, and readers and
 * waiters take the same lock, so none sees one without the other.
 */
#include "eventclient/WorkTask.h"

namespace lf {

WorkTask WorkTask::Completed() {
    WorkTaskSource source;
    source.TrySetResult();
    return source.Task();
}

bool WorkTask::IsDone() const {
    std::lock_guard lock(_state->gate);
    return _state->finished;
}

bool WorkTask::IsFaulted() const {
    std::lock_guard lock(_state->gate);
    return _state->finished && _state->error;
}

std::exception_ptr WorkTask::Error() const {
    std::lock_guard lock(_state->gate);
    return _state->error;
}

bool WorkTask::Wait(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(_state->gate);
    return _state->done.wait_for(lock, timeout, [&] { return _state->finished; });
}

void WorkTask::Rethrow() const {
    // Does not wait: a task still pending has no error and returns just like a successful one.
    if (auto error = Error()) std::rethrow_exception(error);
}

bool WorkTaskSource::Finish(std::exception_ptr error) {
    {
        std::lock_guard lock(_state->gate);
        // The first outcome wins; a later one changes nothing.
        if (_state->finished) return false;
        _state->finished = true;
        _state->error = std::move(error);
    }
    _state->done.notify_all();
    return true;
}

}  // namespace lf
