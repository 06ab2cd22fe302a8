#pragma once
// Task<T>: a coroutine that runs at once up to its first wait and is resumed on the main thread. A task that
// nobody awaits runs to its end on its own; an exception that ends it is reported to Failures. A member
// coroutine of an Object keeps that object's memory alive until it ends. Waits name their clock. Take
// parameters by value and write no capturing lambda coroutines: the frame outlives the caller.
#include <concepts>
#include <coroutine>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Failures.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"

namespace lf {

struct TaskPromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr exception;
    Object* keptAlive = nullptr;
    bool detached = false;
    bool observed = false;
    TaskPromiseBase* prev = nullptr;
    TaskPromiseBase* next = nullptr;
    std::coroutine_handle<> self;

    TaskPromiseBase() { Scheduler::Current().LinkTask(this); }
    template <typename Self, typename... Rest>
        requires std::derived_from<std::remove_cvref_t<Self>, Object>
    explicit TaskPromiseBase(Self& object, Rest&...) : TaskPromiseBase() {
        keptAlive = &object;
        keptAlive->Retain();
    }
    ~TaskPromiseBase();

    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) noexcept {
            TaskPromiseBase& promise = handle.promise();
            if (promise.continuation) return promise.continuation;
            if (promise.detached) {
                if (promise.exception) Failures::Report("unawaited task", promise.exception);
                handle.destroy();
            }
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { exception = std::current_exception(); }
};

template <typename T>
struct TaskPromise : TaskPromiseBase {
    using TaskPromiseBase::TaskPromiseBase;
    std::optional<T> value;
    auto get_return_object();
    template <typename U>
    void return_value(U&& result) {
        value.emplace(std::forward<U>(result));
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    using TaskPromiseBase::TaskPromiseBase;
    auto get_return_object();
    void return_void() {}
};

template <typename T = void>
class [[nodiscard]] Task {
public:
    using promise_type = TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) : _handle(handle) { _handle.promise().self = handle; }
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Drop();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~Task() { Drop(); }

    bool IsDone() const { return !_handle || _handle.done(); }
    bool IsValid() const { return static_cast<bool>(_handle); }

    // Lets the task run on without an owner; its failure, if any, is reported.
    void Forget() { Drop(); }

    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    void await_suspend(std::coroutine_handle<> awaiting) noexcept { _handle.promise().continuation = awaiting; }
    T await_resume() {
        if (!_handle) throw std::logic_error("awaited an empty task");
        promise_type& promise = _handle.promise();
        promise.observed = true;
        if (promise.exception) std::rethrow_exception(promise.exception);
        if constexpr (!std::is_void_v<T>) return std::move(*promise.value);
    }

private:
    void Drop() {
        if (!_handle) return;
        if (Scheduler::Current().ShuttingDown()) {
            _handle = {};
            return;
        }
        promise_type& promise = _handle.promise();
        if (_handle.done()) {
            if (promise.exception && !promise.observed) Failures::Report("unawaited task", promise.exception);
            _handle.destroy();
        } else {
            promise.detached = true;
            promise.continuation = {};
        }
        _handle = {};
    }

    Handle _handle;
};

template <typename T>
auto TaskPromise<T>::get_return_object() {
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}
inline auto TaskPromise<void>::get_return_object() {
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}

class CancellationToken;

// Awaitable of one wait in the scheduler. Throws OperationCanceled when its token is cancelled meanwhile.
class WaitAwaiter {
public:
    WaitAwaiter(WaitNode::Kind kind, Clock clock, double seconds, const CancellationToken* token);
    WaitAwaiter(const WaitAwaiter&) = delete;
    WaitAwaiter(WaitAwaiter&& other) noexcept;
    ~WaitAwaiter();

    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume();

private:
    void OnCanceled();

    WaitNode _node;
    double _seconds;
    struct Registration* _registration = nullptr;
    const CancellationToken* _token;
};

WaitAwaiter Delay(Seconds duration, Clock clock = Clock::Scaled);
WaitAwaiter Delay(Seconds duration, Clock clock, const CancellationToken& token);
WaitAwaiter NextFrame();
WaitAwaiter NextFrame(const CancellationToken& token);
WaitAwaiter NextPhysicsStep();

// Completes when every task has completed; the first failure among them is rethrown then.
Task<> WhenAll(std::vector<Task<>> tasks);

}  // namespace lf
