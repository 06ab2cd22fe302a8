#pragma once
// Plays an AnimatorController on its object: parameters that game code sets, states whose clips animate the
// object and its descendants, transitions between them, and events that call handlers published on the
// object's components. It advances on its clock in the tasks phase while enabled; Advance(0) evaluates it at
// once. Enabling it again starts every layer over in its default state (parameters keep their values),
// unless it keeps its state on disable.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/AnimationTargets.h"
#include "engine/scene/AnimatorController.h"
#include "engine/scene/Component.h"

namespace lf {

// What a drawn figure shows: a figure clip of the drawing code and the phase within it, which the renderer
// wraps for looping clips. `clip` is -1 while no state with a pose plays.
struct AnimationPose {
    int clip = -1;
    float phase = 0;
    friend bool operator==(const AnimationPose&, const AnimationPose&) = default;
};

class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    // Takes the controller with its parameters at their defaults, binds its clips and enters the default
    // states.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }

    static int StringToHash(std::string_view name) { return AnimatorController::Hash(name); }

    // Parameters, by name or by hash. Names the controller does not have are ignored.
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    // Moves the parameter toward `value`, critically damped over about `dampTime` seconds.
    void SetFloat(int id, float value, float dampTime, float deltaTime);
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
        SetFloat(StringToHash(name), value, dampTime, deltaTime);
    }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    bool GetBool(std::string_view name) const;
    // A trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(int id);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetParameters();

    // Switches a layer to `state` at once, `normalizedTime` into it; shown from the next evaluation.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    void Play(int stateHash, int layer = 0, float normalizedTime = 0);
    // Blends from the current state into `state` over `seconds`.
    void CrossFade(std::string_view state, float seconds, int layer = 0, float normalizedTime = 0);
    // Advances by `deltaTime` seconds (scaled by the speed), then writes the clips' values and calls the
    // events that were passed. Advance(0) just evaluates.
    void Advance(float deltaTime);
    // Binds the clips to the objects again (at the next evaluation, after the hierarchy changed) and enters
    // the default states.
    void Rebind();

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    Clock UpdateClock() const { return _clock; }
    void SetUpdateClock(Clock clock) { _clock = clock; }
    bool KeepStateOnDisable() const { return _keepStateOnDisable; }
    void SetKeepStateOnDisable(bool keep) { _keepStateOnDisable = keep; }

    bool IsInTransition(int layer = 0) const;
    bool IsInState(std::string_view state, int layer = 0) const;
    // How far through the state playing (the source, during a transition) it is, in lengths of its clip.
    float NormalizedTime(int layer = 0) const;
    AnimationPose Pose() const { return _pose; }

private:
    friend class MotionSystem;

    struct Parameter {
        float value = 0;
        float velocity = 0;  // of damped setting
    };
    struct Layer {
        int current = -1, next = -1;
        int left = -1;  // a state left at once in this step, shown once more where it ended
        double time = 0, nextTime = 0, leftTime = 0;  // seconds into the state's clip, unwrapped
        float fade = 0, fadeDuration = 0;
        float weight = 1;
        bool enteredCurrent = false, enteredNext = false;
    };

    void OnEnable() override;
    void OnDisable() override;

    Parameter* Find(int id, ParameterType type);
    const Parameter* Find(int id, ParameterType type) const;
    void Bind();
    void EnterDefaults();
    void Enter(int layer, int state, float normalizedTime);
    double Length(const AnimatorState& state) const;
    double Normalized(const AnimatorState& state, double time) const;
    float StateSpeed(const AnimatorState& state) const;
    bool Holds(const AnimatorTransition& transition, double before, double now, bool looping) const;
    void CheckTransitions(int index, double before, double now);
    void CollectEvents(const AnimatorState& state, double before, double now, bool entered);
    void Evaluate();

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<Parameter> _parameters;
    std::vector<Layer> _layers;
    std::vector<std::vector<AnimationTargets::ClipBinding>> _bindings;  // by layer, then state
    AnimationTargets _targets;
    std::vector<const AnimationEvent*> _events;
    AnimationPose _pose;
    float _speed = 1;
    Clock _clock = Clock::Scaled;
    bool _keepStateOnDisable = false;
    bool _needsBind = true;
    int32_t _motionSlot = -1;
};

}  // namespace lf
