/*
 * Checks how objects that move toward the squad obey the state of the run, their own settings and
 * the line behind the squad where they are released. The fixture starts a run through the shared
 * run manager and sets up a pool of one mover; the tests then change the state and step single
 * frames. State reaches a mover in two ways, by run events while it listens and by a fresh look
 * when it is switched on, and the last tests tell these apart.
 */
#include "run/movers/ForwardMover.h"

#include <gtest/gtest.h>

#include "engine/scene/Templates.h"
#include "foundation/config/ConfigValueManager.h"
#include "foundation/pools/PoolItem.h"
#include "foundation/pools/PoolManager.h"
#include "run/state/GameRunManager.h"

namespace lf {
namespace {

constexpr double kFrame = 0.02;  // 3 m/s moves 0.06 m a frame

// A started run, a pool of movers (a barrel) and a loose mover, each 1 m ahead of the squad.
class Movers : public ::testing::Test {
protected:
    void SetUp() override {
        Templates::Register("Test.MovingBarrel", [](SceneObject& root) { root.Add<ForwardMover>(); });
        PoolManager::SetPooledType<ForwardMover>(ObjectKey::Barrel);
        config.poolDatas = {{ObjectKey::Barrel, "Test.MovingBarrel", 1, false}};
        SceneObject& pools = SceneObject::Create("PoolManager");
        pools.Add<PoolManager>().config = &config;
        // The manager starts in this frame, so its config has to be set before.
        engine.Frame(kFrame);
        run.InitGame();
        run.StartGame();
        // Created after the run has started, so it hears no start event and must take the running
        // state from the run itself.
        loose = &Place(SceneObject::Create("loose").Add<ForwardMover>());
    }

    // Puts the mover 1 m ahead, heading for the squad. At the default speed one frame takes it
    // from 1 to 0.94, the value many checks below look for.
    ForwardMover& Place(ForwardMover& mover) {
        mover.worldDirection = {0, 0, -1};
        mover.Tf().SetPosition({0, 0, 1});
        return mover;
    }
    float Z(const ForwardMover& mover) const { return mover.Tf().Position().z; }

    Engine engine;
    PoolConfigData config;
    GameRunManager& run = GameRunManager::Instance();
    ForwardMover* loose = nullptr;
};

TEST_F(Movers, MoveOnlyWhileTheRunIsRunning) {
    engine.Frame(kFrame);
    EXPECT_FLOAT_EQ(Z(*loose), 0.94f);
    run.Pause();
    engine.Frame(kFrame);
    EXPECT_FLOAT_EQ(Z(*loose), 0.94f);
    // Running again first, so that the stop alone is what holds the mover in the next frame.
    run.Play();
    run.Stop();  // stops movers without a pause event
    engine.Frame(kFrame);
    EXPECT_FLOAT_EQ(Z(*loose), 0.94f);
}

TEST_F(Movers, ABossBlockStopsAllButThoseThatIgnoreItAndAPauseStopsThemToo) {
    ForwardMover& gate = Place(SceneObject::Create("reward gate").Add<ForwardMover>());
    gate.SetIgnoreBossBlock(true);
    run.SetBossBlocked(true);
    engine.Frame(kFrame);
    EXPECT_FLOAT_EQ(Z(*loose), 1);
    EXPECT_FLOAT_EQ(Z(gate), 0.94f);
    // Ignoring a boss block is no exemption from a pause, so the gate keeps the 0.94 it reached
    // before.
    run.Pause();
    engine.Frame(kFrame);
    EXPECT_FLOAT_EQ(Z(gate), 0.94f);
}

// The line lies at -10 and counts as passed when reached. The barrel goes 25 x 0.02 = 0.5 m to
// -10, the loose mover ends at -10.01, and the near one at -9.96 stays on.
TEST_F(Movers, APooledMoverPastTheLineGoesBackToItsPoolAndALooseOneIsSwitchedOff) {
    ForwardMover* barrel = PoolManager::Instance().Get<ForwardMover>(ObjectKey::Barrel);
    ASSERT_NE(barrel, nullptr);
    Place(*barrel).Tf().SetPosition({0, 0, -9.5f});
    barrel->speed = 25;  // lands on -10 exactly
    loose->Tf().SetPosition({0, 0, -9.95f});
    ForwardMover& near = Place(SceneObject::Create("near").Add<ForwardMover>());
    near.Tf().SetPosition({0, 0, -9.9f});
    engine.Frame(kFrame);
    EXPECT_EQ(Z(*barrel), -10);
    EXPECT_TRUE(near.Owner().ActiveSelf());
    EXPECT_FALSE(loose->Owner().ActiveSelf());
    EXPECT_TRUE(barrel->Get<PoolItem>()->IsInPool());
    EXPECT_EQ(PoolManager::Instance().Get<ForwardMover>(ObjectKey::Barrel), barrel);  // the one barrel, again
}

TEST_F(Movers, NoSpeedOrNoDirectionStaysInPlaceAndIsNeverReleased) {
    struct Case {
        float speed;
        Vec3 direction;
        bool lockY;
    };
    // No speed, no direction, a direction too short to count, and a purely vertical one whose only
    // part the height lock removes. All start at z -20, past the line, so a release check made
    // without movement would switch them off.
    const Case cases[] = {
        {0, {0, 0, -1}, false}, {3, {0, 0, 0}, false}, {3, {0, 0.005f, 0}, false}, {3, {0, -1, 0}, true}};
    for (const Case& c : cases) {
        ForwardMover& mover = SceneObject::Create("still").Add<ForwardMover>();
        mover.speed = c.speed;
        mover.worldDirection = c.direction;
        mover.lockY = c.lockY;
        mover.Tf().SetPosition({0, 2, -20});
        engine.Frame(kFrame);
        EXPECT_EQ(mover.Tf().Position(), Vec3(0, 2, -20)) << c.speed << " " << c.direction.y;
        EXPECT_TRUE(mover.Owner().ActiveSelf());
    }
}

// The upward part is dropped before the direction is brought to length 1. Otherwise only 0.06 /
// 1.414 = 0.042 m of the step would go forward and z would be 0.958.
TEST_F(Movers, LockYHoldsTheHeightAndKeepsTheFullSpeedOnTheGround) {
    loose->worldDirection = {0, 1, -1};
    loose->lockY = true;
    loose->fixedY = 0.5f;
    engine.Frame(kFrame);
    EXPECT_EQ(loose->Tf().Position().y, 0.5f);
    EXPECT_FLOAT_EQ(Z(*loose), 0.94f);
}

TEST_F(Movers, TheRunStartSetsTheConfiguredSpeed) {
    // A value that differs from the configured one, so the check shows that the start overwrote
    // it.
    loose->speed = 10;
    run.Stop();
    run.StartGame();
    EXPECT_EQ(loose->speed, 3);  // "MoverSpeed" 30 by default, in tenths
    // Changed between two runs: the setting is read again at the start, and 45 tenths give 4.5.
    ConfigValueManager::Instance().ConfigDictionary().SetValue("MoverSpeed", "45", false);
    run.Stop();
    run.StartGame();
    EXPECT_EQ(loose->speed, 4.5f);
}

TEST_F(Movers, ASwitchedOffMoverMissesTheRunEventsAndTakesTheStateBackWhenSwitchedOn) {
    loose->Owner().SetActive(false);
    run.Pause();
    loose->speed = 7;
    run.Stop();
    run.StartGame();  // would set the configured speed
    EXPECT_EQ(loose->speed, 7);
    EXPECT_TRUE(loose->IsRunning());  // the last state it heard
    // The run is now paused while the mover last heard that it was running, so the false after
    // switching on must come from the run and not from memory.
    run.Pause();
    loose->Owner().SetActive(true);
    EXPECT_FALSE(loose->IsRunning());
    run.Play();
    EXPECT_TRUE(loose->IsRunning());
}

// The opposite of the test above: with the flag cleared, the pause reaches the mover although its
// object is off.
TEST_F(Movers, AMoverNotControlledByTheRunKeepsListeningWhileSwitchedOff) {
    loose->controlledByGameRunManager = false;
    loose->Owner().SetActive(false);
    run.Pause();
    EXPECT_FALSE(loose->IsRunning());
}

}  // namespace
}  // namespace lf
