#pragma once
// The state machine that animators play, declared in code and shared by every animator that plays it: the
// parameters with their defaults, and layers of states (each with a clip) joined by transitions on
// conditions. References returned by the Add functions stay valid until the next Add.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/AnimationClip.h"

namespace lf {

class AnimatorController;

enum class ParameterType : uint8_t { Float, Bool, Trigger };
enum class ConditionMode : uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
    std::string name;
    int hash = 0;
    ParameterType type = ParameterType::Float;
    float defaultValue = 0;  // ints and bools as numbers
};

struct TransitionCondition {
    int parameter = 0;  // index in the controller's parameters
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;

    int from = kAnyState;
    int to = 0;
    std::vector<TransitionCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;   // normalised time of the source state
    float duration = 0;   // seconds of cross-fade
    float offset = 0;     // normalised time at which the destination starts
    bool toSelf = false;  // a transition from any state may restart the state it leaves

    // Fires once the source state has reached `normalizedTime` (with conditions, only when they hold then;
    // below 1 on a looping state, at that point of every loop).
    AnimatorTransition& ExitTime(float normalizedTime) {
        hasExitTime = true;
        exitTime = normalizedTime;
        return *this;
    }
    AnimatorTransition& Duration(float seconds) {
        duration = seconds;
        return *this;
    }
    AnimatorTransition& Offset(float normalizedTime) {
        offset = normalizedTime;
        return *this;
    }
    AnimatorTransition& ToSelf(bool allowed = true) {
        toSelf = allowed;
        return *this;
    }
    // A condition on a parameter of the controller; a trigger is consumed when the transition fires.
    AnimatorTransition& When(std::string_view parameter, ConditionMode mode, float threshold = 0);

private:
    friend class AnimatorController;
    const AnimatorController* _controller = nullptr;
};

struct AnimatorState {
    std::string name;
    int hash = 0;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1;
    int speedParameter = -1;  // a float parameter that multiplies the speed, or -1
};

struct AnimatorLayer {
    std::string name;
    float weight = 1;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
};

class AnimatorController {
public:
    AnimatorController();

    // The hash under which names of parameters and states are looked up.
    static int Hash(std::string_view name);

    AnimatorController& AddFloat(std::string name, float defaultValue = 0);
    AnimatorController& AddBool(std::string name, bool defaultValue = false);
    AnimatorController& AddTrigger(std::string name);

    // Layer 0 exists from the start; later layers override the earlier ones by their weight.
    int AddLayer(std::string name, float weight = 1);
    // The first state of a layer is its default state.
    AnimatorState& AddState(int layer, std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1);
    AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1) {
        return AddState(0, std::move(name), std::move(clip), speed);
    }
    void SetSpeedParameter(int layer, std::string_view state, std::string_view parameter);
    AnimatorTransition& AddTransition(int layer, std::string_view from, std::string_view to);
    AnimatorTransition& AddTransition(std::string_view from, std::string_view to) { return AddTransition(0, from, to); }
    AnimatorTransition& AddAnyStateTransition(int layer, std::string_view to);

    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    const std::vector<AnimatorLayer>& Layers() const { return _layers; }
    int FindParameter(int hash) const;
    int FindState(int layer, int hash) const;

private:
    AnimatorController& AddParameter(std::string name, ParameterType type, float defaultValue);
    int RequireState(int layer, std::string_view name) const;

    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorLayer> _layers;
};

}  // namespace lf
