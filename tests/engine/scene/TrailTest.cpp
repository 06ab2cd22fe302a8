/*
 * Moves an object frame by frame and checks the trail it leaves: which points are kept, how they
 * age out, and the width and colour of the ribbon built from them. Points run from the oldest at
 * the front to the head at the back. The renderer on the same object receives the ribbon too.
 */
#include <gtest/gtest.h>

#include "engine/render/TrailRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Trail.h"

namespace lf {
namespace {

TEST(Trail, PointsFollowTheObjectAndAgeOut) {
    Engine engine;
    SceneObject& shot = SceneObject::Create("shot");
    auto& drawing = shot.Add<TrailRenderer>();
    auto& trail = shot.Add<Trail>();
    trail.SetLifeTime(0.35f);
    trail.SetMinVertexDistance(0.5f);
    trail.SetWidthMultiplier(0.2f);
    trail.SetWidthCurve(Curve::Linear(0, 1, 1, 0));
    for (int i = 1; i <= 10; ++i) {
        shot.Tf().SetPosition({static_cast<float>(i), 0, 0});
        engine.Frame(0.1);
        for (const TrailMark& point : trail.Points()) EXPECT_LT(point.age, 0.35f);
    }
    // Points laid at x = 7, 8, 9 and 10 are younger than 0.35 s.
    ASSERT_EQ(trail.Points().size(), 4u);
    EXPECT_EQ(trail.Points().front().position.x, 7);
    EXPECT_EQ(trail.Points().back().position.x, 10);
    ASSERT_EQ(trail.Ribbon().size(), 4u);
    // The width curve starts at the head: 1 * 0.2 there, falling to 0 at the tail.
    EXPECT_FLOAT_EQ(trail.Ribbon().back().width, 0.2f);
    EXPECT_FLOAT_EQ(trail.Ribbon().front().width, 0);
    EXPECT_FLOAT_EQ(trail.Ribbon().front().color.a, 0);
    ASSERT_EQ(drawing.points.size(), 4u);
    EXPECT_EQ(drawing.points.back().position.x, 10);
    EXPECT_FLOAT_EQ(drawing.points.back().width, 0.2f);

    shot.Tf().SetPosition({10.2f, 0, 0});  // a new head
    // The point at x = 7 ages out while a head at 10.2 joins 8, 9 and 10, so the count stays at
    // four.
    engine.Frame(0.1);
    EXPECT_EQ(trail.Points().size(), 4u);
    shot.Tf().SetPosition({10.4f, 0, 0});  // too short a step to lay a point: the head follows
    // 10.4 is still under 0.5 from the last laid point at 10, so the head moves instead of adding
    // a point. With x = 8 aged out, three remain.
    engine.Frame(0.1);
    EXPECT_EQ(trail.Points().size(), 3u);
    EXPECT_FLOAT_EQ(trail.Points().back().position.x, 10.4f);

    trail.SetEmitting(false);
    // 0.4 s without emission outlasts the 0.35 s lifetime of even the newest point.
    for (int i = 0; i < 4; ++i) engine.Frame(0.1);
    EXPECT_TRUE(trail.Points().empty());
}

TEST(Trail, SwitchedOffAndOnElsewhereItStartsAfresh) {
    Engine engine;
    SceneObject& shot = SceneObject::Create("shot");
    auto& trail = shot.Add<Trail>();
    trail.SetLifeTime(1);
    for (int i = 0; i < 5; ++i) {
        shot.Tf().SetPosition({0, 0, static_cast<float>(i)});
        engine.Frame(0.05);
    }
    // Only 0.25 s of the 1 s lifetime has passed, so the old points can vanish only through
    // switching off and on, not through age.
    shot.SetActive(false);
    shot.Tf().SetPosition({8, 0, 0});
    shot.SetActive(true);
    engine.Frame(0.05);
    for (const TrailMark& point : trail.Points()) EXPECT_EQ(point.position, Vec3(8, 0, 0));
}

TEST(Trail, ClearDropsEveryPoint) {
    Engine engine;
    SceneObject& shot = SceneObject::Create("shot");
    auto& trail = shot.Add<Trail>();
    for (int i = 0; i < 5; ++i) {
        shot.Tf().SetPosition({0, 0, static_cast<float>(i)});
        engine.Frame(0.05);
    }
    EXPECT_GT(trail.Points().size(), 3u);
    trail.Clear();
    EXPECT_TRUE(trail.Points().empty());
    engine.Frame(0.05);
    EXPECT_EQ(trail.Points().size(), 2u);  // starts again where the object is
}

}  // namespace
}  // namespace lf
