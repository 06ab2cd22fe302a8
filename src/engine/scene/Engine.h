#pragma once
// One world: its scenes, clocks, scheduler, random source, static storage and systems, and the frame that
// drives them. Several engines can live one after another in a process; the one constructed last on a thread
// is current there until it is destroyed.
//
// The frame: input; start hooks of new components; physics steps of 0.02 s with their contacts; updates;
// tasks, delayed calls and tweens; late updates; layout and drawing; destruction; end of frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"

namespace lf {

class Component;
class Scene;
class SceneObject;

// A part of the engine that takes its turn in the frame (physics, tweens, UI layout, drawing, the store).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnFrameStart() {}   // after input, before start hooks
    virtual void OnPhysicsStep() {}  // each fixed step, after the FixedUpdate hooks
    virtual void OnPhysicsDone() {}  // after the frame's last physics step, or where it would be
    virtual void OnTasksPhase() {}   // with tasks and delayed calls (tweens)
    virtual void OnLayout() {}       // after late updates
    virtual void OnDraw() {}         // after layout
    virtual void OnFrameEnd() {}     // after destruction
    virtual void OnShutdown() {}     // before the scenes are torn down
    // Frees what nothing uses now and the system can make again when asked (memory is short).
    virtual void OnReleaseUnused() {}
};

using SceneBuilder = std::function<void(Scene&)>;

class Engine {
public:
    explicit Engine(uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // Runs one frame that took `unscaledSeconds` of unscaled (and real) time.
    void Frame(double unscaledSeconds);
    int64_t FrameCount() const { return _scheduler.Time().frameCount; }

    Scheduler& Tasks() { return _scheduler; }
    Random& Rng() { return _random; }
    Input& Pointer() { return _input; }
    // The size of the screen in pixels, as the host last reported it.
    Vec2 ScreenSize() const { return _screenSize; }
    void SetScreenSize(Vec2 size) { _screenSize = size; }

    // Systems run in the order they were added; the engine does not own them.
    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);

    // Static storage of the game and of engine parts, created on first use, destroyed with the engine in the
    // reverse order of creation.
    template <typename T>
    T& Static() {
        auto it = _statics.find(typeid(T));
        if (it != _statics.end()) return *static_cast<T*>(it->second.get());
        auto holder = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
        T& value = *static_cast<T*>(holder.get());
        _statics.emplace(typeid(T), holder);
        _staticOrder.push_back(std::move(holder));
        return value;
    }

    // Scenes.
    static void RegisterScene(const std::string& key, SceneBuilder builder);
    static bool HasSceneBuilder(const std::string& key);
    Scene& ActiveScene();
    Scene& PersistentScene() { return *_persistent; }
    // Builds the scene of `key` without activating it.
    Scene& LoadScene(const std::string& key);
    // Makes a loaded scene the active one: the previous active scene is destroyed, then the new one's
    // objects are activated.
    void ActivateScene(Scene& scene);
    size_t LiveObjectCount() const { return _liveObjects; }

    // Device callbacks, delivered to every component that has the hook.
    void SendFocus(bool focused);
    void SendPause(bool paused);
    void SendQuit();
    void SendLowMemory();
    // Asks every system to free what nothing uses now; what is asked for later is made again.
    void ReleaseUnusedAssets();

    // Tears everything down: scenes, tasks and statics. Also done by the destructor.
    void Shutdown();

private:
    friend class SceneObject;
    friend class Component;

    enum Phase { PhaseUpdate, PhaseLateUpdate, PhaseFixedUpdate, PhaseCount };

    void Register(Component& component);    // on enable
    void Unregister(Component& component);  // on disable
    void QueueStart(Component& component);
    void QueueDestroy(Object* object);
    void RunStarts();
    void RunPhase(Phase phase);
    void RunPhysics(double scaledSeconds);
    void RunDestruction();
    void DestroyComponentNow(Component& component);
    template <typename Hook>
    void SendToAll(uint32_t mask, Hook hook);

    Scheduler _scheduler;
    Random _random;
    Input _input;
    Vec2 _screenSize{540, 960};
    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<Scene> _active;
    std::vector<std::unique_ptr<Scene>> _loaded;
    std::vector<EngineSystem*> _systems;
    std::vector<Component*> _phases[PhaseCount];
    bool _phaseHoles[PhaseCount] = {};
    std::vector<Component*> _starts, _startsRunning;
    std::vector<Ref<Object>> _destroyQueue, _destroying;
    std::vector<Component*> _hookScratch;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _statics;
    std::vector<std::shared_ptr<void>> _staticOrder;
    Scene* _building = nullptr;
    double _physicsAccumulator = 0;
    size_t _liveObjects = 0;
    bool _shutDown = false;
    Engine* _previous = nullptr;
};

}  // namespace lf
