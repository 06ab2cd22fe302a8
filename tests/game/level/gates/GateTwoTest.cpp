// Split gates under fire: a side that steps takes a segment and a point from each neighbour, the pillars slide
// to the new shares, and a side may grow only while its neighbours have segments to spare.
#include "game/level/gates/GateFixture.h"

namespace lf::test {
namespace {

using GateTwoSides = GateWorld;

// A slot of 3 is as wide as kGateLaneWidth, so a width in metres becomes a slot by multiplying by
// 3 and dividing by the lane width.
constexpr float kWidth4Slot = 4 * 3 / kGateLaneWidth;  // the slot of a gate 4 m wide

// Local x of the pillars in use, left to right: one more than there are sides.
std::vector<float> PillarXs(const GateTwo& gate) {
    std::vector<float> xs;
    for (const Ref<Transform>& pillar : gate.CurrentPillars()) xs.push_back(pillar->LocalPosition().x);
    return xs;
}

// Raises the hit event directly, without a shot or a frame, so the step is done on return. The
// default damage far exceeds the hit points, yet one call makes one step at most.
void Step(GateSide& side, float damage = 100) { side.gateHitBox->onHit.Invoke(damage); }

TEST_F(GateTwoSides, ShootingTheLeftSideWidensItUntilItsNeighbourHasNoSegmentToSpare) {
    // Two sides of 4 segments share 4 m, half a metre a segment, and neither may fall below 2. Two
    // steps on the left lead from 4|4 through 5|3 to 6|2, moving the middle pillar from 0 to 0.5
    // to 1.
    GateData data = SidedData({5, -3}, {0, 0, 6}, 4, 2, {{-20, 20, 0.3f, 1}});
    data.slot = kWidth4Slot;
    GateTwo& gate = Two(data);
    GateSide& left = *gate.CurrentGateSides()[0];
    GateSide& right = *gate.CurrentGateSides()[1];
    EXPECT_EQ(PillarXs(gate), (std::vector<float>{-2, 0, 2}));
    EXPECT_NEAR(right.Tf().LocalPosition().x, 1, 1e-5f);

    Run(0.35);  // every side waits out the first config's cooldown from the build on
    Step(left);
    EXPECT_EQ(left.CurrentSignedValue(), 6);
    // A side that is taken from moves towards zero, so a negative neighbour goes up by one.
    EXPECT_EQ(right.CurrentSignedValue(), -2);
    EXPECT_EQ(left.amountSegment, 5);
    EXPECT_EQ(right.amountSegment, 3);
    EXPECT_NEAR(PillarXs(gate)[1], 0, 1e-5f) << "the layout starts where it was";
    Run(0.15);
    // Half of the 0.3 s cooldown has passed, so the pillar is about halfway to 0.5. Values and
    // segments changed at once; only the layout takes time.
    EXPECT_NEAR(PillarXs(gate)[1], 0.25f, 0.05f) << "and slides over the cooldown";
    Step(left);
    EXPECT_EQ(left.CurrentSignedValue(), 6) << "cooling down";
    Run(0.25);
    EXPECT_NEAR(PillarXs(gate)[1], 0.5f, 1e-5f);
    // Five segments of half a metre, against three for the collider on the right: sprite and
    // collider both follow the pillars.
    EXPECT_NEAR(left.sprite->size.x, 2.5f, 1e-5f);
    EXPECT_NEAR(right.boxCollider->Size().x, 1.5f, 1e-5f);

    Step(left);
    Run(0.35);
    EXPECT_EQ(left.CurrentSignedValue(), 7);
    EXPECT_EQ(right.CurrentSignedValue(), -1);
    EXPECT_EQ(right.amountSegment, 2);
    EXPECT_NEAR(PillarXs(gate)[1], 1, 1e-5f);
    // The right side is down to its minimum of 2 and has nothing to give, while the left with 6
    // could still lose some.
    EXPECT_FALSE(left.CanChangeValue());
    EXPECT_TRUE(right.CanChangeValue());
    Step(left);
    EXPECT_EQ(left.CurrentSignedValue(), 7);
    EXPECT_EQ(left.amountText->Text(), "+7");
    EXPECT_EQ(right.amountText->Text(), "-1");
}

TEST_F(GateTwoSides, AMiddleSideTakesFromBothNeighboursWhichStayAtOneOrLeaveZeroForOne) {
    struct Case {
        std::vector<int32_t> values;
        std::vector<int32_t> after;
    };
    const Case cases[] = {
        {{4, 2, -6}, {3, 3, -5}}, {{1, -2, 0}, {1, -3, 1}},  // a neighbour at 1 stays at 1; one at 0 becomes +1
    };
    for (const Case& c : cases) {
        // Three segments a side make nine; the middle takes one from each neighbour and ends with
        // five.
        GateTwo& gate = Two(SidedData(c.values, {0, 0, 6}, 3, 1));
        GateSide& middle = *gate.CurrentGateSides()[1];
        Step(middle);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(gate.CurrentGateSides()[i]->CurrentSignedValue(), c.after[i]) << i;
            EXPECT_EQ(gate.CurrentGateSides()[i]->amountSegment, i == 1 ? 5 : 2) << i;
        }
        // Without a cooldown the layout is applied at once: 2, 5 and 2 of 9 segments.
        const float width = gate.Width();
        // The gate is centred on x 0, so half its width is taken off the distance from the left
        // edge. The second pillar follows 2 + 5 segments.
        EXPECT_NEAR(PillarXs(gate)[1], width * 2 / 9 - width / 2, 1e-5f);
        EXPECT_NEAR(PillarXs(gate)[2], width * 7 / 9 - width / 2, 1e-5f);
        pools->Release(ObjectKey::GateTwo, &gate.Owner());
    }
}

TEST_F(GateTwoSides, ZeroCountsAsPositiveAndNegativeSidesGrowMoreNegative) {
    GateTwo& gate = Two(SidedData({0, -3}, {0, 0, 6}));
    GateSide& zero = *gate.CurrentGateSides()[0];
    GateSide& negative = *gate.CurrentGateSides()[1];
    GameThemeController& theme = GameThemeController::Instance();
    EXPECT_EQ(zero.amountText->Text(), "+0");
    EXPECT_EQ(zero.sprite->color, theme.GetGateColorPositive());
    EXPECT_EQ(gate.pillarMeshs[0]->SharedMaterial(), theme.GetPillarGatePositiveMaterial());
    EXPECT_EQ(gate.CurrentPillars().back()->Owner().Name(), "Pillar3") << "the template's last pillar closes it";
    // Two sides use three of the four pillars: 0, 1 and the last. Each outer pillar takes the
    // colour of the one side it touches.
    EXPECT_EQ(gate.pillarMeshs[3]->SharedMaterial(), theme.GetPillarGateNegativeMaterial());
    Step(negative);
    Run(0.1);  // the label takes its number at the height of its pulse
    EXPECT_EQ(negative.amountText->Text(), "-4");
    // It now has 3 of the 4 segments.
    EXPECT_GT(negative.sprite->size.x, gate.Width() / 2);
    EXPECT_EQ(zero.CurrentSignedValue(), 1) << "taken from, it cannot fall below 1";
}

TEST_F(GateTwoSides, RecordsBeyondTheTemplateOrWithoutSegmentsOrConfigsStillMakeAPlayableGate) {
    // Five values for a template of three sides, with no segments, no minimum and no configs.
    GateData many = SidedData({1, 2, 3, 4, 5}, {0, 0, 6}, 0, 0, {});
    GateTwo& gate = Two(many);
    ASSERT_EQ(gate.AmountSide(), 3) << "the template holds three sides";
    EXPECT_EQ(gate.TotalSegment(), 3) << "at least one segment a side";
    EXPECT_EQ(gate.CurrentPillars().size(), 4u);
    GateSide& first = *gate.CurrentGateSides()[0];
    Step(first);
    EXPECT_EQ(first.CurrentSignedValue(), 2) << "no config: one hit point and no cooldown";
    // No frame runs between the two steps, so a cooldown of any length would have swallowed this
    // one.
    Step(first);
    EXPECT_EQ(first.CurrentSignedValue(), 3);

    GateData none = SidedData({}, {0, 0, 6});
    GateTwo* empty = pools->Get<GateTwo>(ObjectKey::GateTwo);
    // With no sides to lay out, SetData itself hands the gate back to the pool.
    empty->SetData(none);
    EXPECT_FALSE(empty->Owner().ActiveSelf()) << "a gate without sides goes back unplaced";
}

}  // namespace
}  // namespace lf::test
