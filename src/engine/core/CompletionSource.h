/*
 * Shares one state between a source and its awaiters. A task that awaits too early leaves its
 * handle in the state; the first TrySet call stores a value or an exception, and Finish then
 * resumes the handles in the order they came. The tasks run inside that TrySet call, before it
 * returns.
 */
#pragma once
// A result that some code sets later and tasks await. Only the first completion counts; awaiting a
// completed source resumes at once.
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/Failures.h"
#include "engine/core/Scheduler.h"

namespace lf {

template <typename T = void>
class CompletionSource {
    // Stands in for void, which std::optional cannot hold.
    struct Empty {};
    using Stored = std::conditional_t<std::is_void_v<T>, Empty, T>;
    struct State {
        bool done = false;
        std::optional<Stored> value;
        std::exception_ptr exception;
        std::vector<std::coroutine_handle<>> waiters;
    };

public:
    CompletionSource() : _state(std::make_shared<State>()) {}

    bool IsDone() const { return _state->done; }

    template <typename... U>
    bool TrySetResult(U&&... value) {
        if (_state->done) return false;
        _state->value.emplace(std::forward<U>(value)...);
        Finish();
        return true;
    }
    bool TrySetException(std::exception_ptr error) {
        if (_state->done) return false;
        _state->exception = std::move(error);
        Finish();
        return true;
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceled())); }

    struct Awaiter {
        // Holds a share of the state, so a waiting task can still read the outcome after the
        // source is gone.
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->done; }
        void await_suspend(std::coroutine_handle<> handle) { state->waiters.push_back(handle); }
        T await_resume() {
            if (state->exception) std::rethrow_exception(state->exception);
            // Copies the value out, since several tasks may await the same source.
            if constexpr (!std::is_void_v<T>) return *state->value;
        }
    };
    Awaiter operator co_await() const { return Awaiter{_state}; }
    Awaiter Wait() const { return Awaiter{_state}; }

private:
    void Finish() {
        // Set before resuming, so a task that awaits the source again goes straight on instead of
        // queueing.
        _state->done = true;
        auto keep = _state;  // a waiter may destroy this source
        auto waiters = std::move(keep->waiters);
        // Tasks still waiting at shutdown are freed, not resumed.
        if (Scheduler::HasCurrent() && Scheduler::Current().ShuttingDown()) return;
        for (auto handle : waiters) handle.resume();
    }

    std::shared_ptr<State> _state;
};

}  // namespace lf
