#pragma once
// The physics world in the engine's frame. In each physics step, after the FixedUpdate hooks, it moves the
// bodies, brings the colliders' proxies up to date with their transforms and layers, finds the step's trigger
// contacts and tells the components of both objects; after the frame's steps it shows interpolating bodies
// between their last two poses. One lives in each engine, made when the first collider or body is enabled.
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"

#include <vector>

namespace lf {

class Body;
class Collider;
class Transform;

class PhysicsSystem final : public EngineSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    static PhysicsSystem& Current();

    PhysicsWorld& World() { return _world; }
    // The collider of a proxy that still exists, else null.
    Collider* ColliderOf(ColliderId id) const;
    // Takes in the colliders moved since the last step, for queries that cannot wait for the next one.
    void SyncTransforms();

private:
    friend class Collider;
    friend class Body;
    friend class Physics;

    std::span<ColliderId> IdScratch(size_t size);

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Resync(Collider& collider);
    void Add(Body& body);
    void Remove(Body& body);

    void OnPhysicsStep() override;
    void OnPhysicsDone() override;

    void Sync(Collider& collider, bool force);
    void FindBody(Collider& collider);
    void FindBodiesBelow(Transform& transform);
    void SyncAll();
    void SendContacts();
    void ShowPoses(float alpha);
    template <typename T>
    static void SwapRemove(std::vector<T*>& list, T& item) {
        T* last = list.back();
        list[size_t(item._index)] = last;
        last->_index = item._index;
        list.pop_back();
        item._index = -1;
    }

    PhysicsWorld _world;
    std::vector<Collider*> _colliders;
    std::vector<Body*> _bodies;
    std::vector<ColliderId> _idScratch;
    uint32_t _lastBodyKey = 0;
};

}  // namespace lf
