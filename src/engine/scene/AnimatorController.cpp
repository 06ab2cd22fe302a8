/*
 * Builds the tables an animator steps through, resolving names to indices while the controller is
 * declared so that playing needs no lookups for transitions. Parameters and states therefore have
 * to be added before anything that names them, and entries are only appended, which keeps earlier
 * indices valid. Mistakes in a declaration throw, while the Find functions return -1 and leave the
 * response to the caller.
 */
#include "engine/scene/AnimatorController.h"

#include <stdexcept>

namespace lf {

// Looks the name up through the controller that created the transition, so it works only on
// transitions returned by the Add functions. Repeated calls add conditions that must all hold.
AnimatorTransition& AnimatorTransition::When(std::string_view parameter, ConditionMode mode, float threshold) {
    const int index = _controller->FindParameter(AnimatorController::Hash(parameter));
    if (index < 0) throw std::invalid_argument("no animator parameter " + std::string(parameter));
    conditions.push_back({index, mode, threshold});
    return *this;
}

AnimatorController::AnimatorController() { _layers.push_back({"Base", 1, 0, {}, {}}); }

// Arithmetic on uint32_t wraps by definition, and reading unsigned bytes gives the same result
// whether or not char is signed. The returned int may be negative, so a negative id is not an
// error.
int AnimatorController::Hash(std::string_view name) {
    uint32_t hash = 2166136261u;  // FNV-1a
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    return static_cast<int>(hash);
}

// Duplicates are found by hash, so two different names that collide are refused too; a lookup
// could never reach the second.
AnimatorController& AnimatorController::AddParameter(std::string name, ParameterType type, float defaultValue) {
    const int hash = Hash(name);
    if (FindParameter(hash) >= 0) throw std::invalid_argument("animator parameter " + name + " added twice");
    _parameters.push_back({std::move(name), hash, type, defaultValue});
    return *this;
}

AnimatorController& AnimatorController::AddFloat(std::string name, float defaultValue) {
    return AddParameter(std::move(name), ParameterType::Float, defaultValue);
}
AnimatorController& AnimatorController::AddBool(std::string name, bool defaultValue) {
    // Stored as 1 or 0, since If and IfNot test a value against zero.
    return AddParameter(std::move(name), ParameterType::Bool, defaultValue ? 1.0f : 0.0f);
}
AnimatorController& AnimatorController::AddTrigger(std::string name) {
    return AddParameter(std::move(name), ParameterType::Trigger, 0);
}

// The first call returns 1, as the constructor has already made layer 0.
int AnimatorController::AddLayer(std::string name, float weight) {
    _layers.push_back({std::move(name), weight, 0, {}, {}});
    return static_cast<int>(_layers.size()) - 1;
}

AnimatorState& AnimatorController::AddState(int layer, std::string name, std::shared_ptr<const AnimationClip> clip,
                                            float speed) {
    // at() throws for an unknown layer; FindState alone would only report the state as not found.
    auto& states = _layers.at(layer).states;
    const int hash = Hash(name);
    if (FindState(layer, hash) >= 0) throw std::invalid_argument("animator state " + name + " added twice");
    states.push_back({std::move(name), hash, std::move(clip), speed, -1});
    return states.back();
}

// The parameter's current value multiplies the state's own speed: 1.5 with the parameter at 2
// plays at 3.
void AnimatorController::SetSpeedParameter(int layer, std::string_view state, std::string_view parameter) {
    const int index = FindParameter(Hash(parameter));
    if (index < 0) throw std::invalid_argument("no animator parameter " + std::string(parameter));
    _layers.at(layer).states[RequireState(layer, state)].speedParameter = index;
}

// The order of adding is the priority, as the animator takes the first transition that holds. The
// new one does not fire until it is given a condition or an exit time.
AnimatorTransition& AnimatorController::AddTransition(int layer, std::string_view from, std::string_view to) {
    AnimatorTransition transition;
    transition.from = RequireState(layer, from);
    transition.to = RequireState(layer, to);
    transition._controller = this;
    auto& transitions = _layers.at(layer).transitions;
    transitions.push_back(std::move(transition));
    return transitions.back();
}

// `from` keeps its default, kAnyState. The animator tries these before the transitions of the
// current state.
AnimatorTransition& AnimatorController::AddAnyStateTransition(int layer, std::string_view to) {
    AnimatorTransition transition;
    transition.to = RequireState(layer, to);
    transition._controller = this;
    auto& transitions = _layers.at(layer).transitions;
    transitions.push_back(std::move(transition));
    return transitions.back();
}

// The index also finds the live value in each animator's parameter list.
int AnimatorController::FindParameter(int hash) const {
    for (size_t i = 0; i < _parameters.size(); ++i)
        if (_parameters[i].hash == hash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(int layer, int hash) const {
    // Callers such as Animator::Play pass on layers from game code, so a bad one is answered like
    // an unknown state.
    if (layer < 0 || layer >= static_cast<int>(_layers.size())) return -1;
    const auto& states = _layers[layer].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].hash == hash) return static_cast<int>(i);
    return -1;
}

// For declarations only, where a misspelt name should stop at once instead of leaving -1 in a
// transition, which would read as kAnyState.
int AnimatorController::RequireState(int layer, std::string_view name) const {
    const int index = FindState(layer, Hash(name));
    if (index < 0) throw std::invalid_argument("no animator state " + std::string(name));
    return index;
}

}  // namespace lf
