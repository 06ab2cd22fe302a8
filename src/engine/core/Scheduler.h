#pragma once
// Resumes waiting tasks and runs delayed and repeating calls of one world, on the main thread. The engine
// advances its clocks and calls the Run... steps at their places in the frame.
#include <coroutine>
#include <cstdint>
#include <vector>

#include "engine/core/InplaceFunction.h"
#include "engine/core/Time.h"

namespace lf {

struct TaskPromiseBase;

// One suspended wait: a task waiting for a moment on a clock, the next frame or the next physics step.
struct WaitNode {
    enum class Kind { Timed, NextFrame, PhysicsStep };
    std::coroutine_handle<> handle;
    Kind kind = Kind::Timed;
    Clock clock = Clock::Scaled;
    double due = 0;
    uint64_t sequence = 0;
    bool canceled = false;
    bool queued = false;
};

struct TimerId {
    uint32_t index = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
};

class Scheduler {
public:
    using Callback = InplaceFunction<void(), 48>;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The scheduler of the world that runs on this thread.
    static Scheduler& Current();
    static bool HasCurrent();
    void MakeCurrent();

    TimeState& Time() { return _time; }
    const TimeState& Time() const { return _time; }
    double Now(Clock clock) const { return _time.Now(clock); }

    void Enqueue(WaitNode& node);
    // Takes a wait out without resuming it; the caller resumes it (cancellation).
    void Withdraw(WaitNode& node);

    TimerId Schedule(Clock clock, double delaySeconds, double intervalSeconds, Callback callback);
    void Cancel(TimerId& id);
    bool IsPending(TimerId id) const;

    void RunWaits();         // timed and next-frame waits that are due
    void RunTimers();        // delayed and repeating calls that are due
    void RunPhysicsWaits();  // after a physics step

    // Frees every task still waiting; nothing runs afterwards.
    void Shutdown();
    // Frees tasks started during shutdown (by destruction hooks).
    void FreeTasks();
    bool ShuttingDown() const { return _shuttingDown; }

    void LinkTask(TaskPromiseBase* promise);
    void UnlinkTask(TaskPromiseBase* promise);
    size_t LiveTaskCount() const;

private:
    struct Timer {
        Callback callback;
        Clock clock = Clock::Scaled;
        double due = 0, interval = 0;
        uint64_t sequence = 0;
        uint32_t generation = 1;
        bool active = false;
    };

    void ResumeAll(std::vector<WaitNode*>& nodes);

    TimeState _time;
    std::vector<WaitNode*> _timed, _nextFrame, _physics, _scratch;
    std::vector<Timer> _timers;
    std::vector<uint32_t> _freeTimers;
    std::vector<TimerId> _dueTimers;
    uint64_t _sequence = 0;
    TaskPromiseBase* _tasks = nullptr;
    bool _shuttingDown = false;
};

}  // namespace lf
