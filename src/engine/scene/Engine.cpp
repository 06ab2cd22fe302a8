/*
 * Runs a world frame by frame: Frame advances the clocks, then takes start hooks, physics,
 * updates, waits and timers, late updates, layout, drawing and destruction in a fixed order,
 * visiting the systems in between. Components enter the phase lists through Register and leave
 * through Unregister, which only blanks their slots, so a hook can enable or disable components
 * while a list is walked; RunPhase closes the gaps afterwards. Engines on one thread form a stack
 * through _previous, with the newest current.
 */
#include "engine/scene/Engine.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/Guarded.h"
#include "engine/scene/ApplicationFocus.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace lf {
namespace {

thread_local Engine* t_engine = nullptr;
// The most unscaled time a frame may pass on to scaled time, so a long stall does not make the
// game leap ahead.
constexpr double kMaxFrameSeconds = 1.0 / 3.0;
// With steps of 0.02 s and a time scale of 1, the longest frame needs at most 17 steps, so this
// cap matters for faster time scales or shorter steps.
constexpr int kMaxPhysicsStepsPerFrame = 20;

std::map<std::string, SceneBuilder>& SceneBuilders() {
    // A local static is built on first call, so scenes can be registered from static initialisers
    // of other files whatever their order. All engines share the map.
    static std::map<std::string, SceneBuilder> builders;
    return builders;
}

// A system may join while a phase visits the others (the world's first tween is made in a trigger contact,
// say), so the list is indexed afresh at every step instead of being walked by iterators.
template <typename Visit>
void VisitSystems(const std::vector<EngineSystem*>& systems, const char* where, Visit visit) {
    // The size is read again each time, so a system that joins during the visit still gets its
    // turn in it.
    for (size_t i = 0; i < systems.size(); ++i) {
        EngineSystem* system = systems[i];
        Guarded(where, [&] { visit(*system); });
    }
}

}  // namespace

Engine::Engine(uint64_t seed) : _random(seed) {
    _previous = t_engine;
    // Becomes current before the scenes are made, so whatever runs in their constructors already
    // finds this engine.
    t_engine = this;
    _scheduler.MakeCurrent();
    Random::SetWorld(&_random);
    Input::SetWorld(&_input);
    _persistent = std::make_unique<Scene>("KeptAcrossLoads");
    // These two scenes start empty and skip Activate, so the flag is set directly.
    _persistent->_activated = true;
    _active = std::make_unique<Scene>("Untitled");
    _active->_activated = true;
    for (auto& list : _phases) list.reserve(1024);
    _starts.reserve(256);
    _startsRunning.reserve(256);
    _destroyQueue.reserve(256);
    _destroying.reserve(256);
}

Engine::~Engine() {
    Shutdown();
    // Hands the thread back to the engine that was current at construction, so engines on a thread
    // must be destroyed in the reverse order of their construction.
    t_engine = _previous;
    if (_previous) {
        _previous->_scheduler.MakeCurrent();
        Random::SetWorld(&_previous->_random);
        Input::SetWorld(&_previous->_input);
    } else {
        Random::SetWorld(nullptr);
        Input::SetWorld(nullptr);
    }
}

Engine& Engine::Current() {
    if (!t_engine) throw std::logic_error("no engine runs on this thread");
    return *t_engine;
}

bool Engine::HasCurrent() { return t_engine != nullptr; }

void Engine::AddSystem(EngineSystem* system) {
    // Adding a system again has no effect; it keeps its first place in the order.
    if (std::find(_systems.begin(), _systems.end(), system) == _systems.end()) _systems.push_back(system);
}

void Engine::RemoveSystem(EngineSystem* system) { std::erase(_systems, system); }

void Engine::Frame(double unscaledSeconds) {
    TimeState& time = _scheduler.Time();
    unscaledSeconds = std::max(0.0, unscaledSeconds);
    ++time.frameCount;
    time.unscaledDeltaTime = static_cast<float>(unscaledSeconds);
    time.unscaledTime += unscaledSeconds;
    time.realtime += unscaledSeconds;
    // Only scaled time is capped. After a stall of 2 s at time scale 1, unscaledDeltaTime is 2 but
    // deltaTime is about 0.333. At time scale 0 the phases still run, with a deltaTime of 0.
    const double scaled = std::min(unscaledSeconds, kMaxFrameSeconds) * time.timeScale;
    time.deltaTime = static_cast<float>(scaled);
    time.scaledTime += scaled;

    _input.BeginFrame();
    VisitSystems(_systems, "frame start", [](EngineSystem& system) { system.OnFrameStart(); });
    RunStarts();
    RunPhysics(scaled);
    RunPhase(PhaseUpdate);
    _scheduler.RunWaits();
    _scheduler.RunTimers();
    VisitSystems(_systems, "tasks phase", [](EngineSystem& system) { system.OnTasksPhase(); });
    RunPhase(PhaseLateUpdate);
    VisitSystems(_systems, "layout", [](EngineSystem& system) { system.OnLayout(); });
    VisitSystems(_systems, "drawing", [](EngineSystem& system) { system.OnDraw(); });
    // A component passed to Destroy in an update stays live until here, so it can still receive
    // its LateUpdate this frame.
    RunDestruction();
    VisitSystems(_systems, "frame end", [](EngineSystem& system) { system.OnFrameEnd(); });
}

void Engine::Register(Component& component) {
    const uint32_t hooks = component._hooks;
    // Must follow the order of the Phase enumerators, as the phase number indexes both.
    const uint32_t phaseHooks[PhaseCount] = {hook::Update, hook::LateUpdate, hook::FixedUpdate};
    for (int phase = 0; phase < PhaseCount; ++phase) {
        if (!(hooks & phaseHooks[phase]) || component._phaseSlot[phase] >= 0) continue;
        // The slot remembers the place in the list, so Unregister finds it without a search; -1
        // means not listed.
        component._phaseSlot[phase] = static_cast<int32_t>(_phases[phase].size());
        _phases[phase].push_back(&component);
    }
    if ((hooks & hook::Start) && !component._started) QueueStart(component);
}

void Engine::Unregister(Component& component) {
    for (int phase = 0; phase < PhaseCount; ++phase) {
        int32_t& slot = component._phaseSlot[phase];
        if (slot < 0) continue;
        // Blanked, not erased: erasing would shift the entries under a RunPhase loop in progress
        // and make the stored slots of later components wrong.
        _phases[phase][slot] = nullptr;
        _phaseHoles[phase] = true;
        slot = -1;
    }
    if (component._startQueued) {
        component._startQueued = false;
        // Both lists are searched because a start hook may disable a component that waits later in
        // the round now running.
        for (auto* list : {&_starts, &_startsRunning})
            std::replace(list->begin(), list->end(), &component, (Component*)nullptr);
    }
}

void Engine::QueueStart(Component& component) {
    if (component._startQueued) return;
    component._startQueued = true;
    _starts.push_back(&component);
}

void Engine::RunStarts() {
    // Components enabled by a start hook start in the same frame.
    for (int round = 0; round < 16 && !_starts.empty(); ++round) {
        // New arrivals collect in the emptied list while this round runs. After 16 rounds the rest
        // waits for the next frame, so hooks that keep enabling components cannot hang this one.
        _startsRunning.swap(_starts);
        for (size_t i = 0; i < _startsRunning.size(); ++i) {
            Component* component = _startsRunning[i];
            if (!component) continue;
            component->_startQueued = false;
            if (component->_started || !component->_live) continue;
            // Set before the call, so a Start that disables and re-enables its own component does
            // not queue it again.
            component->_started = true;
            Guarded("Start", [&] { component->Start(); });
        }
        _startsRunning.clear();
    }
}

void Engine::RunPhase(Phase phase) {
    std::vector<Component*>& list = _phases[phase];
    // Fixed before the loop: components enabled by these hooks are appended beyond it and wait for
    // the next run of the phase. Access is by index because an append can move the vector's
    // storage.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (!component || !component->_live) continue;
        if ((component->_hooks & hook::Start) && !component->_started) continue;  // starts next frame
        switch (phase) {
            case PhaseUpdate:
                Guarded("Update", [&] { component->Update(); });
                break;
            case PhaseLateUpdate:
                Guarded("LateUpdate", [&] { component->LateUpdate(); });
                break;
            case PhaseFixedUpdate:
                Guarded("FixedUpdate", [&] { component->FixedUpdate(); });
                break;
            default:
                break;
        }
    }
    if (!_phaseHoles[phase]) return;
    _phaseHoles[phase] = false;
    size_t kept = 0;
    // Closes the gaps in place, keeping the order, and rewrites the slots to match: in A, null, B,
    // the slot of B goes from 2 to 1. This must wait until the loop above has finished with its
    // indices.
    for (Component* component : list) {
        if (!component) continue;
        component->_phaseSlot[phase] = static_cast<int32_t>(kept);
        list[kept++] = component;
    }
    list.resize(kept);
}

void Engine::RunPhysics(double scaledSeconds) {
    TimeState& time = _scheduler.Time();
    _physicsAccumulator += scaledSeconds;
    const double step = time.fixedDeltaTime;
    int steps = 0;
    // Spends the saved time in whole steps and keeps the rest: 0.05 s with steps of 0.02 s gives
    // two steps and leaves 0.01, a fraction of 0.5. The small tolerance lets a sum that rounding
    // left just short of a step still count.
    while (_physicsAccumulator + 1e-9 >= step && steps < kMaxPhysicsStepsPerFrame) {
        _physicsAccumulator -= step;
        ++steps;
        time.inFixedStep = true;
        time.fixedTime += step;
        RunPhase(PhaseFixedUpdate);
        VisitSystems(_systems, "physics step", [](EngineSystem& system) { system.OnPhysicsStep(); });
        // Cleared first, so tasks that wait for physics resume outside the fixed step.
        time.inFixedStep = false;
        _scheduler.RunPhysicsWaits();
    }
    // Drops the backlog at the cap; otherwise slow frames would pile up steps and make later
    // frames slower still.
    if (steps == kMaxPhysicsStepsPerFrame) _physicsAccumulator = 0;
    // The tolerance above can leave the accumulator slightly below zero, hence the clamp.
    time.fixedStepFraction = std::clamp(_physicsAccumulator / step, 0.0, 1.0);
    VisitSystems(_systems, "physics done", [](EngineSystem& system) { system.OnPhysicsDone(); });
}

void Engine::QueueDestroy(Object* object) { _destroyQueue.emplace_back(object); }

void Engine::DestroyComponentNow(Component& component) {
    if (!component.IsAlive()) return;
    SceneObject* owner = component._owner;
    if (component._live) {
        // Cleared before OnDisable, so a SetEnabled(false) inside the hook does not run it a
        // second time.
        component._live = false;
        Unregister(component);
        Guarded("OnDisable", [&] { component.OnDisable(); });
    }
    // A component whose object was never active had no Awake, so it gets no OnDestroy either.
    if (component._awoken) Guarded("OnDestroy", [&] { component.OnDestroy(); });
    // Detached only after the hooks, which can therefore still use Owner().
    if (owner) std::erase(owner->_components, &component);
    component._owner = nullptr;
    Object::Free(&component);
}

void Engine::RunDestruction() {
    for (int round = 0; round < 16 && !_destroyQueue.empty(); ++round) {
        // Swapped out so that hooks can queue more destruction without disturbing this loop; what
        // they queue is handled in the next round, up to 16 per frame.
        _destroying.swap(_destroyQueue);
        for (Ref<Object>& entry : _destroying) {
            Object* object = entry.Get();
            // Empty when the entry is already gone, for instance destroyed earlier in the round
            // along with its owner.
            if (!object) continue;
            if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
                sceneObject->DestroyNow();
            } else if (auto* component = dynamic_cast<Component*>(object)) {
                if (dynamic_cast<Transform*>(component)) continue;  // a transform goes with its object
                DestroyComponentNow(*component);
            }
        }
        _destroying.clear();
    }
}

// Registering a key again replaces its builder.
void Engine::RegisterScene(const std::string& key, SceneBuilder builder) { SceneBuilders()[key] = std::move(builder); }

bool Engine::HasSceneBuilder(const std::string& key) { return SceneBuilders().count(key) > 0; }

Scene& Engine::ActiveScene() { return *_active; }

Scene& Engine::LoadScene(const std::string& key) {
    auto it = SceneBuilders().find(key);
    if (it == SceneBuilders().end()) throw std::runtime_error("no scene registered under the key " + key);
    auto scene = std::make_unique<Scene>(key);
    Scene& result = *scene;
    _loaded.push_back(std::move(scene));
    // Put back on both ways out, so a builder that loads another scene finds its own as _building
    // again afterwards.
    Scene* outer = _building;
    _building = &result;
    try {
        it->second(result);
    } catch (...) {
        _building = outer;
        throw;
    }
    _building = outer;
    return result;
}

void Engine::ActivateScene(Scene& scene) {
    auto it = std::find_if(_loaded.begin(), _loaded.end(), [&](const auto& s) { return s.get() == &scene; });
    // The active scene has already left _loaded, so activating it again also ends here.
    if (it == _loaded.end()) throw std::logic_error("activating a scene that is not loaded");
    std::unique_ptr<Scene> next = std::move(*it);
    _loaded.erase(it);
    std::unique_ptr<Scene> previous = std::move(_active);
    // The old scene's objects go before any of the new ones wake, and at once instead of through
    // the destroy queue.
    previous->DestroyAll();
    _active = std::move(next);
    _active->Activate();
}

template <typename Hook>
void Engine::SendToAll(uint32_t mask, Hook hook) {
    _hookScratch.clear();
    // Gathers live components with the hook, each object before its children, persistent scene
    // first. Scenes that are loaded but not activated are not visited.
    auto collect = [&](auto& self, SceneObject& object) -> void {
        for (Component* component : object.Components())
            if ((component->_hooks & mask) && component->_live) _hookScratch.push_back(component);
        for (size_t i = 0; i < object.ChildCount(); ++i) self(self, object.ChildAt(i));
    };
    for (Scene* scene : {_persistent.get(), _active.get()})
        for (SceneObject* root : scene->Roots()) collect(collect, *root);
    // A callback may destroy or disable components further down, so the targets are held as Ref
    // and checked again before each call. The list is local, so a callback that sends another
    // event cannot overwrite it.
    std::vector<Ref<Component>> targets(_hookScratch.begin(), _hookScratch.end());
    for (Ref<Component>& target : targets)
        if (Component* component = target.Get(); component && component->_live)
            Guarded("device callback", [&] { hook(*component); });
}

void Engine::SendFocus(bool focused) {
    // Recorded first, so ApplicationFocus::Has() agrees with the argument inside the callbacks.
    Static<ApplicationFocus>().focused = focused;
    SendToAll(hook::Focus, [focused](Component& c) { c.OnApplicationFocus(focused); });
}
void Engine::SendPause(bool paused) {
    SendToAll(hook::Pause, [paused](Component& c) { c.OnApplicationPause(paused); });
}
void Engine::SendQuit() {
    SendToAll(hook::Quit, [](Component& c) { c.OnApplicationQuit(); });
}
void Engine::SendLowMemory() {
    SendToAll(hook::LowMemory, [](Component& c) { c.OnLowMemory(); });
}

void Engine::ReleaseUnusedAssets() {
    // Walks a copy, so a system that joins meanwhile is not asked.
    for (EngineSystem* system : std::vector<EngineSystem*>(_systems)) system->OnReleaseUnused();
}

void Engine::Shutdown() {
    if (_shutDown) return;
    _shutDown = true;
    Engine* previous = t_engine;
    // The hooks and destructors below may ask for Engine::Current(), which must be this engine
    // even if another was current.
    t_engine = this;
    _scheduler.MakeCurrent();
    // Systems hear of it while the scenes and the scheduler are still intact.
    VisitSystems(_systems, "shutdown", [](EngineSystem& system) { system.OnShutdown(); });
    _scheduler.Shutdown();
    _loaded.clear();
    _active->DestroyAll();
    _persistent->DestroyAll();
    _scheduler.FreeTasks();
    _destroyQueue.clear();
    _destroying.clear();
    _systems.clear();
    while (!_staticOrder.empty()) {
        // The map shares ownership of the statics, so it is emptied first; each pop_back then
        // drops the last reference and destroys the newest one left.
        _statics.clear();
        _staticOrder.pop_back();
    }
    _scheduler.FreeTasks();
    t_engine = previous;
}

}  // namespace lf
