/*
 * Builds roadside props out of simple coloured shapes, added to a MeshBuilder that the caller owns
 * and later turns into one mesh. A prop stands on the point it is given, and `facing` is the side
 * of the road it is on, +1 for right, so parts meant for the road are placed at -facing. The
 * builder's colour, smoothing and transform are shared state: props set the colour and smoothing
 * they need, leave smoothing off, and put the transform back to identity if they used it. A caller
 * must therefore set its own colour after a prop, and cannot move a whole prop with a transform of
 * its own.
 */
#include "templates/map/MapKit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace lf::mapkit {

Color Shade(Color color, float amount) {
    const auto shift = [amount](float channel) {
        return std::clamp(amount > 0 ? channel + (1 - channel) * amount : channel * (1 + amount), 0.0f, 1.0f);
    };
    return {shift(color.r), shift(color.g), shift(color.b), color.a};
}

// The crown starts at 0.32 of the height and the trunk ends at 0.45, so the joint is hidden. The
// small upper ball tops out at exactly `height`.
void RoundTree(MeshBuilder& b, Vec3 at, float height, Color crown) {
    b.SetSmooth(false).SetColor(Color::Rgb(0x8B5A2B));
    b.Cylinder(at, 0.18f, height * 0.45f, 6);
    b.SetColor(crown).Sphere(at + Vec3(0, height * 0.62f, 0), height * 0.3f, 1);
    b.SetColor(Shade(crown, 0.15f)).Sphere(at + Vec3(0.25f, height * 0.8f, -0.2f), height * 0.2f, 0);
}

void Pine(MeshBuilder& b, Vec3 at, float height, Color needles, bool snowy) {
    b.SetSmooth(false).SetColor(Color::Rgb(0x6B4424));
    b.Cylinder(at, 0.16f, height * 0.25f, 6);
    for (int i = 0; i < 3; ++i) {
        // The tiers start at 0.18, 0.42 and 0.66 of the height and are 0.38 tall, so each overlaps
        // the one below by 0.14, and the top one ends at 1.04.
        const float base = height * (0.18f + 0.24f * i);
        const float radius = height * (0.32f - 0.08f * i);
        b.SetColor(needles).Cone(at + Vec3(0, base, 0), radius, height * 0.38f, 7);
        // Where the snow cone starts, the green one has narrowed to about 0.42 of its radius. The
        // snow is 0.45 wide there and its tip is slightly higher, so it covers the green instead
        // of sinking into it.
        if (snowy)
            b.SetColor(Color::Rgb(0xF4F8FF))
                .Cone(at + Vec3(0, base + height * 0.22f, 0), radius * 0.45f, height * 0.17f, 7);
    }
}

void PalmTree(MeshBuilder& b, Vec3 at, float height) {
    b.SetSmooth(false).SetColor(Color::Rgb(0xA9804F));
    Vec3 p = at;
    // Five upright pieces, each shifted 0.12 m in x from the last, make the trunk lean. A piece
    // starts with the radius the one before it ended with: 0.2 to 0.18, then 0.18 to 0.16.
    for (int i = 0; i < 5; ++i) {
        b.Frustum(p, 0.2f - i * 0.02f, 0.18f - i * 0.02f, height / 5, 6);
        p += Vec3(0.12f, height / 5, 0);
    }
    b.SetColor(Color::Rgb(0x3E9B4F));
    for (int i = 0; i < 6; ++i) {
        const float angle = i * 60.0f;
        b.SetTransform(Trs(p, {-25, angle, 0}));
        // The box is centred 0.9 m out and 1.8 m long, so it starts at the origin and the frond
        // turns about the trunk's top, which `p` has reached by now.
        b.Box({0, 0, 0.9f}, {0.5f, 0.06f, 1.8f});
    }
    b.SetTransform(Mat4(1.0f));
    b.SetColor(Color::Rgb(0x7A5230)).Sphere(p, 0.22f, 0);
}

// A window pane standing out of a wall, on the side of the street given by `facing`. Of its box only the faces
// that a camera looking up the street can see are drawn: not the one in the wall, nor the one facing ahead.
void Window(MeshBuilder& b, Vec3 center, Vec3 size, float facing) {
    // Uses the colour that the caller has set.
    const Vec3 h = size * 0.5f;
    const float out = center.x - facing * h.x;
    auto face = [&](Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
        // The cross product is the direction the quad faces. If it points back at the box's
        // centre, swapping the second and fourth corners reverses the winding, so the calls below
        // may list their corners either way round. The face toward the camera, for example, comes
        // out pointing to +z and is swapped.
        if (glm::dot(glm::cross(p1 - p0, p2 - p0), (p0 + p2) * 0.5f - center) < 0) std::swap(p1, p3);
        b.Quad(p0, p1, p2, p3);
    };
    const float x0 = center.x - h.x, x1 = center.x + h.x, y0 = center.y - h.y, y1 = center.y + h.y;
    const float z0 = center.z - h.z, z1 = center.z + h.z;
    face({out, y0, z0}, {out, y1, z0}, {out, y1, z1}, {out, y0, z1});  // to the street
    face({x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0});      // toward the camera
    face({x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1});      // top
    face({x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1});      // bottom
}

void Building(MeshBuilder& b, Vec3 at, Vec3 size, Color wall, Color window, float facing) {
    b.SetSmooth(false).SetColor(wall);
    b.Box(at + Vec3(0, size.y / 2, 0), size);
    b.SetColor(Shade(wall, -0.25f)).Box(at + Vec3(0, size.y + 0.15f, 0), {size.x + 0.3f, 0.3f, size.z + 0.3f});
    // Windows are 0.06 m thick and centred 0.02 m outside the wall, so they sink 0.01 m into it
    // and stand out 0.05 m.
    const float face = at.x - facing * (size.x / 2 + 0.02f);
    // One storey for each 2.4 m of height and one window for each 2.2 m of depth, but at least one
    // of both.
    const int rows = std::max(1, static_cast<int>(size.y / 2.4f));
    const int columns = std::max(1, static_cast<int>(size.z / 2.2f));
    b.SetColor(window);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const float y = at.y + 1.6f + row * 2.4f;
            // The columns share the depth evenly: 7 m gives three, centred about 1.17, 3.5 and
            // 5.83 m from the near end.
            const float z = at.z - size.z / 2 + (column + 0.5f) * size.z / columns;
            // Matters only for walls lower than 2.2 m, where the minimum of one row would put a
            // window through the roof.
            if (y + 0.6f < at.y + size.y) Window(b, {face, y, z}, {0.06f, 1.1f, 0.9f}, facing);
        }
}

void LampPost(MeshBuilder& b, Vec3 at, float facing, Color pole, Color lamp) {
    b.SetSmooth(false).SetColor(pole);
    b.Cylinder(at, 0.08f, 4.2f, 6);
    // The arm reaches 1 m from the pole toward the road, and the lamp hangs just under its end.
    b.Box(at + Vec3(-facing * 0.5f, 4.15f, 0), {1.0f, 0.1f, 0.12f});
    b.SetColor(lamp).Sphere(at + Vec3(-facing * 0.95f, 4.0f, 0), 0.2f, 1);
}

void Rock(MeshBuilder& b, Vec3 at, float size, Color color) {
    b.SetSmooth(false).SetColor(color);
    // Squashed to 0.7 and centred at 0.3 of its size, the rock is sunk 0.4 into the ground and
    // rises to 1.0.
    b.Sphere(at + Vec3(0, size * 0.3f, 0), size, 0, {1.2f, 0.7f, 1.0f});
    b.SetColor(Shade(color, 0.12f)).Sphere(at + Vec3(size * 0.6f, size * 0.2f, size * 0.4f), size * 0.5f, 0);
}

void Cactus(MeshBuilder& b, Vec3 at, float height) {
    const Color green = Color::Rgb(0x4E9A4A);
    // Smooth shading is for the round arms and trunk only; it is switched off again at the end, as
    // callers draw on with the same builder. The two boxes join the arms to the trunk.
    b.SetSmooth(true).SetColor(green);
    b.Capsule(at, 0.28f, height, 7, 2);
    b.Capsule(at + Vec3(0.45f, height * 0.35f, 0), 0.17f, height * 0.4f, 6, 2);
    b.Box(at + Vec3(0.3f, height * 0.38f, 0), {0.35f, 0.2f, 0.2f});
    b.Capsule(at + Vec3(-0.4f, height * 0.5f, 0), 0.15f, height * 0.3f, 6, 2);
    b.Box(at + Vec3(-0.27f, height * 0.52f, 0), {0.3f, 0.18f, 0.18f});
    b.SetSmooth(false);
}

void Hedge(MeshBuilder& b, Vec3 at, Vec3 size, Color color) {
    b.SetSmooth(false).SetColor(color);
    b.RoundedBox(at + Vec3(0, size.y / 2, 0), size, 0.25f, 1);
}

void Bench(MeshBuilder& b, Vec3 at, float facing) {
    b.SetSmooth(false).SetColor(Color::Rgb(0xB5773A));
    b.Box(at + Vec3(0, 0.45f, 0), {0.5f, 0.08f, 1.6f});
    // The backrest is on the side away from the road, so the bench looks onto it.
    b.Box(at + Vec3(facing * 0.22f, 0.75f, 0), {0.08f, 0.45f, 1.6f});
    b.SetColor(Color::Rgb(0x3A3F4A));
    for (const float z : {-0.65f, 0.65f}) b.Box(at + Vec3(0, 0.22f, z), {0.45f, 0.44f, 0.08f});
}

// Takes two numbers from the caller's generator for each of the nine flowers, so changing their
// count also moves what is drawn from it later.
void FlowerBed(MeshBuilder& b, Vec3 at, Random& random) {
    b.SetSmooth(false).SetColor(Color::Rgb(0x6B4A2E)).Box(at + Vec3(0, 0.1f, 0), {1.4f, 0.2f, 2.2f});
    constexpr std::array<uint32_t, 4> colours = {0xFF6FA8, 0xFFD23F, 0xFFFFFF, 0xB36BFF};
    for (int i = 0; i < 9; ++i) {
        // The ranges stay 0.15 m inside the edges of the 1.4 by 2.2 m bed.
        const Vec3 p = at + Vec3(random.Range(-0.55f, 0.55f), 0.3f, random.Range(-0.95f, 0.95f));
        b.SetColor(Color::Rgb(0x3E9B4F)).Cylinder(p - Vec3(0, 0.1f, 0), 0.03f, 0.15f, 4);
        b.SetColor(Color::Rgb(colours[size_t(i) % colours.size()])).Sphere(p + Vec3(0, 0.08f, 0), 0.11f, 0);
    }
}

void HayBale(MeshBuilder& b, Vec3 at) {
    b.SetSmooth(false).SetColor(Color::Rgb(0xE2B84E));
    // Turned by 90 degrees, the cylinder lies across the track. Its middle is as high as its
    // radius, 0.6, so it rests on the ground, and starting at -0.7 centres its 1.4 m length.
    b.SetTransform(Trs(at + Vec3(0, 0.6f, 0), {0, 0, 90}));
    b.Cylinder({0, -0.7f, 0}, 0.6f, 1.4f, 10);
    b.SetTransform(Mat4(1.0f));
}

// One post and the rails that run from it toward +z, so posts set `length` apart make an unbroken
// fence.
void FencePost(MeshBuilder& b, Vec3 at, float length) {
    b.SetSmooth(false).SetColor(Color::Rgb(0xC9A06A));
    b.Box(at + Vec3(0, 0.5f, 0), {0.14f, 1.0f, 0.14f});
    b.Box(at + Vec3(0, 0.75f, length / 2), {0.06f, 0.12f, length});
    b.Box(at + Vec3(0, 0.4f, length / 2), {0.06f, 0.12f, length});
}

void Barn(MeshBuilder& b, Vec3 at, float facing) {
    b.SetSmooth(false).SetColor(Color::Rgb(0xC23B2E));
    b.Box(at + Vec3(0, 2, 0), {5, 4, 7});
    // The gable is 5.6 m wide over 5 m walls and 7.4 m long over 7 m, so the roof hangs over on
    // all sides.
    const Vec2 roof[] = {{-2.8f, 0}, {2.8f, 0}, {0, 2.2f}};
    b.SetColor(Color::Rgb(0x5B3A29)).SetTransform(Trs(at + Vec3(0, 4, 0)));
    b.Extrude(roof, -3.7f, 3.7f);
    b.SetTransform(Mat4(1.0f));
    b.SetColor(Color::Rgb(0xF4F7FF)).Box(at + Vec3(-facing * 2.52f, 1.4f, 0), {0.05f, 2.8f, 2.4f});
    // Centred 0.02 m further out than the white panel, so the door covers its middle and leaves a
    // white frame around it.
    b.SetColor(Color::Rgb(0x8E2A20)).Box(at + Vec3(-facing * 2.54f, 1.3f, 0), {0.05f, 2.4f, 2.0f});
}

// Only size.x and size.y are read; size.z has no effect.
void Mesa(MeshBuilder& b, Vec3 at, Vec3 size, Color rock, Color band) {
    // A butte of two tiers: a broad sloping foot striped with a paler layer, and a narrower cliff with a flat top,
    // so that it reads as worn rock and not as a pillar.
    const float w = size.x, h = size.y;
    b.SetSmooth(false).SetColor(Shade(rock, -0.06f));
    b.Frustum(at, w * 0.62f, w * 0.46f, h * 0.42f, 7);
    b.SetColor(band).Frustum(at + Vec3(0, h * 0.3f, 0), w * 0.5f, w * 0.47f, h * 0.1f, 7);
    b.SetColor(rock).Frustum(at + Vec3(w * 0.05f, h * 0.42f, 0), w * 0.36f, w * 0.3f, h * 0.5f, 6);
    // The cliff has narrowed to about 0.326 w here, so a band of 0.33 w just shows outside it.
    b.SetColor(band).Frustum(at + Vec3(w * 0.05f, h * 0.7f, 0), w * 0.33f, w * 0.32f, h * 0.07f, 6);
    b.SetColor(Shade(rock, 0.12f)).Frustum(at + Vec3(w * 0.05f, h * 0.92f, 0), w * 0.31f, w * 0.27f, h * 0.06f, 6);
    b.SetColor(Shade(rock, -0.12f));
    b.Frustum(at + Vec3(w * 0.55f, 0, -w * 0.3f), w * 0.16f, w * 0.05f, h * 0.18f, 5);  // fallen scree
}

void Buoy(MeshBuilder& b, Vec3 at) {
    b.SetSmooth(false).SetColor(Color::Rgb(0xFF4D5A));
    b.Frustum(at - Vec3(0, 0.2f, 0), 0.5f, 0.35f, 0.6f, 8);
    b.SetColor(Color::Rgb(0xF4F7FF)).Frustum(at + Vec3(0, 0.4f, 0), 0.35f, 0.25f, 0.35f, 8);
    b.SetColor(Color::Rgb(0xFF4D5A)).Cylinder(at + Vec3(0, 0.75f, 0), 0.06f, 0.6f, 5);
    b.SetColor(Color::Rgb(0xFFE27A)).Sphere(at + Vec3(0, 1.4f, 0), 0.12f, 0);
}

void Snowman(MeshBuilder& b, Vec3 at) {
    b.SetSmooth(true).SetColor(Color::Rgb(0xF7FAFF));
    b.Sphere(at + Vec3(0, 0.5f, 0), 0.55f, 1);
    b.Sphere(at + Vec3(0, 1.25f, 0), 0.38f, 1);
    b.Sphere(at + Vec3(0, 1.8f, 0), 0.26f, 1);
    // Turning the cone by -90 degrees about x points it toward -z, at the camera. It starts inside
    // the head, whose radius is 0.26, so no gap shows.
    b.SetSmooth(false).SetColor(Color::Rgb(0xFF8A2B)).SetTransform(Trs(at + Vec3(0, 1.8f, -0.22f), {-90, 0, 0}));
    b.Cone({0, 0, 0}, 0.06f, 0.3f, 5);
    b.SetTransform(Mat4(1.0f));
    b.SetColor(Color::Rgb(0xFF4D5A)).Box(at + Vec3(0, 1.55f, 0), {0.6f, 0.1f, 0.6f});
}

// The head end is toward -z. `facing` moves only the stand and its bag, which are placed on the
// road side.
void HospitalBed(MeshBuilder& b, Vec3 at, float facing) {
    b.SetSmooth(false).SetColor(Color::Rgb(0xC8D3DF));
    b.Box(at + Vec3(0, 0.55f, 0), {1.1f, 0.12f, 2.1f});
    b.SetColor(Color::Rgb(0x8FD1C4)).Box(at + Vec3(0, 0.68f, 0.1f), {1.0f, 0.14f, 1.8f});
    b.SetColor(Color::Rgb(0xFFFFFF)).Box(at + Vec3(0, 0.78f, -0.75f), {0.8f, 0.14f, 0.4f});
    b.SetColor(Color::Rgb(0x7A8896));
    b.Box(at + Vec3(0, 0.85f, -1.05f), {1.1f, 0.7f, 0.06f});
    for (const float x : {-0.5f, 0.5f})
        for (const float z : {-0.95f, 0.95f}) b.Box(at + Vec3(x, 0.27f, z), {0.06f, 0.55f, 0.06f});
    b.Cylinder(at + Vec3(-facing * 0.8f, 0, -0.9f), 0.03f, 1.8f, 4);
    b.SetColor(Color::Rgb(0xBFE8FF)).Box(at + Vec3(-facing * 0.8f, 1.7f, -0.9f), {0.18f, 0.28f, 0.08f});
}

void PottedPlant(MeshBuilder& b, Vec3 at) {
    b.SetSmooth(false).SetColor(Color::Rgb(0xE07B4C)).Frustum(at, 0.25f, 0.32f, 0.5f, 7);
    b.SetColor(Color::Rgb(0x3E9B4F)).Sphere(at + Vec3(0, 0.9f, 0), 0.42f, 0);
    b.SetColor(Color::Rgb(0x56B865)).Sphere(at + Vec3(0.15f, 1.2f, 0.1f), 0.28f, 0);
}

void Pipe(MeshBuilder& b, Vec3 at, float length, float radius, Color color) {
    b.SetSmooth(false).SetColor(color);
    // Turns the cylinder's axis from y to z, so the pipe runs from `at` toward +z and the rings
    // below are placed by their local y.
    b.SetTransform(Trs(at, {90, 0, 0}));
    b.Cylinder({0, 0, 0}, radius, length, 8);
    b.SetColor(Shade(color, -0.2f));
    // Rings start at 0.5 and come every 3 m. Over 24 m the last is at 21.5, so pipes laid end to
    // end keep the spacing.
    for (float t = 0.5f; t < length; t += 3) b.Cylinder({0, t, 0}, radius * 1.15f, 0.2f, 8);
    b.SetTransform(Mat4(1.0f));
}

void BridgeTower(MeshBuilder& b, Vec3 at, float height, Color steel) {
    b.SetSmooth(false).SetColor(steel);
    b.Box(at + Vec3(0, height / 2, 0), {0.7f, height, 0.9f});
    b.SetColor(Shade(steel, -0.2f));
    // Cross beams up to the top: for 24 m they are at 3, 7.5, 12, 16.5 and 21.
    for (float y = 3; y < height; y += 4.5f) b.Box(at + Vec3(0, y, 0), {0.9f, 0.3f, 1.1f});
    b.SetColor(Shade(steel, 0.2f)).Box(at + Vec3(0, height + 0.3f, 0), {1.0f, 0.6f, 1.2f});
}

}  // namespace lf::mapkit
