/*
 * Turns calls on a small handle into reads and writes of a record in the current world's
 * TweenSystem pool. Create fills a fresh record, and each later call looks it up again; once the
 * tween has ended, setters do nothing and queries give false or 0. Killing with completion moves
 * the value at once, otherwise values change in the system's tasks phase. The awaiter links its
 * task into the record and turns the outcome into a result or OperationCanceled.
 */
#include "engine/scene/Tween.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Failures.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TweenSystem.h"

namespace lf {
namespace {

// Checking for a world first lets a handle outlive it and read as ended. Use the pointer at once:
// the record is reset and reused after the tween ends.
TweenSystem::Record* Live(Tween tween) {
    if (tween.Generation() == 0 || !Engine::HasCurrent()) return nullptr;
    return TweenSystem::Current().Find(tween);
}

}  // namespace

Tween Tween::Create(TweenValueKind kind, Vec4 from, Vec4 to, Seconds duration, TweenSetter setter, TweenGetter getter) {
    TweenSystem& system = TweenSystem::Current();
    const Tween tween = system.Allocate();
    TweenSystem::Record& record = system.At(tween._index);
    record.kind = kind;
    record.from = from;
    record.to = to;
    // Negative durations become 0; a tween of length 0 jumps to its end the first time it is
    // played.
    record.duration = std::max(0.0f, static_cast<float>(duration.count()));
    record.setter = std::move(setter);
    record.getter = std::move(getter);
    return tween;
}

Tween Tween::Position(Transform& transform, Vec3 to, Seconds duration) {
    Transform* t = &transform;
    // The lambdas keep a bare pointer; for a tween playing on its own, the link makes the tasks
    // phase end it before they touch a destroyed transform.
    return To([t] { return t->Position(); }, [t](Vec3 v) { t->SetPosition(v); }, to, duration).SetLink(transform);
}

Tween Tween::LocalPosition(Transform& transform, Vec3 to, Seconds duration) {
    Transform* t = &transform;
    return To([t] { return t->LocalPosition(); }, [t](Vec3 v) { t->SetLocalPosition(v); }, to, duration)
        .SetLink(transform);
}

Tween Tween::LocalScale(Transform& transform, Vec3 to, Seconds duration) {
    Transform* t = &transform;
    return To([t] { return t->LocalScale(); }, [t](Vec3 v) { t->SetLocalScale(v); }, to, duration).SetLink(transform);
}

Tween Tween::Rotation(Transform& transform, Quat to, Seconds duration) {
    Transform* t = &transform;
    return To([t] { return t->Rotation(); }, [t](Quat q) { t->SetRotation(q); }, to, duration).SetLink(transform);
}

Tween Tween::LocalRotation(Transform& transform, Quat to, Seconds duration) {
    Transform* t = &transform;
    return To([t] { return t->LocalRotation(); }, [t](Quat q) { t->SetLocalRotation(q); }, to, duration)
        .SetLink(transform);
}

int Tween::KillAll(const Object& target, bool complete) {
    if (!Engine::HasCurrent()) return 0;
    return TweenSystem::Current().KillLinked(target, complete);
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (auto* record = Live(*this)) {
        record->ease = ease;
        record->overshoot = overshoot;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* record = Live(*this)) {
        // Adopt makes the same check, because either call may come first; an endless child would
        // give its sequence an infinite length.
        if (loops < 0 && record->parent != TweenSystem::kNone)
            throw std::logic_error("a tween inside a sequence cannot loop for ever");
        // 0 becomes 1 and -5 becomes -1.
        record->loops = loops < 0 ? -1 : std::max(1, loops);
        record->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(Seconds delay) {
    if (auto* record = Live(*this)) record->delay = std::max(0.0f, static_cast<float>(delay.count()));
    return *this;
}

Tween& Tween::SetClock(Clock clock) {
    if (auto* record = Live(*this)) record->clock = clock;
    return *this;
}

Tween& Tween::SetLink(Object& target) {
    if (auto* record = Live(*this)) {
        record->link = Ref<Object>(&target);
        // A null Ref could mean a dead target or none at all; the flag tells them apart.
        record->linked = true;
    }
    return *this;
}

Tween& Tween::OnComplete(TweenCallback callback) {
    if (auto* record = Live(*this)) record->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(TweenCallback callback) {
    if (auto* record = Live(*this)) record->onUpdate = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    // The pool's Kill takes a bare index, so Live's generation check keeps an old handle from
    // ending the tween that reused its record.
    if (Live(*this)) TweenSystem::Current().Kill(_index, complete);
}

void Tween::Pause() {
    if (auto* record = Live(*this)) record->paused = true;
}

void Tween::Play() {
    if (auto* record = Live(*this)) record->paused = false;
}

bool Tween::IsActive() const { return Live(*this) != nullptr; }

bool Tween::IsPlaying() const {
    const auto* record = Live(*this);
    return record && !record->paused;
}

float Tween::Duration() const {
    const auto* record = Live(*this);
    if (!record) return 0;
    return record->kind == TweenValueKind::None ? static_cast<float>(record->sequenceLength) : record->duration;
}

float Tween::TotalDuration() const {
    const auto* record = Live(*this);
    return record ? static_cast<float>(TweenSystem::Current().SpanOf(*record)) : 0.0f;
}

TweenAwaiter::~TweenAwaiter() {
    // Destroying a task while it waits destroys this node too, so it must leave the tween's list
    // first.
    if (_node.system) _node.system->Unlink(_node);
}

void TweenAwaiter::await_suspend(std::coroutine_handle<> handle) {
    _suspended = true;
    _node.handle = handle;
    TweenSystem::Current().Wait(_tween.Index(), _node);
}

bool TweenAwaiter::await_resume() {
    // A wait that never suspended gives false and does not throw.
    const bool completed = _suspended && _node.completed;
    if (_suspended && !completed && _throwOnKill) throw OperationCanceled();
    return completed;
}

}  // namespace lf
