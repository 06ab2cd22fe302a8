#include "engine/physics/ShapeGeometry.h"

#include "engine/physics/RandomShapes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lf {
namespace {

using test::RandomShapes;

constexpr ShapeKind kKinds[] = {ShapeKind::Sphere, ShapeKind::Capsule, ShapeKind::Box};

// The point of segment a-b nearest to p, by ternary search: slow, but it shares nothing with the code under test.
Vec3 NearestOnSegmentBySearch(Vec3 a, Vec3 b, Vec3 p) {
    float low = 0.0f, high = 1.0f;
    for (int i = 0; i < 100; ++i) {
        const float u1 = low + (high - low) / 3.0f, u2 = high - (high - low) / 3.0f;
        if (glm::length(a + u1 * (b - a) - p) < glm::length(a + u2 * (b - a) - p)) {
            high = u2;
        } else {
            low = u1;
        }
    }
    return a + low * (b - a);
}

bool Inside(const ColliderShape& shape, Vec3 p, float slack) {
    switch (shape.kind) {
        case ShapeKind::Sphere:
            return glm::length(p - shape.center) <= shape.radius + slack;
        case ShapeKind::Capsule:
            return glm::length(p - NearestOnSegmentBySearch(shape.SegmentStart(), shape.SegmentEnd(), p)) <=
                   shape.radius + slack;
        case ShapeKind::Box:
            for (int i = 0; i < 3; ++i) {
                if (std::abs((glm::conjugate(shape.rotation) * (p - shape.center))[i]) > shape.halfExtents[i] + slack) {
                    return false;
                }
            }
            return true;
    }
    return false;
}

Vec3 SampleInside(RandomShapes& random, const ColliderShape& shape) {
    const Aabb bounds = shape.Bounds();
    for (;;) {
        const Vec3 p = random.Point(bounds.min, bounds.max);
        if (Inside(shape, p, 0.0f)) return p;
    }
}

TEST(ShapeGeometry, ClosestPointIsTheProjectionOntoTheShape) {
    RandomShapes random(11);
    for (ShapeKind kind : kKinds) {
        for (int round = 0; round < 600; ++round) {
            const ColliderShape shape = random.Shape(kind, random.Point(Vec3(-1.0f), Vec3(1.0f)));
            const Vec3 p = random.Point(Vec3(-3.0f), Vec3(3.0f));
            const Vec3 q = ClosestPoint(shape, p);
            ASSERT_TRUE(Inside(shape, q, 1e-4f)) << int(kind) << " round " << round;
            if (Inside(shape, p, 0.0f)) {
                EXPECT_EQ(q, p);
                continue;
            }
            // q is the projection of p onto a convex set exactly when no point s of the set lies beyond it:
            // (p - q) . (s - q) <= 0.
            for (int k = 0; k < 40; ++k) {
                const Vec3 s = SampleInside(random, shape);
                ASSERT_LE(glm::dot(p - q, s - q), 1e-4f) << int(kind) << " round " << round;
            }
        }
    }
}

// How far a sphere must travel along a ray before it touches the shape, found from distances alone: along a
// line the distance to a convex shape is convex, so a ternary search finds its least value and a bisection the
// entry before it. Returns -1 for a miss and -2 for a graze too close to call.
float EntryBySearch(const ColliderShape& shape, Vec3 origin, Vec3 direction, float radius, float length) {
    constexpr float kUndecided = 2e-4f;
    const auto gap = [&](float t) {
        const Vec3 c = origin + t * direction;
        return glm::length(c - ClosestPoint(shape, c)) - radius;
    };
    if (gap(0.0f) <= 0.0f) return gap(0.0f) < -kUndecided ? 0.0f : -2.0f;
    float low = 0.0f, high = length;
    for (int i = 0; i < 100; ++i) {
        const float t1 = low + (high - low) / 3.0f, t2 = high - (high - low) / 3.0f;
        if (gap(t1) < gap(t2)) {
            high = t2;
        } else {
            low = t1;
        }
    }
    const float least = gap(low);
    if (std::abs(least) < kUndecided) return -2.0f;
    if (least > 0.0f) return -1.0f;
    float outside = 0.0f, inside = low;
    for (int i = 0; i < 60; ++i) {
        const float middle = 0.5f * (outside + inside);
        (gap(middle) > 0.0f ? outside : inside) = middle;
    }
    return inside;
}

TEST(ShapeGeometry, SweptSphereMeetsEachShapeWhereDistancesSay) {
    RandomShapes random(12);
    int hits[3] = {}, startsInside[3] = {};
    for (ShapeKind kind : kKinds) {
        for (int round = 0; round < 4000; ++round) {
            const ColliderShape shape = random.Shape(kind, Vec3(0.0f));
            // One origin in eight near the centre, where the sphere often starts inside.
            const float spread = random.Int(0, 7) == 0 ? 0.8f : 3.0f;
            const Vec3 origin = random.Point(Vec3(-spread), Vec3(spread));
            // Aim near the shape most of the time so that most casts hit, some of them at edges and corners.
            const Vec3 aim = random.Point(Vec3(-1.2f), Vec3(1.2f));
            const Vec3 direction = random.Int(0, 4) == 0 || glm::length(aim - origin) < 1e-3f
                                       ? random.Direction()
                                       : glm::normalize(aim - origin);
            const float radius = random.Int(0, 5) == 0 ? 0.0f : random.Uniform(0.01f, 0.5f);
            const float length = random.Uniform(0.0f, 6.0f);
            const float expected = EntryBySearch(shape, origin, direction, radius, length);
            if (expected == -2.0f) continue;
            SweepContact contact;
            const bool hit = SweepSphere(shape, origin, radius, direction, length, contact);
            ASSERT_EQ(hit, expected >= 0.0f) << int(kind) << " round " << round << " expected " << expected;
            if (!hit) continue;
            ++hits[int(kind)];
            ASSERT_NEAR(contact.distance, expected, 1e-3f) << int(kind) << " round " << round;
            // The contact lies on the shape, one radius from the sphere's centre, with the normal toward it.
            const Vec3 center = origin + contact.distance * direction;
            ASSERT_TRUE(Inside(shape, contact.point, 1e-4f));
            ASSERT_NEAR(glm::length(contact.normal), 1.0f, 1e-4f);
            if (expected == 0.0f) {
                ++startsInside[int(kind)];
                ASSERT_EQ(contact.distance, 0.0f);
                continue;
            }
            ASSERT_NEAR(glm::length(center - contact.point), radius, 1e-3f);
            if (radius > 0.01f) ASSERT_GT(glm::dot(contact.normal, glm::normalize(center - contact.point)), 0.99f);
        }
    }
    // The cases must exercise hits and starts inside for every kind, or the checks above prove little.
    for (int kind = 0; kind < 3; ++kind) {
        EXPECT_GT(hits[kind], 600) << kind;
        EXPECT_GT(startsInside[kind], 100) << kind;
    }
}

TEST(ShapeGeometry, SweepStartingInsideReportsTheOriginAgainstTheDirection) {
    const ColliderShape box = ColliderShape::Box(Vec3(0.0f), Vec3(1.0f));
    SweepContact contact;
    ASSERT_TRUE(SweepSphere(box, {0.2f, 0.0f, 0.0f}, 0.1f, {0, 0, 1}, 2.0f, contact));
    EXPECT_EQ(contact.distance, 0.0f);
    EXPECT_EQ(contact.point, Vec3(0.2f, 0.0f, 0.0f));
    EXPECT_EQ(contact.normal, Vec3(0, 0, -1));
    // Overlapping from outside: the nearest point of the shape, with the normal toward the origin.
    ASSERT_TRUE(SweepSphere(box, {1.05f, 0.0f, 0.0f}, 0.1f, {0, 0, 1}, 2.0f, contact));
    EXPECT_EQ(contact.distance, 0.0f);
    EXPECT_NEAR(contact.point.x, 1.0f, 1e-6f);
    EXPECT_NEAR(contact.normal.x, 1.0f, 1e-6f);
}

// The gap between two convex shapes by alternating projections: never below the true gap, and close to it after
// enough rounds.
float GapByProjections(const ColliderShape& a, const ColliderShape& b) {
    Vec3 x = a.center;
    for (int i = 0; i < 3000; ++i) x = ClosestPoint(a, ClosestPoint(b, x));
    return glm::length(x - ClosestPoint(b, x));
}

TEST(ShapeGeometry, OverlapOfEveryPairOfKindsAgreesWithTheGapBetweenThem) {
    RandomShapes random(13);
    for (ShapeKind kindA : kKinds) {
        for (ShapeKind kindB : kKinds) {
            int overlapping = 0, apart = 0;
            for (int round = 0; round < 800; ++round) {
                const ColliderShape a = random.Shape(kindA, Vec3(0.0f));
                const ColliderShape b = random.Shape(kindB, random.Point(Vec3(-1.6f), Vec3(1.6f)));
                const float gap = GapByProjections(a, b);
                if (gap > 1e-4f && gap < 5e-3f) continue;
                const bool expected = gap <= 1e-4f;
                ASSERT_EQ(Overlaps(a, b), expected) << int(kindA) << "/" << int(kindB) << " round " << round;
                ASSERT_EQ(Overlaps(b, a), expected);
                ++(expected ? overlapping : apart);
            }
            EXPECT_GT(overlapping, 100) << int(kindA) << "/" << int(kindB);
            EXPECT_GT(apart, 100) << int(kindA) << "/" << int(kindB);
        }
    }
}

}  // namespace
}  // namespace lf
