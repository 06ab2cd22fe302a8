#pragma once
// The outcome of work that runs on the client's storage thread, as other threads see it: pending, completed
// or failed with an error. Copies share one outcome. The game polls it; Wait is for the end of the process and
// for tests. Completing one never runs anything on the completing thread.
#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

namespace lf {

class WorkTask {
public:
    static WorkTask Completed();

    bool IsDone() const;
    bool IsFaulted() const;
    bool IsCompletedSuccessfully() const { return IsDone() && !IsFaulted(); }
    std::exception_ptr Error() const;
    // True once done; false when the time ran out first.
    bool Wait(std::chrono::milliseconds timeout) const;
    // Throws the error of a failed task.
    void Rethrow() const;

private:
    friend class WorkTaskSource;
    struct State {
        mutable std::mutex gate;
        std::condition_variable done;
        bool finished = false;
        std::exception_ptr error;
    };
    explicit WorkTask(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

class WorkTaskSource {
public:
    WorkTaskSource() : _state(std::make_shared<WorkTask::State>()) {}

    WorkTask Task() const { return WorkTask(_state); }
    bool TrySetResult() { return Finish(nullptr); }
    bool TrySetException(std::exception_ptr error) { return Finish(std::move(error)); }

private:
    bool Finish(std::exception_ptr error);

    std::shared_ptr<WorkTask::State> _state;
};

}  // namespace lf
