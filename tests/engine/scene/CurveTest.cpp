/*
 * Checks that a curve's value between keys, before and after the key range and across infinite
 * tangents comes out as worked by hand. One table drives copies of three curves, so setting a wrap
 * mode on one case leaves the next untouched.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/scene/Curve.h"

namespace lf {
namespace {

TEST(Curve, HermiteSegmentsPresetsAndWrapModes) {
    Curve linear = Curve::Linear(0, 0, 1, 1);
    Curve eased = Curve::EaseInOut(0, 0, 1, 1);
    Curve hill;
    hill.AddKey(0, 0);
    hill.AddKey(2, 0);
    hill.AddKey(1, 1);  // keys keep time order; the middle key's tangent is flat
    const struct {
        const Curve* curve;
        WrapMode post;
        float time, expected;
    } cases[] = {
        {&linear, WrapMode::Clamp, 0.3f, 0.3f},     {&linear, WrapMode::Clamp, 1.25f, 1.0f},
        {&linear, WrapMode::Loop, 1.25f, 0.25f},    {&linear, WrapMode::PingPong, 1.25f, 0.75f},
        {&eased, WrapMode::Clamp, 0.25f, 0.15625f}, {&eased, WrapMode::Clamp, 0.5f, 0.5f},
        {&hill, WrapMode::Clamp, 0.5f, 0.5f},       {&hill, WrapMode::Clamp, 1.0f, 1.0f},
        {&hill, WrapMode::Clamp, -1.0f, 0.0f},
    };
    // Worked values: the ease at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625, and ping-pong turns
    // 1.25 back to 2 - 1.25 = 0.75.
    for (const auto& c : cases) {
        Curve curve = *c.curve;
        curve.SetPostWrap(c.post);
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f) << c.time;
    }
    EXPECT_EQ(hill.Keys()[1].time, 1);
    constexpr float kStep = std::numeric_limits<float>::infinity();
    // An infinite tangent holds the left key's value right up to the next key.
    Curve step{{0, 1, 0, kStep}, {1, 3, kStep, 0}};
    EXPECT_FLOAT_EQ(step.Evaluate(0.9f), 1);
    EXPECT_FLOAT_EQ(step.Evaluate(1), 3);
}

}  // namespace
}  // namespace lf
