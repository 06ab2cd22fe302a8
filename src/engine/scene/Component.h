#pragma once
// A piece of behaviour on a scene object. The engine calls a component's hooks at their places in the frame;
// it visits a phase only with the components that override its hook, and only while they are enabled on an
// active object. Override the hooks you need, in any access section.
#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace lf {

class SceneObject;
class Transform;
class Collider;

namespace hook {
enum : uint32_t {
    Start = 1u << 0,
    Update = 1u << 1,
    LateUpdate = 1u << 2,
    FixedUpdate = 1u << 3,
    TriggerEnter = 1u << 4,
    TriggerStay = 1u << 5,
    Focus = 1u << 6,
    Pause = 1u << 7,
    Quit = 1u << 8,
    LowMemory = 1u << 9,
};
}

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    SceneObject& Owner() const { return *_owner; }
    Transform& Tf() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy, and not yet destroyed.
    bool IsActiveAndEnabled() const;

    template <typename T>
    T* Get() const;

    // Destroys the component at the end of the frame.
    static void Destroy(Component* component);

    // Hooks. Awake runs once, when the object is first active; Start once before the first Update.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}
    virtual void OnLowMemory() {}

    uint32_t Hooks() const { return _hooks; }

private:
    friend class SceneObject;
    friend class Engine;

    SceneObject* _owner = nullptr;
    uint32_t _hooks = 0;
    int32_t _phaseSlot[4] = {-1, -1, -1, -1};  // index in the engine's list of each phase
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _startQueued = false;
    bool _live = false;  // OnEnable ran and OnDisable has not
    bool _destroyQueued = false;
};

// Which hooks T overrides; an override that is not public also counts.
template <typename T>
constexpr uint32_t HookMaskOf() {
    uint32_t mask = 0;
#define LF_HOOK(Name, Bit, ...)                                                                   \
    if constexpr (!requires { &T::Name; }) {                                                      \
        mask |= Bit;                                                                              \
    } else if constexpr (!std::is_same_v<decltype(&T::Name), void (Component::*)(__VA_ARGS__)>) { \
        mask |= Bit;                                                                              \
    }
    LF_HOOK(Start, hook::Start)
    LF_HOOK(Update, hook::Update)
    LF_HOOK(LateUpdate, hook::LateUpdate)
    LF_HOOK(FixedUpdate, hook::FixedUpdate)
    LF_HOOK(OnTriggerEnter, hook::TriggerEnter, Collider&)
    LF_HOOK(OnTriggerStay, hook::TriggerStay, Collider&)
    LF_HOOK(OnApplicationFocus, hook::Focus, bool)
    LF_HOOK(OnApplicationPause, hook::Pause, bool)
    LF_HOOK(OnApplicationQuit, hook::Quit)
    LF_HOOK(OnLowMemory, hook::LowMemory)
#undef LF_HOOK
    return mask;
}

}  // namespace lf

#include "engine/scene/SceneObject.h"
