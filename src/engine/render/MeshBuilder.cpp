/*
 * Generates shapes and appends them to one growing mesh. Most shapes fill local lists of
 * positions, normals and triangle indices and hand them to Emit(), which applies the current
 * transform, colour, bone and smoothing. Shapes whose lists are not wound consistently pass
 * through OrientAway() first. Merge() bypasses Emit() and copies finished vertices straight in.
 * The setters affect shapes added later, so they must be called before the shape they are meant
 * for. Build() and BuildFigure() return copies, so the builder can go on being used.
 */
#include "engine/render/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <tuple>

namespace lf {
namespace {

constexpr float Tau = 2.0f * std::numbers::pi_v<float>;

// One point of a profile turned about the y axis: distance from the axis, height, and the normal in that plane.
struct ProfilePoint {
    float radius, y;
    Vec2 normal;  // (outward, up)
};

// Turns triangles of a convex shape so that each faces away from `inside`; shapes are simpler to write that way.
void OrientAway(std::span<const Vec3> positions, std::vector<uint32_t>& triangles, Vec3 inside) {
    // The winding normal is compared with the direction from `inside` to the triangle's centre.
    // For the corners (1,0,0), (1,0,1), (1,1,0) and the origin as `inside`, the normal is (-1,0,0)
    // and the dot product is -1, so the last two indices swap.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec3 a = positions[triangles[i]], b = positions[triangles[i + 1]], c = positions[triangles[i + 2]];
        if (glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f - inside) < 0)
            std::swap(triangles[i + 1], triangles[i + 2]);
    }
}

// Tells whether corner `i` can be cut off: it must turn left, and no other point of the ring may
// lie in the triangle it makes with its neighbours. Points exactly on the triangle's border count
// as inside. `ring` holds indices into `points` and must run counter-clockwise.
bool IsEar(std::span<const Vec2> points, const std::vector<uint32_t>& ring, size_t i) {
    const size_t n = ring.size();
    const Vec2 a = points[ring[(i + n - 1) % n]], b = points[ring[i]], c = points[ring[(i + 1) % n]];
    auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
    if (cross(b - a, c - b) <= 0) return false;  // a reflex corner
    for (size_t k = 0; k < n; ++k) {
        if (k == (i + n - 1) % n || k == i || k == (i + 1) % n) continue;
        const Vec2 p = points[ring[k]];
        if (cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0) return false;
    }
    return true;
}

// Ear clipping of a simple counter-clockwise polygon; small outlines make the quadratic cost irrelevant.
std::vector<uint32_t> Triangulate(std::span<const Vec2> points) {
    // Each pass cuts one corner, so n points give n - 2 triangles, and fewer than three give none.
    // For a square whose corner 0 is an ear, the first cut is (3, 0, 1) and the rest is (1, 2, 3),
    // both still counter-clockwise.
    std::vector<uint32_t> ring(points.size()), triangles;
    for (uint32_t i = 0; i < ring.size(); ++i) ring[i] = i;
    while (ring.size() > 3) {
        size_t ear = 0;
        while (ear < ring.size() && !IsEar(points, ring, ear)) ++ear;
        if (ear == ring.size()) ear = 0;  // a degenerate outline: cut anyway rather than loop for ever
        const size_t n = ring.size();
        triangles.insert(triangles.end(), {ring[(ear + n - 1) % n], ring[ear], ring[(ear + 1) % n]});
        ring.erase(ring.begin() + long(ear));
    }
    if (ring.size() == 3) triangles.insert(triangles.end(), ring.begin(), ring.end());
    return triangles;
}

}  // namespace

// Channels are clamped before the conversion because a byte cannot hold values outside 0 to 255:
// 1.2 becomes 255, and 0.2 becomes 51.
Rgba8 ToRgba8(Color color) {
    auto channel = [](float v) { return uint8_t(RoundToInt(Clamp01(v) * 255.0f)); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

// Scales first, then rotates, then moves. With scale 2, no rotation and position (5,0,0), the
// point (1,0,0) lands at (7,0,0).
Mat4 Trs(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
    return glm::translate(Mat4(1.0f), position) * glm::mat4_cast(EulerToQuat(eulerDegrees)) *
           glm::scale(Mat4(1.0f), scale);
}

MeshBuilder& MeshBuilder::SetColor(Color color) {
    _color = color;
    return *this;
}
MeshBuilder& MeshBuilder::SetBone(FigureBone bone) {
    _bone = bone;
    return *this;
}
// Replaces the current transform; it does not multiply onto it.
MeshBuilder& MeshBuilder::SetTransform(const Mat4& transform) {
    _transform = transform;
    return *this;
}
MeshBuilder& MeshBuilder::SetSmooth(bool smooth) {
    _smooth = smooth;
    return *this;
}

void MeshBuilder::EmitVertex(Vec3 position, Vec3 normal) {
    _mesh.vertices.push_back({position, normal, ToRgba8(_color), uint8_t(_bone)});
}

// Transforms the shape's triangles and appends them, making vertices as they are needed. Without
// `normals`, or with smoothing off, each triangle uses its own plane's normal. `triangles` must be
// wound to face outward before the transform.
void MeshBuilder::Emit(std::span<const Vec3> positions, std::span<const Vec3> normals,
                       std::span<const uint32_t> triangles) {
    const glm::mat3 linear(_transform);
    // The inverse transpose keeps normals perpendicular to the surface under uneven scaling.
    // Smooth shapes therefore need a transform that can be inverted, so no axis may be scaled to
    // zero.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    // A mirroring transform turns triangles inside out, so their winding is swapped back below.
    const bool mirrored = glm::determinant(linear) < 0;
    const bool smooth = _smooth && !normals.empty();
    auto place = [&](Vec3 p) { return Vec3(_transform * Vec4(p, 1.0f)); };
    // Triangles share a vertex when they share its shape point and, when flat, lie in one plane: a quad is four
    // vertices, not six, and the vertex shader runs once for each.
    std::map<std::tuple<uint32_t, int32_t, int32_t, int32_t>, uint32_t> shared;
    // Returns the mesh index for shape point `k`, adding the vertex on first use. The lookup lasts
    // for one Emit() call, so separate shapes never share vertices.
    auto vertex = [&](uint32_t k, Vec3 faceNormal) {
        const Vec3 n = smooth ? glm::normalize(normalMatrix * normals[k]) : faceNormal;
        const auto key = smooth ? std::tuple(k, 0, 0, 0)
                                : std::tuple(k, RoundToInt(n.x * 1e4f), RoundToInt(n.y * 1e4f), RoundToInt(n.z * 1e4f));
        auto [it, added] = shared.try_emplace(key, uint32_t(_mesh.vertices.size()));
        if (added) EmitVertex(place(positions[k]), n);
        return it->second;
    };
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        uint32_t ia = triangles[i], ib = triangles[i + 1], ic = triangles[i + 2];
        if (mirrored) std::swap(ib, ic);
        const Vec3 a = place(positions[ia]), b = place(positions[ib]), c = place(positions[ic]);
        const Vec3 face = glm::cross(b - a, c - a);
        const float area2 = glm::dot(face, face);
        // Drops triangles with no real area, such as those the turned shapes produce at their
        // poles and doubled rings. It also avoids a division by zero below, and comes before
        // vertex() so that no unused vertices are added.
        if (area2 < 1e-14f) continue;
        const Vec3 n = face / std::sqrt(area2);
        const uint32_t va = vertex(ia, n), vb = vertex(ib, n), vc = vertex(ic, n);
        _mesh.indices.insert(_mesh.indices.end(), {va, vb, vc});
    }
}

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 positions[] = {a, b, c};
    const uint32_t triangles[] = {0, 1, 2};
    Emit(positions, {}, triangles);
}

// The corners go around the quad, counter-clockwise as seen from the front, and the split runs
// from `a` to `c`. With no normals passed, it is flat shaded even when smoothing is on.
void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    const Vec3 positions[] = {a, b, c, d};
    const uint32_t triangles[] = {0, 1, 2, 0, 2, 3};
    Emit(positions, {}, triangles);
}

void MeshBuilder::Box(Vec3 center, Vec3 size) { RoundedBox(center, size, 0, 0); }

// Lays a grid over each of the six faces and pulls its points onto the rounded surface. One
// segment takes the cheaper path through Bevelled().
void MeshBuilder::RoundedBox(Vec3 center, Vec3 size, float radius, int segments) {
    const Vec3 half = glm::abs(size) * 0.5f;
    // The radius cannot exceed the smallest half size: a box of (2, 1, 4) allows at most 0.5.
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    if (radius <= 0) segments = 0;
    segments = std::clamp(segments, 0, 8);
    if (segments == 1) {
        Bevelled(center, half, radius);
        return;
    }
    // Grid coordinates along one face axis, from -1 to 1 in units of the half size, denser near the edges.
    auto coordinates = [&](float h) {
        // The values run from -h to h. With h = 1, radius 0.2 and two segments they are -1, -0.9,
        // -0.8, 0.8, 0.9 and 1, so the flat middle is a single wide cell.
        std::vector<float> values;
        for (int k = 0; k <= segments; ++k) values.push_back(-h + (segments ? radius * float(k) / float(segments) : 0));
        for (int k = 0; k <= segments; ++k)
            values.push_back(h - radius + (segments ? radius * float(k) / float(segments) : radius));
        // When the radius equals h, both inner values are 0, and keeping the two would make a
        // column of empty cells.
        values.erase(std::unique(values.begin(), values.end()), values.end());
        return values;
    };
    const Vec3 inner = half - Vec3(radius);
    struct Face {
        Vec3 n, u, v;
    };
    // In each row u × v equals n, which makes the quads below face outward without OrientAway().
    const Face faces[] = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                          {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                          {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}};
    std::vector<Vec3> positions, normals;
    std::vector<uint32_t> triangles;
    for (const Face& face : faces) {
        const auto us = coordinates(glm::dot(half, glm::abs(face.u)));
        const auto vs = coordinates(glm::dot(half, glm::abs(face.v)));
        const auto first = uint32_t(positions.size());
        for (float v : vs) {
            for (float u : us) {
                Vec3 p = face.n * glm::dot(half, glm::abs(face.n)) + face.u * u + face.v * v;
                // `core` is the nearest point of the box shrunk by the radius, and the surface
                // lies one radius away from it. With half size 1 and radius 0.2, the point (1, 1,
                // 0.5) has its core at (0.8, 0.8, 0.5) and moves to about (0.94, 0.94, 0.5).
                // Points in the flat middle stay where they are.
                const Vec3 core = glm::clamp(p, -inner, inner);
                Vec3 n = face.n;
                if (radius > 0 && glm::length(p - core) > 1e-6f) {
                    n = glm::normalize(p - core);
                    p = core + n * radius;
                }
                positions.push_back(center + p);
                normals.push_back(n);
            }
        }
        const auto row = uint32_t(us.size());
        for (uint32_t j = 0; j + 1 < vs.size(); ++j) {
            for (uint32_t i = 0; i + 1 < row; ++i) {
                const uint32_t a = first + j * row + i, b = a + 1, c = a + row + 1, d = a + row;
                triangles.insert(triangles.end(), {a, b, c, a, c, d});
            }
        }
    }
    Emit(positions, normals, triangles);
}

// Each face shrunk by the radius, a flat strip along each edge and a triangle at each corner: 44 triangles.
void MeshBuilder::Bevelled(Vec3 center, Vec3 half, float radius) {
    const Vec3 inner = half - Vec3(radius);
    std::vector<Vec3> positions, normals;
    // The point of corner (sx, sy, sz) that lies on the face across `axis`.
    auto point = [](int corner, int axis) { return uint32_t(corner * 3 + axis); };
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the corner number choose the side on x, y and z: corner 5 is (+, -, +).
        const Vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 4) ? 1.0f : -1.0f);
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 out(0.0f);
            out[axis] = sign[axis];
            // With half size 1 and radius 0.2, corner 7 on the x face is (1, 0.8, 0.8). Three such
            // points at each of eight corners make 24.
            positions.push_back(center + sign * inner + out * radius);
            normals.push_back(out);
        }
    }
    std::vector<uint32_t> triangles;
    auto quad = [&](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        triangles.insert(triangles.end(), {a, b, c, a, c, d});
    };
    for (int axis = 0; axis < 3; ++axis) {
        // These are the corner bits of the axes: for axis 0, `a` is 1, `u` is 2 and `v` is 4.
        // `side` picks the negative or positive face, and adding `u` or `v` steps to a
        // neighbouring corner.
        const int u = 1 << ((axis + 1) % 3), v = 1 << ((axis + 2) % 3), a = 1 << axis;
        for (const int side : {0, a}) {
            quad(point(side, axis), point(side | u, axis), point(side | u | v, axis), point(side | v, axis));
            // The strip between this face and the face across the next axis, along the third.
            const int next = (axis + 1) % 3;
            for (const int other : {0, u}) {
                quad(point(side | other, axis), point(side | other | v, axis), point(side | other | v, next),
                     point(side | other, next));
            }
        }
    }
    for (int corner = 0; corner < 8; ++corner)
        triangles.insert(triangles.end(), {point(corner, 0), point(corner, 1), point(corner, 2)});
    // The quads and corners above are not wound consistently, so this step is what makes them face
    // outward.
    OrientAway(positions, triangles, center);
    Emit(positions, normals, triangles);
}

// Starts from an icosahedron and splits every triangle into four per level, pushing new points out
// to the unit sphere. The 20 triangles become 80, 320, 1280 and, at the limit of four levels,
// 5120.
void MeshBuilder::Sphere(Vec3 center, float radius, int subdivisions, Vec3 scale) {
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    std::vector<Vec3> unit = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                              {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    for (auto& p : unit) p = glm::normalize(p);
    std::vector<uint32_t> triangles = {0, 11, 5,  0, 5,  1, 0, 1, 7, 0, 7,  10, 0, 10, 11, 1, 5, 9, 5, 11,
                                       4, 11, 10, 2, 10, 7, 6, 7, 1, 8, 3,  9,  4, 3,  4,  2, 3, 2, 6, 3,
                                       6, 8,  3,  8, 9,  4, 9, 5, 2, 4, 11, 6,  2, 10, 8,  6, 7, 9, 8, 1};
    for (int level = 0; level < std::clamp(subdivisions, 0, 4); ++level) {
        // An edge shared by two triangles must get one middle point, so the key orders its ends.
        // Indices refer to the current level, hence a fresh map each time.
        std::map<std::pair<uint32_t, uint32_t>, uint32_t> middles;
        auto middle = [&](uint32_t a, uint32_t b) {
            const auto key = std::minmax(a, b);
            auto [it, added] = middles.try_emplace(key, uint32_t(unit.size()));
            if (added) unit.push_back(glm::normalize(unit[a] + unit[b]));
            return it->second;
        };
        std::vector<uint32_t> finer;
        for (size_t i = 0; i < triangles.size(); i += 3) {
            const uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
            const uint32_t ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
            finer.insert(finer.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
        }
        triangles = std::move(finer);
    }
    std::vector<Vec3> positions, normals;
    for (const Vec3& p : unit) {
        positions.push_back(center + p * radius * scale);
        // Dividing by the scale gives the normal of the stretched sphere. With scale (2,1,1), the
        // unit point (0.71, 0.71, 0) gets the normal (0.45, 0.89, 0). No component of `scale` may
        // be zero.
        normals.push_back(glm::normalize(p / scale));
    }
    OrientAway(positions, triangles, center);
    Emit(positions, normals, triangles);
}

namespace {

// Turns a profile about the y axis through `base`.
void Lathe(std::span<const ProfilePoint> profile, Vec3 base, int sides, std::vector<Vec3>& positions,
           std::vector<Vec3>& normals, std::vector<uint32_t>& triangles) {
    sides = std::max(sides, 3);
    // The first column is repeated at the full turn, so six sides take seven points a ring and k +
    // 1 never has to wrap.
    const auto row = uint32_t(sides + 1);
    for (const auto& point : profile) {
        for (int k = 0; k <= sides; ++k) {
            const float angle = Tau * float(k) / float(sides);
            const Vec3 radial(std::cos(angle), 0, std::sin(angle));
            positions.push_back(base + radial * point.radius + Vec3(0, point.y, 0));
            normals.push_back(glm::normalize(radial * point.normal.x + Vec3(0, point.normal.y, 0)));
        }
    }
    for (uint32_t j = 0; j + 1 < profile.size(); ++j) {
        for (uint32_t k = 0; k < uint32_t(sides); ++k) {
            // Joins ring j to the ring after it. The winding depends on the profile's direction,
            // so callers run OrientAway() afterwards.
            const uint32_t a = j * row + k, b = a + 1, c = a + row + 1, d = a + row;
            triangles.insert(triangles.end(), {a, b, c, a, c, d});
        }
    }
}

}  // namespace

// The profile runs from the bottom centre to the top centre. Each rim appears twice with different
// normals, which keeps the edge between cap and side hard under smoothing. The side normal is
// perpendicular to the slope: radii 2 and 1 with height 1 give (0.71, 0.71). A top radius of 0
// makes a cone.
void MeshBuilder::Frustum(Vec3 base, float bottomRadius, float topRadius, float height, int sides) {
    const Vec2 side = glm::normalize(Vec2(height, bottomRadius - topRadius));
    const ProfilePoint profile[] = {{0, 0, {0, -1}},           {bottomRadius, 0, {0, -1}},  {bottomRadius, 0, side},
                                    {topRadius, height, side}, {topRadius, height, {0, 1}}, {0, height, {0, 1}}};
    std::vector<Vec3> positions, normals;
    std::vector<uint32_t> triangles;
    Lathe(profile, base, sides, positions, normals, triangles);
    OrientAway(positions, triangles, base + Vec3(0, height * 0.5f, 0));
    Emit(positions, normals, triangles);
}

// `base` is the lowest point and `height` includes both caps. A radius above half the height is
// reduced, which leaves a sphere.
void MeshBuilder::Capsule(Vec3 base, float radius, float height, int sides, int capRings) {
    radius = std::min(radius, height * 0.5f);
    capRings = std::clamp(capRings, 1, 8);
    std::vector<ProfilePoint> profile;
    for (int k = 0; k <= capRings; ++k) {  // bottom pole up to the equator
        const float a = -std::numbers::pi_v<float> / 2 + std::numbers::pi_v<float> / 2 * float(k) / float(capRings);
        profile.push_back({radius * std::cos(a), radius + radius * std::sin(a), {std::cos(a), std::sin(a)}});
    }
    // The equator is repeated at the upper height, and the gap between the two rings becomes the
    // straight wall. With radius 0.5 and height 2 it runs from 0.5 to 1.5.
    for (int k = 0; k <= capRings; ++k) {  // equator up to the top pole
        const float a = std::numbers::pi_v<float> / 2 * float(k) / float(capRings);
        profile.push_back({radius * std::cos(a), height - radius + radius * std::sin(a), {std::cos(a), std::sin(a)}});
    }
    std::vector<Vec3> positions, normals;
    std::vector<uint32_t> triangles;
    Lathe(profile, base, sides, positions, normals, triangles);
    OrientAway(positions, triangles, base + Vec3(0, height * 0.5f, 0));
    Emit(positions, normals, triangles);
}

// Builds a grid in the xz plane facing up. Divisions of (4, 2) give 15 points and 16 triangles;
// values below 1 count as 1.
void MeshBuilder::Plane(Vec3 center, Vec2 size, glm::ivec2 divisions) {
    divisions = glm::max(divisions, glm::ivec2(1));
    std::vector<Vec3> positions, normals;
    std::vector<uint32_t> triangles;
    for (int j = 0; j <= divisions.y; ++j) {
        for (int i = 0; i <= divisions.x; ++i) {
            positions.push_back(center + Vec3(size.x * (float(i) / float(divisions.x) - 0.5f), 0,
                                              size.y * (float(j) / float(divisions.y) - 0.5f)));
            normals.emplace_back(0, 1, 0);
        }
    }
    const auto row = uint32_t(divisions.x + 1);
    for (uint32_t j = 0; j < uint32_t(divisions.y); ++j) {
        for (uint32_t i = 0; i < uint32_t(divisions.x); ++i) {
            // `b` is one step along z and `d` one along x; this order makes the cross product
            // point to +y.
            const uint32_t a = j * row + i, b = a + row, c = b + 1, d = a + 1;
            triangles.insert(triangles.end(), {a, b, c, a, c, d});
        }
    }
    Emit(positions, normals, triangles);
}

void MeshBuilder::Extrude(std::span<const Vec2> outline, float zFrom, float zTo) {
    if (outline.size() < 3 || zFrom == zTo) return;
    if (zTo < zFrom) std::swap(zFrom, zTo);
    std::vector<Vec2> points(outline.begin(), outline.end());
    // Sums twice the signed area, which is positive for a counter-clockwise outline: a unit square
    // gives 2. Clockwise outlines are reversed because both Triangulate() and the side walls rely
    // on the direction.
    float area = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::reverse(points.begin(), points.end());
    const auto cap = Triangulate(points);
    const auto n = uint32_t(points.size());
    std::vector<Vec3> positions;
    for (float z : {zFrom, zTo}) {
        // Point i of the outline is at index i on the zFrom side and at n + i on the zTo side.
        for (const Vec2& p : points) positions.emplace_back(p, z);
    }
    std::vector<uint32_t> triangles;
    for (size_t i = 0; i + 2 < cap.size(); i += 3) {
        triangles.insert(triangles.end(), {cap[i], cap[i + 2], cap[i + 1]});              // front, facing -z
        triangles.insert(triangles.end(), {n + cap[i], n + cap[i + 1], n + cap[i + 2]});  // back, facing +z
    }
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t j = (i + 1) % n;
        triangles.insert(triangles.end(), {i, j, n + j, i, n + j, n + i});
    }
    const bool smooth = _smooth;
    _smooth = false;  // an extrusion's sides meet at hard corners
    Emit(positions, {}, triangles);
    _smooth = smooth;
}

// Appends a finished mesh, applying `transform` first and then the builder's own. Its normals and
// vertex sharing are kept, whatever the smoothing setting. Colours come from the mesh times
// `tint`, not from SetColor(): a channel of 200 with tint 0.5 becomes 100.
void MeshBuilder::Merge(const Mesh& mesh, const Mat4& transform, Color tint, bool keepBones) {
    const Mat4 saved = _transform;
    _transform = _transform * transform;
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(_transform)));
    const bool mirrored = glm::determinant(glm::mat3(_transform)) < 0;
    // Taken before any vertex is added, because the mesh's indices count from its own start: with
    // 10 vertices already present, index 3 becomes 13.
    const auto base = uint32_t(_mesh.vertices.size());
    for (MeshVertex v : mesh.vertices) {
        v.position = Vec3(_transform * Vec4(v.position, 1.0f));
        v.normal = glm::normalize(normalMatrix * v.normal);
        v.color = ToRgba8({v.color.r / 255.0f * tint.r, v.color.g / 255.0f * tint.g, v.color.b / 255.0f * tint.b,
                           v.color.a / 255.0f * tint.a});
        if (!keepBones) v.bone = uint8_t(_bone);
        _mesh.vertices.push_back(v);
    }
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (mirrored) std::swap(b, c);
        _mesh.indices.insert(_mesh.indices.end(), {base + a, base + b, base + c});
    }
    _transform = saved;
}

std::shared_ptr<Mesh> MeshBuilder::Build() const {
    auto mesh = std::make_shared<Mesh>(_mesh);
    // Computes the bounds of the copy, which the shape methods do not maintain.
    mesh->Touch();
    return mesh;
}

// The pivots are stored as given, in the finished mesh's space; the builder's transform is not
// applied to them.
std::shared_ptr<Mesh> MeshBuilder::BuildFigure(const std::array<Vec3, FigureBoneCount>& pivots) const {
    auto mesh = std::make_shared<Mesh>(_mesh);
    mesh->bonePivots = pivots;
    mesh->isFigure = true;
    mesh->Touch();
    return mesh;
}

}  // namespace lf
