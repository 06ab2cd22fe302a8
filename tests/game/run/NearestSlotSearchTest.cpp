#include "run/squad/NearestSlotSearch.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

#include "run/squad/FormationSlots.h"

namespace lf {
namespace {

// The plain scan that the search must agree with: each position in turn takes the free slot at the smallest
// squared distance, ties to the lower index; a position with no finite distance takes none.
std::vector<int32_t> PlainScan(const std::vector<Vec3>& slots, const std::vector<Vec3>& positions) {
    std::vector<bool> used(slots.size());
    std::vector<int32_t> taken;
    for (Vec3 position : positions) {
        int32_t best = -1;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (size_t i = 0; i < slots.size(); ++i) {
            if (used[i]) continue;
            const Vec3 offset = slots[i] - position;
            const float distance = glm::dot(offset, offset);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = static_cast<int32_t>(i);
            }
        }
        if (best >= 0) used[static_cast<size_t>(best)] = true;
        taken.push_back(best);
    }
    return taken;
}

std::vector<int32_t> Search(const std::vector<Vec3>& slots, const std::vector<Vec3>& positions) {
    NearestSlotSearch search;
    search.Reset(slots);
    std::vector<int32_t> taken;
    for (Vec3 position : positions) taken.push_back(search.TakeNearest(position));
    return taken;
}

std::vector<Vec3> Formation(int32_t count, float spacingX = 0.55f, float spacingZ = 0.55f) {
    std::vector<Vec3> slots;
    ComputeFormationSlots(count, spacingX, spacingZ, slots);
    return slots;
}

// Soldiers of a squad after a loss, a gate or a swell of the rings: near their old slots, shuffled, some of
// them far out or exactly between two slots, and more or fewer of them than there are slots.
std::vector<Vec3> Scattered(const std::vector<Vec3>& around, int32_t count, float spread, uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> jitter(-spread, spread);
    std::uniform_int_distribution<size_t> pick(0, around.empty() ? 0 : around.size() - 1);
    std::vector<Vec3> positions;
    for (int32_t i = 0; i < count; ++i) {
        Vec3 p = around.empty() ? Vec3(0.0f) : around[pick(random)];
        switch (i % 7) {
            case 0:  // on a slot
                break;
            case 1:  // halfway between two slots: ties
                p = (p + around[pick(random)]) * 0.5f;
                break;
            case 2:  // far out to one side
                p.x += 40 * jitter(random);
                break;
            default:
                p += Vec3(jitter(random), 0.1f * jitter(random), jitter(random));
        }
        positions.push_back(p);
    }
    return positions;
}

TEST(NearestSlotSearch, TakesTheSameSlotsAsThePlainScan) {
    struct Case {
        int32_t slots, soldiers;
        float spacingX, spacingZ, spread;
    };
    const Case cases[] = {
        {1, 1, 0.55f, 0.55f, 0.3f},
        {2, 3, 0.55f, 0.55f, 0.3f},
        {3, 3, 0.55f, 0.55f, 2},
        {7, 7, 0.55f, 0.55f, 0.2f},
        {40, 35, 0.55f, 0.55f, 1},
        {300, 300, 0.55f, 0.55f, 0.6f},
        {300, 320, 0.66f, 0.55f, 3},
        {1200, 1150, 0.55f, 0.3f, 0.5f},
        {5000, 5000, 0.55f, 0.55f, 0.8f},
        {5000, 4990, 0.55f * 1.2f, 0.55f * 1.2f, 2},
        {64, 64, 0, 0, 0.5f},      // no spacing: every slot on one spot
        {50, 50, 0.55f, 0, 0.5f},  // one row
    };
    for (const Case& c : cases)
        for (uint32_t seed : {1u, 2u, 3u}) {
            const std::vector<Vec3> slots = Formation(c.slots, c.spacingX, c.spacingZ);
            const std::vector<Vec3> positions = Scattered(slots, c.soldiers, c.spread, seed);
            EXPECT_EQ(Search(slots, positions), PlainScan(slots, positions))
                << c.slots << " slots, " << c.soldiers << " soldiers, seed " << seed;
        }
}

TEST(NearestSlotSearch, BrokenPlacesTakeNoSlotAndLeaveItFree) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const std::vector<Vec3> slots = Formation(19);
    const std::vector<Vec3> positions = {{nan, 0, 0}, {0, inf, 0},       {0, 0, -inf},
                                         {0, 0, 0},   {1e30f, 0, 1e30f}, {0.5f, 0, 0.5f}};
    const std::vector<int32_t> taken = Search(slots, positions);
    EXPECT_EQ(taken, PlainScan(slots, positions));
    EXPECT_EQ(taken[3], 0) << "the centre stays free for the first sound place";

    NearestSlotSearch search;
    const std::vector<Vec3> none;
    search.Reset(none);
    EXPECT_EQ(search.TakeNearest({0, 0, 0}), -1);
}

}  // namespace
}  // namespace lf
