#include "foundation/utils/TransformExtension.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Transform.h"

namespace lf {
namespace {

struct JumpState;

// The states waiting for reuse. A state in use keeps its pool alive, so it can always go back.
struct JumpStatePool {
    std::vector<std::unique_ptr<JumpState>> states;
};

struct JumpState {
    Ref<Transform> target;
    float startY = 0;
    float offset = 0;
    uint32_t users = 0;
    std::shared_ptr<JumpStatePool> home;  // set while a pooled state is in use
};

struct WorldJumpPool {
    std::shared_ptr<JumpStatePool> pool = std::make_shared<JumpStatePool>();
};

// Shared by the tweens of one jump; the last one to let go returns the state (or frees a state of its own).
class JumpHandle {
public:
    explicit JumpHandle(JumpState* state) : _state(state) { ++_state->users; }
    JumpHandle(const JumpHandle& other) : _state(other._state) { ++_state->users; }
    JumpHandle& operator=(const JumpHandle&) = delete;
    ~JumpHandle() {
        if (--_state->users == 0) Release(_state);
    }
    JumpState* operator->() const { return _state; }

private:
    static void Release(JumpState* state) {
        state->target = nullptr;
        if (!state->home) {
            delete state;
            return;
        }
        std::shared_ptr<JumpStatePool> home = std::move(state->home);
        home->states.emplace_back(state);
    }

    JumpState* _state;
};

JumpState* TakeState(bool pooled) {
    if (!pooled) return new JumpState();
    std::shared_ptr<JumpStatePool>& pool = Engine::Current().Static<WorldJumpPool>().pool;
    JumpState* state;
    if (pool->states.empty()) {
        state = new JumpState();
    } else {
        state = pool->states.back().release();
        pool->states.pop_back();
    }
    state->home = pool;
    return state;
}

void SetY(const JumpHandle& jump, float hop) {
    Transform* target = jump->target.Get();
    if (!target) return;
    Vec3 position = target->Position();
    position.y = jump->startY + hop + jump->offset;
    target->SetPosition(position);
}

template <int Axis>
void SetAxis(const JumpHandle& jump, float value) {
    Transform* target = jump->target.Get();
    if (!target) return;
    Vec3 position = target->Position();
    position[Axis] = value;
    target->SetPosition(position);
}

}  // namespace

TweenSequence TransformExtension::Jump(Transform* target, Vec3 endValue, float jumpPower, int32_t numJumps,
                                       Seconds duration, Ease ease, bool avoidGc) {
    if (!target) return {};
    const Vec3 start = target->Position();
    const int32_t halfHops = 2 * std::max(1, numJumps);
    JumpHandle jump(TakeState(avoidGc));
    jump->target = Ref<Transform>(target);
    jump->startY = start.y;
    jump->offset = 0;

    // The offset comes first, so that each hop update sees this frame's rise or fall.
    Tween offset = Tween::FromTo(0.0f, endValue.y - start.y, duration, [jump](float value) { jump->offset = value; });
    Tween hop = Tween::FromTo(0.0f, jumpPower, duration / halfHops, [jump](float value) { SetY(jump, value); });
    hop.SetEase(ease).SetLoops(halfHops, LoopType::Yoyo);
    Tween x = Tween::FromTo(start.x, endValue.x, duration, [jump](float value) { SetAxis<0>(jump, value); });
    Tween z = Tween::FromTo(start.z, endValue.z, duration, [jump](float value) { SetAxis<2>(jump, value); });

    TweenSequence sequence = TweenSequence::Create();
    sequence.Append(offset).Join(hop).Join(x).Join(z);
    sequence.SetLink(*target);
    return sequence;
}

}  // namespace lf
