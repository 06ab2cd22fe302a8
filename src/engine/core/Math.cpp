/*
 * Holds number conversions that saturate, spring smoothing for floats and vectors, and rotation
 * helpers. Both SmoothDamp versions take their factors from Damping and keep their motion in the
 * caller's `velocity`, which must be passed back in on the next step. EulerToQuat and QuatToEuler
 * share one axis order and must change together.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lf {
namespace {

// Converting a NaN or an out-of-range value to an integer is undefined in C++, so NaN gives 0 and
// the rest stops at the limits.
template <typename Int, typename Real>
Int SaturatingCast(Real value) {
    if (std::isnan(value)) return 0;
    constexpr Real kLow = static_cast<Real>(std::numeric_limits<Int>::min());
    constexpr Real kHigh = static_cast<Real>(std::numeric_limits<Int>::max());
    if (value <= kLow) return std::numeric_limits<Int>::min();
    // The largest int64_t rounds up to 2^63 as a double, which no longer fits, so equality must
    // saturate too.
    if (value >= kHigh) return std::numeric_limits<Int>::max();
    return static_cast<Int>(value);
}

constexpr float kShortestSmoothTime = 0.0001f;  // seconds

struct SpringStep {
    float omega;  // the spring's stiffness, for a smooth time in seconds
    float decay;  // what is left of the offset after the step
};

// A critically damped spring over one step; the decay is a cubic fit of exp(-omega dt), cheap and stable.
SpringStep Damping(float smoothTime, float deltaTime) {
    // A smooth time of 0.5 s and a step of 0.1 s give omega 4, x 0.4 and a decay of about 0.67.
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    return {omega, 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x)};
}

}  // namespace

int32_t FloorToInt(float value) { return SaturatingCast<int32_t>(std::floor(static_cast<double>(value))); }
// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int32_t RoundToInt(float value) { return SaturatingCast<int32_t>(std::nearbyint(static_cast<double>(value))); }
int32_t TruncToInt(float value) { return SaturatingCast<int32_t>(std::trunc(static_cast<double>(value))); }
int64_t TruncToInt64(double value) { return SaturatingCast<int64_t>(std::trunc(value)); }

float Clamp01(float value) { return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = std::max(kShortestSmoothTime, smoothTime);
    const auto [omega, decay] = Damping(smoothTime, deltaTime);
    float change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    // Limits the speed by chasing a nearer goal: with smoothTime 0.5 and maxSpeed 4, an offset of
    // 10 is treated as 2.
    change = std::clamp(change, -maxChange, maxChange);
    const float goal = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = goal + (change + temp) * decay;
    // Both sides are true when a rising value passed the target, and both false when a falling one
    // reached or passed it; either way it stops there.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = std::max(kShortestSmoothTime, smoothTime);
    const auto [omega, decay] = Damping(smoothTime, deltaTime);
    Vec3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float length = glm::length(change);
    // Scales the whole vector, so the limit does not change the direction of travel.
    if (length > maxChange && length > 0.0f) change *= maxChange / length;
    const Vec3 goal = current - change;
    const Vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vec3 result = goal + (change + temp) * decay;
    // Do not overshoot: when the result passed the target, stop on it.
    if (glm::dot(target - current, result - target) > 0.0f) {
        result = target;
        velocity = Vec3(0.0f);
    }
    return result;
}

Quat EulerToQuat(Vec3 degrees) {
    const Vec3 r = glm::radians(degrees);
    const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
    // The rightmost factor acts first: a vector turns about z, then x, then y.
    return qy * qx * qz;
}

Vec3 QuatToEuler(Quat q) {
    // Inverse of EulerToQuat (y * x * z).
    const Mat4 m = glm::mat4_cast(q);
    // Rounding can push the element slightly past 1, where asin would give NaN.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x near 90 degrees up or down, y and z turn about the same axis, so y takes the
        // whole turn and z is set to 0.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    Vec3 degrees = glm::degrees(Vec3(x, y, z));
    // Negative angles move up by a full turn, so -90 comes back as 270.
    for (int i = 0; i < 3; ++i)
        if (degrees[i] < 0.0f) degrees[i] += 360.0f;
    return degrees;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    // A forward vector of almost no length has no direction, so the result is no rotation.
    if (glm::dot(forward, forward) < 1e-12f) return Quat(1, 0, 0, 0);
    const Vec3 z = glm::normalize(forward);
    Vec3 x = glm::cross(up, z);
    // When `up` is parallel to `forward` the cross product vanishes; another axis, chosen not to
    // lie along `forward`, takes its place.
    if (glm::dot(x, x) < 1e-12f) x = glm::cross(std::fabs(z.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0), z);
    x = glm::normalize(x);
    const Vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

}  // namespace lf
