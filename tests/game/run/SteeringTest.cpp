#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/Body.h"
#include "engine/scene/Animator.h"
#include "game/run/SquadFixture.h"
#include "run/projectiles/ProjectileMovementManager.h"

namespace lf::test {
namespace {

using Steering = SquadWorld;
using Kind = PointerEvent::Kind;

TEST_F(Steering, TheEdgeSoftensTheExcessAndNeverPassesTheRange) {
    const struct {
        float softness, raw, clamped;
    } cases[] = {
        {0.15f, 2.0f, 2.0f}, {0.15f, 3.0f, 3.0f},   {0.15f, 4.0f, 3.0f}, {0.15f, -9.0f, -3.0f},
        {0.0f, 3.5f, 3.0f},  {-1.0f, -3.5f, -3.0f}, {1.5f, 4.0f, 2.5f},  // beyond a softness of 1 the excess turns back
                                                                         // inside
    };
    for (const auto& c : cases) {
        controller->edgeSoftness = c.softness;
        EXPECT_FLOAT_EQ(controller->ApplyEdgeSoftClamp(c.raw), c.clamped) << c.softness << " " << c.raw;
    }
}

TEST_F(Steering, SidewaysSpeedBecomesMoveAndSpeedOutsideTheDeadZone) {
    const struct {
        float visual, move, speed;
    } cases[] = {
        {0.0f, 0.0f, 1.0f},   {0.08f, 0.0f, 1.0f},
        {-0.05f, 0.0f, 1.0f}, {0.5f, 0.5f, 1.0565f},  // 0.6 + (0.42 / 0.92) x 1.0
        {-1.0f, -1.0f, 1.6f}, {2.0f, 1.0f, 1.6f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(controller->MoveValueFor(c.visual), c.move, 1e-4f) << c.visual;
        EXPECT_NEAR(controller->SpeedValueFor(c.visual), c.speed, 1e-4f) << c.visual;
    }
}

TEST_F(Steering, ADragMovesTheTargetByHowFarTheFingerTravels) {
    manager->InitGame(7);
    manager->StartGame();
    const float width = engine.ScreenSize().x;
    Pointer(Kind::Down, 100);
    EXPECT_TRUE(controller->IsDragging());
    EXPECT_EQ(controller->TargetX(), 0.0f);
    Pointer(Kind::Move, 100 + width / 2);  // half the screen: 3 m
    EXPECT_NEAR(controller->TargetX(), 3.0f, 1e-4f);
    Pointer(Kind::Move, 100 + width);  // a whole screen stops at the edge
    EXPECT_NEAR(controller->TargetX(), 3.0f, 1e-4f);
    Pointer(Kind::Move, 100 + width * 0.1f);
    EXPECT_NEAR(controller->TargetX(), 0.6f, 1e-4f);
    Pointer(Kind::Up, 100 + width * 0.4f);  // the release frame does not move the target
    EXPECT_FALSE(controller->IsDragging());
    EXPECT_NEAR(controller->TargetX(), 0.6f, 1e-4f);
    Run(1.0);
    EXPECT_NEAR(playerObject->Tf().Position().x, 0.6f, 1e-3f);  // it still glides there

    // A new drag starts from where the squad stands, wherever the finger lands.
    Pointer(Kind::Down, 500);
    Pointer(Kind::Move, 500 - width / 4);
    EXPECT_NEAR(controller->TargetX(), 0.6f - 1.5f, 1e-3f);
}

TEST_F(Steering, EachPhysicsStepCoversAboutThirtyPercentOfTheWay) {
    manager->InitGame(1);
    manager->StartGame();
    const double step = 0.02;  // one physics step a frame
    Pointer(Kind::Down, 0, step);
    Pointer(Kind::Move, engine.ScreenSize().x / 2, step);
    ASSERT_NEAR(controller->TargetX(), 3.0f, 1e-4f);
    Body& body = *playerObject->Get<Body>();
    const float share = 1.0f - std::exp(-0.36f);
    float expected = 0;
    for (int i = 0; i < 3; ++i) {
        engine.Frame(step);
        expected += share * (3.0f - expected);
        EXPECT_NEAR(body.Position().x, expected, 1e-4f) << "step " << i;
    }
    EXPECT_NEAR(share, 0.3023f, 1e-4f);
}

TEST_F(Steering, APauseKeepsThePlaceAndTheResumeNeedsAFreshDrag) {
    manager->InitGame(7);
    manager->StartGame();
    Pointer(Kind::Down, 100);
    Pointer(Kind::Move, 100 + engine.ScreenSize().x / 3);
    Run(0.1);
    manager->OnGamePause();
    EXPECT_FALSE(controller->IsMoving());
    EXPECT_FALSE(shooter->IsRunning());
    EXPECT_FALSE(ProjectileMovementManager::Instance().IsRunning());
    // The body stands where its last step put it; the drawn transform catches up with it.
    const float pausedAt = playerObject->Get<Body>()->Position().x;
    Pointer(Kind::Move, 500);
    Run(0.5);
    EXPECT_EQ(playerObject->Tf().Position().x, pausedAt);
    manager->OnGamePlay();
    EXPECT_TRUE(controller->IsMoving());
    EXPECT_FALSE(controller->IsDragging());
    const float resumedAt = playerObject->Tf().Position().x;
    EXPECT_EQ(controller->TargetX(), resumedAt);
    Pointer(Kind::Move, 20);  // still held, but the drag ended with the pause
    Run(0.3);
    EXPECT_NEAR(playerObject->Tf().Position().x, resumedAt, 1e-4f);
}

TEST_F(Steering, AResumeBeforeTheStartAndALevelStartLeaveTheSquadStill) {
    manager->InitGame(3);
    manager->OnGamePlay();  // a panel closed on the pre-run screen
    EXPECT_FALSE(controller->IsMoving());
    EXPECT_FALSE(shooter->IsRunning());
    EXPECT_FALSE(ProjectileMovementManager::Instance().IsRunning());
    manager->StartGame();
    Pointer(Kind::Down, 0);
    Pointer(Kind::Move, engine.ScreenSize().x / 2);
    Run(1.0);
    EXPECT_GT(playerObject->Tf().Position().x, 2.5f);
    manager->InitGame(5);
    EXPECT_EQ(playerObject->Tf().Position(), Vec3(0.0f));
    EXPECT_FALSE(controller->IsMoving());
    Run(0.2);
    EXPECT_EQ(playerObject->Tf().Position(), Vec3(0.0f));
    EXPECT_EQ(manager->GetSoldierCount(), 5);
}

// Only the soldiers take the lean and the stride: nothing else below the player is asked for parameters it
// lacks, such as the upgrade label's show-and-hide animation.
TEST_F(Steering, EverySoldierLeansAndRunsFasterWhileTheSquadStrafes) {
    std::vector<std::string> warnings;
    Log::SetEnabled(true);
    Log::SetSink([&warnings](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info) warnings.emplace_back(line);
    });
    manager->InitGame(7);
    const Animator& soldier = *crowd->Agents()[3].animator;
    Run(0.3);
    EXPECT_NEAR(soldier.GetFloat("speed"), 0.0f, 1e-2f);  // standing before the start
    manager->StartGame();
    Run(0.5);
    EXPECT_NEAR(soldier.GetFloat("speed"), 1.0f, 1e-2f);
    EXPECT_NEAR(soldier.GetFloat("move"), 0.0f, 1e-2f);
    Pointer(Kind::Down, 0);
    Pointer(Kind::Move, engine.ScreenSize().x / 2);
    Run(0.15);
    EXPECT_GT(soldier.GetFloat("move"), 0.3f);
    EXPECT_GT(soldier.GetFloat("speed"), 1.1f);
    Pointer(Kind::Move, 0);
    Run(0.2);
    EXPECT_LT(soldier.GetFloat("move"), -0.3f);
    manager->OnGameStop();
    Run(0.5);
    EXPECT_NEAR(soldier.GetFloat("speed"), 0.0f, 1e-2f);
    Log::SetSink({});
    Log::SetEnabled(false);
    EXPECT_EQ(warnings, std::vector<std::string>{});
}

}  // namespace
}  // namespace lf::test
