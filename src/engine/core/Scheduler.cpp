/*
 * Keeps waiting coroutines and delayed calls in plain vectors and works through them when a Run
 * step is called. Wait nodes are held by address, so a queued node must be withdrawn before its
 * memory goes away. Each Run step first collects its work in a separate list, so that the code it
 * runs can add or withdraw entries meanwhile. Waits and timers share one sequence counter, which
 * settles the order of equal due times. Live tasks also form a linked list, through which Shutdown
 * destroys the remaining frames.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Failures.h"
#include "engine/core/Task.h"

namespace lf {
namespace {
thread_local Scheduler* t_current = nullptr;
}

Scheduler::Scheduler() {
    _timed.reserve(256);
    _nextFrame.reserve(256);
    _physics.reserve(64);
    _scratch.reserve(256);
    _timers.reserve(256);
    _dueTimers.reserve(256);
}

Scheduler::~Scheduler() {
    Shutdown();
    if (t_current == this) t_current = nullptr;
}

Scheduler& Scheduler::Current() {
    if (!t_current) throw std::logic_error("no world runs on this thread");
    return *t_current;
}

bool Scheduler::HasCurrent() { return t_current != nullptr; }
void Scheduler::MakeCurrent() { t_current = this; }

void Scheduler::Enqueue(WaitNode& node) {
    // A wait begun during shutdown is never queued; its task stays suspended until FreeTasks
    // destroys the frame.
    if (_shuttingDown) return;
    node.sequence = ++_sequence;
    node.queued = true;
    switch (node.kind) {
        case WaitNode::Kind::Timed:
            _timed.push_back(&node);
            break;
        case WaitNode::Kind::NextFrame:
            _nextFrame.push_back(&node);
            break;
        case WaitNode::Kind::PhysicsStep:
            _physics.push_back(&node);
            break;
    }
}

void Scheduler::Withdraw(WaitNode& node) {
    if (!node.queued) return;
    node.queued = false;
    auto& list = node.kind == WaitNode::Kind::Timed       ? _timed
                 : node.kind == WaitNode::Kind::NextFrame ? _nextFrame
                                                          : _physics;
    // The slot is set to null instead of erased, so the other entries keep their places; ResumeAll
    // and RunWaits skip nulls.
    auto it = std::find(list.begin(), list.end(), &node);
    if (it != list.end()) {
        *it = nullptr;
        return;
    }
    // Taken out for resumption in this frame: it may wait anew at the same address, or be freed, before its turn.
    std::replace(_scratch.begin(), _scratch.end(), &node, static_cast<WaitNode*>(nullptr));
}

void Scheduler::ResumeAll(std::vector<WaitNode*>& nodes) {
    for (WaitNode* node : nodes) {
        if (!node || !node->queued) continue;
        // Cleared before resuming, because the coroutine may queue this node again or free it; the
        // node must not be touched after resume.
        node->queued = false;
        node->handle.resume();
    }
}

void Scheduler::RunWaits() {
    // Due timed waits, in order of their due time and then of their waiting.
    _scratch.clear();
    for (WaitNode*& node : _timed) {
        if (node && node->due <= _time.Now(node->clock)) {
            _scratch.push_back(node);
            node = nullptr;
        }
    }
    // Also drops the slots that Withdraw emptied since the last run.
    std::erase(_timed, nullptr);
    // For example, waits due at 2.0 with sequence 7, 2.0 with sequence 4 and 1.5 with sequence 9
    // resume as 9, 4, 7.
    std::sort(_scratch.begin(), _scratch.end(), [](const WaitNode* a, const WaitNode* b) {
        return a->due != b->due ? a->due < b->due : a->sequence < b->sequence;
    });
    ResumeAll(_scratch);
    // Waits for the next frame that began before this frame; new ones wait for the next.
    _scratch.clear();
    _scratch.swap(_nextFrame);
    ResumeAll(_scratch);
    _scratch.clear();
}

void Scheduler::RunPhysicsWaits() {
    _scratch.clear();
    _scratch.swap(_physics);
    ResumeAll(_scratch);
    _scratch.clear();
}

TimerId Scheduler::Schedule(Clock clock, double delaySeconds, double intervalSeconds, Callback callback) {
    uint32_t index;
    if (!_freeTimers.empty()) {
        index = _freeTimers.back();
        _freeTimers.pop_back();
    } else {
        index = static_cast<uint32_t>(_timers.size());
        _timers.emplace_back();
    }
    // Taken only after emplace_back, which may move the whole vector.
    Timer& timer = _timers[index];
    timer.callback = std::move(callback);
    timer.clock = clock;
    timer.due = _time.Now(clock) + std::max(0.0, delaySeconds);
    timer.interval = intervalSeconds;
    timer.sequence = ++_sequence;
    timer.active = true;
    // A reused slot keeps the generation that Cancel raised, so ids from its earlier use do not
    // match.
    return TimerId{index, timer.generation};
}

void Scheduler::Cancel(TimerId& id) {
    if (IsPending(id)) {
        Timer& timer = _timers[id.index];
        timer.active = false;
        timer.callback.Reset();
        // With slot 3 at generation 1, this makes it 2, and any other copy of the id {3, 1} stops
        // being pending.
        ++timer.generation;
        _freeTimers.push_back(id.index);
    }
    id = {};
}

bool Scheduler::IsPending(TimerId id) const {
    return id && id.index < _timers.size() && _timers[id.index].generation == id.generation && _timers[id.index].active;
}

void Scheduler::RunTimers() {
    _dueTimers.clear();
    // Collected before any callback runs, so a call scheduled by a callback waits for the next
    // RunTimers, even with no delay.
    for (uint32_t i = 0; i < _timers.size(); ++i)
        if (_timers[i].active && _timers[i].due <= _time.Now(_timers[i].clock))
            _dueTimers.push_back({i, _timers[i].generation});
    std::sort(_dueTimers.begin(), _dueTimers.end(), [this](TimerId a, TimerId b) {
        const Timer& x = _timers[a.index];
        const Timer& y = _timers[b.index];
        return x.due != y.due ? x.due < y.due : x.sequence < y.sequence;
    });
    for (TimerId due : _dueTimers) {
        // Cancelled by an earlier callback, perhaps with another call scheduled in its slot.
        if (!IsPending(due)) continue;
        const uint32_t index = due.index;
        Timer& timer = _timers[index];
        const uint32_t generation = timer.generation;
        Callback callback = timer.callback;  // the callback may schedule and so move the timers
        if (timer.interval > 0) {
            // Missed repeats are not made up one by one: due 1.0 with interval 0.1 gives 1.1 at
            // time 1.05, but 1.5 at time 1.5. Setting it before the call lets the callback cancel
            // its own timer.
            timer.due = std::max(timer.due + timer.interval, _time.Now(timer.clock));
        } else {
            TimerId id{index, generation};
            // A single call gives up its slot before it runs, so its callback already sees it as
            // no longer pending.
            Cancel(id);
        }
        try {
            callback();
        } catch (...) {
            Failures::ReportCurrent("delayed call");
        }
    }
}

void Scheduler::LinkTask(TaskPromiseBase* promise) {
    // New tasks go to the head, so FreeTasks destroys the newest first.
    promise->next = _tasks;
    if (_tasks) _tasks->prev = promise;
    _tasks = promise;
}

void Scheduler::UnlinkTask(TaskPromiseBase* promise) {
    if (promise->prev) promise->prev->next = promise->next;
    if (promise->next) promise->next->prev = promise->prev;
    if (_tasks == promise) _tasks = promise->next;
    promise->prev = promise->next = nullptr;
}

size_t Scheduler::LiveTaskCount() const {
    size_t count = 0;
    for (auto* p = _tasks; p; p = p->next) ++count;
    return count;
}

void Scheduler::Shutdown() {
    if (_shuttingDown) return;
    // Set before the frames are destroyed: it makes Enqueue refuse new waits and stops Task
    // destructors from destroying frames that FreeTasks will reach itself.
    _shuttingDown = true;
    Scheduler* previous = t_current;
    // Promise destructors unlink through Current, so it has to be this scheduler while the frames
    // go.
    t_current = this;
    _timed.clear();
    _nextFrame.clear();
    _physics.clear();
    _timers.clear();
    _freeTimers.clear();
    FreeTasks();
    t_current = previous;
}

// A direct caller must have made this scheduler current.
void Scheduler::FreeTasks() {
    // Destroying a frame unlinks it; Task destructors do nothing while shutting down.
    while (_tasks) _tasks->self.destroy();
}

}  // namespace lf
