#include "run/squad/FormationSlots.h"

#include <gtest/gtest.h>

#include <vector>

namespace lf {
namespace {

struct SlotCase {
    int count;
    std::vector<Vec3> slots;
    float minZ, maxZ;
};

std::vector<Vec3> WithSlot(std::vector<Vec3> slots, Vec3 slot) {
    slots.push_back(slot);
    return slots;
}

// Worked out by hand with the default spacing of 0.55 m: ring r has radius 0.55 r and starts at the angle of
// its rule; 0.4763 is 0.55 cos 30 degrees.
TEST(FormationSlots, StandInTheCentreThenRingByRing) {
    const std::vector<Vec3> firstRing = {
        {0, 0, 0},      {0.4763f, 0, 0.275f}, {0, 0, 0.55f}, {-0.4763f, 0, 0.275f}, {-0.4763f, 0, -0.275f},
        {0, 0, -0.55f}, {0.4763f, 0, -0.275f}};
    const SlotCase cases[] = {
        {0, {}, 0, 0},
        {1, {{0, 0, 0}}, 0, 0},
        {2, {{-0.275f, 0, 0}, {0.275f, 0, 0}}, 0, 0},  // side by side, not on a ring
        {3, {{0, 0, 0}, {-0.55f, 0, 0}, {0.55f, 0, 0}}, 0, 0},
        {4, {{0, 0, 0}, {0, 0, 0.55f}, {-0.4763f, 0, -0.275f}, {0.4763f, 0, -0.275f}}, -0.275f, 0.55f},
        {5,
         {{0, 0, 0}, {0.3889f, 0, 0.3889f}, {-0.3889f, 0, 0.3889f}, {-0.3889f, 0, -0.3889f}, {0.3889f, 0, -0.3889f}},
         -0.3889f,
         0.3889f},
        {7, firstRing, -0.55f, 0.55f},
        {8, WithSlot(firstRing, {1.1f, 0, 0}), -0.55f, 0.55f},  // the eighth alone on ring 2
    };
    std::vector<Vec3> slots;
    for (const SlotCase& c : cases) {
        const SlotDepth depth = ComputeFormationSlots(c.count, 0.55f, 0.55f, slots);
        ASSERT_EQ(slots.size(), c.slots.size()) << c.count << " soldiers";
        for (size_t i = 0; i < slots.size(); ++i) {
            EXPECT_NEAR(slots[i].x, c.slots[i].x, 1e-4f) << c.count << " soldiers, slot " << i;
            EXPECT_EQ(slots[i].y, 0.0f);
            EXPECT_NEAR(slots[i].z, c.slots[i].z, 1e-4f) << c.count << " soldiers, slot " << i;
        }
        EXPECT_NEAR(depth.minZ, c.minZ, 1e-4f) << c.count;
        EXPECT_NEAR(depth.maxZ, c.maxZ, 1e-4f) << c.count;
    }
}

TEST(FormationSlots, OuterRingsStartAtTheirOwnAngleAndSpacingSeparatesTheAxes) {
    std::vector<Vec3> slots;
    // Ten soldiers: centre, six on ring 1, three on ring 2 from 17 * 2 + 180 / 3 = 94 degrees at radius 1.1.
    ComputeFormationSlots(10, 0.55f, 0.55f, slots);
    ASSERT_EQ(slots.size(), 10u);
    EXPECT_NEAR(slots[7].x, -0.0767f, 1e-4f);
    EXPECT_NEAR(slots[7].z, 1.0973f, 1e-4f);
    EXPECT_NEAR(slots[8].x, -0.9119f, 1e-4f);
    EXPECT_NEAR(slots[9].z, -0.4822f, 1e-4f);
    // Across and along the track use their own step.
    const SlotDepth depth = ComputeFormationSlots(4, 0.5f, 0.8f, slots);
    EXPECT_NEAR(slots[1].z, 0.8f, 1e-5f);
    EXPECT_NEAR(slots[2].x, -0.433f, 1e-4f);
    EXPECT_NEAR(slots[2].z, -0.4f, 1e-4f);
    EXPECT_NEAR(depth.maxZ, 0.8f, 1e-5f);
    // The list's room grows to a power of two, so that a growing squad seldom reallocates it.
    ComputeFormationSlots(37, 0.55f, 0.55f, slots);
    EXPECT_EQ(slots.capacity(), 64u);
    EXPECT_EQ(ComputeFormationSlots(-3, 0.55f, 0.55f, slots).maxZ, 0.0f);
    EXPECT_TRUE(slots.empty());
}

}  // namespace
}  // namespace lf
