#pragma once
// Random shapes, points and directions for the physics tests, from a seeded engine so failures repeat.
#include "engine/physics/ColliderShape.h"

#include <glm/gtc/quaternion.hpp>

#include <random>

namespace lf::test {

class RandomShapes {
public:
    explicit RandomShapes(uint32_t seed) : _engine(seed) {}

    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(_engine); }
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_engine); }
    Vec3 Point(Vec3 low, Vec3 high) { return {Uniform(low.x, high.x), Uniform(low.y, high.y), Uniform(low.z, high.z)}; }
    Vec3 Direction() {
        for (;;) {
            const Vec3 v = Point(Vec3(-1.0f), Vec3(1.0f));
            const float length = glm::length(v);
            if (length > 0.1f && length <= 1.0f) return v / length;
        }
    }
    Quat Rotation() { return glm::angleAxis(Uniform(0.0f, 6.2831853f), Direction()); }

    ColliderShape Shape(ShapeKind kind, Vec3 center) {
        switch (kind) {
            case ShapeKind::Sphere:
                return ColliderShape::Sphere(center, Uniform(0.05f, 1.0f));
            case ShapeKind::Capsule: {
                // Now and then a capsule whose segment has shrunk to a point.
                const Vec3 half = Int(0, 9) == 0 ? Vec3(0.0f) : Direction() * Uniform(0.05f, 1.2f);
                return ColliderShape::Capsule(center - half, center + half, Uniform(0.05f, 0.6f));
            }
            case ShapeKind::Box: {
                // Axis-aligned boxes too, where rays meet faces head on.
                const Quat rotation = Int(0, 3) == 0 ? Quat(1, 0, 0, 0) : Rotation();
                return ColliderShape::Box(center, Point(Vec3(0.05f), Vec3(1.2f)), rotation);
            }
        }
        return {};
    }
    ColliderShape AnyShape(Vec3 center) { return Shape(ShapeKind(Int(0, 2)), center); }

private:
    std::mt19937 _engine;
};

}  // namespace lf::test
