/*
 * Mixes several clips onto one object tree. Reset chooses the root, and Bind maps each curve to a
 * slot, shared by curves that drive the same value. Each pass then runs BeginPass, Sample for each
 * playing clip, and Apply, which writes the weighted averages of the slots that were sampled.
 * RestoreRest puts back the values read when the slots were made.
 */
#include "engine/scene/AnimationTargets.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace lf {
namespace {

float& Axis(Vec3& v, int axis) { return v[axis]; }

}  // namespace

// Bindings made earlier hold indices into the cleared slots, so every clip has to be bound again.
// The old objects keep their present values.
void AnimationTargets::Reset(Transform& root) {
    _root = Ref<Transform>(root);
    _slots.clear();
    _touched.clear();
}

// The result has one entry for each curve, in curve order, with -1 where no object or property was
// found. Such misses are not remembered, so a later Bind searches again.
AnimationTargets::ClipBinding AnimationTargets::Bind(const AnimationClip& clip) {
    ClipBinding binding;
    binding.reserve(clip.Curves().size());
    for (const ClipCurve& curve : clip.Curves()) {
        int32_t found = -1;
        for (size_t i = 0; i < _slots.size() && found < 0; ++i) {
            const Slot& slot = _slots[i];
            if (slot.target == curve.target && slot.axis == curve.axis && slot.path == curve.path &&
                slot.property == curve.property)
                found = static_cast<int32_t>(i);
        }
        if (found < 0 && _root) {
            Transform* transform = curve.path.empty() ? _root.Get() : _root->Find(curve.path);
            Slot slot{curve.target, curve.axis, curve.path, curve.property, Ref<Transform>(transform), {}};
            if (transform && curve.target == ClipTarget::Float)
                slot.floatProperty = AnimationBindings::FindFloat(transform->Owner(), curve.property);
            const bool usable = transform && (curve.target != ClipTarget::Float || slot.floatProperty);
            if (usable) {
                // The rest value is whatever the object has at this moment, so binding after
                // something has moved it records the moved value.
                slot.rest = Read(slot);
                found = static_cast<int32_t>(_slots.size());
                _slots.push_back(std::move(slot));
            }
        }
        binding.push_back(found);
    }
    // A slot is listed at most once in a pass, so this room is enough and Sample need not
    // allocate.
    _touched.reserve(_slots.size());
    return binding;
}

void AnimationTargets::BeginPass() {
    for (int32_t index : _touched) _slots[index].sum = _slots[index].weight = 0;
    _touched.clear();
}

// `binding` must come from this same clip since the last Reset. Curves added to the clip after
// binding are ignored.
void AnimationTargets::Sample(const AnimationClip& clip, const ClipBinding& binding, float time, float weight) {
    if (weight <= 0) return;
    const auto& curves = clip.Curves();
    const size_t count = std::min(curves.size(), binding.size());
    for (size_t i = 0; i < count; ++i) {
        const int32_t index = binding[i];
        if (index < 0) continue;
        Slot& slot = _slots[index];
        // A weight of zero means that no clip has reached this slot in the pass yet.
        if (slot.weight == 0) _touched.push_back(index);
        slot.sum += curves[i].curve.Evaluate(time) * weight;
        slot.weight += weight;
    }
}

void AnimationTargets::Apply(float weight) {
    for (int32_t index : _touched) {
        Slot& slot = _slots[index];
        if (slot.weight <= 0) continue;
        // Values 10 and 20 at weight 0.5 each give 15 at full strength. A lone 10 at weight 0.25
        // stays 10 but is blended in by a quarter, so a current 2 becomes 4. Weights adding up to
        // more than 1 count as 1.
        Write(slot, slot.sum / slot.weight, std::clamp(weight * std::min(slot.weight, 1.0f), 0.0f, 1.0f));
    }
}

// Covers every slot, not just those touched in the last pass.
void AnimationTargets::RestoreRest() {
    for (Slot& slot : _slots) Write(slot, slot.rest, 1);
}

float AnimationTargets::Read(const Slot& slot) {
    const Transform* transform = slot.transform.Get();
    if (!transform) return 0;
    switch (slot.target) {
        case ClipTarget::LocalPosition:
            return transform->LocalPosition()[slot.axis];
        case ClipTarget::LocalEulerAngles:
            return transform->LocalEulerAngles()[slot.axis];
        case ClipTarget::LocalScale:
            return transform->LocalScale()[slot.axis];
        case ClipTarget::Active:
            return transform->Owner().ActiveSelf() ? 1.0f : 0.0f;
        case ClipTarget::Float:
            return slot.floatProperty ? slot.floatProperty.Get() : 0.0f;
    }
    return 0;
}

// Blending starts from the present value, so repeated partial writes keep closing in on the
// target: from 0 towards 10 at 0.5 gives 5, then 7.5. A destroyed object is skipped.
void AnimationTargets::Write(Slot& slot, float value, float weight) {
    Transform* transform = slot.transform.Get();
    if (!transform) return;
    const auto blend = [weight](float current, float target) { return current + (target - current) * weight; };
    switch (slot.target) {
        case ClipTarget::LocalPosition: {
            Vec3 position = transform->LocalPosition();
            Axis(position, slot.axis) = blend(Axis(position, slot.axis), value);
            transform->SetLocalPosition(position);
            break;
        }
        case ClipTarget::LocalEulerAngles: {
            Vec3 angles = transform->LocalEulerAngles();
            Axis(angles, slot.axis) = blend(Axis(angles, slot.axis), value);
            transform->SetLocalEulerAngles(angles);
            break;
        }
        case ClipTarget::LocalScale: {
            Vec3 scale = transform->LocalScale();
            Axis(scale, slot.axis) = blend(Axis(scale, slot.axis), value);
            transform->SetLocalScale(scale);
            break;
        }
        case ClipTarget::Active: {
            SceneObject& object = transform->Owner();
            // Below half weight the present state wins: an inactive object with target 1 at weight
            // 0.4 reaches 0.4 and stays inactive.
            const bool active = blend(object.ActiveSelf() ? 1.0f : 0.0f, value) >= 0.5f;
            if (object.ActiveSelf() != active) object.SetActive(active);
            break;
        }
        case ClipTarget::Float:
            if (slot.floatProperty) slot.floatProperty.Set(blend(slot.floatProperty.Get(), value));
            break;
    }
}

}  // namespace lf
