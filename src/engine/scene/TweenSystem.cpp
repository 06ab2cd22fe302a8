/*
 * Plays tweens from a pool of records. Each tasks phase adds the frame's time to the root tweens
 * that are not paused, and Goto turns elapsed time into a loop and a place within it; a plain
 * tween then passes a value to its setter, while a sequence evaluates its items, calling Goto
 * again for placed tweens. Setters and callbacks can kill or create tweens, so Finish only marks a
 * record as ended, and its reset waits for the end of the pass.
 */
#include "engine/scene/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/Failures.h"
#include "engine/core/Scheduler.h"

namespace lf {
namespace {

constexpr uint32_t kInitialChunks = 4;
// Room for the items of a small sequence in every record, since any record may serve as one.
constexpr size_t kReservedItems = 4;

Quat ToQuat(const Vec4& v) { return Quat(v.w, v.x, v.y, v.z); }
Vec4 FromQuat(const Quat& q) { return Vec4(q.x, q.y, q.z, q.w); }

bool Reversed(LoopType type, int loop) { return type == LoopType::Yoyo && (loop % 2) == 1; }

}  // namespace

TweenSystem::TweenSystem() {
    for (uint32_t i = 0; i < kInitialChunks; ++i) Grow();
    _active.reserve(Capacity());
    _ended.reserve(Capacity());
    Engine::Current().AddSystem(this);
}

TweenSystem::~TweenSystem() {
    // Awaiters may outlive the pool; without a system their destructors skip Unlink.
    for (size_t i = 0; i < Capacity(); ++i)
        for (TweenWaiter* waiter = At(static_cast<uint32_t>(i)).waiters; waiter; waiter = waiter->next)
            waiter->system = nullptr;
    if (Engine::HasCurrent()) Engine::Current().RemoveSystem(this);
}

TweenSystem& TweenSystem::Current() { return Engine::Current().Static<TweenSystem>(); }

void TweenSystem::Grow() {
    const auto first = static_cast<uint32_t>(Capacity());
    _chunks.push_back(std::make_unique<Record[]>(kChunkSize));
    for (uint32_t i = 0; i < kChunkSize; ++i) _chunks.back()[i].items.reserve(kReservedItems);
    // Handed out lowest index first, so that a warm pool reuses the same few records.
    for (uint32_t i = kChunkSize; i-- > 0;) _free.push_back(first + i);
}

Tween TweenSystem::Allocate() {
    if (_free.empty()) Grow();
    const uint32_t index = _free.back();
    _free.pop_back();
    Record& record = At(index);
    // Free has already reset the record and moved its generation on, so only the state changes
    // here.
    record.state = Record::State::Playing;
    _active.push_back(Tween(index, record.generation));
    return Tween(index, record.generation);
}

TweenSystem::Record* TweenSystem::Find(Tween tween) {
    if (tween._generation == 0 || tween._index >= Capacity()) return nullptr;
    Record& record = At(tween._index);
    // An ended record keeps its generation until it is freed, so the state must be checked as
    // well.
    if (record.generation != tween._generation || record.state != Record::State::Playing) return nullptr;
    return &record;
}

double TweenSystem::SpanOf(const Record& record) const {
    if (record.loops < 0) return std::numeric_limits<double>::infinity();
    const double length = record.kind == TweenValueKind::None ? record.sequenceLength : record.duration;
    // The delay counts once: delay 1, length 2 and 3 loops span 7.
    return record.delay + length * record.loops;
}

void TweenSystem::Adopt(uint32_t sequence, uint32_t child, double start) {
    Record& owner = At(sequence);
    Record& placed = At(child);
    if (child == sequence || placed.state != Record::State::Playing || placed.parent != kNone)
        throw std::logic_error("a tween can be placed in one sequence only, once");
    if (placed.loops < 0) throw std::logic_error("a tween inside a sequence cannot loop for ever");
    placed.parent = sequence;
    owner.items.push_back({start, child, {}});
    owner.sequenceLength = std::max(owner.sequenceLength, start + SpanOf(placed));
}

void TweenSystem::Kill(uint32_t index, bool complete) {
    Record& record = At(index);
    if (record.state != Record::State::Playing || record.parent != kNone) return;
    if (complete) {
        double end = SpanOf(record);
        if (std::isinf(end)) {
            const double length = record.kind == TweenValueKind::None ? record.sequenceLength : record.duration;
            const double run = std::max(0.0, record.elapsed - record.delay);
            // An endless tween ends with its current loop: delay 1, length 2 and elapsed 6 give a
            // run of 5, so three loops and an end at 7.
            end = record.delay + (length > 0 ? (std::floor(run / length) + 1) * length : 0);
        }
        record.elapsed = end;
        // endOfLoop keeps 7 as the end of the third loop; otherwise it would count as the start of
        // the fourth.
        if (!Goto(index, end, true)) {
            Finish(index, false, true);
            return;
        }
    }
    Finish(index, complete, true);
}

int TweenSystem::KillLinked(const Object& target, bool complete) {
    int killed = 0;
    // Indexed, since callbacks and resumed tasks can add tweens, which may move the list's
    // storage.
    for (size_t i = 0; i < _active.size(); ++i) {
        Record* record = Find(_active[i]);
        if (!record || record->parent != kNone || !record->linked || record->link.Get() != &target) continue;
        Kill(_active[i]._index, complete);
        ++killed;
    }
    return killed;
}

void TweenSystem::Unlink(TweenWaiter& waiter) {
    Record& record = At(waiter.index);
    for (TweenWaiter** link = &record.waiters; *link; link = &(*link)->next) {
        if (*link == &waiter) {
            *link = waiter.next;
            break;
        }
    }
    waiter.system = nullptr;
    waiter.next = nullptr;
}

void TweenSystem::Wait(uint32_t index, TweenWaiter& waiter) {
    Record& record = At(index);
    waiter.system = this;
    waiter.index = index;
    waiter.next = nullptr;
    TweenWaiter** tail = &record.waiters;
    while (*tail) tail = &(*tail)->next;
    *tail = &waiter;
}

void TweenSystem::OnTasksPhase() {
    const TimeState& time = Scheduler::Current().Time();
    // Indexed by the value of Clock, so the order must follow that enum.
    const double deltas[] = {time.deltaTime, time.unscaledDeltaTime, time.unscaledDeltaTime};
    // Tweens made during this pass first play in the next one.
    const size_t count = _active.size();
    for (size_t i = 0; i < count; ++i) {
        const Tween handle = _active[i];
        Record* record = Find(handle);
        if (!record || record->parent != kNone) continue;
        // Checked before the pause, so a paused tween still ends when its target dies, and before
        // Goto, which would call the setter.
        if (record->linked && !record->link) {
            Finish(handle._index, false, true);
            continue;
        }
        if (record->paused) continue;
        record->elapsed += deltas[static_cast<int>(record->clock)];
        const double span = SpanOf(*record);
        // Capped at the span, so a late frame still lands on the exact end value.
        if (!Goto(handle._index, std::min(record->elapsed, span))) {
            Finish(handle._index, false, true);
            continue;
        }
        record = Find(handle);
        if (record && record->elapsed >= span) Finish(handle._index, true, true);
    }
    std::erase_if(_active, [this](Tween handle) {
        const Record* record = Find(handle);
        return !record || record->parent != kNone;
    });
    // Records are reset only here, when no Goto or Finish of this pass still holds a reference to
    // one.
    for (uint32_t index : _ended) Free(index);
    _ended.clear();
}

void TweenSystem::OnShutdown() {
    // Set first, so Finish lets go of waiting tasks without resuming them.
    _shuttingDown = true;
    for (Tween handle : _active)
        if (Find(handle)) Finish(handle._index, false, false);
    _active.clear();
    for (uint32_t index : _ended) Free(index);
    _ended.clear();
}

bool TweenSystem::Goto(uint32_t index, double position, bool endOfLoop) {
    Record& record = At(index);
    if (record.state != Record::State::Playing) return true;
    if (position < record.delay) {
        if (!record.started) return true;
        position = record.delay;
    }
    try {
        if (!record.started) {
            record.started = true;
            // Read once per tween: later loops and passes reuse this start value.
            if (record.getter) record.from = record.getter();
        }
        const bool isSequence = record.kind == TweenValueKind::None;
        const double length = isSequence ? record.sequenceLength : record.duration;
        const double local = position - record.delay;
        int loop = 0;
        double within = length;
        if (length <= 0) {
            // A zero length cannot be divided by, so the tween goes straight to the end of its
            // last loop.
            loop = std::max(0, record.loops - 1);
        } else {
            // With length 2, 3 loops and no delay, position 5 is loop 2 at 1. Position 6 would be
            // loop 3, which does not exist, so the check below makes it loop 2 at 2, its full end.
            loop = static_cast<int>(std::floor(local / length));
            within = local - loop * length;
            if ((record.loops >= 0 && loop >= record.loops) || (endOfLoop && within <= 0 && loop > 0)) {
                loop = record.loops >= 0 ? std::min(loop, record.loops) - 1 : loop - 1;
                within = length;
            }
        }
        if (isSequence) {
            if (!GotoSequence(index, loop, within, length)) return false;
        } else {
            ApplyValue(record, loop, length > 0 ? static_cast<float>(within / length) : 1.0f);
        }
        if (record.onUpdate && record.state == Record::State::Playing) record.onUpdate();
    } catch (...) {
        Failures::ReportCurrent("tween");
        return false;
    }
    return true;
}

void TweenSystem::ApplyValue(Record& record, int loop, float progress) {
    const float eased =
        ApplyEase(record.ease, Reversed(record.loopType, loop) ? 1 - progress : progress, record.overshoot);
    Vec4 from = record.from, to = record.to;
    if (record.kind == TweenValueKind::Quat) {
        Quat start = ToQuat(from), end = ToQuat(to);
        if (record.loopType == LoopType::Incremental && loop > 0) {
            const Quat step = end * glm::inverse(start);
            // Each loop turns on by the same step: 0 to 30 degrees becomes 60 to 90 about the same
            // axis in loop 2.
            for (int i = 0; i < loop; ++i) start = step * start;
            end = step * start;
        }
        record.setter(FromQuat(glm::normalize(glm::slerp(start, end, eased))));
        return;
    }
    if (record.loopType == LoopType::Incremental && loop > 0) {
        // From 0 to 10 becomes 20 to 30 in loop 2.
        const Vec4 change = to - from;
        from += change * static_cast<float>(loop);
        to = from + change;
    }
    record.setter(from + (to - from) * eased);
}

bool TweenSystem::GotoSequence(uint32_t index, int loop, double within, double length) {
    Record& record = At(index);
    if (length <= 0) return EvaluateItems(index, 0, true);
    // A step from 1.9 to 2.1 with length 2 first runs to 2, so callbacks in the last 0.1 are not
    // missed, then plays loop 1 up to 0.1.
    if (loop != record.lastLoop) {
        // Close the pass that was running, then set up the next one.
        const bool wasReversed = Reversed(record.loopType, record.lastLoop);
        if (!EvaluateItems(index, wasReversed ? 0 : length, !wasReversed)) return false;
        if (record.state != Record::State::Playing) return true;
        // Rewinds in reverse order, so that of two tweens moving one property the earlier placed
        // one restores its start value last. A yoyo loop turns round where it stands instead.
        if (record.loopType != LoopType::Yoyo) {
            if (!EvaluateItems(index, 0, false)) return false;
        }
        record.lastLoop = loop;
        // Below 0, so that a callback placed at 0 runs again.
        if (!Reversed(record.loopType, loop)) record.lastPosition = -1;
    }
    double position = within;
    if (record.ease != Ease::Linear) position = ApplyEase(record.ease, static_cast<float>(within / length)) * length;
    if (Reversed(record.loopType, loop)) position = length - position;
    // Easing can turn the timeline back within a loop, so the direction comes from the last
    // position and not from the loop.
    return EvaluateItems(index, position, position >= record.lastPosition);
}

bool TweenSystem::EvaluateItems(uint32_t index, double position, bool forward) {
    Record& record = At(index);
    const size_t count = record.items.size();
    for (size_t step = 0; step < count; ++step) {
        const size_t k = forward ? step : count - 1 - step;
        SequenceItem& item = record.items[k];
        if (item.child == kNone) {
            // The range excludes its start and includes its end: a callback at 1 runs on the step
            // from 0.9 to 1 and not on the one from 1 to 1.1.
            if (forward && item.start > record.lastPosition && item.start <= position && item.callback) {
                try {
                    item.callback();
                } catch (...) {
                    Failures::ReportCurrent("tween callback");
                    return false;
                }
            }
        } else {
            Record& child = At(item.child);
            double local = position - item.start;
            if (local < 0 && !child.started) continue;  // not reached yet
            const double span = SpanOf(child);
            local = std::clamp(local, 0.0, span);
            // A tween resting at its start or end is not applied again, so it does not overwrite a
            // later tween of the same property.
            if (child.started && local == child.elapsed) continue;
            child.elapsed = local;
            if (!Goto(item.child, local)) return false;
            if (local < span) {
                child.endNotified = false;
            } else if (forward && !child.endNotified) {
                // Moving back from the end clears this for the next loop. The callback stays in
                // the record, unlike in Finish, because it may run again.
                child.endNotified = true;
                if (child.onComplete) {
                    try {
                        child.onComplete();
                    } catch (...) {
                        Failures::ReportCurrent("tween callback");
                        return false;
                    }
                }
            }
        }
        if (record.state != Record::State::Playing) return true;  // a callback ended the sequence
    }
    record.lastPosition = position;
    return true;
}

void TweenSystem::Finish(uint32_t index, bool completed, bool notify) {
    Record& record = At(index);
    if (record.state != Record::State::Playing) return;
    // Set before user code runs, so a nested Kill returns at once and the handle already reads as
    // ended.
    record.state = Record::State::Ended;
    record.completed = completed;
    _ended.push_back(index);
    // Placed tweens get no completion callback from here, as EvaluateItems calls it; their waiting
    // tasks still resume.
    for (const SequenceItem& item : record.items)
        if (item.child != kNone) Finish(item.child, completed, false);
    if (completed && notify && record.onComplete) {
        // Moved out: the callback may make tweens or kill this one.
        TweenCallback callback = std::move(record.onComplete);
        try {
            callback();
        } catch (...) {
            Failures::ReportCurrent("tween callback");
        }
    }
    TweenWaiter* waiter = record.waiters;
    record.waiters = nullptr;
    while (waiter) {
        // Read first: resuming may destroy the frame that holds this waiter.
        TweenWaiter* next = waiter->next;
        waiter->system = nullptr;
        waiter->next = nullptr;
        waiter->completed = completed;
        if (!_shuttingDown && waiter->handle) waiter->handle.resume();
        waiter = next;
    }
}

void TweenSystem::Free(uint32_t index) {
    Record& record = At(index);
    if (record.state == Record::State::Free) return;
    // Generation 0 means no tween, so the counter wraps from its maximum to 1.
    const uint32_t generation = record.generation + 1 == 0 ? 1 : record.generation + 1;
    std::vector<SequenceItem> items = std::move(record.items);
    items.clear();  // keeps the capacity for the next sequence in this record
    record = Record();
    record.generation = generation;
    record.items = std::move(items);
    _free.push_back(index);
}

}  // namespace lf
