/*
 * Runs posted closures one after another on a detached thread that shares its State with the
 * handle, so the thread can outlive the SerialWorker object. Post queues work under the gate and
 * wakes Run, which executes it outside the gate and then settles the task that Post returned.
 * Close only records the closing action and a flag; Run drains the queue first, then calls that
 * action and settles Completion. A process-wide count of running threads backs the bounded wait at
 * exit.
 */
#include "eventclient/SerialWorker.h"

#include <pthread.h>

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

#include "eventclient/EventErrors.h"

namespace lf {
namespace {

// Counts the storage threads that still run; at exit the process waits a bounded time for them. It is never
// destroyed, since a thread that outlives the wait still reports its end here.
class LiveThreads {
public:
    // The exit handler is registered once, on first use, and ignores the result of the wait, so
    // exit goes on after kExitWait even if a thread still runs.
    static LiveThreads& Instance() {
        static LiveThreads* instance = [] {
            auto* created = new LiveThreads();
            std::atexit([] { Instance().WaitFor(SerialWorker::kExitWait); });
            return created;
        }();
        return *instance;
    }

    void Started() {
        std::lock_guard lock(_gate);
        ++_count;
    }
    void Ended() {
        {
            std::lock_guard lock(_gate);
            --_count;
        }
        _ended.notify_all();
    }
    bool WaitFor(std::chrono::milliseconds timeout) {
        std::unique_lock lock(_gate);
        return _ended.wait_for(lock, timeout, [&] { return _count == 0; });
    }

private:
    std::mutex _gate;
    std::condition_variable _ended;
    int _count = 0;
};

}  // namespace

struct SerialWorker::State {
    struct Work {
        std::function<void()> action;
        int32_t bytes;
        WorkTaskSource done;
    };

    std::mutex gate;
    std::condition_variable wake;
    std::deque<Work> queue;
    int32_t maxOperations, maxBytes;
    int32_t operations = 0, bytes = 0;
    std::function<void()> finish;
    bool closing = false;
    WorkTaskSource completion;
};

SerialWorker::SerialWorker(int32_t maxOperations, int32_t maxBytes) : _state(std::make_shared<State>()) {
    _state->maxOperations = maxOperations;
    _state->maxBytes = maxBytes;
    // Counted before the thread exists, since a quick thread could otherwise report its end before
    // its start. If the thread cannot be created, the catch takes the count back.
    LiveThreads::Instance().Started();
    try {
        std::thread(Run, _state).detach();
    } catch (...) {
        LiveThreads::Instance().Ended();
        throw;
    }
}

WorkTask SerialWorker::Post(std::function<void()> action, int32_t cost) {
    WorkTask task = [&] {
        std::lock_guard lock(_state->gate);
        if (_state->closing) throw ObjectDisposedError("SerialWorker");
        // Subtracting avoids an overflowing sum: with maxBytes 100 and 80 bytes held, a cost of 20
        // passes and 21 is refused. The operation now running still counts towards both limits.
        if (_state->operations >= _state->maxOperations || _state->maxBytes - _state->bytes < cost)
            throw IoError("Pending event work is full. Retry after storage catches up.");
        _state->queue.push_back({std::move(action), cost, {}});
        ++_state->operations;
        _state->bytes += cost;
        // Taken under the gate, because the worker may remove the entry as soon as the gate opens.
        return _state->queue.back().done.Task();
    }();
    _state->wake.notify_one();
    return task;
}

void SerialWorker::Close(std::function<void()> finish) {
    {
        std::lock_guard lock(_state->gate);
        if (_state->closing) return;
        _state->finish = std::move(finish);
        _state->closing = true;
    }
    _state->wake.notify_one();
}

WorkTask SerialWorker::Completion() const { return _state->completion.Task(); }

bool SerialWorker::WaitForAll(std::chrono::milliseconds timeout) { return LiveThreads::Instance().WaitFor(timeout); }

void SerialWorker::Run(std::shared_ptr<State> state) {
    pthread_setname_np(pthread_self(), "Rodeviva Rivura");  // the platform keeps 15 characters of a name
    for (;;) {
        std::unique_lock lock(state->gate);
        state->wake.wait(lock, [&] { return !state->queue.empty() || state->closing; });
        if (state->queue.empty()) break;  // closing, and everything posted before has run
        State::Work work = std::move(state->queue.front());
        state->queue.pop_front();
        lock.unlock();
        std::exception_ptr error;
        try {
            work.action();
        } catch (...) {
            error = std::current_exception();
        }
        // The captures go before their bytes are given back and before the task is settled, so
        // whoever sees the task done finds them released and the room free again.
        work.action = nullptr;
        lock.lock();
        --state->operations;
        state->bytes -= work.bytes;
        lock.unlock();
        if (error) {
            work.done.TrySetException(error);
        } else {
            work.done.TrySetResult();
        }
    }
    // Read without the gate: Close writes it once, before `closing` is set, and later calls return
    // early.
    std::function<void()> finish = std::move(state->finish);
    state->finish = nullptr;
    try {
        if (finish) finish();
        finish = nullptr;
        state->completion.TrySetResult();
    } catch (...) {
        finish = nullptr;
        state->completion.TrySetException(std::current_exception());
    }
    LiveThreads::Instance().Ended();
}

}  // namespace lf
