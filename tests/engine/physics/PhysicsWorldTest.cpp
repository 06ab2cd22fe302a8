/*
 * Tests PhysicsWorld in two ways: random tracks compared with brute force, and small scenes with
 * answers worked out by hand. RandomTrack keeps its own list of what it put into the world, and
 * the brute-force checks run the single-shape geometry functions over that list, so they test the
 * world's search and filtering rather than the geometry itself. Tests refresh the world with
 * UpdateBroadPhase or Step after adding or moving colliders and before querying. The last test
 * counts allocations once the buffers have warmed up.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/RandomShapes.h"
#include "engine/physics/ShapeGeometry.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

namespace lf {
namespace {

using test::RandomShapes;

// The test's own record of a collider. It must change together with the world, or brute force
// would judge against an outdated scene.
struct Placed {
    ColliderId id;
    ColliderShape shape;
    int layer;
    bool isTrigger;
};

// A stretch of track like the game's: 12 m wide and 60 m long, with small shapes, a few shapes wider than a
// grid cell and two boards across the whole track.
class RandomTrack {
public:
    explicit RandomTrack(uint32_t seed) : random(seed) {}

    // Adds two boards on top of count, so Fill(world, 400) leaves 402 colliders. Box takes half
    // extents: 6 gives the full 12 m width, and the board at z 20 reaches from 19.9 to 20.1.
    void Fill(PhysicsWorld& world, int count) {
        for (int i = 0; i < count; ++i) Add(world, random.AnyShape(Spot()));
        for (float z : {20.0f, 45.0f}) {
            Add(world, ColliderShape::Box({0.0f, 1.0f, z}, {6.0f, 1.0f, 0.1f}));
        }
    }

    // Moves every shape a little and replaces some with new colliders, as pooled objects come and go.
    void Churn(PhysicsWorld& world) {
        // The loop variable hides the member of the same name inside the body. The range after the
        // colon still means the member.
        for (Placed& placed : placed) {
            placed.shape.center += random.Point(Vec3(-0.3f), Vec3(0.3f));
            world.SetShape(placed.id, placed.shape);
        }
        // Destroys first and adds afterwards, so the number of colliders stays the same. The last
        // entry fills the gap at i, which is cheap and harmless because the order of the list does
        // not matter.
        for (int k = 0; k < 20; ++k) {
            const size_t i = size_t(random.Int(0, int(placed.size()) - 1));
            world.DestroyCollider(placed[i].id);
            placed[i] = placed.back();
            placed.pop_back();
            Add(world, random.AnyShape(Spot()));
        }
    }

    Vec3 Spot() { return random.Point({-6.0f, -0.5f, 0.0f}, {6.0f, 2.0f, 60.0f}); }

    RandomShapes random;
    std::vector<Placed> placed;

private:
    // Layers run from 0 to 3, which matches the four-bit masks from 1 to 15 that the random
    // queries draw.
    void Add(PhysicsWorld& world, const ColliderShape& shape) {
        const int layer = random.Int(0, 3);
        const bool isTrigger = random.Int(0, 2) == 0;
        placed.push_back({world.CreateCollider({shape, layer, isTrigger, 0, nullptr}), shape, layer, isTrigger});
    }
};

// The same filter the world should apply: the layer's bit must be in the mask, and triggers count
// only with Collide. A trigger on layer 2 passes mask 4 with Collide but not with Ignore.
bool Passes(const Placed& placed, uint32_t mask, TriggerInteraction triggers) {
    return (mask & (1u << placed.layer)) != 0 && (triggers == TriggerInteraction::Collide || !placed.isTrigger);
}

SphereCastCommand RandomCast(RandomTrack& track) {
    RandomShapes& random = track.random;
    SphereCastCommand command;
    command.origin = track.Spot();
    // Mostly along the track, as shots fly.
    command.direction = random.Int(0, 2) == 0 ? random.Direction() : Vec3(0.0f, 0.0f, random.Int(0, 3) ? 1.0f : -1.0f);
    // A radius of zero turns the sphere cast into a ray cast, an edge case worth drawing on
    // purpose.
    command.radius = random.Int(0, 5) == 0 ? 0.0f : random.Uniform(0.02f, 0.4f);
    command.distance = random.Uniform(0.0f, 3.0f);
    command.layerMask = uint32_t(random.Int(1, 15));
    command.triggers = random.Int(0, 1) ? TriggerInteraction::Collide : TriggerInteraction::Ignore;
    return command;
}

// Sweeps the sphere against each placed shape, sorts the contacts by distance and compares them
// with one command's records. The ASSERT macros return only from this function, so the caller has
// to check for a fatal failure itself.
void ExpectCastMatchesBruteForce(const SphereCastCommand& command, std::span<const SphereCastHit> hits,
                                 const std::vector<Placed>& placed, int round) {
    std::vector<std::pair<float, ColliderId>> all;
    // The world scales the direction to unit length as here, so that distances agree to the last bit.
    const Vec3 direction = command.direction / glm::length(command.direction);
    for (const Placed& p : placed) {
        SweepContact contact;
        if (Passes(p, command.layerMask, command.triggers) &&
            SweepSphere(p.shape, command.origin, command.radius, direction, command.distance, contact)) {
            all.push_back({contact.distance, p.id});
        }
    }
    std::sort(all.begin(), all.end(), [](auto& x, auto& y) { return x.first < y.first; });
    // The world reports only the nearest hits that fit. With five contacts and three records, the
    // first three distances must match; with one contact, the other two records must be empty.
    const size_t expected = std::min(all.size(), hits.size());
    std::set<uint64_t> seen;
    for (size_t k = 0; k < hits.size(); ++k) {
        if (k >= expected) {
            ASSERT_FALSE(hits[k].collider) << "round " << round << " record " << k;
            continue;
        }
        // Equal distances may come in any order, so each hit is checked against those of its distance.
        ASSERT_EQ(hits[k].distance, all[k].first) << "round " << round << " record " << k;
        // Searches all contacts, not just the first expected ones: when two colliders tie for the
        // last record, either may be reported.
        const bool known = std::any_of(all.begin(), all.end(), [&](auto& e) {
            return e.second == hits[k].collider && e.first == hits[k].distance;
        });
        ASSERT_TRUE(known) << "round " << round << " record " << k;
        ASSERT_TRUE(seen.insert(hits[k].collider.Key()).second) << "round " << round << ": one hit per collider";
    }
}

TEST(PhysicsWorld, SphereCastsAgreeWithBruteForceOnRandomTracks) {
    constexpr int kMaxHits = 3;
    for (uint32_t seed : {1u, 2u, 3u}) {
        PhysicsWorld world;
        RandomTrack track(seed);
        track.Fill(world, 400);
        // The first pass casts into a freshly filled world, the second after shapes have moved and
        // colliders have been replaced.
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 1) track.Churn(world);
            world.UpdateBroadPhase();
            std::vector<SphereCastCommand> commands(1500);
            for (auto& command : commands) command = RandomCast(track);
            // The records start out filled with sevens, so one that the world leaves unwritten
            // fails the check for an empty collider. The threaded buffer starts with different
            // contents, so a record skipped by both runs shows up in the comparison too.
            std::vector<SphereCastHit> inline_(commands.size() * kMaxHits, {{7, 7}, Vec3(7.0f), Vec3(7.0f), 7.0f});
            std::vector<SphereCastHit> threaded(inline_.size());
            // Set again in each pass, because the pass before ends with three workers.
            world.SetWorkerCount(0);
            world.SphereCasts(commands, inline_, kMaxHits);
            world.SetWorkerCount(3);
            // Lowers the threshold so that the batch is large enough to go to the workers.
            world.SetMinCommandsForWorkers(1);
            world.SphereCasts(commands, threaded, kMaxHits, 16);
            for (size_t i = 0; i < commands.size(); ++i) {
                // Each command owns kMaxHits records in a row: command 2 has records 6 to 8.
                const auto hits = std::span(inline_).subspan(i * kMaxHits, kMaxHits);
                ExpectCastMatchesBruteForce(commands[i], hits, track.placed, int(i));
                if (HasFatalFailure()) return;
            }
            ASSERT_EQ(std::memcmp(inline_.data(), threaded.data(), inline_.size() * sizeof(SphereCastHit)), 0)
                << "the worker threads must find what the calling thread finds";
        }
    }
}

TEST(PhysicsWorld, OverlapSphereAgreesWithBruteForceOnRandomTracks) {
    PhysicsWorld world;
    RandomTrack track(4);
    track.Fill(world, 400);
    track.Churn(world);
    world.UpdateBroadPhase();
    // Must hold more than any query here finds, or the cut-off result would differ from the full
    // expected set.
    std::vector<ColliderId> found(64);
    int nonEmpty = 0;
    for (int round = 0; round < 3000; ++round) {
        const Vec3 center = track.Spot();
        const float radius = track.random.Uniform(0.0f, 1.5f);
        const auto mask = uint32_t(track.random.Int(1, 15));
        const auto triggers = track.random.Int(0, 1) ? TriggerInteraction::Collide : TriggerInteraction::Ignore;
        // Sets of keys are compared because the order of overlap results does not matter here.
        std::set<uint64_t> expected;
        for (const Placed& p : track.placed) {
            if (Passes(p, mask, triggers) && OverlapsSphere(p.shape, center, radius)) expected.insert(p.id.Key());
        }
        const int count = world.OverlapSphere(center, radius, mask, triggers, found);
        std::set<uint64_t> actual;
        for (int k = 0; k < count; ++k) actual.insert(found[size_t(k)].Key());
        ASSERT_EQ(actual, expected) << "round " << round;
        nonEmpty += count > 0 ? 1 : 0;
        // A short buffer takes as many as fit.
        ColliderId two[2];
        // With five overlaps the call returns 2, with one it returns 1.
        ASSERT_EQ(world.OverlapSphere(center, radius, mask, triggers, two), std::min(count, 2));
    }
    // Empty results agree trivially, so enough rounds must find something for the comparison to
    // mean anything.
    EXPECT_GT(nonEmpty, 1000);
}

// The three shapes overlap one another, and both the overlap sphere and the cast reach all of
// them, so only the filter decides what is found. Creation order is also the order along the cast,
// which lets one expected list serve both queries.
TEST(PhysicsWorld, QueriesFilterByLayerMaskAndTriggerInteraction) {
    PhysicsWorld world;
    const ColliderId solid0 = world.CreateCollider({ColliderShape::Sphere({0, 0, 0}, 1), 0, false});
    const ColliderId trigger0 = world.CreateCollider({ColliderShape::Sphere({0, 0, 0.5f}, 1), 0, true});
    const ColliderId solid5 = world.CreateCollider({ColliderShape::Box({0, 0, 1}, Vec3(1)), 5, false});
    world.UpdateBroadPhase();
    const struct {
        uint32_t mask;
        TriggerInteraction triggers;
        std::vector<ColliderId> expected;
    } cases[] = {
        {kAllLayers, TriggerInteraction::Collide, {solid0, trigger0, solid5}},
        {kAllLayers, TriggerInteraction::Ignore, {solid0, solid5}},
        {1u << 0, TriggerInteraction::Collide, {solid0, trigger0}},
        {1u << 5, TriggerInteraction::Collide, {solid5}},
        {1u << 1, TriggerInteraction::Collide, {}},
    };
    for (const auto& c : cases) {
        ColliderId found[4];
        const int count = world.OverlapSphere({0, 0, -0.2f}, 0.5f, c.mask, c.triggers, found);
        std::vector<ColliderId> sortedFound(found, found + count);
        // Sorting by slot restores the order of creation, as no slot has been reused in this
        // world.
        auto bySlot = [](ColliderId x, ColliderId y) { return x.slot < y.slot; };
        std::sort(sortedFound.begin(), sortedFound.end(), bySlot);
        EXPECT_EQ(sortedFound, c.expected) << "overlap, mask " << c.mask;

        SphereCastHit hits[4];
        const SphereCastCommand command{{0, 0, -5}, 0.1f, {0, 0, 1}, 10.0f, c.mask, c.triggers};
        world.SphereCasts(std::span(&command, 1), hits, 4);
        std::vector<ColliderId> hitIds;
        for (const auto& hit : hits) {
            // Records beyond the last hit have an empty collider and are left out.
            if (hit.collider) hitIds.push_back(hit.collider);
        }
        // Nearest first: the sphere at z 0 is met at z -1.1, the trigger at -0.6, the box at -0.1.
        std::vector<ColliderId> expectedOrder = c.expected;
        EXPECT_EQ(hitIds, expectedOrder) << "cast, mask " << c.mask;
    }
}

TEST(PhysicsWorld, CastReportsPointNormalAndDistanceOfTheNearestFace) {
    PhysicsWorld world;
    const ColliderId box = world.CreateCollider({ColliderShape::Box({0, 0, 10}, {2, 1, 0.5f})});
    world.UpdateBroadPhase();
    SphereCastHit hits[2];
    const SphereCastCommand command{{0.5f, 0, 0}, 0.25f, {0, 0, 1}, 20.0f};
    world.SphereCasts(std::span(&command, 1), hits, 2);
    EXPECT_EQ(hits[0].collider, box);
    // The box's near face is at 10 - 0.5 = 9.5, and the sphere's centre stops one radius earlier,
    // at 9.25. The reported point lies on the face, not at the centre.
    EXPECT_NEAR(hits[0].distance, 9.25f, 1e-5f);
    EXPECT_NEAR(glm::length(hits[0].point - Vec3(0.5f, 0, 9.5f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(hits[0].normal - Vec3(0, 0, -1)), 0.0f, 1e-5f);
    EXPECT_FALSE(hits[1].collider);
    // Closest points go through the collider's id: outside to the surface, inside unchanged.
    EXPECT_EQ(world.ClosestPoint(box, {5, 0, 10}), Vec3(2, 0, 10));
    EXPECT_EQ(world.ClosestPoint(box, {1, 0.5f, 10.2f}), Vec3(1, 0.5f, 10.2f));
}

TEST(PhysicsWorld, DestroyedCollidersLeaveQueriesAtOnceAndTheirIdsStayInvalid) {
    PhysicsWorld world;
    const ColliderId first = world.CreateCollider({ColliderShape::Sphere({0, 0, 0}, 1)});
    const ColliderId second = world.CreateCollider({ColliderShape::Sphere({0, 0, 0.5f}, 1)});
    world.UpdateBroadPhase();
    // The overlap query below runs without another broad phase update, so the destroyed collider
    // must already be gone from the results.
    world.DestroyCollider(first);
    EXPECT_FALSE(world.IsValid(first));
    ColliderId found[4];
    ASSERT_EQ(world.OverlapSphere({0, 0, 0}, 0.5f, kAllLayers, TriggerInteraction::Collide, found), 1);
    EXPECT_EQ(found[0], second);
    world.UpdateBroadPhase();
    // The slot comes back under a new generation, so the old id does not name the newcomer.
    const ColliderId third = world.CreateCollider({ColliderShape::Sphere({0, 0, 0}, 1)});
    EXPECT_EQ(third.slot, first.slot);
    EXPECT_FALSE(world.IsValid(first));
    EXPECT_TRUE(world.IsValid(third));
    EXPECT_THROW(world.SetShape(first, ColliderShape::Sphere({}, 1)), std::invalid_argument);
    // Three were created and one destroyed, which leaves second and third.
    EXPECT_EQ(world.ColliderCount(), 2);
}

TEST(PhysicsWorld, RefusesBadArguments) {
    PhysicsWorld world;
    // A layer is a bit in a 32-bit mask, so 31 is the highest and 32 is refused.
    EXPECT_THROW(world.CreateCollider({ColliderShape::Sphere({}, 1), 32}), std::invalid_argument);
    const SphereCastCommand commands[2];
    SphereCastHit results[3];
    // Two commands with two hits each need four records, and only three are given. The next call
    // has room enough but asks for zero hits per command.
    EXPECT_THROW(world.SphereCasts(commands, results, 2), std::invalid_argument);
    EXPECT_THROW(world.SphereCasts(commands, results, 0), std::invalid_argument);
    EXPECT_THROW(world.Shape(ColliderId{}), std::invalid_argument);
}

TEST(PhysicsWorld, StepAndBatchesAllocateNothingOnceWarm) {
    if (!test::AllocationCounter::Available()) GTEST_SKIP() << "needs a sanitizer build to count allocations";
    PhysicsWorld world;
    world.SetWorkerCount(2);
    // The batch of 512 commands is above this threshold, so the count covers the threaded path as
    // well.
    world.SetMinCommandsForWorkers(256);
    RandomTrack track(5);
    track.Fill(world, 300);
    for (int i = 0; i < 40; ++i) {
        const auto shape = ColliderShape::Capsule({0, 0, i * 0.5f}, {0, 1.8f, i * 0.5f}, 0.25f);
        world.CreateCollider({shape, 0, i % 2 == 0, 1, nullptr});
    }
    std::vector<SphereCastCommand> commands(512);
    for (auto& command : commands) command = RandomCast(track);
    std::vector<SphereCastHit> results(commands.size() * 2);
    std::vector<ColliderId> found(8);
    // Draws no random numbers, so the warm-up frames do the same work as the counted ones. Shapes
    // are set again even though they have not changed, to include that path in the count.
    const auto frame = [&] {
        for (Placed& placed : track.placed) world.SetShape(placed.id, placed.shape);
        world.Step();
        world.SphereCasts(commands, results, 2, 64);
        world.OverlapSphere({0, 0, 10}, 2.0f, kAllLayers, TriggerInteraction::Collide, found);
    };
    for (int i = 0; i < 3; ++i) frame();
    // Created after the warm-up, so that buffers growing in the first three frames are not
    // counted.
    test::AllocationCounter counter;
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_EQ(counter.Allocations(), 0);
}

}  // namespace
}  // namespace lf
