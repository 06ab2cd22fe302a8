// The ten backgrounds. Each draws one stretch of its markings and one stretch of its props, repeated along the
// track so that the scrolling layers can jump back by a stretch unseen.
#include "templates/map/Backgrounds.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "level/map/BackgroundScenery.h"
#include "level/map/MapScroller.h"
#include "templates/map/MapKit.h"

namespace lf {
namespace {

using namespace mapkit;

// The side lanes and the roadside props measure their x from this, so widening the road also moves
// kerbs, rails and verges, but not the props placed at literal distances such as 8 or 9 m.
constexpr float kRoadHalfWidth = 5.0f;  // side lanes at ±3.2 or ±4.1 fit with room to spare
constexpr float kKerbWidth = 0.5f;
constexpr float kGroundHalfWidth = 70;
constexpr float kBankDepth = 2.4f;         // the bank's face shows when three lanes lift the scenery
// The road and the ground run one prop stretch past kFarZ: 96 + 22 + 24 = 142 m long, from -22 to
// 120.
constexpr float kNearZ = -22, kFarZ = 96;  // what the camera can see, fog included
// The marking functions write this length out, as planes 6 m long centred on z + 3 or as rows that
// add up to 6 m, so a change here needs the same change in them.
constexpr float kMarkingStretch = 6;
// The prop functions likewise write 24 m walls and rails centred on z + 12. Their repeated parts
// use spacings that divide 24, so a copy carries on where the one before it ended.
constexpr float kPropStretch = 24;

Color C(uint32_t rgb) { return Color::Rgb(rgb); }

// All that tells one background from another. The four colours are 0xRRGGBB and go to BuildRoad
// and BuildScenery. The air does more than light the scene: its bgType seeds the props and its
// fogColor tints the clouds.
struct Look {
    const char* name;
    uint32_t road, kerb, ground, bank;
    // Called once for each stretch into one shared mesh, so it gets a different z every time. It
    // must leave the builder's transform at identity for the next call.
    void (*markings)(MeshBuilder&, float z);                    // one marking stretch from z
    // Called only twice, once a side, with z = 0; the copies along the track are placed by their
    // objects. Both calls draw from the same Random, left side first, so one more draw on the left
    // also moves the props on the right.
    void (*props)(MeshBuilder&, float z, float side, Random&);  // one prop stretch from z on one side
    // Goes into the ground mesh, which has no scroller, so what is drawn here stays put while the
    // props pass by.
    void (*static_)(MeshBuilder&);                              // scenery that does not move: far ground details
    BgData air;
    bool indoor = false;  // a ceiling instead of a sky with clouds
};

// --- markings, one stretch of 6 m ------------------------------------------------------------------------------

void Dashes(MeshBuilder& b, float z, Color color, std::initializer_list<float> xs, float length = 2.4f) {
    // A dash starts at z and leaves the rest of the stretch empty: 2.4 m of paint and a 3.6 m gap
    // by default. The heights of the markings, from 0.008 to 0.012, lift them off the road at y =
    // 0 and settle which one lies on top where they cross.
    b.SetColor(color);
    for (const float x : xs) b.Plane({x, 0.012f, z + length / 2}, {0.16f, length});
}

void BridgeMarkings(MeshBuilder& b, float z) {
    Dashes(b, z, C(0xF4F7FF), {-2.2f, 2.2f});
    // An edge line as long as the stretch touches the next copy's line, so it reads as unbroken.
    // The colour stays set in the builder, which is why the second line does not set it again.
    b.SetColor(C(0xF4F7FF)).Plane({-4.6f, 0.012f, z + 3}, {0.16f, 6});
    b.Plane({4.6f, 0.012f, z + 3}, {0.16f, 6});
    b.SetColor(C(0x4A4F5A)).Plane({0, 0.008f, z + 5.5f}, {10, 0.18f});  // expansion joint
}

void CityMarkings(MeshBuilder& b, float z) {
    b.SetColor(C(0xFFD23F)).Plane({-0.12f, 0.012f, z + 3}, {0.1f, 6});
    b.Plane({0.12f, 0.012f, z + 3}, {0.1f, 6});
    // Dashes 3 m long in a 6 m stretch give paint and gap of the same length.
    Dashes(b, z, C(0xF4F7FF), {-3.4f, 3.4f}, 3);
    b.SetColor(C(0x3E424A)).Plane({-4.2f, 0.008f, z + 1.2f}, {0.9f, 0.9f});  // a manhole cover
}

void SewerMarkings(MeshBuilder& b, float z) {
    b.SetColor(C(0x2D3335));
    // Five grates 1.4 m wide, 1.9 m apart: the outer ones are centred on ±3.8 and end at ±4.5,
    // inside the road's edge at 5.
    for (int i = -2; i <= 2; ++i) b.Box({i * 1.9f, 0.01f, z + 2}, {1.4f, 0.03f, 1.0f});
    b.SetColor(C(0x485254));
    // Four bars a grate, from 0.5 m left of its middle to 0.49 m right of it. They reach up to y =
    // 0.04 while the grate ends at 0.025, so they stay visible on it.
    for (int i = -2; i <= 2; ++i)
        for (int bar = 0; bar < 4; ++bar) b.Box({i * 1.9f - 0.5f + bar * 0.33f, 0.03f, z + 2}, {0.08f, 0.02f, 1.0f});
    b.SetColor(C(0x6D7A7C)).Plane({0, 0.008f, z + 5}, {10, 0.12f});
}

void DesertMarkings(MeshBuilder& b, float z) {
    b.SetColor(C(0xC9A66B));
    for (const float x : {-3.6f, -2.3f, 2.3f, 3.6f}) b.Plane({x, 0.01f, z + 3}, {0.42f, 6});
    b.SetColor(C(0xB89460)).Sphere({-0.8f, 0, z + 1.5f}, 0.15f, 0);
    b.Sphere({1.6f, 0, z + 4.2f}, 0.12f, 0);
}

void WinterMarkings(MeshBuilder& b, float z) {
    b.SetColor(C(0xBFE3F5)).Plane({-2.6f, 0.01f, z + 2}, {2.4f, 1.6f});
    b.Plane({3.1f, 0.01f, z + 4.6f}, {1.8f, 1.1f});
    b.SetColor(C(0xD5E6F2));
    for (const float x : {-4.0f, -1.3f, 1.3f, 4.0f}) b.Plane({x, 0.011f, z + 3}, {0.12f, 6});
    // The left pole stands at z + 1 and the right one at z + 4, so the two sides alternate along
    // the track.
    b.SetColor(C(0xFF4D5A)).Cylinder({-4.75f, 0, z + 1}, 0.05f, 1.1f, 4);  // snow poles on the edge
    b.Cylinder({4.75f, 0, z + 4}, 0.05f, 1.1f, 4);
}

void ParkMarkings(MeshBuilder& b, float z) {
    b.SetColor(C(0xC4AC82));
    // Lines at z + 1, + 3 and + 5; the next copy's first falls on z + 7, so the 2 m spacing holds
    // across the seam.
    for (int i = 0; i < 3; ++i) b.Plane({0, 0.01f, z + 1 + i * 2}, {10, 0.08f});
    b.SetColor(C(0xCFB78C));
    for (const float x : {-4.4f, 0.0f, 4.4f}) b.Plane({x, 0.011f, z + 3}, {0.08f, 6});
    b.SetColor(C(0xB09060)).Sphere({-2.2f, 0, z + 2.3f}, 0.14f, 0);
    b.Sphere({2.9f, 0, z + 5.1f}, 0.1f, 0);
}

void FieldMarkings(MeshBuilder& b, float z) {
    b.SetColor(C(0x9A6F45));
    for (const float x : {-3.8f, -2.4f, 2.4f, 3.8f}) b.Plane({x, 0.01f, z + 3}, {0.5f, 6});
    b.SetColor(C(0x8DBE5A));
    // The tufts step from x = -0.5 over 0 to 0.5 and start again with the next stretch, which
    // keeps them on the green strip down the middle.
    for (int i = 0; i < 3; ++i) b.Cone({(i - 1) * 0.5f, 0, z + 1 + i * 2}, 0.18f, 0.3f, 4);
    b.Plane({0, 0.01f, z + 3}, {0.9f, 6});
}

void CanyonMarkings(MeshBuilder& b, float z) {
    b.SetColor(C(0x8E4A30));
    const Vec3 cracks[] = {{-3, 0, 1}, {-1.2f, 0, 3.2f}, {1.8f, 0, 1.8f}, {3.8f, 0, 4.6f}, {-4.2f, 0, 5}};
    for (const Vec3& c : cracks) {
        // The crack's own x also sets its turn, 35 degrees a metre: x = -3 gives -105 degrees and
        // x = 1.8 gives 63. The cracks thus differ in direction without a random number, and come
        // out the same in every stretch, as the jump back needs.
        b.SetTransform(Trs({c.x, 0.012f, z + c.z}, {0, 35 * c.x, 0}));
        b.Plane({0, 0, 0}, {0.08f, 1.8f});
        // A short side branch, laid at a right angle to the crack in the crack's own turned space.
        b.Plane({0.35f, 0, 0.6f}, {0.7f, 0.07f});
    }
    // The transform stays in the builder until it is replaced, so it goes back to identity for
    // whatever is drawn next.
    b.SetTransform(Mat4(1.0f));
}

void AquaMarkings(MeshBuilder& b, float z) {
    // Eight planks at a pitch of 0.75 m fill the 6 m exactly, and 0.68 m of plank leaves a 0.07 m
    // gap. The count must stay even: plank 7 is dark and the next copy starts with a light one, so
    // the colours keep alternating over the seam.
    for (int i = 0; i < 8; ++i) {
        b.SetColor(i % 2 == 0 ? C(0xB08456) : C(0xA07A4E));
        b.Plane({0, 0.01f, z + i * 0.75f + 0.35f}, {10, 0.68f});
    }
    b.SetColor(C(0x6B4A2E));
    for (const float x : {-4.5f, 0.0f, 4.5f}) b.Plane({x, 0.012f, z + 3}, {0.12f, 6});
}

void HospitalMarkings(MeshBuilder& b, float z) {
    // Four rows of 1.5 m fill the stretch and seven columns of 1.4 m cover 9.8 of the road's 10 m.
    // The row count is even, so the chequered pattern goes on unbroken in the next copy.
    for (int row = 0; row < 4; ++row)
        for (int column = -3; column <= 3; ++column) {
            // Tiles with an even sum are left out and show the road's own colour. Row 0 draws
            // columns -3, -1, 1 and 3, row 1 draws -2, 0 and 2. A negative odd sum leaves -1,
            // which is still not 0.
            if ((row + column) % 2 == 0) continue;
            b.SetColor(C(0xE8F6F2)).Plane({column * 1.4f, 0.009f, z + row * 1.5f + 0.75f}, {1.4f, 1.5f});
        }
    b.SetColor(C(0x3DCB5B)).Plane({-1.2f, 0.012f, z + 3}, {0.22f, 6});
    b.SetColor(C(0x2F8CFF)).Plane({1.2f, 0.012f, z + 3}, {0.22f, 6});
}

// --- props, one stretch of 24 m on one side (side -1 left, +1 right) ---------------------------------------------

void BridgeProps(MeshBuilder& b, float z, float side, Random&) {
    const float rail = side * (kRoadHalfWidth + 0.35f);
    b.SetColor(C(0xC8CED8));
    // Posts at 0, 2 and so on up to 22; the one at 24 is the next copy's first, so no post is
    // drawn twice.
    for (float t = 0; t < kPropStretch; t += 2) b.Box({rail, 0.5f, z + t}, {0.12f, 1.0f, 0.12f});
    b.Box({rail, 1.0f, z + 12}, {0.14f, 0.12f, 24});
    b.Box({rail, 0.55f, z + 12}, {0.08f, 0.08f, 24});
    const float tower = side * 9.5f;
    // The foot is at y = -6 and the shaft 24 m high, so the tower rises from below the deck to 18
    // m above it.
    BridgeTower(b, {tower, -6, z + 4}, 24, C(0xE0533D));
    b.SetColor(C(0xD9DEE6));  // the suspension cables, sloping down to the deck
    // Each cable is a thin box around its own middle, turned so that its upper end meets the tower
    // at z + 4 and its lower end comes down dz further on, 0.6 m above the deck. For i = 1, dz is
    // 3.6 and top 14.7: the cable is about 15.1 m long, leans about 14 degrees and hangs from 15.3
    // m. For i = 5 it hangs from 4.1 m and ends at z + 22, still inside the stretch.
    for (int i = 1; i <= 5; ++i) {
        const float dz = i * 3.6f;
        const float top = 17.5f - i * 2.8f;
        // Trs takes degrees, hence the factor 57.3 on the radians of atan2. The minus sign tips
        // the upper end back toward the tower.
        b.SetTransform(
            Trs({tower - side * 0.3f, top / 2 + 0.6f, z + 4 + dz / 2}, {-std::atan2(dz, top) * 57.3f, 0, 0}));
        b.Box({0, 0, 0}, {0.06f, std::sqrt(dz * dz + top * top), 0.06f});
    }
    b.SetTransform(Mat4(1.0f));
    LampPost(b, {side * (kRoadHalfWidth + 0.2f), 0, z + 16}, side, C(0x3A4150), C(0xFFE8A8));
}

void CityProps(MeshBuilder& b, float z, float side, Random& random) {
    constexpr std::array<uint32_t, 5> walls = {0xE8C9A0, 0xA8C5E0, 0xD98C7A, 0xC7D6A5, 0xB9A8D8};
    float t = 0;
    // A row of buildings of random depth with 0.5 m between them, begun only while more than 3 m
    // of the stretch are left. Depths of 5 to 8 m make that three or four buildings a side.
    while (t < kPropStretch - 3) {
        const float depth = random.Range(5.0f, 8.0f);
        const float height = random.Range(7.0f, 19.0f);
        const float width = random.Range(5.0f, 7.0f);
        // The index stays inside the table only if the integer Range leaves out its upper bound.
        const Color wall = C(walls[size_t(random.Range(0, static_cast<int>(walls.size())))]);
        // Half the width is added to x, so the street front stands 9.2 m from the middle of the
        // road whatever the width. Half the depth is added to z, so the building begins at z + t.
        Building(b, {side * (kRoadHalfWidth + 4.2f + width / 2), 0, z + t + depth / 2}, {width, height, depth}, wall,
                 C(0x35506E), side);
        t += depth + 0.5f;
    }
    LampPost(b, {side * (kRoadHalfWidth + 0.8f), 0, z + 6}, side, C(0x2B3340), C(0xFFF0B8));
    b.SetColor(C(0x8E98A6)).Box({side * (kRoadHalfWidth + 1.6f), 0.25f, z + 18}, {1, 0.5f, 1});
    RoundTree(b, {side * (kRoadHalfWidth + 1.6f), 0.5f, z + 18}, 3.2f, C(0x4FAF5A));
}

void SewerProps(MeshBuilder& b, float z, float side, Random&) {
    const float wall = side * 11.5f;
    b.SetColor(C(0x6E5A4A)).Box({wall, 4, z + 12}, {1.2f, 8, 24});
    // A rib at the start of every 6 m bay and a lamp 3 m on, halfway to the next rib.
    for (float t = 0; t < kPropStretch; t += 6) {
        b.SetColor(C(0x5A4A3C)).Box({wall - side * 0.6f, 4, z + t}, {0.5f, 8, 0.9f});
        b.SetColor(C(0xFFE08A)).Sphere({wall - side * 0.9f, 5.2f, z + t + 3}, 0.22f, 1);
    }
    // The wall's inner face is 0.6 m in from its middle. Strips 0.02 m thick centred at 0.61 m lie
    // right against that face and so are not swallowed by the wall.
    for (int brick = 0; brick < 6; ++brick)
        b.SetColor(C(0x7E6856)).Box({wall - side * 0.61f, 1 + brick * 1.2f, z + 12}, {0.02f, 0.08f, 24});
    Pipe(b, {wall - side * 1.0f, 2.2f, z}, kPropStretch, 0.35f, C(0x8A9A6A));
    Pipe(b, {wall - side * 1.0f, 3.3f, z}, kPropStretch, 0.22f, C(0xA8684A));
    b.SetColor(C(0x4F7F3A)).Box({side * (kRoadHalfWidth + 2), -0.25f, z + 12}, {3.4f, 0.1f, 24});
    // The vault spans both sides, so only the right-hand call draws it; otherwise both side meshes
    // would hold the same ceiling.
    if (side > 0) {  // the vault: a dark ceiling on ribs, lamps hanging in between
        b.SetColor(C(0x3A3230)).Box({0, 13.5f, z + 12}, {24, 0.4f, 24});
        for (float t = 0; t < kPropStretch; t += 6) {
            b.SetColor(C(0x4A403A)).Box({0, 13.1f, z + t}, {24, 0.6f, 0.8f});
            b.SetColor(C(0xFFE08A)).Sphere({0, 12.6f, z + t + 3}, 0.18f, 1);
        }
    }
    b.SetColor(C(0x6FAF4A)).Sphere({side * (kRoadHalfWidth + 1.8f), -0.2f, z + 9}, 0.25f, 0);
}

void DesertProps(MeshBuilder& b, float z, float side, Random& random) {
    Cactus(b, {side * random.Range(8.5f, 11.0f), 0, z + random.Range(2.0f, 8.0f)}, random.Range(2.0f, 3.2f));
    Rock(b, {side * random.Range(7.8f, 9.0f), 0, z + random.Range(12.0f, 16.0f)}, random.Range(0.5f, 0.9f),
         C(0xC98E5A));
    // A flattened sphere sunk into the ground: 4 * 0.45 = 1.8 m of half height around y = -1
    // leaves a dune 0.8 m high. Along z it reaches 4.8 m, so a middle between 5 and 19 keeps it
    // within the stretch.
    b.SetColor(C(0xE8C68C))
        .Sphere({side * random.Range(14.0f, 18.0f), -1, z + random.Range(5.0f, 19.0f)}, 4, 1, {1.6f, 0.45f, 1.2f});
    Cactus(b, {side * random.Range(12.0f, 16.0f), 0, z + random.Range(16.0f, 22.0f)}, random.Range(2.6f, 3.6f));
}

void WinterProps(MeshBuilder& b, float z, float side, Random& random) {
    // One pine in each 8 m of the stretch. The random part is at most 5 m, so neighbours stay at
    // least 3 m apart along the track.
    for (int i = 0; i < 3; ++i)
        Pine(b, {side * random.Range(8.5f, 14.0f), 0, z + i * 8 + random.Range(0.0f, 5.0f)}, random.Range(4.5f, 7.0f),
             C(0x2E6B4F), true);
    if (side < 0) Snowman(b, {side * 8.0f, 0, z + 13});
    Rock(b, {side * 7.9f, 0, z + 20}, 0.6f, C(0xCFE8F5));
    b.SetColor(C(0xF4F8FF)).Sphere({side * (kRoadHalfWidth + 1.0f), -0.3f, z + 6}, 1.2f, 1, {1, 0.6f, 3});
}

void ParkProps(MeshBuilder& b, float z, float side, Random& random) {
    RoundTree(b, {side * random.Range(9.0f, 11.0f), 0, z + 3}, random.Range(4.0f, 5.5f), C(0x3FA34D));
    RoundTree(b, {side * random.Range(12.0f, 15.0f), 0, z + 14}, random.Range(4.5f, 6.0f), C(0x5BBE5A));
    // Hedge, bench and flower bed share the verge and keep clear of one another along z: about 6.5
    // to 11.5, 15.2 to 16.8 and 19.9 to 22.1.
    Hedge(b, {side * (kRoadHalfWidth + 1.1f), 0, z + 9}, {0.9f, 0.9f, 5}, C(0x2F8A45));
    Bench(b, {side * (kRoadHalfWidth + 1.0f), 0, z + 16}, side);
    FlowerBed(b, {side * (kRoadHalfWidth + 1.2f), 0, z + 21}, random);
}

void FieldProps(MeshBuilder& b, float z, float side, Random& random) {
    // The rails of a post are 3 m long, like the spacing, so they end at the next post, and the
    // last ones at the next copy's first.
    for (float t = 0; t < kPropStretch; t += 3) FencePost(b, {side * (kRoadHalfWidth + 0.6f), 0, z + t}, 3);
    HayBale(b, {side * random.Range(9.0f, 12.0f), 0, z + random.Range(2.0f, 10.0f)});
    if (side > 0) {
        Barn(b, {side * 16, 0, z + 16}, side);
    } else {
        RoundTree(b, {side * 13, 0, z + 17}, 5, C(0x5A9E3A));
    }
}

void CanyonProps(MeshBuilder& b, float z, float side, Random& random) {
    // The third size stays 0 because Mesa is round and reads only the width and the height.
    Mesa(b, {side * random.Range(15.0f, 19.0f), 0, z + random.Range(4.0f, 10.0f)},
         {random.Range(9.0f, 12.0f), random.Range(7.0f, 11.0f), 0}, C(0xB5563A), C(0xE09A6A));
    Rock(b, {side * random.Range(8.0f, 9.5f), 0, z + random.Range(14.0f, 20.0f)}, random.Range(0.6f, 1.1f),
         C(0x9E4A30));
    b.SetColor(C(0x6B4424)).Cylinder({side * 8.6f, 0, z + 4}, 0.1f, 1.8f, 5);  // a dead tree
    // Turning by side * 40 degrees leans the branch toward the road on either side.
    b.SetTransform(Trs({side * 8.6f, 1.4f, z + 4}, {0, 0, side * 40}));
    b.Cylinder({0, 0, 0}, 0.06f, 0.9f, 4);
    b.SetTransform(Mat4(1.0f));
}

void AquaProps(MeshBuilder& b, float z, float side, Random& random) {
    b.SetColor(C(0x7A5A3A));
    for (float t = 0; t < kPropStretch; t += 3)
        b.Cylinder({side * (kRoadHalfWidth + 0.15f), -1.5f, z + t}, 0.14f, 2.6f, 6);
    b.Box({side * (kRoadHalfWidth + 0.15f), 0.9f, z + 12}, {0.12f, 0.12f, 24});
    Buoy(b, {side * random.Range(9.0f, 12.0f), 0, z + random.Range(2.0f, 9.0f)});
    // Kept in a variable because the palm has to stand on the same random spot as its island. The
    // sand tops out at about y = 0.18 and the palm starts at 0.1, so its foot is buried.
    const Vec3 island{side * random.Range(13.0f, 17.0f), 0, z + random.Range(13.0f, 20.0f)};
    b.SetColor(C(0xF0DCA0)).Sphere(island - Vec3(0, 0.6f, 0), 2.6f, 1, {1, 0.3f, 1});
    PalmTree(b, island + Vec3(0, 0.1f, 0), random.Range(4.0f, 5.5f));
}

void HospitalProps(MeshBuilder& b, float z, float side, Random&) {
    const float wall = side * 9.2f;
    b.SetColor(C(0xF4F7FF)).Box({wall, 3, z + 12}, {0.6f, 6, 24});
    // The wall's face is 0.3 m in from its middle; the stripe and the door are centred at 0.31 m
    // so that they show on it.
    b.SetColor(C(0x9ED9C8)).Box({wall - side * 0.31f, 1.1f, z + 12}, {0.02f, 0.5f, 24});
    b.SetColor(C(0x7FB8D8)).Box({wall - side * 0.31f, 2.2f, z + 6}, {0.04f, 2.6f, 1.6f});  // a door
    b.SetColor(C(0xFFFFFF)).Box({wall - side * 0.4f, 4.6f, z + 18}, {0.2f, 0.25f, 1.6f});  // a wall light
    HospitalBed(b, {side * 7.4f, 0, z + 12}, side);
    // As in the sewer, one side draws what covers both. Panels at 2, 8, 14 and 20 keep their 6 m
    // spacing into the next copy, whose first is at 26.
    if (side > 0) {  // the ceiling and its light panels
        b.SetColor(C(0xEEF3F6)).Box({0, 12.5f, z + 12}, {20, 0.3f, 24});
        for (float t = 2; t < kPropStretch; t += 6) b.SetColor(C(0xFFFFFF)).Box({0, 12.3f, z + t}, {3, 0.1f, 1.2f});
    }
    PottedPlant(b, {side * 8.2f, 0, z + 3});
    b.SetColor(C(0xD8E0E8)).Box({side * 8.4f, 0.9f, z + 20}, {0.8f, 1.8f, 1.4f});  // a cabinet
    // The cabinet's front is at 8.0 m, so a mark 0.04 m thick centred at 7.98 lies on it.
    b.SetColor(C(0xFF4D5A)).Box({side * 7.98f, 1.5f, z + 20}, {0.04f, 0.3f, 0.3f});
}

// --- what does not move -------------------------------------------------------------------------------------------

void NoStatic(MeshBuilder&) {}

void WheatRows(MeshBuilder& b) {
    for (const float side : {-1.0f, 1.0f})
        for (int row = 0; row < 7; ++row) {
            b.SetColor(row % 2 == 0 ? C(0xE8C25A) : C(0xD9B04A));
            // Centred on 37 and 118 m long, a row runs from -22 to 96, which is kNearZ to kFarZ
            // written out. Being the same all along z, the rows show no sign that they do not
            // scroll.
            b.Box({side * (9.5f + row * 1.4f), 0.45f, 37}, {0.8f, 0.9f, 118});
        }
}

void WaterRipples(MeshBuilder& b) {
    b.SetColor(C(0x7FD8E8));
    for (int i = 0; i < 40; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        // The remainder scatters the ripples over x = 9 to 28 without random numbers: i = 0 lies
        // at 9 on the left, i = 1 at 16 on the right, i = 2 at 23 on the left. Along z they go
        // from -20 to 97 in steps of 3 m.
        b.Plane({side * (9 + (i * 7) % 20), 0.01f, -20 + i * 3.0f}, {1.6f, 0.12f});
    }
}

// Indexed by the number of the BgType, so the entries must stand in the order of that enum. The
// fields follow the order of Look: road, kerb, ground, bank, the three drawing functions, the air
// and, for indoor places only, true.
const Look kLooks[] = {
    {"Bridge",
     0x5A5F6B,
     0xA7AEB8,
     0x3B82B8,
     0x7E8794,
     BridgeMarkings,
     BridgeProps,
     WaterRipples,
     {BgType::Bridge, C(0xBFDFF2), C(0xBFDFF2), C(0xFFF0D8), 0.8f, 24, 60}},
    {"City",
     0x4A4E57,
     0xB9BCC4,
     0x9CA3AE,
     0x8A8F99,
     CityMarkings,
     CityProps,
     NoStatic,
     {BgType::City, C(0xC9D6E8), C(0xC9D6E8), C(0xFFE6C8), 0.75f, 24, 60}},
    {"Sewer",
     0x596466,
     0x3F4A4C,
     0x4F7F3A,
     0x4A403A,
     SewerMarkings,
     SewerProps,
     NoStatic,
     {BgType::Sewer, C(0x2E4A48), C(0x2E4A48), C(0xCFE8D0), 0.6f, 14, 52},
     true},
    {"Desert",
     0xE3C48A,
     0xD4B276,
     0xEDD29C,
     0xC9A66B,
     DesertMarkings,
     DesertProps,
     NoStatic,
     {BgType::Desert, C(0xF6E2B8), C(0xF6E2B8), C(0xFFE2A8), 0.95f, 22, 60}},
    {"Winter",
     0xE9F0F8,
     0xFFFFFF,
     0xF4F8FF,
     0xC8D8E8,
     WinterMarkings,
     WinterProps,
     NoStatic,
     {BgType::Winter, C(0xDDEBF7), C(0xDDEBF7), C(0xE8F0FF), 0.7f, 20, 58}},
    {"Park",
     0xD9C29A,
     0xB5643C,
     0x7CC46A,
     0x6B4A2E,
     ParkMarkings,
     ParkProps,
     NoStatic,
     {BgType::Park, C(0xBFE6FF), C(0xBFE6FF), C(0xFFF3D6), 0.85f, 24, 60}},
    {"Field",
     0xB98A5A,
     0x8DBE5A,
     0x9BC75A,
     0x7A5A3A,
     FieldMarkings,
     FieldProps,
     WheatRows,
     {BgType::Field, C(0xF2E6C8), C(0xF2E6C8), C(0xFFDDA0), 0.9f, 24, 60}},
    {"Canyon",
     0xB9623F,
     0xA8553A,
     0xC9774C,
     0x9E4A30,
     CanyonMarkings,
     CanyonProps,
     NoStatic,
     {BgType::Desert_2, C(0xF0A878), C(0xF0A878), C(0xFFB07A), 0.85f, 22, 58}},
    {"Aqua",
     0x2FB4C8,
     0xB08456,
     0x2FB4C8,
     0x1F8AA0,
     AquaMarkings,
     AquaProps,
     WaterRipples,
     {BgType::Aqua, C(0xA8E8F0), C(0xA8E8F0), C(0xFFF6E0), 0.9f, 24, 60}},
    {"Hospital",
     0xBFE3D8,
     0x8FC4B6,
     0xA8D6CA,
     0x7FB0A4,
     HospitalMarkings,
     HospitalProps,
     NoStatic,
     {BgType::Hospital, C(0xD6EEF0), C(0xD6EEF0), C(0xFFF8F0), 0.75f, 18, 54},
     true},
};
// Catches a background added to the enum without a look, but not two entries in the wrong order.
static_assert(std::size(kLooks) == kBgTypeCount);

// Clouds stand far beyond the fog, so they keep their own colour.
MaterialRef Sky() {
    // Made on the first call and then shared by the clouds of all backgrounds. It is set up before
    // it is handed out as a MaterialRef.
    static const MaterialRef material = [] {
        auto sky = std::make_shared<Material>();
        sky->lit = false;
        sky->fog = false;
        return MaterialRef(sky);
    }();
    return material;
}

MeshRef Clouds(Color tint) {
    MeshBuilder b;
    // A fixed seed, so the clouds stand in the same places over every outdoor background and
    // differ only in tint.
    Random random(41);
    for (int i = 0; i < 9; ++i) {
        const Vec3 at{random.Range(-90.0f, 90.0f), random.Range(34.0f, 58.0f), random.Range(150.0f, 190.0f)};
        const float size = random.Range(5.0f, 9.0f);
        // The material is unlit, so the light on a cloud is painted in: the higher puff is mixed
        // 75% toward white, the body 60% and the lower puff 50%. A tint channel of 0.5 becomes
        // 0.875, 0.8 and 0.75.
        b.SetColor(mapkit::Shade(tint, 0.6f)).Sphere(at, size, 1, {1.8f, 0.7f, 1});
        b.SetColor(mapkit::Shade(tint, 0.75f))
            .Sphere(at + Vec3(size * 0.9f, size * 0.15f, -1), size * 0.7f, 1, {1.6f, 0.8f, 1});
        b.SetColor(mapkit::Shade(tint, 0.5f))
            .Sphere(at - Vec3(size * 0.9f, size * 0.2f, 1), size * 0.6f, 1, {1.6f, 0.7f, 1});
    }
    return b.Build();
}

// One default material shared by the roads, grounds, markings and props here, so changing it would
// change them all.
MaterialRef Lit() {
    static const MaterialRef material = std::make_shared<Material>();
    return material;
}

// Bakes what the builder holds into a new child of `parent`. The builder is only read, so the
// caller finishes drawing before calling this.
SceneObject& MeshObject(const char* name, Transform& parent, const MeshBuilder& b, bool shadows) {
    SceneObject& object = SceneObject::Create(name, &parent);
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = b.Build();
    renderer.material = Lit();
    renderer.shadow = shadows;
    return object;
}

// A layer drawn stretch after stretch over everything the camera sees, plus one stretch for the jump back.
template <typename Draw>
SceneObject& ScrollingLayer(const char* name, Transform& parent, float stretch, Draw draw) {
    MeshBuilder b;
    // The start is moved back to or before kNearZ. With 6 m, fmod(22, 6) is 4, so the first
    // stretch starts at -26; 22 of them follow one another and the last ends at 106, beyond the
    // 102 that the camera can see just before the jump.
    for (float z = kNearZ - std::fmod(-kNearZ, stretch); z < kFarZ + stretch; z += stretch) draw(b, z);
    SceneObject& object = MeshObject(name, parent, b, false);
    // The period has to be the spacing of the copies above, or the jump back would show.
    object.Add<MapScroller>().period = stretch;
    return object;
}

// Props repeat by the stretch: one set drawn again and again keeps the jump back invisible. Each stretch and
// side is its own object sharing one mesh a side, so the renderer drops the stretches behind the camera or
// outside its view, and draws the copies that remain of each side together, whatever the stretch count.
SceneObject& BuildProps(const Look& look, Transform& scenery) {
    // Seeded by the background's number, so the props land in the same places each time it is
    // built, and differently from other backgrounds.
    Random random(static_cast<uint64_t>(look.air.bgType) + 1);
    std::array<MeshRef, 2> sides;
    for (size_t i = 0; i < sides.size(); ++i) {
        MeshBuilder b;
        // Drawn at z = 0, as the cell's position moves the mesh to its place along the track.
        look.props(b, 0, i == 0 ? -1.0f : 1.0f, random);
        sides[i] = b.Build();
    }
    SceneObject& layer = SceneObject::Create("Props", &scenery);
    // The scroller sits on the layer, so it moves the cells together and they keep their local
    // positions.
    layer.Add<MapScroller>().period = kPropStretch;
    // With 24 m, fmod(22, 24) is 22: cells stand at -44, -20, 4 and on to 100, seven a side. That
    // makes 14 objects on two meshes.
    for (float z = kNearZ - std::fmod(-kNearZ, kPropStretch); z < kFarZ + kPropStretch; z += kPropStretch) {
        for (const MeshRef& side : sides) {
            SceneObject& cell = SceneObject::Create("Stretch", &layer.Tf());
            cell.Tf().SetLocalPosition({0, 0, z});
            auto& renderer = cell.Add<MeshRenderer>();
            renderer.mesh = side;
            renderer.material = Lit();
            renderer.shadow = false;
        }
    }
    return layer;
}

// Road, kerbs and side strips are the same all along z, so they need no scroller: only the
// markings above them show movement.
SceneObject& BuildRoad(const Look& look, Transform& map) {
    MeshBuilder b;
    const float length = kFarZ - kNearZ + kPropStretch;
    const float middle = (kFarZ + kNearZ + kPropStretch) / 2;
    b.SetColor(C(look.road)).Plane({0, 0, middle}, {kRoadHalfWidth * 2, length});
    for (const float side : {-1.0f, 1.0f})
        b.SetColor(C(look.kerb))
            .Box({side * (kRoadHalfWidth + kKerbWidth / 2), 0.05f, middle}, {kKerbWidth, 0.1f, length});
    // The ground beside the road, below the scenery, seen when three lanes lift the scenery onto its banks.
    for (const float side : {-1.0f, 1.0f})
        b.SetColor(mapkit::Shade(C(look.bank), -0.2f))
            .Plane({side * (kRoadHalfWidth + kKerbWidth + 6), -0.02f, middle}, {12, length});
    return MeshObject("Road", map, b, false);
}

// Builds the part that can be lifted apart from the road: ground and banks with the still scenery
// in one mesh, then the clouds, then the scrolling props, all under one object so that they move
// and hide together.
SceneObject& BuildScenery(const Look& look, Transform& world) {
    SceneObject& scenery = SceneObject::Create(std::string("Scenery") + look.name, &world);
    MeshBuilder b;
    const float length = kFarZ - kNearZ + kPropStretch;
    const float middle = (kFarZ + kNearZ + kPropStretch) / 2;
    const float inner = kRoadHalfWidth + kKerbWidth;
    const float outer = kGroundHalfWidth;
    for (const float side : {-1.0f, 1.0f}) {
        // The ground begins at the kerb's outer edge, 5.5 m out, and ends at 70, so it never lies
        // in the same plane over the road.
        b.SetColor(C(look.ground)).Plane({side * (inner + outer) / 2, 0, middle}, {outer - inner, length});
        const float x = side * inner;
        b.SetColor(C(look.bank));
        if (side < 0) {
            b.Quad({x, -kBankDepth, kNearZ}, {x, -kBankDepth, kFarZ + kPropStretch}, {x, 0, kFarZ + kPropStretch},
                   {x, 0, kNearZ});
        } else {
            b.Quad({x, -kBankDepth, kFarZ + kPropStretch}, {x, -kBankDepth, kNearZ}, {x, 0, kNearZ},
                   {x, 0, kFarZ + kPropStretch});
        }
    }
    // Comes last because it sets its own colours in the builder and joins the same mesh.
    look.static_(b);
    MeshObject("Ground", scenery.Tf(), b, false);
    // Indoor backgrounds get their ceiling from their props instead.
    if (!look.indoor) {
        SceneObject& clouds = SceneObject::Create("Clouds", &scenery.Tf());
        auto& renderer = clouds.Add<MeshRenderer>();
        renderer.mesh = Clouds(look.air.fogColor);
        renderer.material = Sky();
    }
    BuildProps(look, scenery.Tf());
    return scenery;
}

}  // namespace

// The type is used as an index without a check, so it must be a real background. Road and markings
// go under `parent` and the scenery under `world`, which lets the two stand at different heights;
// the result points to both.
BuiltBackground BuildBackground(BgType type, Transform& parent, Transform& world) {
    const Look& look = kLooks[static_cast<int>(type)];
    SceneObject& map = SceneObject::Create(std::string("Map") + look.name, &parent);
    BuildRoad(look, map.Tf());
    ScrollingLayer("Markings", map.Tf(), kMarkingStretch, look.markings);
    SceneObject& scenery = BuildScenery(look, world);
    scenery.SetActive(false);  // it shows while its background does
    // The two are not parent and child, so this link is how the map finds the scenery that goes
    // with it.
    map.Add<BackgroundScenery>().scenery = scenery;
    return {&map, &scenery};
}

// Entry i belongs to the BgType of value i, because the table has that order.
std::vector<BgData> BackgroundAirs() {
    std::vector<BgData> airs;
    for (const Look& look : kLooks) airs.push_back(look.air);
    return airs;
}

// There is no default case, so compilers that check switches over enums can point out a background
// that was forgotten. Hospital breaks out to the last return, which also answers for values
// outside the enum.
std::pair<WeatherKind, WeatherKind> BackgroundWeathers(BgType type) {
    switch (type) {
        case BgType::Bridge:
            return {WeatherKind::Rain, WeatherKind::Mist};
        case BgType::City:
            return {WeatherKind::Rain, WeatherKind::Leaves};
        case BgType::Sewer:
            return {WeatherKind::Drips, WeatherKind::Fumes};
        case BgType::Desert:
            return {WeatherKind::Dust, WeatherKind::Sparkle};
        case BgType::Winter:
            return {WeatherKind::Snow, WeatherKind::Blizzard};
        case BgType::Park:
            return {WeatherKind::Petals, WeatherKind::Leaves};
        case BgType::Field:
            return {WeatherKind::Pollen, WeatherKind::Rain};
        case BgType::Desert_2:
            return {WeatherKind::Dust, WeatherKind::Embers};
        case BgType::Aqua:
            return {WeatherKind::Bubbles, WeatherKind::Spray};
        case BgType::Hospital:
            break;
    }
    return {WeatherKind::Motes, WeatherKind::Bubbles};
}

}  // namespace lf
