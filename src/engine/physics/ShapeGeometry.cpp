#include "engine/physics/ShapeGeometry.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace lf {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kTiny = 1e-12f;

Vec3 ToBoxLocal(const ColliderShape& box, Vec3 worldVector) { return glm::conjugate(box.rotation) * worldVector; }

// The point of the capsule's segment nearest to `point`.
Vec3 NearestOnAxis(const ColliderShape& capsule, Vec3 point) {
    const float along =
        std::clamp(glm::dot(point - capsule.center, capsule.axis), -capsule.halfLength, capsule.halfLength);
    return capsule.center + along * capsule.axis;
}

// The entry of a ray that starts outside the sphere; false when it passes by or points away.
bool RaySphereEntry(Vec3 origin, Vec3 direction, Vec3 center, float radius, float& t) {
    const Vec3 m = origin - center;
    const float b = glm::dot(m, direction);
    if (b > 0.0f) return false;
    // The squared gap between the centre and the ray's line, formed directly: b*b - |m|^2 loses the digits.
    const Vec3 perpendicular = m - b * direction;
    const float discriminant = radius * radius - glm::dot(perpendicular, perpendicular);
    if (discriminant < 0.0f) return false;
    t = std::max(-b - std::sqrt(discriminant), 0.0f);
    return true;
}

// The entry of a ray that starts outside the capsule around the segment center +- axis * halfLength.
bool RayCapsuleEntry(Vec3 origin, Vec3 direction, Vec3 center, Vec3 axis, float halfLength, float radius, float& t) {
    const Vec3 fromCenter = origin - center;
    const float alongOrigin = glm::dot(fromCenter, axis);
    const float alongDirection = glm::dot(direction, axis);
    const Vec3 originAcross = fromCenter - alongOrigin * axis;
    const Vec3 directionAcross = direction - alongDirection * axis;
    const float qa = glm::dot(directionAcross, directionAcross);
    const float qc = glm::dot(originAcross, originAcross) - radius * radius;
    float along = alongOrigin;  // where the ray enters the infinite cylinder, or starts inside it
    if (qa > 1e-10f) {
        const float qb = glm::dot(originAcross, directionAcross);
        const float discriminant = qb * qb - qa * qc;
        // Both caps lie inside the infinite cylinder, so a ray that misses it misses the capsule.
        if (discriminant < 0.0f) return false;
        const float tCylinder = (-qb - std::sqrt(discriminant)) / qa;
        if (tCylinder >= 0.0f) {
            along = alongOrigin + tCylinder * alongDirection;
            if (std::abs(along) <= halfLength) {
                t = tCylinder;
                return true;
            }
        } else if (qc > 0.0f) {
            return false;  // outside the cylinder and moving away from it
        }
    } else if (qc > 0.0f) {
        return false;  // parallel to the axis and outside the cylinder
    }
    // Otherwise the ray reaches the cylinder beyond one end, and can only enter through that end's cap: it
    // cannot cross the end's disc without passing through the cap's sphere, whose equator the disc is.
    const Vec3 cap = center + (along < 0.0f ? -halfLength : halfLength) * axis;
    return RaySphereEntry(origin, direction, cap, radius, t);
}

// The entry of a ray into the box [-half, half], or 0 when it starts inside.
bool RayBoxEntry(Vec3 origin, Vec3 direction, Vec3 half, float& t) {
    float tMin = 0.0f;
    float tMax = kInfinity;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(direction[i]) < kTiny) {
            if (origin[i] < -half[i] || origin[i] > half[i]) return false;
            continue;
        }
        const float inverse = 1.0f / direction[i];
        float tNear = (-half[i] - origin[i]) * inverse;
        float tFar = (half[i] - origin[i]) * inverse;
        if (tNear > tFar) std::swap(tNear, tFar);
        tMin = std::max(tMin, tNear);
        tMax = std::min(tMax, tFar);
        if (tMin > tMax) return false;
    }
    t = tMin;
    return true;
}

// The entry of a ray that starts outside the box [-half, half] grown by `radius` with rounded edges: the union
// of the box grown along each one axis and the capsules around its twelve edges (which hold the corners).
bool RayRoundedBoxEntry(Vec3 origin, Vec3 direction, Vec3 half, float radius, float& t) {
    float tOuter;
    if (!RayBoxEntry(origin, direction, half + Vec3(radius), tOuter)) return false;
    const Vec3 entry = origin + tOuter * direction;
    int outside = 0;
    for (int i = 0; i < 3; ++i) outside += std::abs(entry[i]) > half[i] ? 1 : 0;
    // On a flat face of the grown box the rounded box has the same surface: the usual case.
    if (outside <= 1) {
        t = tOuter;
        return true;
    }
    float best = kInfinity;
    float tPart;
    for (int i = 0; i < 3; ++i) {
        Vec3 grown = half;
        grown[i] += radius;
        if (RayBoxEntry(origin, direction, grown, tPart)) best = std::min(best, tPart);
        Vec3 axis(0.0f);
        axis[i] = 1.0f;
        const int j = (i + 1) % 3;
        const int k = (i + 2) % 3;
        for (int corner = 0; corner < 4; ++corner) {
            Vec3 edgeCenter(0.0f);
            edgeCenter[j] = (corner & 1) ? half[j] : -half[j];
            edgeCenter[k] = (corner & 2) ? half[k] : -half[k];
            if (RayCapsuleEntry(origin, direction, edgeCenter, axis, half[i], radius, tPart)) {
                best = std::min(best, tPart);
            }
        }
    }
    if (best == kInfinity) return false;
    t = best;
    return true;
}

float SegmentSegmentSquaredDistance(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
    const Vec3 d1 = q1 - p1;
    const Vec3 d2 = q2 - p2;
    const Vec3 r = p1 - p2;
    const float a = glm::dot(d1, d1);
    const float e = glm::dot(d2, d2);
    const float f = glm::dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    if (a <= kTiny && e <= kTiny) return glm::dot(r, r);
    if (a <= kTiny) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kTiny) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denominator = a * e - b * b;
            s = denominator > kTiny ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    const Vec3 gap = (p1 + d1 * s) - (p2 + d2 * t);
    return glm::dot(gap, gap);
}

bool BoxesOverlap(const ColliderShape& a, const ColliderShape& b) {
    // Separating axes: the three face normals of each box and the nine cross products of their edges, in the
    // frame of box a.
    constexpr float kParallelSlack = 1e-6f;
    const glm::mat3 bInA = glm::mat3_cast(glm::conjugate(a.rotation) * b.rotation);
    float r[3][3], absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = bInA[j][i];
            absR[i][j] = std::abs(r[i][j]) + kParallelSlack;
        }
    }
    const Vec3 t = ToBoxLocal(a, b.center - a.center);
    const Vec3& ea = a.halfExtents;
    const Vec3& eb = b.halfExtents;
    for (int i = 0; i < 3; ++i) {
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::abs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        if (std::abs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            if (std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

bool CapsuleOverlapsBox(const ColliderShape& capsule, const ColliderShape& box) {
    if (capsule.halfLength <= 0.0f) return OverlapsSphere(box, capsule.center, capsule.radius);
    SweepContact unused;
    return SweepSphere(box, capsule.SegmentStart(), capsule.radius, capsule.axis, 2.0f * capsule.halfLength, unused);
}

}  // namespace

Vec3 ClosestPoint(const ColliderShape& shape, Vec3 point) {
    if (shape.kind == ShapeKind::Box) {
        const Vec3 local = ToBoxLocal(shape, point - shape.center);
        const Vec3 clamped = glm::clamp(local, -shape.halfExtents, shape.halfExtents);
        if (clamped == local) return point;
        return shape.center + shape.rotation * clamped;
    }
    const Vec3 core = shape.kind == ShapeKind::Sphere ? shape.center : NearestOnAxis(shape, point);
    const Vec3 offset = point - core;
    const float distanceSquared = glm::dot(offset, offset);
    if (distanceSquared <= shape.radius * shape.radius) return point;
    return core + offset * (shape.radius / std::sqrt(distanceSquared));
}

float SquaredDistance(const ColliderShape& shape, Vec3 point) {
    const Vec3 gap = point - ClosestPoint(shape, point);
    return glm::dot(gap, gap);
}

bool OverlapsSphere(const ColliderShape& shape, Vec3 center, float radius) {
    return SquaredDistance(shape, center) <= radius * radius;
}

bool Overlaps(const ColliderShape& a, const ColliderShape& b) {
    if (a.kind > b.kind) return Overlaps(b, a);
    if (a.kind == ShapeKind::Sphere) return OverlapsSphere(b, a.center, a.radius);
    if (a.kind == ShapeKind::Capsule && b.kind == ShapeKind::Capsule) {
        const float reach = a.radius + b.radius;
        return SegmentSegmentSquaredDistance(a.SegmentStart(), a.SegmentEnd(), b.SegmentStart(), b.SegmentEnd()) <=
               reach * reach;
    }
    if (a.kind == ShapeKind::Capsule) return CapsuleOverlapsBox(a, b);
    return BoxesOverlap(a, b);
}

bool SweepSphere(const ColliderShape& shape, Vec3 origin, float radius, Vec3 direction, float maxDistance,
                 SweepContact& contact) {
    // Spheres and capsules are a radius around a core, a point or a segment, whose point nearest to the swept
    // sphere's centre tells the contact; a box is its own core.
    const auto nearestOfCore = [&](Vec3 p) {
        switch (shape.kind) {
            case ShapeKind::Sphere:
                return shape.center;
            case ShapeKind::Capsule:
                return NearestOnAxis(shape, p);
            case ShapeKind::Box:
                break;
        }
        return ClosestPoint(shape, p);
    };
    const Vec3 nearest = nearestOfCore(origin);
    const Vec3 startGap = origin - nearest;
    const float startDistanceSquared = glm::dot(startGap, startGap);
    const float surfaceOffset = shape.kind == ShapeKind::Box ? 0.0f : shape.radius;
    const float reach = radius + surfaceOffset;
    if (startDistanceSquared <= reach * reach) {
        const float startDistance = std::sqrt(startDistanceSquared);
        contact.distance = 0.0f;
        if (startDistance <= surfaceOffset || startDistance < 1e-6f) {
            contact.point = origin;
            contact.normal = -direction;
        } else {
            contact.normal = startGap / startDistance;
            contact.point = nearest + contact.normal * surfaceOffset;
        }
        return true;
    }
    float t;
    switch (shape.kind) {
        case ShapeKind::Sphere:
            if (!RaySphereEntry(origin, direction, shape.center, reach, t)) return false;
            break;
        case ShapeKind::Capsule:
            if (!RayCapsuleEntry(origin, direction, shape.center, shape.axis, shape.halfLength, reach, t)) return false;
            break;
        case ShapeKind::Box:
            if (!RayRoundedBoxEntry(ToBoxLocal(shape, origin - shape.center), ToBoxLocal(shape, direction),
                                    shape.halfExtents, radius, t)) {
                return false;
            }
            break;
    }
    if (t > maxDistance) return false;
    const Vec3 center = origin + t * direction;
    const Vec3 touched = nearestOfCore(center);
    const Vec3 gap = center - touched;
    const float gapLength = glm::length(gap);
    contact.distance = t;
    contact.normal = gapLength > 1e-6f ? gap * (1.0f / gapLength) : -direction;
    contact.point = touched + contact.normal * surfaceOffset;
    return true;
}

}  // namespace lf
