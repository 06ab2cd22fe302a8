/*
 * Checks which collider pairs a PhysicsWorld reports as trigger contacts and whether a contact is
 * marked as new. The tests create colliders, move them with SetShape, call Step and then read
 * TriggerContacts, which holds the outcome of that step. Fixed scenes pin down the enter and stay
 * sequence, the rules on triggers, bodies and layers, and the end of a pair when one side is
 * destroyed. A random crowd then compares the world with a plain test of all pairs that keeps its
 * own record of past contacts.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/RandomShapes.h"
#include "engine/physics/ShapeGeometry.h"

#include <gtest/gtest.h>

#include <map>

namespace lf {
namespace {

// Body numbers: colliders with the same number belong to one body and do not meet each other, and
// 0 means no body, as the cases below rely on.
constexpr uint32_t kSquad = 1;
constexpr uint32_t kShot = 2;

// "" when there is no contact between the two, else "enter" or "stay".
std::string ContactOf(const PhysicsWorld& world, ColliderId x, ColliderId y) {
    for (const TriggerContact& contact : world.TriggerContacts()) {
        if ((contact.a == x && contact.b == y) || (contact.a == y && contact.b == x)) {
            return contact.entered ? "enter" : "stay";
        }
    }
    return "";
}

TEST(TriggerContacts, APairEntersStaysEndsAndEntersAgain) {
    PhysicsWorld world;
    // The box takes half extents, so the gate spans z 4.9 to 5.1. The squad's sphere of radius 0.5
    // reaches 4.8 from z 4.3 and misses, reaches 5.0 from 4.5 and enters, and still touches at
    // 5.5, where its rear is at 5.0. At 7.0 the pair ends, so the return to 5.2 is an enter and
    // not a stay.
    const ColliderId gate = world.CreateCollider({ColliderShape::Box({0, 1, 5}, {6, 1, 0.1f}), 0, true});
    const ColliderId squad = world.CreateCollider({ColliderShape::Sphere({0, 0.5f, 0}, 0.5f), 0, false, kSquad});
    const std::pair<float, const char*> steps[] = {
        {0.0f, ""}, {4.3f, ""}, {4.5f, "enter"}, {5.0f, "stay"}, {5.5f, "stay"}, {7.0f, ""}, {5.2f, "enter"},
    };
    for (auto [z, expected] : steps) {
        world.SetShape(squad, ColliderShape::Sphere({0, 0.5f, z}, 0.5f));
        world.Step();
        EXPECT_EQ(ContactOf(world, gate, squad), expected) << "squad at z " << z;
    }
}

TEST(TriggerContacts, APairNeedsATriggerABodyTwoBodiesAndLayersThatMeet) {
    const struct {
        const char* what;
        bool triggerA;
        uint32_t bodyA;
        bool triggerB;
        uint32_t bodyB;
        bool layersMeet;
        bool expected;
    } cases[] = {
        {"static trigger, body collider", true, 0, false, kSquad, true, true},
        {"static collider, body trigger", false, 0, true, kSquad, true, true},
        {"two static triggers", true, 0, true, 0, true, false},
        {"static collider, body collider", false, 0, false, kSquad, true, false},
        {"two bodies, one trigger", true, kShot, false, kSquad, true, true},
        {"two colliders of one body", true, kSquad, false, kSquad, true, false},
        {"layers that do not meet", true, 0, false, kSquad, false, false},
    };
    for (const auto& c : cases) {
        PhysicsWorld world;
        world.SetLayersInteract(3, 4, c.layersMeet);
        // The shapes overlap in each case: the capsule's axis passes 1 from the sphere's centre
        // and the radii add up to 1.5. Flags, bodies and layers alone decide the outcome.
        const ColliderId a = world.CreateCollider({ColliderShape::Sphere({0, 0, 0}, 1), 3, c.triggerA, c.bodyA});
        const ColliderId b =
            world.CreateCollider({ColliderShape::Capsule({0, 0, 1}, {0, 2, 1}, 0.5f), 4, c.triggerB, c.bodyB});
        world.Step();
        EXPECT_EQ(world.TriggerContacts().size(), c.expected ? 1u : 0u) << c.what;
        EXPECT_EQ(ContactOf(world, a, b), c.expected ? "enter" : "") << c.what;
    }
}

TEST(TriggerContacts, ADestroyedSideEndsThePairAndANewColliderEntersAfresh) {
    PhysicsWorld world;
    const auto enemyShape = ColliderShape::Capsule({0, 0, 0}, {0, 1.8f, 0}, 0.25f);
    const ColliderId enemy = world.CreateCollider({enemyShape, 0, true});
    const ColliderId soldier = world.CreateCollider({ColliderShape::Sphere({0, 0.5f, 0.3f}, 0.3f), 0, false, kSquad});
    // The first step makes the pair an enter and the second a stay, so there is a history that the
    // new collider must not inherit.
    world.Step();
    world.Step();
    ASSERT_EQ(ContactOf(world, enemy, soldier), "stay");
    world.DestroyCollider(enemy);
    world.Step();
    EXPECT_TRUE(world.TriggerContacts().empty());
    // The pool hands the same enemy out again: a new collider, whose touch is new.
    const ColliderId again = world.CreateCollider({enemyShape, 0, true});
    world.Step();
    EXPECT_EQ(ContactOf(world, again, soldier), "enter");
}

// Puts the smaller key first, so a pair has one map key whichever side the world or the double
// loop names first.
std::pair<uint64_t, uint64_t> PairKey(ColliderId x, ColliderId y) {
    return {std::min(x.Key(), y.Key()), std::max(x.Key(), y.Key())};
}

// The grid must find every pair that a test of all pairs finds, step after step, with enter and stay right.
TEST(TriggerContacts, AgreeWithATestOfAllPairsOnARandomTrack) {
    test::RandomShapes random(21);
    PhysicsWorld world;
    world.SetLayersInteract(1, 2, false);
    struct Entry {
        ColliderId id;
        ColliderShape shape;
        int layer;
        bool isTrigger;
        uint32_t body;
    };
    std::vector<Entry> entries;
    const auto spot = [&] { return random.Point({-6.0f, -0.5f, 0.0f}, {6.0f, 2.0f, 30.0f}); };
    for (int i = 0; i < 500; ++i) {
        // A third belong to one of five bodies, as soldiers, shots and the squad's volumes would.
        const uint32_t body = random.Int(0, 2) == 0 ? uint32_t(random.Int(1, 5)) : 0u;
        // Braces evaluate their parts from left to right, so the random draws come in a fixed
        // order and the seed repeats the same track.
        Entry entry{{}, random.AnyShape(spot()), random.Int(0, 2), random.Int(0, 1) == 1, body};
        entry.id = world.CreateCollider({entry.shape, entry.layer, entry.isTrigger, entry.body});
        entries.push_back(entry);
    }
    std::map<std::pair<uint64_t, uint64_t>, int> lastSeen;  // pair -> step of its last contact
    int enters = 0, stays = 0;
    for (int step = 0; step < 6; ++step) {
        for (Entry& entry : entries) {
            entry.shape.center += random.Point(Vec3(-0.15f), Vec3(0.15f));
            world.SetShape(entry.id, entry.shape);
        }
        world.Step();
        std::map<std::pair<uint64_t, uint64_t>, bool> expected;
        for (size_t i = 0; i < entries.size(); ++i) {
            for (size_t j = i + 1; j < entries.size(); ++j) {
                const Entry &x = entries[i], &y = entries[j];
                const bool counts = (x.isTrigger || y.isTrigger) && (x.body != 0 || y.body != 0) && x.body != y.body &&
                                    world.LayersInteract(x.layer, y.layer);
                if (!counts || !Overlaps(x.shape, y.shape)) continue;
                const auto key = PairKey(x.id, y.id);
                const auto last = lastSeen.find(key);
                // A contact is new unless the pair also touched in the step just before. A pair
                // seen in steps 1 and 3 but not 2 has last 1 at step 3, and 1 != 2 makes it an
                // enter; old entries therefore need no erasing.
                expected[key] = last == lastSeen.end() || last->second != step - 1;
            }
        }
        std::map<std::pair<uint64_t, uint64_t>, bool> actual;
        for (const TriggerContact& contact : world.TriggerContacts()) {
            const auto key = PairKey(contact.a, contact.b);
            ASSERT_TRUE(actual.emplace(key, contact.entered).second) << "a pair is reported once";
            ++(contact.entered ? enters : stays);
        }
        ASSERT_EQ(actual, expected) << "step " << step;
        for (const auto& [key, entered] : expected) lastSeen[key] = step;
    }
    EXPECT_GT(enters, 100);
    EXPECT_GT(stays, 100);
}

}  // namespace
}  // namespace lf
