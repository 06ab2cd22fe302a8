/*
 * Steps an engine by hand and checks the camera components of a run: the follow that trails the
 * squad, the shaker, the field of view fitted to the screen, and the depth flag. The follow and
 * shake tests share fixtures that place the rig before the component takes its reference position,
 * because the expected places are counted from there. Snapping and stopping act at once, while
 * easing and shaking need frames. Final positions are compared exactly, so a small drift that
 * stays behind fails a test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "run/camera/CameraScreenResolution.h"
#include "run/camera/CameraShaker.h"
#include "run/camera/FixMobileDepth.h"
#include "run/camera/FollowSmooth.h"

namespace lf {
namespace {

// The eased positions and the frame counts of the shakes below are worked out for this step, so
// changing it changes the expected numbers.
constexpr double kFrame = 1.0 / 60;

// The camera rig high behind the squad: the follow is placed at (0, 8, -6) and the squad at the origin.
class Follow : public ::testing::Test {
protected:
    Follow() {
        follow.Tf().SetPosition({0, 8, -6});
        // The target has to be set before the first frame, which takes the offset from it: (0, 8,
        // -6) minus the origin.
        follow.ObjToFollow = squad.Tf();
        engine.Frame(kFrame);  // its start takes the base position and the offset
    }

    // Declared first because members are built in order, and the initialisers below already create
    // scene objects.
    Engine engine;
    SceneObject& squad = SceneObject::Create("squad");
    FollowSmooth& follow = SceneObject::Create("rig").Add<FollowSmooth>();
};

// A squad range of 4.2 to either side maps onto 1.5 for the camera. So -3.15 gives -3.15 / 4.2 x
// 1.5 = -1.125, while 9 and -20 lie outside and stay at the ends.
TEST_F(Follow, MapsTheSquadsSidewaysRangeOntoTheCamerasNarrowerOne) {
    const std::pair<float, float> cases[] = {{0, 0},    {2.1f, 0.75f},     {4.2f, 1.5f},
                                             {9, 1.5f}, {-3.15f, -1.125f}, {-20, -1.5f}};
    for (auto [squadX, cameraX] : cases) {
        squad.Tf().SetPosition({squadX, 0, 0});
        follow.SnapToTarget();
        EXPECT_FLOAT_EQ(follow.Tf().Position().x, cameraX) << squadX;
        EXPECT_EQ(follow.Tf().Position().y, 8);
        EXPECT_EQ(follow.Tf().Position().z, -6);
    }
}

TEST_F(Follow, EasesTowardTheTargetAndLandsOnItWhenClose) {
    // The target place becomes (1.5, 8, -5), which leaves 1.5 to go in x and 1 in z. One frame
    // covers the share k of each.
    squad.Tf().SetPosition({4.2f, 0, 1});
    engine.Frame(kFrame);
    // k = 1 - e^(-20 x 0.15 / 60) = 0.048771
    const Vec3 eased = follow.Tf().Position();
    EXPECT_NEAR(eased.x, 1.5f * 0.048771f, 1e-5f);
    EXPECT_NEAR(eased.z, -6 + 0.048771f, 1e-5f);
    // Easing alone would still leave a share of e^-20, about 2e-9, after 400 frames, and rounding
    // can stall it sooner. The exact comparison therefore needs the follow to put the rig on the
    // target once it is close.
    for (int i = 0; i < 400; ++i) engine.Frame(kFrame);
    EXPECT_EQ(follow.Tf().Position(), Vec3(1.5f, 8, -5));  // placed exactly, not just near
}

// Unmapped x is 6 plus an offset of 0. The height would be -3 + 8 = 5 and is raised to the limit
// of 9. The z axis stays at -6 instead of going to 40 - 6 = 34.
TEST_F(Follow, AnAxisThatDoesNotFollowKeepsTheCamerasOwnAndUnmappedXUsesTheOffset) {
    follow.useMappedX = false;
    follow.z = false;
    follow.cameraLimitY = true;
    follow.minY = 9;
    squad.Tf().SetPosition({6, -3, 40});
    follow.SnapToTarget();
    EXPECT_EQ(follow.Tf().Position(), Vec3(6, 9, -6));
}

TEST_F(Follow, SettingATargetWithoutTheOffsetFollowsItExactly) {
    SceneObject& other = SceneObject::Create("other");
    other.Tf().SetPosition({0, 1, 2});
    // Without the offset the rig goes to the target's own position, (0, 1, 2), and not 8 above and
    // 6 behind it.
    follow.SetTarget(&other.Tf(), false);
    follow.useMappedX = false;
    follow.SnapToTarget();
    EXPECT_EQ(follow.Tf().Position(), Vec3(0, 1, 2));
    follow.SetTarget(nullptr, false);
    follow.SnapToTarget();  // nothing without a target
    engine.Frame(kFrame);
    EXPECT_EQ(follow.Tf().Position(), Vec3(0, 1, 2));
}

class Shake : public ::testing::Test {
protected:
    Shake() {
        // Placed before the shaker is added, so the rest position that the tests expect back is
        // this one and not the origin.
        rig.Tf().SetLocalPosition({0, 8, -6});
        shaker = &rig.Add<CameraShaker>();
    }

    Vec3 Place() const { return rig.Tf().LocalPosition(); }

    Engine engine;
    SceneObject& rig = SceneObject::Create("rig");
    CameraShaker* shaker = nullptr;
};

TEST_F(Shake, MovesAroundTheRestPositionAndEndsThere) {
    engine.Frame(kFrame);
    shaker->ShakeDefault();
    bool moved = false;
    // The default shake takes 12 frames. The limit of 20 leaves room for rounding and keeps a
    // shake that never ends from hanging the test.
    for (int i = 0; i < 20 && shaker->IsShaking(); ++i) {
        engine.Frame(kFrame);
        const Vec3 offset = Place() - Vec3(0, 8, -6);
        // Without this flag a shaker that never moved the rig would pass the limit on the offset
        // in every frame.
        moved |= glm::length(offset) > 1e-4f;
        EXPECT_LE(glm::length(offset), shaker->defaultStrength + 1e-5f);
        EXPECT_EQ(offset.z, 0);
    }
    EXPECT_TRUE(moved);
    EXPECT_FALSE(shaker->IsShaking());  // 0.2 s in steps of 1/60 s, then back
    EXPECT_EQ(Place(), Vec3(0, 8, -6));
}

TEST_F(Shake, ANewShakeReplacesTheRunningOneAndKeepsTheRestPosition) {
    // Runs for 30 frames and is cut off after 5, while the rig is displaced. Were that place taken
    // as the new rest position, the rig would end there.
    shaker->Shake(0.5f, 1, 15, 180);
    for (int i = 0; i < 5; ++i) engine.Frame(kFrame);
    shaker->ShakeLight();  // starts from wherever the first one left the rig
    for (int i = 0; i < 30; ++i) engine.Frame(kFrame);
    EXPECT_FALSE(shaker->IsShaking());
    EXPECT_EQ(Place(), Vec3(0, 8, -6));
    EXPECT_EQ(shaker->OriginalLocalPosition(), Vec3(0, 8, -6));
}

TEST_F(Shake, StopAndANewRestPositionTakeEffectAtOnceOrWhereTheShakeEnds) {
    shaker->Shake(1, 1, 15, 180);
    engine.Frame(kFrame);
    // While a shake runs, the new rest position shows only where the shake ends. 70 frames are
    // about 1.17 s, enough for the shake of 1 s.
    shaker->AdjustOriginalLocalPosition({1, 2, 3});
    EXPECT_TRUE(shaker->IsShaking());
    for (int i = 0; i < 70; ++i) engine.Frame(kFrame);
    EXPECT_EQ(Place(), Vec3(1, 2, 3));
    shaker->Shake(1, 1, 15, 180);
    engine.Frame(kFrame);
    shaker->StopShake();
    EXPECT_EQ(Place(), Vec3(1, 2, 3));
    EXPECT_FALSE(shaker->IsShaking());
    engine.Frame(kFrame);  // the stopped routine does not move the rig again
    EXPECT_EQ(Place(), Vec3(1, 2, 3));
    // With no shake running the rig goes to the new rest position within the call, without a
    // frame.
    shaker->AdjustOriginalLocalPosition({0, 0, 0});
    EXPECT_EQ(Place(), Vec3(0, 0, 0));
}

TEST_F(Shake, SwitchingTheRigOffStopsTheShake) {
    shaker->Shake(1, 1, 15, 180);
    engine.Frame(kFrame);
    // No frame follows, so switching off must itself put the rig back to rest.
    rig.SetActive(false);
    EXPECT_FALSE(shaker->IsShaking());
    EXPECT_EQ(Place(), Vec3(0, 8, -6));
}

TEST(ShakeOffset, LowRandomnessPullsTowardPlusXAndFullRandomnessSpreadsEverywhere) {
    Engine engine;
    // The minimums start above any possible x, which is at most the strength of 2, so the first
    // draw replaces them. Extremes over 200 draws show the spread that a single draw cannot.
    float minX180 = 100, minX0 = 100, maxAbsY0 = 0;
    for (int i = 0; i < 200; ++i) {
        const Vec3 wide = CameraShaker::GetRandomShakeOffset(2, 180);
        EXPECT_LE(glm::length(wide), 2.0f + 1e-5f);
        minX180 = std::min(minX180, wide.x);
        const Vec3 none = CameraShaker::GetRandomShakeOffset(2, 0);
        minX0 = std::min(minX0, none.x);
        maxAbsY0 = std::max(maxAbsY0, std::abs(none.y));
        const Vec3 half = CameraShaker::GetRandomShakeOffset(2, 90);
        EXPECT_GE(half.x, 0.0f);  // (1, 0) + (p - (1, 0)) / 2 lies in the right half
    }
    EXPECT_LT(minX180, -1.0f);
    EXPECT_EQ(minX0, 2.0f);  // randomness 0: always (strength, 0)
    EXPECT_EQ(maxAbsY0, 0.0f);
}

// A camera on a screen whose aspect the test sets in steps finer than a pixel would allow at phone sizes.
TEST(ScreenResolution, KeepsTheHorizontalViewAndIgnoresAspectChangesOfAThousandthOrLess) {
    Engine engine;
    engine.SetScreenSize({5625, 10000});  // 0.5625
    SceneObject& object = SceneObject::Create("camera");
    Camera& camera = object.Add<Camera>();
    // The screen size is set first because adding the component already fits the camera; the check
    // below runs without a frame.
    object.Add<CameraScreenResolution>();
    // 2 atan(tan 30 deg / 0.5625) = 91.4928 deg
    EXPECT_NEAR(camera.fieldOfView, 91.4928f, 1e-3f);
    engine.SetScreenSize({5630, 10000});  // +0.0005
    engine.Frame(kFrame);
    EXPECT_NEAR(camera.fieldOfView, 91.4928f, 1e-3f);
    // 0.5645 is more than a thousandth away from both earlier aspects, so the field of view has to
    // change.
    engine.SetScreenSize({5645, 10000});  // +0.002
    engine.Frame(kFrame);
    EXPECT_NEAR(camera.fieldOfView, CameraScreenResolution::CalcVerticalFOV(60, 0.5645f), 1e-4f);
    EXPECT_LT(camera.fieldOfView, 91.4f);
}

TEST(ScreenResolution, VerticalFieldOfViewRule) {
    // An aspect of 1 leaves 60 degrees as it is, a tall screen widens the vertical view and a 16:9
    // screen narrows it, since tan 30 deg is divided by the aspect.
    const std::pair<float, float> cases[] = {{1, 60}, {0.5625f, 91.4928f}, {16.0f / 9, 35.9834f}};
    for (auto [aspect, vertical] : cases)
        EXPECT_NEAR(CameraScreenResolution::CalcVerticalFOV(60, aspect), vertical, 1e-3f) << aspect;
    EXPECT_NEAR(CameraScreenResolution::CalcVerticalFOV(90, 0.5f), 126.8699f, 1e-3f);  // 2 atan 2
}

TEST(ScreenResolution, AnAspectBelowAHundredthCountsAsAHundredth) {
    Engine engine;
    // The aspect is 0.001. Raised to 0.01 it gives about 178.0 degrees, where the raw value would
    // give about 179.8.
    engine.SetScreenSize({1, 1000});
    SceneObject& object = SceneObject::Create("camera");
    Camera& camera = object.Add<Camera>();
    object.Add<CameraScreenResolution>();
    EXPECT_NEAR(camera.fieldOfView, CameraScreenResolution::CalcVerticalFOV(60, 0.01f), 1e-4f);
}

// The depth flag joins whatever the camera already asked for, and comes back when the component is enabled again.
TEST(FixMobileDepth, AddsTheDepthFlagWhenCreatedAndWhenEnabled) {
    Engine engine;
    SceneObject& object = SceneObject::Create("camera");
    Camera& camera = object.Add<Camera>();
    // A flag of another kind is already set; adding the depth flag 1 must keep it, and 4 | 1 is 5.
    camera.depthTextureMode = 4;
    FixMobileDepth& fix = object.Add<FixMobileDepth>();
    EXPECT_EQ(camera.depthTextureMode, 5u);
    fix.SetEnabled(false);
    // Clearing everything while the component is off shows that enabling adds 1 to the present
    // value and does not bring back the old 5.
    camera.depthTextureMode = 0;
    fix.SetEnabled(true);
    EXPECT_EQ(camera.depthTextureMode, 1u);
}

}  // namespace
}  // namespace lf
