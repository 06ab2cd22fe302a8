/*
 * Builds a clip through chained calls, each returning the clip itself. The curve methods all end
 * in Add, which appends one curve for one axis or property; Event and Pose fill separate members.
 * Nothing is looked up here, so an unknown path or property is accepted.
 */
#include "engine/scene/AnimationClip.h"

#include <algorithm>

namespace lf {

AnimationClip& AnimationClip::Add(std::string path, ClipTarget target, std::string property, int axis, Curve curve) {
    _curves.push_back(
        {std::move(path), target, std::move(property), static_cast<uint8_t>(std::clamp(axis, 0, 3)), std::move(curve)});
    return *this;
}

AnimationClip& AnimationClip::LocalPosition(std::string path, int axis, Curve curve) {
    return Add(std::move(path), ClipTarget::LocalPosition, {}, axis, std::move(curve));
}

AnimationClip& AnimationClip::LocalPosition(std::string path, Curve x, Curve y, Curve z) {
    // The path is copied for the first two axes and moved only into the last, since a moved-from
    // string could no longer name the object.
    LocalPosition(path, 0, std::move(x));
    LocalPosition(path, 1, std::move(y));
    return LocalPosition(std::move(path), 2, std::move(z));
}

AnimationClip& AnimationClip::LocalEulerAngles(std::string path, int axis, Curve degrees) {
    return Add(std::move(path), ClipTarget::LocalEulerAngles, {}, axis, std::move(degrees));
}

AnimationClip& AnimationClip::LocalScale(std::string path, int axis, Curve curve) {
    return Add(std::move(path), ClipTarget::LocalScale, {}, axis, std::move(curve));
}

AnimationClip& AnimationClip::LocalScale(std::string path, Curve x, Curve y, Curve z) {
    LocalScale(path, 0, std::move(x));
    LocalScale(path, 1, std::move(y));
    return LocalScale(std::move(path), 2, std::move(z));
}

// Three independent copies of the curve are stored, one for each axis.
AnimationClip& AnimationClip::UniformScale(std::string path, Curve curve) {
    return LocalScale(path, curve, curve, curve);
}

AnimationClip& AnimationClip::Active(std::string path, Curve curve) {
    return Add(std::move(path), ClipTarget::Active, {}, 0, std::move(curve));
}

AnimationClip& AnimationClip::Float(std::string path, std::string property, Curve curve) {
    return Add(std::move(path), ClipTarget::Float, std::move(property), 0, std::move(curve));
}

AnimationClip& AnimationClip::Event(float normalizedTime, std::string function, std::string argument) {
    AnimationEvent event{normalizedTime, std::move(function), std::move(argument)};
    // Events stay sorted by time, and equal times keep the order they were added in: a second
    // event at 0.5 goes after the first.
    auto it = std::upper_bound(_events.begin(), _events.end(), normalizedTime,
                               [](float t, const AnimationEvent& e) { return t < e.normalizedTime; });
    _events.insert(it, std::move(event));
    return *this;
}

// A negative `figureClip` leaves the clip without a pose, and a later call replaces an earlier
// one.
AnimationClip& AnimationClip::Pose(int figureClip, float cycles) {
    _poseClip = figureClip;
    _poseCycles = cycles;
    return *this;
}

}  // namespace lf
