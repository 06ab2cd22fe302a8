/*
 * Keeps the physics world in line with the scene: enabled colliders and bodies register here, and
 * each collider's shape, layer and body key are copied to its proxy when they change. A physics
 * step moves the bodies, syncs the colliders, steps the world and then sends its contacts, in that
 * order, so contacts come from the poses just reached. Between steps the bodies' transforms may
 * show blended poses.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace lf {
namespace {

// Which objects lie above a transform, as one number: a change of parent anywhere above changes it.
uintptr_t AncestryOf(const Transform& transform) {
    // Multiplying after each parent makes the order count as well as the set. A root object gives
    // 0; the number serves only to be compared.
    uintptr_t hash = 0;
    for (const Transform* up = transform.Parent(); up; up = up->Parent()) {
        hash = (hash ^ reinterpret_cast<uintptr_t>(up)) * 0x9E3779B97F4A7C15ull;
    }
    return hash;
}

}  // namespace

PhysicsSystem::PhysicsSystem() { Engine::Current().AddSystem(this); }

PhysicsSystem::~PhysicsSystem() {
    if (Engine::HasCurrent()) Engine::Current().RemoveSystem(this);
}

PhysicsSystem& PhysicsSystem::Current() { return Engine::Current().Static<PhysicsSystem>(); }

Collider* PhysicsSystem::ColliderOf(ColliderId id) const {
    // The cast relies on Add having stored a Collider pointer as the proxy's owner. A stale id
    // gives null.
    return _world.IsValid(id) ? static_cast<Collider*>(_world.Owner(id)) : nullptr;
}

// The buffer only grows and is shared by all callers: a later request may move it or overwrite its
// ids.
std::span<ColliderId> PhysicsSystem::IdScratch(size_t size) {
    if (_idScratch.size() < size) _idScratch.resize(size);
    return std::span(_idScratch).first(size);
}

void PhysicsSystem::Add(Collider& collider) {
    if (collider._id) return;
    // With no id yet, FindBody only sets the pointer; the key then reaches the world through
    // CreateCollider.
    FindBody(collider);
    collider._syncedLayer = collider.Owner().Layer();
    collider._syncedAncestry = AncestryOf(collider.Tf());
    collider._syncedVersion = collider.Tf().Version();
    const uint32_t key = collider._body ? collider._body->Key() : 0;
    collider._id = _world.CreateCollider(
        {collider.WorldShape(), collider._syncedLayer, collider.IsTrigger(), key, static_cast<void*>(&collider)});
    collider._index = int32_t(_colliders.size());
    _colliders.push_back(&collider);
}

void PhysicsSystem::Remove(Collider& collider) {
    if (!collider._id) return;
    _world.DestroyCollider(collider._id);
    collider._id = {};
    collider._body = nullptr;
    SwapRemove(_colliders, collider);
}

void PhysicsSystem::Resync(Collider& collider) { Sync(collider, true); }

void PhysicsSystem::FindBody(Collider& collider) {
    collider._body = nullptr;
    for (Transform* up = &collider.Tf(); up; up = up->Parent()) {
        Body* body = up->Owner().Get<Body>();
        // Key 0 marks a disabled body, which is passed over in favour of one further up.
        if (body && body->Key() != 0) {
            collider._body = body;
            break;
        }
    }
    if (collider._id) _world.SetBody(collider._id, collider._body ? collider._body->Key() : 0);
}

void PhysicsSystem::FindBodiesBelow(Transform& transform) {
    for (Component* component : transform.Owner().Components()) {
        // Colliders without an id are left out, as Add finds their body when they are enabled.
        if (auto* collider = dynamic_cast<Collider*>(component); collider && collider->_id) FindBody(*collider);
    }
    for (size_t i = 0; i < transform.ChildCount(); ++i) FindBodiesBelow(transform.Child(i));
}

void PhysicsSystem::Add(Body& body) {
    if (body._key != 0) return;
    // A counter that wraps round skips 0, which stands for no body.
    if (++_lastBodyKey == 0) _lastBodyKey = 1;
    body._key = _lastBodyKey;
    body._index = int32_t(_bodies.size());
    _bodies.push_back(&body);
    // Comes after the key is set, or FindBody would pass this body over. Colliders with a nearer
    // enabled body keep that one.
    FindBodiesBelow(body.Tf());
}

void PhysicsSystem::Remove(Body& body) {
    if (body._key == 0) return;
    // Cleared before the search below, so that FindBody no longer finds this body.
    body._key = 0;
    SwapRemove(_bodies, body);
    // The colliders it carried may belong to a body further up now.
    for (Collider* collider : _colliders) {
        if (collider->_body == &body) FindBody(*collider);
    }
}

void PhysicsSystem::Sync(Collider& collider, bool force) {
    Transform& transform = collider.Tf();
    const int layer = collider.Owner().Layer();
    // Checked ahead of the version test, so a change of layer is noticed even on an object that
    // has not moved.
    if (layer != collider._syncedLayer) {
        collider._syncedLayer = layer;
        _world.SetLayer(collider._id, layer);
    }
    const uint64_t version = transform.Version();
    if (!force && version == collider._syncedVersion) return;
    // A new parent changes the version too: the collider may have come under another body.
    if (const uintptr_t ancestry = AncestryOf(transform); ancestry != collider._syncedAncestry) {
        collider._syncedAncestry = ancestry;
        FindBody(collider);
    }
    _world.SetShape(collider._id, collider.WorldShape());
    collider._syncedVersion = transform.Version();
}

void PhysicsSystem::SyncAll() {
    for (Collider* collider : _colliders) Sync(*collider, false);
}

void PhysicsSystem::SyncTransforms() {
    SyncAll();
    // Makes the new shapes visible to queries without waiting for the next step.
    _world.UpdateBroadPhase();
}

void PhysicsSystem::OnPhysicsStep() {
    // Bodies go first because the colliders read their shapes from the transforms that the bodies
    // write.
    for (Body* body : _bodies) body->Step();
    SyncAll();
    _world.Step();
    SendContacts();
}

void PhysicsSystem::OnPhysicsDone() { ShowPoses(float(Time::State().fixedStepFraction)); }

void PhysicsSystem::SendContacts() {
    for (const TriggerContact& contact : _world.TriggerContacts()) {
        // A collider switched off by an earlier contact of this step hears no more.
        if (!_world.IsValid(contact.a) || !_world.IsValid(contact.b)) continue;
        Collider& a = *static_cast<Collider*>(_world.Owner(contact.a));
        Collider& b = *static_cast<Collider*>(_world.Owner(contact.b));
        // A contact sends either enter or stay, never both, and each side is handed the other's
        // collider.
        if (contact.entered) {
            a.Owner().SendTriggerEnter(b);
            b.Owner().SendTriggerEnter(a);
        } else {
            a.Owner().SendTriggerStay(b);
            b.Owner().SendTriggerStay(a);
        }
    }
}

void PhysicsSystem::ShowPoses(float alpha) {
    for (Body* body : _bodies) body->ShowPose(alpha);
}

}  // namespace lf
