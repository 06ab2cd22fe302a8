/*
 * Steps each layer of a controller's state machine and writes the resulting clip values to the
 * object once per Advance. A step moves the time of the current state (and of the next one while a
 * fade runs), gathers the events passed and, outside a fade, looks for a transition; Evaluate then
 * samples the clips, and the events go out last. Parameters, states and bindings are reached by
 * index, so _parameters, _layers and _bindings run parallel to the controller's own lists and are
 * rebuilt when it changes. Binding waits for the first Advance after Rebind, which is why Evaluate
 * relies on Advance having run Bind.
 */
#include "engine/scene/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/AnimationBindings.h"
#include "engine/scene/MotionSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace lf {
namespace {

// A fraction at or after `mark` was reached while moving from `before` to `now`; `repeat` counts the same
// point of every later cycle too.
bool Reached(double before, double now, double mark, bool repeat, bool inclusive) {
    // Steps that run backwards reach nothing: `before` is then above `now`, so neither the first
    // test nor the floor comparison can succeed.
    if (now < mark) return false;
    // A step that ends exactly on the mark counts, and the next one, starting on it, does not
    // count it again. `inclusive` is for the first step after entering, where nothing earlier
    // could have reported a mark at the start.
    if (inclusive ? before <= mark : before < mark) return true;
    // With mark 0.25, a step from 1.2 to 1.3 gives floor(1.05) = 1 against floor(0.95) = 0, so the
    // second cycle's mark was passed. A step over several cycles still yields a single true.
    return repeat && std::floor(now - mark) > std::floor(before - mark);
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

// Parameters are rebuilt before the states are entered, since conditions and speeds index
// _parameters by the new controller's order.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    ResetParameters();
    Rebind();
}

void Animator::ResetParameters() {
    _parameters.clear();
    if (!_controller) return;
    for (const AnimatorParameter& parameter : _controller->Parameters())
        _parameters.push_back({parameter.defaultValue, 0});
}

// Layer 0 gets weight 1 whatever the controller says, as the base that later layers are laid over.
// Parameters are left alone.
void Animator::Rebind() {
    _layers.clear();
    _bindings.clear();
    _pose = {};
    _needsBind = true;  // on the next evaluation: the component may not sit on its object yet
    if (!_controller) return;
    const auto& layers = _controller->Layers();
    _layers.resize(layers.size());
    for (size_t l = 0; l < layers.size(); ++l) _layers[l].weight = l == 0 ? 1.0f : layers[l].weight;
    EnterDefaults();
}

// Every state gets an entry, an empty one if it has no clip, so that _bindings[layer][state] can
// be indexed with the state's own index.
void Animator::Bind() {
    _needsBind = false;
    _targets.Reset(Tf());
    const auto& layers = _controller->Layers();
    _bindings.assign(layers.size(), {});
    for (size_t l = 0; l < layers.size(); ++l)
        for (const AnimatorState& state : layers[l].states)
            _bindings[l].push_back(state.clip ? _targets.Bind(*state.clip) : AnimationTargets::ClipBinding{});
}

// A layer without states keeps current at -1, and Advance and Evaluate pass over it.
void Animator::EnterDefaults() {
    if (!_controller) return;
    const auto& layers = _controller->Layers();
    for (size_t l = 0; l < layers.size(); ++l)
        if (!layers[l].states.empty()) Enter(static_cast<int>(l), layers[l].defaultState, 0);
}

// A Play or CrossFade made while disabled is overwritten here unless the state is kept on disable.
void Animator::OnEnable() {
    MotionSystem::Current().Animators().Add(*this, _motionSlot);
    if (!_keepStateOnDisable) EnterDefaults();
}

void Animator::OnDisable() { MotionSystem::Current().Animators().Remove(_motionSlot); }

Animator::Parameter* Animator::Find(int id, ParameterType type) {
    return const_cast<Parameter*>(std::as_const(*this).Find(id, type));
}

// Returns null without a warning when there is no controller, and with one when the id is unknown
// or the type differs. The controller's index also serves _parameters, so parameters have to be
// declared before the controller is set here.
const Animator::Parameter* Animator::Find(int id, ParameterType type) const {
    if (!_controller) return nullptr;
    const int index = _controller->FindParameter(id);
    if (index < 0 || _controller->Parameters()[index].type != type) {
        Log::Warning("animator has no parameter {} of that type", id);
        return nullptr;
    }
    return &_parameters[index];
}

void Animator::SetFloat(int id, float value) {
    if (Parameter* parameter = Find(id, ParameterType::Float)) {
        parameter->value = value;
        // A value set outright drops the speed left over from damping, or the next damped call
        // would start off with it.
        parameter->velocity = 0;
    }
}

// The velocity is kept in the parameter between calls, so this is meant to be called every frame
// with that frame's time. The infinite limit leaves the speed of change uncapped.
void Animator::SetFloat(int id, float value, float dampTime, float deltaTime) {
    if (Parameter* parameter = Find(id, ParameterType::Float))
        parameter->value = SmoothDamp(parameter->value, value, parameter->velocity, dampTime,
                                      std::numeric_limits<float>::infinity(), deltaTime);
}

float Animator::GetFloat(int id) const {
    const Parameter* parameter = Find(id, ParameterType::Float);
    return parameter ? parameter->value : 0.0f;
}

void Animator::SetBool(int id, bool value) {
    if (Parameter* parameter = Find(id, ParameterType::Bool)) parameter->value = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
    const Parameter* parameter = Find(StringToHash(name), ParameterType::Bool);
    return parameter && parameter->value != 0;
}

// Setting a trigger again before a transition consumes it has no further effect; it does not
// count.
void Animator::SetTrigger(int id) {
    if (Parameter* parameter = Find(id, ParameterType::Trigger)) parameter->value = 1;
}

void Animator::ResetTrigger(int id) {
    if (Parameter* parameter = Find(id, ParameterType::Trigger)) parameter->value = 0;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    Play(StringToHash(state), layer, normalizedTime);
}

// FindState also rejects a layer out of range, so a bad layer ends in the warning and never
// reaches Enter.
void Animator::Play(int stateHash, int layer, float normalizedTime) {
    const int state = _controller ? _controller->FindState(layer, stateHash) : -1;
    if (state < 0) {
        Log::Warning("animator has no state {} on layer {}", stateHash, layer);
        return;
    }
    Enter(layer, state, normalizedTime);
}

void Animator::CrossFade(std::string_view name, float seconds, int layer, float normalizedTime) {
    const int state = _controller ? _controller->FindState(layer, StringToHash(name)) : -1;
    if (state < 0) {
        Log::Warning("animator has no state {} on layer {}", name, layer);
        return;
    }
    if (seconds <= 0) {
        Enter(layer, state, normalizedTime);
        return;
    }
    // The current state stays the source. If a fade is already running, its destination is
    // replaced and the blend starts again from 0.
    Layer& runtime = _layers[layer];
    runtime.next = state;
    runtime.nextTime = normalizedTime * Length(_controller->Layers()[layer].states[state]);
    runtime.enteredNext = true;
    runtime.fade = 0;
    runtime.fadeDuration = seconds;
}

// Also cancels a running fade and any state waiting to be shown once more. The flag makes the next
// CollectEvents include an event that lies exactly on the starting time.
void Animator::Enter(int layer, int state, float normalizedTime) {
    Layer& runtime = _layers.at(layer);
    runtime.current = state;
    runtime.time = normalizedTime * Length(_controller->Layers()[layer].states[state]);
    runtime.enteredCurrent = true;
    runtime.next = runtime.left = -1;
    runtime.fade = runtime.fadeDuration = 0;
}

double Animator::Length(const AnimatorState& state) const {
    return state.clip ? std::max(0.0f, state.clip->Length()) : 0.0;
}

// A state without a clip, or with one of no length, counts as played through, so an exit time of 1
// lets it go on the first check.
double Animator::Normalized(const AnimatorState& state, double time) const {
    const double length = Length(state);
    return length > 0 ? time / length : 1.0;
}

// Animator speed 2, state speed 0.5 and a parameter at 3 give 3. A negative product plays the
// state backwards.
float Animator::StateSpeed(const AnimatorState& state) const {
    float speed = _speed * state.speed;
    if (state.speedParameter >= 0) speed *= _parameters[state.speedParameter].value;
    return speed;
}

// All conditions must hold together with the exit time. A transition with neither never fires.
bool Animator::Holds(const AnimatorTransition& transition, double before, double now, bool looping) const {
    if (!transition.hasExitTime && transition.conditions.empty()) return false;
    if (transition.hasExitTime) {
        // Below 1 on a looping state the point comes back every loop; otherwise it holds from then on.
        const bool everyLoop = looping && transition.exitTime < 1;
        // With exit time 0.75 on a looping state, only the step that crosses 0.75, 1.75 and so on
        // passes; if the conditions fail in that step, the transition waits for the next loop.
        if (everyLoop ? !Reached(before, now, transition.exitTime, true, false) : now < transition.exitTime)
            return false;
    }
    for (const TransitionCondition& condition : transition.conditions) {
        const float value = _parameters[condition.parameter].value;
        bool holds = false;
        switch (condition.mode) {
            case ConditionMode::If:
                holds = value != 0;
                break;
            case ConditionMode::IfNot:
                holds = value == 0;
                break;
            case ConditionMode::Greater:
                holds = value > condition.threshold;
                break;
            case ConditionMode::Less:
                holds = value < condition.threshold;
                break;
            case ConditionMode::Equals:
                holds = value == condition.threshold;
                break;
            case ConditionMode::NotEqual:
                holds = value != condition.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Takes at most one transition per step, the first added that holds within each pass. Advance
// calls it only when no fade was running at the start of the layer's step, so triggers set during
// a fade wait for its end.
void Animator::CheckTransitions(int index, double before, double now) {
    Layer& runtime = _layers[index];
    const AnimatorLayer& layer = _controller->Layers()[index];
    const AnimatorState& current = layer.states[runtime.current];
    const bool looping = current.clip && current.clip->Loop();
    const AnimatorTransition* chosen = nullptr;
    // Transitions from any state come first.
    for (int pass = 0; pass < 2 && !chosen; ++pass) {
        for (const AnimatorTransition& transition : layer.transitions) {
            const bool fromAny = transition.from == AnimatorTransition::kAnyState;
            if (fromAny != (pass == 0)) continue;
            if (!fromAny && transition.from != runtime.current) continue;
            // Without this, a condition that stays true would restart the destination on every
            // step.
            if (fromAny && transition.to == runtime.current && !transition.toSelf) continue;
            if (Holds(transition, before, now, looping)) {
                chosen = &transition;
                break;
            }
        }
    }
    if (!chosen) return;
    // Only the chosen transition consumes its triggers. Layers are stepped in order, so a trigger
    // taken by layer 0 is already off when layer 1 is checked in the same Advance.
    for (const TransitionCondition& condition : chosen->conditions)
        if (_controller->Parameters()[condition.parameter].type == ParameterType::Trigger)
            _parameters[condition.parameter].value = 0;
    const AnimatorState& target = layer.states[chosen->to];
    if (chosen->duration <= 0) {
        // Enter overwrites the current state and clears `left`, so both values are saved first and
        // put back after it.
        const int left = runtime.current;
        const double leftTime = runtime.time;
        Enter(index, chosen->to, chosen->offset);
        runtime.left = left;
        runtime.leftTime = leftTime;
        // Before and now are equal, so only events exactly at the offset are gathered. They go out
        // in this step, and clearing the flag keeps the next step from sending them twice.
        CollectEvents(target, chosen->offset, chosen->offset, true);
        runtime.enteredCurrent = false;
        return;
    }
    runtime.next = chosen->to;
    runtime.nextTime = chosen->offset * Length(target);
    runtime.enteredNext = true;
    runtime.fade = 0;
    runtime.fadeDuration = chosen->duration;
}

// Stores pointers to the clip's events, which the controller keeps alive through its states; each
// event is added at most once per call.
void Animator::CollectEvents(const AnimatorState& state, double before, double now, bool entered) {
    if (!state.clip) return;
    const bool looping = state.clip->Loop();
    for (const AnimationEvent& event : state.clip->Events())
        if (Reached(before, now, event.normalizedTime, looping, entered)) _events.push_back(&event);
}

void Animator::Advance(float deltaTime) {
    if (!_controller || _layers.empty()) return;
    if (_needsBind) Bind();
    const auto keep = _controller;  // an event may replace the controller
    _events.clear();
    const auto& layers = _controller->Layers();
    for (size_t l = 0; l < _layers.size(); ++l) {
        Layer& runtime = _layers[l];
        if (runtime.current < 0) continue;
        const AnimatorState& current = layers[l].states[runtime.current];
        const double before = Normalized(current, runtime.time);
        runtime.time += deltaTime * StateSpeed(current);
        const double now = Normalized(current, runtime.time);
        // Events of the state are gathered before a transition can leave it, so those passed in
        // its last step are still sent.
        CollectEvents(current, before, now, runtime.enteredCurrent);
        runtime.enteredCurrent = false;
        if (runtime.next >= 0) {
            const AnimatorState& next = layers[l].states[runtime.next];
            const double nextBefore = Normalized(next, runtime.nextTime);
            runtime.nextTime += deltaTime * StateSpeed(next);
            CollectEvents(next, nextBefore, Normalized(next, runtime.nextTime), runtime.enteredNext);
            runtime.enteredNext = false;
            // The fade follows the animator's speed but not the states' speeds, and a negative
            // speed halts it instead of running it back.
            runtime.fade += deltaTime * std::max(0.0f, _speed);
            if (runtime.fade >= runtime.fadeDuration) {
                // The destination takes over with the time it has reached, so playback goes on
                // without a jump. Transitions out of it are first checked in the next step.
                runtime.current = runtime.next;
                runtime.time = runtime.nextTime;
                runtime.next = -1;
            }
        } else {
            CheckTransitions(static_cast<int>(l), before, now);
        }
    }
    // Handlers run after the values are written and the layers are done, so they may call Play or
    // Rebind without disturbing the loop above.
    Evaluate();
    for (const AnimationEvent* event : _events) {
        // The remaining events belong to the old controller, so they are dropped once a handler
        // replaces it or the component is gone.
        if (!IsAlive() || _controller != keep) break;
        AnimationBindings::SendEvent(Owner(), event->function, event->argument);
    }
    _events.clear();
}

// Each layer is a pass of its own, applied over what earlier layers wrote.
void Animator::Evaluate() {
    const auto& layers = _controller->Layers();
    for (size_t l = 0; l < _layers.size(); ++l) {
        Layer& runtime = _layers[l];
        if (runtime.current < 0) continue;
        const float blend = runtime.next >= 0 && runtime.fadeDuration > 0
                                ? std::clamp(runtime.fade / runtime.fadeDuration, 0.0f, 1.0f)
                                : 0.0f;
        _targets.BeginPass();
        const auto sample = [&](int state, double time, float weight) {
            const AnimatorState& s = layers[l].states[state];
            if (!s.clip) return;
            const double length = Length(s);
            double clipTime = length > 0 && s.clip->Loop() ? std::fmod(time, length) : std::min(time, length);
            // fmod keeps the sign of the time, so a looping clip of 2 seconds at -0.5 is sampled
            // at 1.5.
            if (clipTime < 0) clipTime += length;
            _targets.Sample(*s.clip, _bindings[l][state], static_cast<float>(clipTime), weight);
        };
        // The transition was chosen before this evaluation, so the left state's last step has not
        // been written yet. It gets a separate pass, as sampling it together with the new state
        // would blend the two.
        if (runtime.left >= 0) {
            // What the state left behind stays where it ended, unless the new state writes it too.
            sample(runtime.left, runtime.leftTime, 1);
            _targets.Apply(runtime.weight);
            _targets.BeginPass();
            runtime.left = -1;
        }
        // A fade of 0.5 seconds that is 0.125 in samples the source with 0.75 and the destination
        // with 0.25.
        sample(runtime.current, runtime.time, 1 - blend);
        if (runtime.next >= 0) sample(runtime.next, runtime.nextTime, blend);
        _targets.Apply(runtime.weight);

        // A pose cannot be blended, so it switches halfway through the fade. When several layers
        // show one, the last layer's stays.
        const bool nextShows = runtime.next >= 0 && blend >= 0.5f;
        const int shown = nextShows ? runtime.next : runtime.current;
        const AnimatorState& state = layers[l].states[shown];
        if (state.clip && state.clip->HasPose()) {
            double normalized = Normalized(state, nextShows ? runtime.nextTime : runtime.time);
            if (!state.clip->Loop()) normalized = std::min(normalized, 1.0);
            // With 2 pose cycles, a normalized time of 2.5 gives phase 5 on a looping clip and 2
            // on one that stops at its end.
            _pose = {state.clip->PoseClip(), static_cast<float>(normalized * state.clip->PoseCycles())};
        }
    }
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < static_cast<int>(_layers.size()) && _layers[layer].next >= 0;
}

// During a fade this answers for the source; the destination counts only once the fade is over.
bool Animator::IsInState(std::string_view state, int layer) const {
    if (layer < 0 || layer >= static_cast<int>(_layers.size()) || _layers[layer].current < 0) return false;
    return _controller->Layers()[layer].states[_layers[layer].current].hash == StringToHash(state);
}

// Not wrapped: 2.5 means halfway through the third loop. A state without a clip reports 1.
float Animator::NormalizedTime(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(_layers.size()) || _layers[layer].current < 0) return 0;
    const AnimatorState& state = _controller->Layers()[layer].states[_layers[layer].current];
    return static_cast<float>(Normalized(state, _layers[layer].time));
}

}  // namespace lf
