#pragma once
// Vector types and the few numeric rules that gameplay shares. Space is left-handed: x right, y up, z ahead,
// in metres; Euler angles are degrees applied z, then x, then y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

namespace lf {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Rgb(uint32_t rgb, float alpha = 1.0f) {
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    friend bool operator==(const Color&, const Color&) = default;
};

// Float to integer conversions that are defined for every input: NaN gives 0, values beyond the range give
// its nearest end.
int32_t FloorToInt(float value);
int32_t RoundToInt(float value);  // halves go to the even neighbour
int32_t TruncToInt(float value);
int64_t TruncToInt64(double value);

float Clamp01(float value);

// Critically damped smoothing toward `target`; `velocity` carries the state between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float deltaTime);

Quat EulerToQuat(Vec3 degrees);
Vec3 QuatToEuler(Quat rotation);
// The rotation that looks along `forward` with `up` as near to up as it can be; identity for a zero forward.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});
Quat Slerp(Quat from, Quat to, float t);

}  // namespace lf
