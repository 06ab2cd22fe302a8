/*
 * Holds the local placement and the parent and child links, and derives world values from them. A
 * change marks the transform and its descendants dirty; LocalToWorld rebuilds the matrix on the
 * next read, parents first, so a clean transform has clean ancestors. World setters convert into
 * the parent's space and go through the local setters. SetParent also keeps the scene's root list,
 * the scene pointers and the active state in step with the hierarchy.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace lf {

void Transform::SetLocalPosition(Vec3 position) {
    // An unchanged value returns early, which spares the subtree from being marked and rebuilt.
    if (_localPosition == position) return;
    _localPosition = position;
    MarkDirty();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (_localRotation == rotation) return;
    _localRotation = rotation;
    MarkDirty();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (_localScale == scale) return;
    _localScale = scale;
    MarkDirty();
}

void Transform::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    _localPosition = position;
    _localRotation = rotation;
    _localScale = scale;
    MarkDirty();
}

const Mat4& Transform::LocalToWorld() const {
    if (_dirty) {
        // Scale applies first, then rotation, then translation: with position (1,0,0), scale 2 and
        // no rotation, the local point (1,0,0) goes to 2 and then to 3 on x.
        Mat4 local = glm::translate(Mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation);
        local = glm::scale(local, _localScale);
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
        _dirty = false;
    }
    return _localToWorld;
}

Vec3 Transform::Position() const { return Vec3(LocalToWorld()[3]); }

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quat Transform::Rotation() const { return _parent ? _parent->Rotation() * _localRotation : _localRotation; }

void Transform::SetRotation(Quat rotation) {
    // Takes the parent's rotation out of the world rotation; normalizing keeps rounding errors
    // from building up in the stored quaternion.
    SetLocalRotation(_parent ? glm::normalize(glm::inverse(_parent->Rotation()) * rotation) : rotation);
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 Transform::LossyScale() const { return _parent ? _parent->LossyScale() * _localScale : _localScale; }

void Transform::LookAt(Vec3 worldPoint, Vec3 worldUp) {
    const Vec3 direction = worldPoint - Position();
    // Compares the squared length, so a target closer than about 1e-6 units gives no usable
    // direction and the rotation stays.
    if (glm::dot(direction, direction) < 1e-12f) return;
    SetRotation(LookRotation(direction, worldUp));
}

uint64_t Transform::Version() const { return _version; }

void Transform::MarkDirty() {
    // A dirty transform's descendants are dirty already.
    if (_dirty) return;
    _dirty = true;
    ++_version;
    OnTransformChanged();
    for (Transform* child : _children) child->MarkDirty();
}

// Cuts only the link between parent and child. The root list, the cached matrix and the active
// state are left to the caller.
void Transform::DetachFromParent() {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    _parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    for (Transform* up = parent; up; up = up->_parent)
        if (up == this) return;  // would make a cycle
    SceneObject& owner = Owner();
    // World values must be read before the links change, since they are computed through the old
    // parent.
    const Vec3 worldPosition = Position();
    const Quat worldRotation = Rotation();
    const Vec3 worldScale = LossyScale();
    if (_parent) {
        DetachFromParent();
    } else if (owner.OwnerScene()) {
        owner.OwnerScene()->RemoveRoot(&owner);
    }
    if (parent) {
        _parent = parent;
        parent->_children.push_back(this);
        // Under a parent from another scene the whole subtree moves to that scene.
        if (parent->Owner().OwnerScene() != owner.OwnerScene()) owner.SetSceneRecursive(parent->Owner().OwnerScene());
    } else if (owner.OwnerScene()) {
        owner.OwnerScene()->AddRoot(&owner);
    }
    // MarkDirty stops at a transform that is already dirty, so without this reset the version and
    // OnTransformChanged would miss the new parent.
    _dirty = false;  // force the change below to reach the children
    if (worldPositionStays) {
        if (_parent) {
            _localPosition = _parent->InverseTransformPoint(worldPosition);
            _localRotation = glm::normalize(glm::inverse(_parent->Rotation()) * worldRotation);
            const Vec3 parentScale = _parent->LossyScale();
            // Divides per axis: a world scale of 6 under a parent scale of 2 gives a local 3. A
            // parent axis of zero gives 0 instead of a division by zero.
            _localScale = Vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                               parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                               parentScale.z != 0 ? worldScale.z / parentScale.z : 0);
        } else {
            _localPosition = worldPosition;
            _localRotation = worldRotation;
            _localScale = worldScale;
        }
    }
    MarkDirty();
    // The new parent or scene may differ in activity from the old one, so hooks can run here, once
    // all links and values are in place.
    owner.UpdateActiveInHierarchy();
}

int Transform::SiblingIndex() const {
    if (!_parent) {
        const SceneObject& owner = Owner();
        if (!owner.OwnerScene()) return 0;
        const auto& roots = owner.OwnerScene()->Roots();
        return static_cast<int>(std::find(roots.begin(), roots.end(), &owner) - roots.begin());
    }
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// Has no effect on a root.
void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // Clamped after the removal: of four siblings three remain, so an index of 4, as
    // SetAsLastSibling passes, becomes 3 and inserts at the end.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

// Matches the first name and searches the rest below it: "a/b/c" looks for a child "a", then for
// "b/c" in it. If several children share the name, the next one is tried when the rest is not
// found.
Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : _children) {
        if (child->Owner().Name() != head) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// A transform counts as a child of itself, since the walk starts at this one.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &ancestor) return true;
    return false;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return *t;
}

}  // namespace lf
