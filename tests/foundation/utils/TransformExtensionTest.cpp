/*
 * Runs jump tweens frame by frame in a live engine and checks the path of the jumping object: its
 * hops, height and landing, a missing or destroyed target, and the allocations of a pooled jump.
 * The fixture holds the engine and one object; its helper steps frames and records heights, which
 * the first test reduces to a peak count and a maximum.
 */
#include "foundation/utils/TransformExtension.h"

#include <gtest/gtest.h>

#include "engine/core/Failures.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/AllocationCounter.h"

namespace lf {
namespace {

class Jumps : public ::testing::Test {
protected:
    // The heights seen at the end of each frame until the jump is over (and a few frames more).
    std::vector<float> Heights(TweenSequence jump) {
        std::vector<float> heights;
        // The cap of 600 frames, ten seconds of game time, ends the loop even if the jump never
        // does.
        for (int i = 0; i < 600 && (jump.IsActive() || heights.size() < 3); ++i) {
            engine.Frame(1.0 / 60);
            heights.push_back(target.Position().y);
        }
        return heights;
    }
    static int Peaks(const std::vector<float>& heights) {
        int peaks = 0;
        // The first and last samples cannot be peaks, and a flat top counts once: 1, 3, 3, 2 gives
        // one peak.
        for (size_t i = 1; i + 1 < heights.size(); ++i)
            if (heights[i] > heights[i - 1] && heights[i] >= heights[i + 1]) ++peaks;
        return peaks;
    }

    // Must stay above target: members are initialised in this order, and the object is created in
    // the running engine.
    Engine engine{11};
    Transform& target = SceneObject::Create("Pickup").Tf();
};

TEST_F(Jumps, HopsTheAskedNumberOfTimesAtLeastOnceAndLandsOnTheEnd) {
    const std::pair<int32_t, int> cases[] = {{0, 1}, {1, 1}, {3, 3}};
    for (auto [numJumps, peaks] : cases) {
        target.SetPosition({1, 0, 0});
        const std::vector<float> heights =
            Heights(TransformExtension::Jump(&target, {4, 0, 10}, 3.0f, numJumps, 1s, Ease::OutQuad));
        EXPECT_EQ(Peaks(heights), peaks) << numJumps;
        EXPECT_NEAR(*std::max_element(heights.begin(), heights.end()), 3.0f, 0.05f) << numJumps;
        EXPECT_EQ(target.Position(), Vec3(4, 0, 10)) << numJumps;
    }
}

TEST_F(Jumps, RisesOrFallsAlongTheWayToAHigherEnd) {
    target.SetPosition({0, 1, 0});
    TweenSequence jump = TransformExtension::Jump(&target, {0, 3, 6}, 1.0f, 1, 1s, Ease::OutQuad);
    // Thirty frames of 1/60 s are half of the one-second jump, so the height is start 1, plus hop
    // 1, plus half the rise of 2.
    for (int i = 0; i < 30; ++i) engine.Frame(1.0 / 60);
    // Half-way the hop is at its top and the rise half done.
    EXPECT_NEAR(target.Position().y, 1 + 1 + 1, 0.05f);
    EXPECT_NEAR(target.Position().z, 3, 0.05f);
    Heights(jump);
    EXPECT_NEAR(target.Position().y, 3, 1e-5f);
}

TEST_F(Jumps, NothingMovesWithoutATargetAndAJumpDiesWithItsTarget) {
    EXPECT_FALSE(TransformExtension::Jump(nullptr, {1, 1, 1}, 1, 1, 1s, Ease::Linear).IsActive());
    const uint64_t failures = Failures::Count();
    TweenSequence jump = TransformExtension::Jump(&target, {0, 0, 9}, 2, 2, 1s, Ease::Linear, true);
    for (int i = 0; i < 10; ++i) engine.Frame(1.0 / 60);
    SceneObject::Destroy(&target.Owner());
    for (int i = 0; i < 10; ++i) engine.Frame(1.0 / 60);
    EXPECT_FALSE(jump.IsActive());
    EXPECT_EQ(Failures::Count(), failures);
}

TEST_F(Jumps, APooledJumpReusesItsStateOnceTheJumpIsOver) {
    if (!test::AllocationCounter::Available()) GTEST_SKIP() << "needs a sanitizer build to count allocations";
    auto jumpOnce = [&](bool pooled) {
        int allocations;
        TweenSequence jump;
        {
            // Counts only the start of the jump; the vector filled by Heights allocates outside
            // this block.
            test::AllocationCounter counter;
            jump = TransformExtension::Jump(&target, {2, 0, 2}, 1, 1, 0.2s, Ease::Linear, pooled);
            allocations = counter.Allocations();
        }
        // Runs the jump to its end, so that its state is free for the next pooled call.
        Heights(jump);
        return allocations;
    };
    jumpOnce(true);  // warms the pools of tweens and of jump states
    EXPECT_EQ(jumpOnce(true), 0);
    EXPECT_EQ(jumpOnce(true), 0);
    EXPECT_EQ(jumpOnce(false), 1);
}

}  // namespace
}  // namespace lf
