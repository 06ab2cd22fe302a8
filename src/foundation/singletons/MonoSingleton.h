#pragma once
// Base of the game's manager components: one instance per manager type, reached from anywhere through
// Instance(), taken from the loaded scenes or created on first use. A later duplicate destroys its object.
// The held instance lives in the world's static storage, so each world has its own managers.
#include "engine/core/Ref.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/singletons/TypeName.h"

namespace lf {

template <typename T>
class MonoSingleton : public Component {
public:
    // The held manager; found in the loaded scenes or created (and started at once) when none is held.
    static T& Instance() {
        Ref<T>& held = Held();
        if (T* current = held.Get()) return *current;
        if (T* found = FindInScenes()) {
            held = Ref<T>(found);
            return *found;
        }
        SceneObject& object = SceneObject::Create(ShortTypeName<T>() + "_AutoCreated");
        T& created = object.Add<T>();
        held = Ref<T>(created);
        static_cast<MonoSingleton&>(created).OnStart();
        return created;
    }

    // True while a live manager is held; never looks one up or creates one.
    static bool HasInstance() { return Engine::HasCurrent() && Held().Get() != nullptr; }
    // The held manager or null, without lookup or creation.
    static T* Current() { return Engine::HasCurrent() ? Held().Get() : nullptr; }

protected:
    // The manager's own start work; overrides call the base first.
    virtual void OnStart() {}

    bool _enabled = false;

    void Start() override {
        Ref<T>& held = Held();
        T* current = held.Get();
        if (!current) {
            held = Ref<T>(static_cast<T*>(this));
            Owner().KeepAcrossLoads();
            _enabled = true;
            OnStart();
        } else if (current != static_cast<T*>(this)) {
            SceneObject::Destroy(&Owner());
        }
    }

private:
    struct Slot {
        Ref<T> instance;
    };
    static Ref<T>& Held() { return Engine::Current().Static<Slot>().instance; }

    static T* FindInScenes() {
        Engine& engine = Engine::Current();
        for (Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()})
            for (SceneObject* root : scene->Roots())
                if (T* found = root->GetInChildren<T>(false)) return found;
        return nullptr;
    }
};

}  // namespace lf
