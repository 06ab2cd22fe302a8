// Real shots into gates: whole damage wears the hit points down, each depletion steps the value with its
// cooldown and label pulse, maxima hold, and every shot is used up whatever the gate does with it.
#include <functional>
#include <string>

#include "foundation/pools/PoolItem.h"
#include "game/level/gates/GateFixture.h"

namespace lf::test {
namespace {

using GateShooting = GateWorld;

// ShootInto fires from z 2 and expects its shot to be used up within 0.2 s, so the gates have to
// stand here. No test below starts the run, which keeps them from rolling away.
constexpr Vec3 kTarget{0, 0, 4};

// One range wide enough for every value these tests reach, so hit points and cooldown stay the
// same from step to step.
std::vector<GateConfig> HitPoints(float damageLevel, float coolDown = 0) { return {{-30, 30, coolDown, damageLevel}}; }

TEST_F(GateShooting, WholeDamageStepsANegativeGateUpThroughZeroToPositive) {
    GateSingle& gate = Single(SingleData(-2, kTarget, 30, HitPoints(3)));
    GameThemeController& theme = GameThemeController::Instance();
    EXPECT_EQ(gate.LabelText(), "-2");
    EXPECT_EQ(gate.sprite->color, theme.GetGateColorNegative());
    // A step refills the hit points and drops the surplus. The first shot leaves 1 of 3, the
    // second steps the gate and wastes a point. Carried over, the 12 damage of six shots would
    // make four steps and end at "+2".
    const char* labels[] = {"-2", "-1", "-1", "+0", "+0", "+1"};  // 3 hit points, 2 a shot
    for (const char* label : labels) {
        ShootInto(0, 2);
        EXPECT_EQ(gate.LabelText(), label);
    }
    EXPECT_EQ(gate.value, 1);
    EXPECT_EQ(gate.sprite->color, theme.GetGateColorPositive());
    EXPECT_EQ(gate.leftMesh->SharedMaterial(), theme.GetPillarGatePositiveMaterial());
    EXPECT_EQ(gate.lines[0]->color.a, ShootableGate::kLineAlpha);
}

TEST_F(GateShooting, DamageCountsInWholePointsAfterTheGateFactor) {
    struct Case {
        float damage, gateMul;
        int shotsToStep;  // against 2 hit points; 0: never
    };
    // The factor is applied before the fraction is cut: 0.5 x2 counts as 1 and needs two shots,
    // while 1.9 also counts as only 1. 0.9 counts as 0, so that gate never steps.
    const Case cases[] = {{2.7f, 1, 1}, {1.9f, 1, 2}, {0.9f, 1, 0}, {1, 3, 1}, {0.5f, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.damage) + " x" + std::to_string(c.gateMul));
        GateSingle& gate = Single(SingleData(5, kTarget, 30, HitPoints(2)));
        int shots = 0;
        // Four shots are the limit that ends the case which never steps; it is then compared as 0.
        while (gate.value == 5 && shots < 4) {
            Projectile& shot = ShootInto(0, c.damage, c.gateMul);
            EXPECT_FALSE(shot.Owner().ActiveSelf()) << "used up";
            ++shots;
        }
        EXPECT_EQ(gate.value == 5 ? 0 : shots, c.shotsToStep);
        // Left standing, this gate would be in the way of the next case's shots.
        pools->Release(ObjectKey::GateSingle, &gate.Owner());
    }
}

TEST_F(GateShooting, AfterAStepTheGateIgnoresHitsForItsCooldownAndStopsAtItsMaximum) {
    // One hit point, so each hit that counts is a step, and half a second of cooldown after it.
    GateSingle& gate = Single(SingleData(8, kTarget, 10, HitPoints(1, 0.5f)));
    ShootInto(0, 1);
    EXPECT_EQ(gate.value, 9);
    ShootInto(0, 1);  // 0.2 s later
    EXPECT_EQ(gate.value, 9) << "cooling down";
    Run(0.2);
    // About 0.6 s after the step but only 0.4 s after the ignored hit, so this also shows that an
    // ignored hit does not start the cooldown again.
    ShootInto(0, 1);
    EXPECT_EQ(gate.value, 10);
    // Outlasts the cooldown, so that it is the maximum which holds the value against the next
    // shots.
    Run(0.6);
    for (int i = 0; i < 3; ++i) ShootInto(0, 5);
    EXPECT_EQ(gate.value, 10) << "at its maximum";
    EXPECT_EQ(gate.LabelText(), "+10");
}

TEST_F(GateShooting, TheLabelSwellsAndSettlesAtEveryStep) {
    GateSingle& gate = Single(SingleData(1, kTarget, 30, HitPoints(1)));
    Transform& label = gate.valueText->Tf();
    // Shoot rather than ShootInto, which would run 0.2 s before returning and could miss the
    // height of the pulse.
    Shoot({0, 1.3f, 3}, 1);
    float largest = 1;
    for (int i = 0; i < 12; ++i) {
        Run(kFrame);
        largest = std::max(largest, label.LocalScale().x);
    }
    // The scale is read once a frame and can miss the exact peak, hence the wide tolerance. At
    // rest it has to be exactly 1 again.
    EXPECT_NEAR(largest, 1.2f, 0.03f);
    EXPECT_FLOAT_EQ(label.LocalScale().x, 1);
    EXPECT_EQ(gate.LabelText(), "+2");
}

// The squad often runs into a gate that it is still shooting: the pooled gate must not keep a swollen number.
TEST_F(GateShooting, AGateGoneInTheMiddleOfAPulseComesBackWithItsLabelAtRest) {
    // The kinds of gate keep their labels in different places, so each case brings a function to
    // place the gate and one to find the number.
    struct Case {
        const char* gate;
        float shotX;
        std::function<Component&(GateShooting&)> place;
        std::function<Transform&(Component&)> label;  // the number that the shot pulses
    };
    const Case cases[] = {
        {"single", 0, [](GateShooting& w) -> Component& { return w.Single(SingleData(1, kTarget, 30, HitPoints(1))); },
         [](Component& gate) -> Transform& { return static_cast<GateSingle&>(gate).valueText->Tf(); }},
        {"left side of a split gate", -kGateLaneWidth / 4,
         [](GateShooting& w) -> Component& { return w.Two(SidedData({2, 2}, kTarget)); },
         [](Component& gate) -> Transform& { return static_cast<GateTwo&>(gate).gateSides[0]->amountText->Tf(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gate);
        Component& gate = c.place(*this);
        Transform& label = c.label(gate);
        Shoot({c.shotX, 1.3f, 3}, 1);
        // Waits for the swelling itself, not for a fixed time, so that the release falls inside
        // the pulse whichever frame the shot hits in.
        for (int i = 0; i < 12 && label.LocalScale().x < 1.05f; ++i) Run(kFrame);
        ASSERT_GT(label.LocalScale().x, 1.05f) << "swelling";
        // The gate's own pool item knows its key, which lets one line release both kinds.
        pools->Release(gate.Get<PoolItem>()->Key(), &gate.Owner());
        // A pulse that outlived the release would change the scale again during this frame.
        Run(kFrame);
        EXPECT_EQ(label.LocalScale(), Vec3(1.0f)) << "as the pool will hand it out again";
    }
}

TEST_F(GateShooting, AMultiplierClimbsByItsStepInItsOwnDecimalsAndTurnsGoldAtOne) {
    GateMultiData data = MultiData(0.5f, kTarget, 0.25f, 1.25f, HitPoints(1));
    // MultiData shows one decimal, too few for steps of 0.25.
    data.displayDecimals = 2;
    GateMulti& gate = Multi(data);
    GameThemeController& theme = GameThemeController::Instance();
    EXPECT_EQ(gate.LabelText(), "X0.50");
    EXPECT_EQ(gate.sprite->color, theme.GetGateColorNegative());
    // Three steps lead from 0.5 to the maximum of 1.25; the fourth shot is used up without
    // changing the number.
    const char* labels[] = {"X0.75", "X1.00", "X1.25", "X1.25"};
    for (const char* label : labels) {
        ShootInto(0, 1);
        EXPECT_EQ(gate.LabelText(), label);
    }
    EXPECT_EQ(gate.sprite->color, theme.GetGateMultiColorPositive());
    EXPECT_EQ(gate.rightMesh->SharedMaterial(), theme.GetPillarGateMultiPositiveMaterial());
}

TEST_F(GateShooting, FixedSidesAndRewardGatesUseShotsUpAndKeepTheirValues) {
    GateFixed& fixed = Fixed(FixedData({{true, 2}, {false, -4}}, kTarget));
    // A quarter of the lane's width either side of the middle is the centre of each half.
    // ShootInto itself checks that the shot was used up.
    ShootInto(-kGateLaneWidth / 4, 50);
    ShootInto(kGateLaneWidth / 4, 50);
    EXPECT_EQ(fixed.CurrentGateSides()[0]->amountText->Text(), "X2");
    EXPECT_EQ(fixed.CurrentGateSides()[1]->amountText->Text(), "-4");

    // Clears the spot for the reward gate, which is placed at the same point.
    pools->Release(ObjectKey::GateFixed, &fixed.Owner());
    GateRewardLane& reward = Reward(false, 3, kTarget);
    ShootInto(0, 50);
    EXPECT_EQ(reward.valueText->Text(), "+3");
    EXPECT_TRUE(reward.Owner().ActiveSelf());
}

TEST_F(GateShooting, FixedPillarsTurnPositiveOnlyBesideASideThatGains) {
    // A plain 0, a multiplier of 1 and a plain 3: the two values that change nothing are treated
    // differently by the pillars.
    GateFixed& gate = Fixed(FixedData({{false, 0}, {true, 1}, {false, 3}}, kTarget));
    GameThemeController& theme = GameThemeController::Instance();
    const MaterialRef positive = theme.GetPillarGateFixedPositiveMaterial();
    const MaterialRef negative = theme.GetPillarGateFixedNegativeMaterial();
    GateSideFixed& zero = *gate.CurrentGateSides()[0];
    EXPECT_EQ(zero.amountText->Text(), "+0");
    // The side itself is drawn as positive although it does not make its pillars positive.
    EXPECT_EQ(zero.sprite->color, theme.GetGateFixedColorPositive());
    // Pillars 0 to 2 and the template's last: +0 leaves its two negative, X1 and +3 make theirs positive.
    ASSERT_EQ(gate.CurrentPillars().size(), 4u);
    EXPECT_EQ(gate.pillarMeshs[0]->SharedMaterial(), negative);
    // This pillar stands between +0 and X1; one gaining side is enough to turn it.
    EXPECT_EQ(gate.pillarMeshs[1]->SharedMaterial(), positive);
    EXPECT_EQ(gate.pillarMeshs[2]->SharedMaterial(), positive);
    // Three sides use four of the template's five pillars. The last one closes the gate, so index
    // 3 is the one switched off.
    EXPECT_EQ(gate.pillarMeshs[4]->SharedMaterial(), positive);
    EXPECT_FALSE(gate.pillarMeshs[3]->Owner().ActiveSelf());
    const float third = gate.Width() / 3;
    EXPECT_NEAR(gate.CurrentGateSides()[2]->Tf().LocalPosition().x, third, 1e-5f);
    // Index 3 of the pillars in use is index 4 of the template, at the right edge.
    EXPECT_NEAR(gate.CurrentPillars()[3]->LocalPosition().x, gate.Width() / 2, 1e-5f);
}

TEST_F(GateShooting, AGateWithoutAValueOrSidesGoesBackToItsPool) {
    GateData empty = SingleData(1, kTarget);
    empty.values.clear();
    GateSingle& single = Single(empty);
    // SetData has already released the gate, so the test must not release it again.
    EXPECT_FALSE(single.Owner().ActiveSelf());
    GateFixed& fixed = Fixed(FixedData({}, kTarget));
    EXPECT_FALSE(fixed.Owner().ActiveSelf());
}

}  // namespace
}  // namespace lf::test
