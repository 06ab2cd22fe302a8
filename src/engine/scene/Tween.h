#pragma once
// A handle to a tween: a value moved from a start to an end over a duration, through a setter, on one of the
// world's clocks. Tweens live in a pool of the world and are reused by index and generation, so a handle to a
// tween that has ended reads as inactive and every call on it does nothing. They advance in the tasks phase of
// the frame. An exception that leaves a setter or callback is reported to Failures and ends that tween.
//
// Awaiting a tween (`co_await tween`) resumes the task when the tween completes (by running out, Complete, or
// Kill(true)); when it is killed without completing (Kill(), its linked object died, the world shut down) the
// wait throws OperationCanceled, as every cancelled wait of the engine does. `co_await tween.Ended()` never
// throws and tells instead whether the tween completed. A handle that is no longer active resumes at once.
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "engine/core/InplaceFunction.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/Ease.h"

namespace lf {

class Object;
class Transform;
class TweenSystem;
class TweenAwaiter;

enum class LoopType : uint8_t {
    Restart,      // every loop runs from the start again
    Yoyo,         // every second loop runs backwards
    Incremental,  // every loop starts where the previous one ended
};

// What a tween moves; every kind travels as a Vec4 inside the pool.
enum class TweenValueKind : uint8_t { Float, Vec2, Vec3, Vec4, Quat, None };

using TweenCallback = InplaceFunction<void(), 48>;
using TweenSetter = InplaceFunction<void(const Vec4&), 64>;
using TweenGetter = InplaceFunction<Vec4(), 48>;

// One waiting task; lives in the task's frame while it waits.
struct TweenWaiter {
    std::coroutine_handle<> handle;
    TweenWaiter* next = nullptr;
    TweenSystem* system = nullptr;  // while linked into a tween's list
    uint32_t index = 0;
    bool completed = false;
};

template <typename T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> ||
                     std::same_as<T, Vec4> || std::same_as<T, Color> || std::same_as<T, Quat>;

namespace tween_detail {
template <typename T>
constexpr TweenValueKind KindOf() {
    if constexpr (std::is_same_v<T, float>) return TweenValueKind::Float;
    if constexpr (std::is_same_v<T, Vec2>) return TweenValueKind::Vec2;
    if constexpr (std::is_same_v<T, Vec3>) return TweenValueKind::Vec3;
    if constexpr (std::is_same_v<T, Quat>) return TweenValueKind::Quat;
    return TweenValueKind::Vec4;
}
template <typename T>
Vec4 Pack(const T& value) {
    if constexpr (std::is_same_v<T, float>) return Vec4(value, 0, 0, 0);
    if constexpr (std::is_same_v<T, Vec2>) return Vec4(value, 0, 0);
    if constexpr (std::is_same_v<T, Vec3>) return Vec4(value, 0);
    if constexpr (std::is_same_v<T, Vec4>) return value;
    if constexpr (std::is_same_v<T, Color>) return Vec4(value.r, value.g, value.b, value.a);
    if constexpr (std::is_same_v<T, Quat>) return Vec4(value.x, value.y, value.z, value.w);
}
template <typename T>
T Unpack(const Vec4& v) {
    if constexpr (std::is_same_v<T, float>) return v.x;
    if constexpr (std::is_same_v<T, Vec2>) return Vec2(v);
    if constexpr (std::is_same_v<T, Vec3>) return Vec3(v);
    if constexpr (std::is_same_v<T, Vec4>) return v;
    if constexpr (std::is_same_v<T, Color>) return Color{v.x, v.y, v.z, v.w};
    if constexpr (std::is_same_v<T, Quat>) return Quat(v.w, v.x, v.y, v.z);
}
}  // namespace tween_detail

class Tween {
public:
    Tween() = default;

    // A tween from `from` to `to`, calling `set` with every value.
    template <TweenValue T, typename Set>
        requires std::invocable<Set&, T>
    static Tween FromTo(T from, T to, Seconds duration, Set set) {
        return Create(tween_detail::KindOf<T>(), tween_detail::Pack(from), tween_detail::Pack(to), duration,
                      [set = std::move(set)](const Vec4& v) mutable { set(tween_detail::Unpack<T>(v)); }, {});
    }
    // A tween to `to` from the value that `get` gives when the tween starts (after its delay).
    template <TweenValue T, typename Get, typename Set>
        requires std::invocable<Set&, T> && std::convertible_to<std::invoke_result_t<Get&>, T>
    static Tween To(Get get, Set set, T to, Seconds duration) {
        return Create(
            tween_detail::KindOf<T>(), {}, tween_detail::Pack(to), duration,
            [set = std::move(set)](const Vec4& v) mutable { set(tween_detail::Unpack<T>(v)); },
            [get = std::move(get)]() mutable { return tween_detail::Pack(static_cast<T>(get())); });
    }

    // Tweens of a transform from its value at the start; each is linked to the transform.
    static Tween Position(Transform& transform, Vec3 to, Seconds duration);
    static Tween LocalPosition(Transform& transform, Vec3 to, Seconds duration);
    static Tween LocalScale(Transform& transform, Vec3 to, Seconds duration);
    static Tween LocalScale(Transform& transform, float to, Seconds duration) {
        return LocalScale(transform, Vec3(to), duration);
    }
    static Tween Rotation(Transform& transform, Quat to, Seconds duration);
    static Tween LocalRotation(Transform& transform, Quat to, Seconds duration);

    // Kills every tween linked to `target`; with `complete`, each jumps to its end first.
    static int KillAll(const Object& target, bool complete = false);

    // Settings; they take effect on an active tween and return the handle for chaining.
    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    // `loops` runs in all, -1 for ever; a tween inside a sequence cannot loop for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(Seconds delay);
    Tween& SetClock(Clock clock);
    // The tween is killed (not completed) when `target` is destroyed.
    Tween& SetLink(Object& target);
    Tween& OnComplete(TweenCallback callback);
    Tween& OnUpdate(TweenCallback callback);

    // Ends the tween: left where it is, or moved to its end (a tween that loops for ever to the end of the
    // current loop) with its completion callback.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();

    bool IsActive() const;
    bool IsPlaying() const;  // active and not paused
    // The length of one loop, and of all loops with the delay (infinity for ever).
    float Duration() const;
    float TotalDuration() const;

    explicit operator bool() const { return IsActive(); }
    friend bool operator==(const Tween&, const Tween&) = default;

    TweenAwaiter operator co_await() const;
    // Resumes when the tween ends in any way; true when it completed.
    TweenAwaiter Ended() const;

    uint32_t Index() const { return _index; }
    uint32_t Generation() const { return _generation; }

protected:
    friend class TweenSystem;
    Tween(uint32_t index, uint32_t generation) : _index(index), _generation(generation) {}

    static Tween Create(TweenValueKind kind, Vec4 from, Vec4 to, Seconds duration, TweenSetter setter,
                        TweenGetter getter);

    uint32_t _index = 0;
    uint32_t _generation = 0;  // 0: no tween
};

// The wait of a task on a tween; see Tween.
class TweenAwaiter {
public:
    TweenAwaiter(Tween tween, bool throwOnKill) : _tween(tween), _throwOnKill(throwOnKill) {}
    TweenAwaiter(const TweenAwaiter&) = delete;
    TweenAwaiter& operator=(const TweenAwaiter&) = delete;
    ~TweenAwaiter();
    bool await_ready() const { return !_tween.IsActive(); }
    void await_suspend(std::coroutine_handle<> handle);
    bool await_resume();

private:
    Tween _tween;
    TweenWaiter _node;
    bool _throwOnKill;
    bool _suspended = false;
};

inline TweenAwaiter Tween::operator co_await() const { return TweenAwaiter(*this, true); }
inline TweenAwaiter Tween::Ended() const { return TweenAwaiter(*this, false); }

}  // namespace lf
