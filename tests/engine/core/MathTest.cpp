/*
 * Pins down the corner cases of the math helpers: float to integer conversion outside the integer
 * range, the order and direction of rotations, and smoothing over many steps or over none.
 * Rotations are tested by turning a known axis and looking at where it lands.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lf {

TEST(Math, FloatToIntIsDefinedEverywhere) {
    const float inf = std::numeric_limits<float>::infinity();
    // Converting NaN or an out-of-range float with a plain cast is undefined in C++, so the
    // helpers give 0 for NaN and the nearest limit for the rest.
    EXPECT_EQ(TruncToInt(std::nanf("")), 0);
    EXPECT_EQ(FloorToInt(inf), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(FloorToInt(-inf), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(FloorToInt(-0.5f), -1);
    // Ties go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(TruncToInt(1e20f), std::numeric_limits<int32_t>::max());
}

TEST(Math, EulerAnglesApplyZThenXThenY) {
    // 90 degrees about y turns forward (z) to the right (x) in a left-handed frame.
    const Vec3 turned = EulerToQuat({0, 90, 0}) * Vec3(0, 0, 1);
    EXPECT_NEAR(turned.x, 1.0f, 1e-5f);
    EXPECT_NEAR(turned.z, 0.0f, 1e-5f);
    // The angles come back unchanged because x is well away from 90 degrees, where y and z turn
    // about the same axis and are no longer unique.
    const Vec3 back = QuatToEuler(EulerToQuat({30, 45, 10}));
    EXPECT_NEAR(back.x, 30.0f, 1e-3f);
    EXPECT_NEAR(back.y, 45.0f, 1e-3f);
    EXPECT_NEAR(back.z, 10.0f, 1e-3f);
}

TEST(Math, LookRotationPointsForwardAlongTheDirection) {
    const Vec3 dir = glm::normalize(Vec3(1, 0, 1));
    const Vec3 forward = LookRotation(dir) * Vec3(0, 0, 1);
    EXPECT_NEAR(glm::dot(forward, dir), 1.0f, 1e-5f);
    const Vec3 up = LookRotation(dir) * Vec3(0, 1, 0);
    EXPECT_NEAR(up.y, 1.0f, 1e-5f);
}

TEST(Math, SmoothDampSettlesWithoutOvershoot) {
    float value = 0, velocity = 0;
    float highest = 0;
    for (int i = 0; i < 120; ++i) {
        // Velocity is passed by reference and carries the motion from step to step. 120 steps make
        // 2 s, which is 25 times the smoothing time.
        value = SmoothDamp(value, 1.0f, velocity, 0.08f, std::numeric_limits<float>::infinity(), 1.0f / 60);
        highest = std::max(highest, value);
    }
    EXPECT_NEAR(value, 1.0f, 1e-4f);
    EXPECT_LE(highest, 1.0f);
}

// A paused game steps by zero seconds; a value resting on its target must stay a number.
TEST(Math, SmoothDampAtRestTakesAZeroStep) {
    float velocity = 0;
    EXPECT_EQ(SmoothDamp(1.0f, 1.0f, velocity, 0.08f, 10.0f, 0.0f), 1.0f);
    EXPECT_EQ(velocity, 0.0f);
    Vec3 velocity3(0.0f);
    EXPECT_EQ(SmoothDamp(Vec3(1, 2, 3), Vec3(1, 2, 3), velocity3, 0.08f, 10.0f, 0.0f), Vec3(1, 2, 3));
    EXPECT_EQ(velocity3, Vec3(0.0f));
}

}  // namespace lf
