/*
 * Connects a coroutine's co_await to the scheduler: the awaiter owns the wait node, queues it on
 * suspension and takes it back if destroyed early. Cancellation resumes the same coroutine at
 * once, and await_resume turns that into OperationCanceled.
 */
#include "engine/core/Task.h"

#include "engine/core/Cancellation.h"

namespace lf {

TaskPromiseBase::~TaskPromiseBase() {
    Scheduler::Current().UnlinkTask(this);
    // May delete the object, if it was freed while the task ran.
    if (keptAlive) keptAlive->Release();
}

WaitAwaiter::WaitAwaiter(WaitNode::Kind kind, Clock clock, double seconds, const CancellationToken* token)
    : _seconds(seconds), _token(token) {
    _node.kind = kind;
    _node.clock = clock;
}

// Only for an awaiter not yet suspended, since the scheduler and the registration hold its address
// afterwards.
WaitAwaiter::WaitAwaiter(WaitAwaiter&& other) noexcept
    : _node(other._node), _seconds(other._seconds), _token(other._token) {}

WaitAwaiter::~WaitAwaiter() {
    if (_registration && _token) _token->Unregister(_registration);
    if (_node.queued && Scheduler::HasCurrent()) Scheduler::Current().Withdraw(_node);
}

bool WaitAwaiter::await_ready() const noexcept {
    if (_token && _token->IsCancelled()) return true;
    // A delay of zero or less goes on without suspending; the other kinds still wait.
    return _node.kind == WaitNode::Kind::Timed && _seconds <= 0;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<> handle) {
    Scheduler& scheduler = Scheduler::Current();
    _node.handle = handle;
    _node.due = scheduler.Now(_node.clock) + _seconds;
    // Queued before registering, because OnCanceled ignores a node that is not queued.
    scheduler.Enqueue(_node);
    if (_token && _token->CanBeCancelled()) _registration = _token->Register([this] { OnCanceled(); });
}

void WaitAwaiter::OnCanceled() {
    _registration = nullptr;  // the source drops it after the call
    if (!_node.queued) return;
    Scheduler::Current().Withdraw(_node);
    _node.canceled = true;
    // Must stay last: the resumed coroutine may destroy this awaiter.
    _node.handle.resume();
}

void WaitAwaiter::await_resume() {
    if (_registration && _token) {
        _token->Unregister(_registration);
        _registration = nullptr;
    }
    // The token is checked again for a cancellation that came without OnCanceled resuming the
    // wait.
    if (_node.canceled || (_token && _token->IsCancelled())) throw OperationCanceled();
}

WaitAwaiter Delay(Seconds duration, Clock clock) {
    return WaitAwaiter(WaitNode::Kind::Timed, clock, duration.count(), nullptr);
}
WaitAwaiter Delay(Seconds duration, Clock clock, const CancellationToken& token) {
    return WaitAwaiter(WaitNode::Kind::Timed, clock, duration.count(), &token);
}
WaitAwaiter NextFrame() { return WaitAwaiter(WaitNode::Kind::NextFrame, Clock::Unscaled, 0, nullptr); }
WaitAwaiter NextFrame(const CancellationToken& token) {
    return WaitAwaiter(WaitNode::Kind::NextFrame, Clock::Unscaled, 0, &token);
}
WaitAwaiter NextPhysicsStep() { return WaitAwaiter(WaitNode::Kind::PhysicsStep, Clock::Scaled, 0, nullptr); }

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr first;
    // The tasks are already running, so awaiting them in turn adds no time: delays of 3 s and 1 s
    // finish after 3 s. The failure kept is the first in list order, not in time.
    for (Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

}  // namespace lf
