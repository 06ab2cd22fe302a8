/*
 * Builds the meshes of the enemies and of the things they carry from simple solids, each part tied
 * to a bone of the figure. BuildEnemyFigure looks up the row of the kind in Shape, adds the common
 * legs, torso, arms and head in that row's build, and then calls the row's own details function.
 * The cheapest detail skips all of that and makes a few blocks from the same row. The MeshBuilder
 * keeps its bone, colour and smoothing from one call to the next, so the order of calls matters
 * throughout. Props are separate meshes on the weapon bone.
 */
#include "templates/models/EnemyModels.h"

#include <array>
#include <cmath>

#include "templates/models/FigureModels.h"

namespace lf {
namespace {

// Scales the colour and keeps its alpha. Nothing is clamped; the callers here pass factors from
// 0.6 to 0.85, which only darken.
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

const Color kEyeDark = Color::Rgb(0x1F2A44);
const Color kEyeGlow = Color::Rgb(0xFFE45C);
const Color kBone = Color::Rgb(0xEDE6D3);
const Color kWhite = Color::Rgb(0xF4F7FF);
const Color kWood = Color::Rgb(0x8B5A2B);
const Color kSteel = Color::Rgb(0xA9B3C1);

// What every kind has: legs, a torso, two arms and a head, in the kind's colours and build.
struct Body {
    // The rows in Shape fill these fields by position, so a new field belongs at the end, with a
    // default, or else the rows must change too.
    Color skin, shirt, pants;
    float width = 0.36f;    // of the torso
    float depth = 0.24f;    // of the torso
    float head = 0.21f;     // radius
    bool bareArms = false;  // arms in the skin's colour
    float legWidth = 0.14f;
};

Color Sleeve(const Body& body) { return body.bareArms ? body.skin : body.shirt; }

// The legs run from y = 0 to 0.34 and the torso starts at 0.33, so the two overlap by a centimetre
// and no gap shows at the hip. The right leg sets no colour, as it keeps the one set for the left.
void Legs(MeshBuilder& b, const Body& body) {
    b.SetBone(FigureBone::LegLeft).SetColor(body.pants).Box({-0.1f, 0.17f, 0}, {body.legWidth, 0.34f, 0.16f});
    b.SetBone(FigureBone::LegRight).Box({0.1f, 0.17f, 0}, {body.legWidth, 0.34f, 0.16f});
}

void Torso(MeshBuilder& b, const Body& body, bool near) {
    b.SetBone(FigureBone::Body).SetColor(body.shirt);
    if (near)
        b.RoundedBox({0, 0.49f, 0}, {body.width, 0.32f, body.depth}, 0.04f);
    else
        b.Box({0, 0.49f, 0}, {body.width, 0.32f, body.depth});
}

// Far away a hand is a pixel or two: the sleeve reaches down over it instead.
void Arms(MeshBuilder& b, const Body& body, bool near) {
    // Keeps the arm clear of any torso width: for 0.36 the arm's centre is at 0.24 and its inner
    // side at 0.19, a centimetre outside the torso's side at 0.18.
    const float x = body.width * 0.5f + 0.06f;
    b.SetColor(Sleeve(body));
    if (!near) {
        // This sleeve spans y = 0.25 to 0.61. The near one ends at 0.31 and its hand covers 0.26
        // to 0.32, so the arm keeps almost the same length when the detail changes.
        b.SetBone(FigureBone::ArmLeft).Box({-x, 0.43f, 0}, {0.1f, 0.36f, 0.11f});
        b.SetBone(FigureBone::ArmRight).Box({x, 0.43f, 0}, {0.1f, 0.36f, 0.11f});
        return;
    }
    b.SetBone(FigureBone::ArmLeft).Box({-x, 0.46f, 0}, {0.1f, 0.3f, 0.11f});
    b.SetBone(FigureBone::ArmRight).Box({x, 0.46f, 0}, {0.1f, 0.3f, 0.11f});
    // The hands come after both sleeves, so the colour changes once while the bone is set again
    // for each hand.
    b.SetColor(body.skin);
    b.SetBone(FigureBone::ArmLeft).Box({-x, 0.29f, 0}, {0.09f, 0.06f, 0.1f});
    b.SetBone(FigureBone::ArmRight).Box({x, 0.29f, 0}, {0.09f, 0.06f, 0.1f});
}

// Smoothing is switched off again at the end, because it would otherwise carry over to the boxes
// that the details add next.
void Head(MeshBuilder& b, const Body& body, int detail, Vec3 scale = Vec3(1.0f)) {
    b.SetBone(FigureBone::Head).SetColor(body.skin).SetSmooth(true).Sphere({0, 0.84f, 0}, body.head, detail, scale);
    b.SetSmooth(false);
}

// The defaults suit a head of radius 0.21: the front of an eye is at z = 0.205, just outside the
// sphere there. A head of another size may need its own z, as Frank's of 0.22 passes 0.2.
// Afterwards the builder is left on the Head bone in the eyes' colour.
void Eyes(MeshBuilder& b, Color color, float y = 0.83f, float z = 0.19f, float gap = 0.07f) {
    b.SetBone(FigureBone::Head).SetColor(color);
    b.Box({-gap, y, z}, {0.05f, 0.06f, 0.03f});
    b.Box({gap, y, z}, {0.05f, 0.06f, 0.03f});
}

// The three parts of a far figure: legs and torso as one block, a head, and the kind's one mark.
void Cheapest(MeshBuilder& b, const Body& body, Color mark, Vec3 markCenter, Vec3 markSize) {
    // Both legs are one block on the Body bone, so they cannot swing apart on this figure.
    b.SetBone(FigureBone::Body).SetColor(body.pants).Box({0, 0.2f, 0}, {body.width * 0.8f, 0.4f, 0.16f});
    // The extra 0.16 of width stands for the arms, which are not built: a torso of 0.36 becomes a
    // block of 0.52.
    b.SetColor(body.shirt).Box({0, 0.52f, 0}, {body.width + 0.16f, 0.3f, body.depth});
    b.SetBone(FigureBone::Head).SetColor(body.skin).Sphere({0, 0.84f, 0}, body.head + 0.01f, 0);
    // The mark stays on the Head bone set on the line above, so it moves with the head. A mark of
    // zero width is left out.
    if (markSize.x > 0) b.SetColor(mark).Box(markCenter, markSize);
}

// --- the kinds ---------------------------------------------------------------------------------------------------

struct KindShape {
    Body body;
    // The mark is used only by the cheapest figure; the others get the real hat, hair or helmet
    // from details. The two should agree in colour, place and size, or the enemy changes its look
    // as the detail changes.
    Color mark;  // the colour that stays visible far away: hat, hair or helmet
    Vec3 markCenter, markSize;
    // Called after the common parts. With near false it adds only what shapes the outline, and
    // small things such as eyes wait for near.
    void (*details)(MeshBuilder& b, const Body& body, bool near);
    // Entered by hand and not measured from the mesh, so a change to a hat or a head does not
    // update it.
    float height;
    // Only reported through EnemyReaches; the mesh is built the same way whichever value it has.
    bool reaches;
};

// A shambling zombie: green skin, torn shirt, a tuft of hair and a dropped jaw.
void ZombieDetails(MeshBuilder& b, const Body& body, bool near) {
    b.SetBone(FigureBone::Body).SetColor(Shade(body.shirt, 0.75f)).Box({0.06f, 0.38f, 0.125f}, {0.12f, 0.08f, 0.01f});
    // The same box as the mark in the zombie's row, so the tuft does not jump between the cheapest
    // figure and this one.
    b.SetBone(FigureBone::Head).SetColor(Color::Rgb(0x3B2A1E)).Box({0.04f, 1.04f, -0.02f}, {0.14f, 0.06f, 0.12f});
    if (!near) return;
    // A second tuft, in the colour and on the bone still set from the first.
    b.Box({-0.07f, 1.01f, 0.05f}, {0.06f, 0.05f, 0.06f});
    b.SetColor(Shade(body.skin, 0.6f)).Box({0, 0.72f, 0.16f}, {0.12f, 0.05f, 0.05f});
    Eyes(b, Color::Rgb(0xFFFFFF));
    // The pupils reach z = 0.213 and the eyes end at 0.205, so the red stands in front of the
    // white and is not buried in it.
    b.SetColor(Color::Rgb(0xD6303A)).Box({-0.07f, 0.83f, 0.208f}, {0.025f, 0.025f, 0.01f});
    b.Box({0.07f, 0.83f, 0.208f}, {0.025f, 0.025f, 0.01f});
}

// A small goblin: long pointed ears, a big nose, a loincloth and a bald head.
void GoblinDetails(MeshBuilder& b, const Body& body, bool near) {
    b.SetBone(FigureBone::Head).SetColor(body.skin);
    b.Extrude(std::array<Vec2, 3>{Vec2(0.17f, 0.8f), Vec2(0.42f, 0.98f), Vec2(0.18f, 0.9f)}, -0.02f, 0.02f);
    // The mirrored ear lists its last two points in the opposite order. Mirroring x alone would
    // reverse the winding of the triangle, and this turns it back to match the first ear.
    b.Extrude(std::array<Vec2, 3>{Vec2(-0.17f, 0.8f), Vec2(-0.18f, 0.9f), Vec2(-0.42f, 0.98f)}, -0.02f, 0.02f);
    // The cloth is 2 cm wider and deeper than the torso, so its sides stand a centimetre outside
    // and do not share a plane with the torso's, which would flicker.
    b.SetBone(FigureBone::Body)
        .SetColor(Color::Rgb(0x7A4B2A))
        .Box({0, 0.33f, 0}, {body.width + 0.02f, 0.1f, body.depth + 0.02f});
    if (!near) return;
    b.SetBone(FigureBone::Head).SetColor(Shade(body.skin, 0.8f)).Cone({0, 0.8f, 0.18f}, 0.05f, 0.1f, 6);
    Eyes(b, kEyeGlow, 0.88f, 0.18f, 0.08f);
}

// A skeleton: a skull with dark sockets, ribs over a thin frame, and a horned helmet.
void SkeletonDetails(MeshBuilder& b, const Body& body, bool near) {
    b.SetBone(FigureBone::Body).SetColor(Shade(kBone, 0.7f));
    // Near figures get ribs at y = 0.56, 0.48 and 0.40, the others just the top one. Their fronts
    // are at z = 0.10, a centimetre ahead of this thin torso's 0.09.
    for (int i = 0; i < (near ? 3 : 1); ++i)
        b.Box({0, 0.56f - 0.08f * float(i), 0.08f}, {body.width + 0.04f, 0.03f, 0.04f});
    b.SetBone(FigureBone::Head)
        .SetColor(Color::Rgb(0x6E6A64))
        .Sphere({0, 0.93f, -0.01f}, 0.225f, near ? 1 : 0, {1, 0.55f, 1.05f});
    b.SetColor(kBone).Cone({-0.2f, 0.96f, 0}, 0.045f, 0.16f, 5);
    b.Cone({0.2f, 0.96f, 0}, 0.045f, 0.16f, 5);
    if (!near) return;
    Eyes(b, Color::Rgb(0x141414), 0.84f, 0.18f, 0.075f);
    b.SetColor(Color::Rgb(0x141414)).Box({0, 0.74f, 0.18f}, {0.12f, 0.03f, 0.02f});
}

// A big patched-up brute: a flat black hairdo, neck bolts and a stitched forehead.
void FrankDetails(MeshBuilder& b, const Body& body, bool near) {
    // This matches the mark in Frank's row, so the flat hair looks the same at every detail.
    b.SetBone(FigureBone::Head).SetColor(Color::Rgb(0x1B1B22)).Box({0, 1.0f, 0}, {0.38f, 0.12f, 0.36f});
    b.SetColor(kSteel).Cylinder({-0.23f, 0.72f, 0}, 0.03f, 0.05f, 6);
    b.Cylinder({0.2f, 0.72f, 0}, 0.03f, 0.05f, 6);
    if (!near) return;
    b.SetColor(Color::Rgb(0x2C3A2C)).Box({0, 0.93f, 0.2f}, {0.16f, 0.015f, 0.01f});
    Eyes(b, kEyeDark, 0.84f, 0.2f, 0.08f);
    b.SetBone(FigureBone::Body)
        .SetColor(Color::Rgb(0x232833))
        .Box({0, 0.38f, 0}, {body.width + 0.02f, 0.07f, body.depth + 0.02f});
}

// A pumpkin-headed scarecrow: a ribbed orange head with a carved grin and a stalk, and a straw collar.
void PumpkinDetails(MeshBuilder& b, const Body&, bool near) {
    b.SetBone(FigureBone::Head).SetColor(Color::Rgb(0x3E7D2F)).Cylinder({0, 1.0f, 0}, 0.035f, 0.1f, 5);
    b.SetBone(FigureBone::Body).SetColor(Color::Rgb(0xE8C35A)).Frustum({0, 0.62f, 0}, 0.22f, 0.15f, 0.05f, 8);
    if (!near) return;
    // BuildEnemyFigure leaves out the common head for a near pumpkin, so these two spheres are its
    // head. Each is squeezed to a half width of 0.128 and they sit at x = -0.1 and 0.1, so they
    // overlap by 0.056 in the middle and leave a groove there. Less detailed figures keep the
    // plain orange sphere.
    b.SetBone(FigureBone::Head).SetColor(Color::Rgb(0xE0711A)).SetSmooth(true);
    b.Sphere({-0.1f, 0.84f, 0}, 0.16f, 1, {0.8f, 1, 1});
    b.Sphere({0.1f, 0.84f, 0}, 0.16f, 1, {0.8f, 1, 1});
    b.SetSmooth(false).SetColor(Color::Rgb(0xFFD84A));
    b.Extrude(std::array<Vec2, 3>{Vec2(-0.12f, 0.86f), Vec2(-0.04f, 0.86f), Vec2(-0.08f, 0.93f)}, 0.2f, 0.215f);
    b.Extrude(std::array<Vec2, 3>{Vec2(0.04f, 0.86f), Vec2(0.12f, 0.86f), Vec2(0.08f, 0.93f)}, 0.2f, 0.215f);
    b.Box({0, 0.76f, 0.2f}, {0.2f, 0.04f, 0.02f});
}

// A nurse: a white dress and cap with a red cross, hair in a bun.
void NurseDetails(MeshBuilder& b, const Body& body, bool near) {
    b.SetBone(FigureBone::Body).SetColor(body.shirt).Frustum({0, 0.24f, 0}, 0.26f, 0.19f, 0.2f, 8);
    b.SetBone(FigureBone::Head).SetColor(Color::Rgb(0x6B4A2E)).Sphere({0, 0.9f, -0.16f}, 0.09f, 0);
    b.SetColor(kWhite).Box({0, 1.03f, 0.03f}, {0.22f, 0.08f, 0.14f});
    if (!near) return;
    // Two bars with one centre make the cross. The cap's front is at z = 0.1, so half of their
    // thickness stands out of it.
    b.SetColor(Color::Rgb(0xE23B3B)).Box({0, 1.03f, 0.1f}, {0.06f, 0.02f, 0.01f});
    b.Box({0, 1.03f, 0.1f}, {0.02f, 0.06f, 0.01f});
    b.SetColor(Color::Rgb(0x6B4A2E)).Sphere({0, 0.93f, -0.02f}, 0.205f, 0, {1, 0.6f, 1});
    Eyes(b, kEyeDark);
}

// A skeleton cook: a tall chef's hat and a white jacket with a row of buttons.
void ChefDetails(MeshBuilder& b, const Body& body, bool near) {
    // The hat rises from 0.97 to 1.17, and the flattened puff that near figures get is centred at
    // 1.18, so it closes the top.
    b.SetBone(FigureBone::Head).SetColor(kWhite).Cylinder({0, 0.97f, 0}, 0.16f, 0.2f, near ? 10 : 6);
    if (near) {
        b.SetSmooth(true).Sphere({0, 1.18f, 0}, 0.19f, 0, {1, 0.55f, 1});
        b.SetSmooth(false);
    }
    if (!near) return;
    b.SetBone(FigureBone::Body).SetColor(Color::Rgb(0x2A2A2A));
    // Centred on the front face of the torso, so half of each button shows whatever the depth of
    // the body.
    for (int i = 0; i < 3; ++i) b.Box({0.06f, 0.58f - 0.09f * float(i), body.depth * 0.5f}, {0.03f, 0.03f, 0.02f});
    b.SetColor(Color::Rgb(0xD84B3A)).Box({0, 0.64f, 0.05f}, {0.16f, 0.05f, 0.18f});
    Eyes(b, Color::Rgb(0x141414), 0.84f, 0.18f, 0.075f);
}

// A snow zombie in a puffy parka, scarf and bobble hat.
void SnowDetails(MeshBuilder& b, const Body& body, bool near) {
    b.SetBone(FigureBone::Head)
        .SetColor(Color::Rgb(0xE23B3B))
        .Sphere({0, 0.95f, 0}, 0.215f, near ? 1 : 0, {1, 0.55f, 1});
    // The hat's top is at 0.95 + 0.215 * 0.55, about 1.07, and the bobble starts at 1.04, so it
    // sits slightly sunk into the hat.
    b.SetColor(kWhite).Sphere({0, 1.1f, 0}, 0.06f, 0);
    b.SetBone(FigureBone::Body)
        .SetColor(Color::Rgb(0xE23B3B))
        .Box({0, 0.66f, 0}, {body.width + 0.04f, 0.07f, body.depth + 0.06f});
    if (!near) return;
    // The hanging end of the scarf. It sets neither bone nor colour, so it has to follow the scarf
    // directly, before the jacket's colour is set below.
    b.Box({0.1f, 0.56f, body.depth * 0.5f + 0.03f}, {0.07f, 0.16f, 0.03f});
    b.SetColor(Shade(body.shirt, 0.85f)).Box({0, 0.49f, 0}, {body.width + 0.03f, 0.04f, body.depth + 0.03f});
    Eyes(b, kEyeDark);
}

// A hiker: a wide-brimmed hat, a big pack with a bedroll, and shorts.
void HikerDetails(MeshBuilder& b, const Body& body, bool near) {
    b.SetBone(FigureBone::Head).SetColor(Color::Rgb(0x9C7B45)).Cylinder({0, 0.97f, 0}, 0.3f, 0.03f, near ? 10 : 6);
    b.Cylinder({0, 0.99f, 0}, 0.18f, 0.09f, near ? 10 : 6);
    // The front of the pack is at z = -0.12, exactly the back of a torso 0.24 deep; a change to
    // the hiker's depth must move the pack as well.
    b.SetBone(FigureBone::Body).SetColor(Color::Rgb(0xC0502E)).Box({0, 0.52f, -0.2f}, {0.3f, 0.36f, 0.16f});
    if (!near) return;
    b.SetColor(Color::Rgb(0x3E6B8C)).Cylinder({-0.17f, 0.73f, -0.2f}, 0.06f, 0.34f, 6);
    b.SetBone(FigureBone::LegLeft).SetColor(body.skin).Box({-0.1f, 0.09f, 0}, {0.11f, 0.18f, 0.12f});
    b.SetBone(FigureBone::LegRight).Box({0.1f, 0.09f, 0}, {0.11f, 0.18f, 0.12f});
    Eyes(b, kEyeDark);
}

// A little girl with two pigtails, a fringe and a pink dress.
void GirlDetails(MeshBuilder& b, const Body& body, bool near) {
    const Color hair = Color::Rgb(0xE8A33D);
    b.SetBone(FigureBone::Head).SetColor(hair).Sphere({0, 0.9f, -0.02f}, 0.215f, near ? 1 : 0, {1, 0.7f, 1});
    // The pigtails reach x = 0.24 + 0.08 * 0.8 = 0.304 on each side, close to the half width of
    // 0.29 that the mark in the girl's row has.
    b.Sphere({-0.24f, 0.82f, -0.02f}, 0.08f, 0, {0.8f, 1.4f, 0.8f});
    b.Sphere({0.24f, 0.82f, -0.02f}, 0.08f, 0, {0.8f, 1.4f, 0.8f});
    b.SetBone(FigureBone::Body).SetColor(body.shirt).Frustum({0, 0.22f, 0}, 0.24f, 0.16f, 0.22f, 8);
    if (!near) return;
    b.SetBone(FigureBone::Head).SetColor(Color::Rgb(0xFF5FA2)).Box({0.16f, 0.99f, 0.05f}, {0.1f, 0.06f, 0.04f});
    Eyes(b, kEyeDark);
}

// A deep-sea diver: a round brass helmet with a window, and lead boots.
void DiverDetails(MeshBuilder& b, const Body&, bool near) {
    const Color brass = Color::Rgb(0xC99A3A);
    // The helmet's radius of 0.26 encloses the common head of 0.2, which is still built inside it.
    // The row's skin is the same brass, so the cheapest figure's bare head passes for the helmet.
    b.SetBone(FigureBone::Head).SetColor(brass).SetSmooth(true).Sphere({0, 0.86f, 0}, 0.26f, near ? 1 : 0);
    b.SetSmooth(false).Cylinder({0, 0.64f, 0}, 0.2f, 0.06f, near ? 10 : 6);
    // The boots reach z = 0.13 and the legs only 0.08, which gives the figure toes.
    b.SetBone(FigureBone::LegLeft).SetColor(Color::Rgb(0x3B3F4A)).Box({-0.1f, 0.04f, 0.02f}, {0.16f, 0.08f, 0.22f});
    b.SetBone(FigureBone::LegRight).Box({0.1f, 0.04f, 0.02f}, {0.16f, 0.08f, 0.22f});
    if (!near) return;
    b.SetBone(FigureBone::Head).SetColor(Color::Rgb(0x1E4A5E)).Cylinder({0, 0.86f, 0.19f}, 0.12f, 0.09f, 10);
    b.SetColor(Color::Rgb(0x8FD3E8)).Cylinder({0, 0.86f, 0.25f}, 0.09f, 0.02f, 10);
    b.SetColor(brass).Cylinder({-0.24f, 0.86f, 0}, 0.06f, 0.05f, 6);
    b.Cylinder({0.2f, 0.86f, 0}, 0.06f, 0.05f, 6);
}

// A hospital patient: a gown, a bandaged head and a plaster cast on one arm.
void PatientDetails(MeshBuilder& b, const Body& body, bool near) {
    b.SetBone(FigureBone::Head).SetColor(kWhite).Cylinder({0, 0.9f, 0}, body.head + 0.015f, 0.09f, near ? 10 : 6);
    // Uses the same x as Arms does, so the cast stays centred on the arm for any body width, and
    // it is thicker than the arm on both axes, so it covers it. It is on the left because props
    // hang from the right hand.
    b.SetBone(FigureBone::ArmLeft).SetColor(kWhite).Box({-body.width * 0.5f - 0.06f, 0.38f, 0}, {0.13f, 0.2f, 0.14f});
    if (!near) return;
    // A pad over one eye, still in the white set for the cast.
    b.SetBone(FigureBone::Head).Box({0.1f, 0.82f, 0.17f}, {0.1f, 0.18f, 0.04f});
    b.SetBone(FigureBone::Body).SetColor(Shade(body.shirt, 0.8f));
    for (int i = 0; i < 3; ++i) b.Box({-0.12f + 0.12f * float(i), 0.45f, body.depth * 0.5f}, {0.04f, 0.04f, 0.01f});
    Eyes(b, kEyeDark, 0.83f, 0.19f, 0.07f);
}

// The table is built on the first call and lives until the program ends, so the reference may be
// kept. Rows are found by the number of the kind and must stand in the order of EnemyKind. A
// missing row at the end would still compile and leave a null details function, which
// BuildEnemyFigure would then call.
const KindShape& Shape(EnemyKind kind) {
    static const std::array<KindShape, kEnemyKindCount> kinds = {{
        {{Color::Rgb(0x8BC34A), Color::Rgb(0x7E5A9B), Color::Rgb(0x3F4F7A)},
         Color::Rgb(0x3B2A1E),
         {0.04f, 1.04f, -0.02f},
         {0.14f, 0.06f, 0.12f},
         ZombieDetails,
         1.05f,
         true},
        {{Color::Rgb(0x7FB33A), Color::Rgb(0x7FB33A), Color::Rgb(0x7A4B2A), 0.3f, 0.22f, 0.2f, true, 0.12f},
         Color::Rgb(0x7FB33A),
         {0, 0.9f, 0},
         {0.8f, 0.03f, 0.04f},
         GoblinDetails,
         0.9f,
         false},
        {{kBone, Color::Rgb(0x4A4A55), Color::Rgb(0x4A4A55), 0.26f, 0.18f, 0.2f, true, 0.09f},
         Color::Rgb(0x6E6A64),
         {0, 0.95f, 0},
         {0.46f, 0.1f, 0.1f},
         SkeletonDetails,
         1.08f,
         false},
        {{Color::Rgb(0x9DB58A), Color::Rgb(0x3D3A4A), Color::Rgb(0x2A2833), 0.5f, 0.3f, 0.22f, false, 0.17f},
         Color::Rgb(0x1B1B22),
         {0, 1.0f, 0},
         {0.38f, 0.12f, 0.36f},
         FrankDetails,
         1.1f,
         true},
        {{Color::Rgb(0xF28C28), Color::Rgb(0x5B3A8E), Color::Rgb(0x4A3A2A), 0.36f, 0.24f, 0.24f, false, 0.14f},
         Color::Rgb(0x3E7D2F),
         {0, 1.04f, 0},
         {0.06f, 0.1f, 0.06f},
         PumpkinDetails,
         1.12f,
         false},
        {{Color::Rgb(0xC9D6B0), Color::Rgb(0xF2F2F2), Color::Rgb(0xF2F2F2), 0.32f, 0.22f, 0.21f, true, 0.11f},
         kWhite,
         {0, 1.03f, 0.03f},
         {0.22f, 0.08f, 0.14f},
         NurseDetails,
         1.08f,
         true},
        {{kBone, Color::Rgb(0xF4F4F0), Color::Rgb(0x3A3A44), 0.32f, 0.22f, 0.2f, true, 0.1f},
         kWhite,
         {0, 1.07f, 0},
         {0.32f, 0.22f, 0.32f},
         ChefDetails,
         1.3f,
         false},
        {{Color::Rgb(0xA9C7C9), Color::Rgb(0x57B7E8), Color::Rgb(0x2E4E7A), 0.44f, 0.3f, 0.21f, false, 0.15f},
         Color::Rgb(0xE23B3B),
         {0, 0.98f, 0},
         {0.36f, 0.14f, 0.36f},
         SnowDetails,
         1.15f,
         false},
        {{Color::Rgb(0xE0A878), Color::Rgb(0x6E8B3D), Color::Rgb(0x8C6D46), 0.36f, 0.24f, 0.21f, false, 0.14f},
         Color::Rgb(0x9C7B45),
         {0, 0.99f, 0},
         {0.6f, 0.04f, 0.6f},
         HikerDetails,
         1.1f,
         false},
        {{Color::Rgb(0xF2C6A0), Color::Rgb(0xFF7EB6), Color::Rgb(0xF2C6A0), 0.28f, 0.2f, 0.2f, true, 0.1f},
         Color::Rgb(0xE8A33D),
         {0, 0.92f, 0},
         {0.58f, 0.16f, 0.3f},
         GirlDetails,
         0.98f,
         false},
        {{Color::Rgb(0xC99A3A), Color::Rgb(0x5A6470), Color::Rgb(0x5A6470), 0.42f, 0.28f, 0.2f, false, 0.16f},
         Color::Rgb(0xC99A3A),
         {0, 0.86f, 0},
         {0.5f, 0.42f, 0.5f},
         DiverDetails,
         1.12f,
         false},
        {{Color::Rgb(0xD9C2A5), Color::Rgb(0x8EC9E8), Color::Rgb(0xD9C2A5), 0.34f, 0.22f, 0.21f, true, 0.11f},
         kWhite,
         {0, 0.94f, 0},
         {0.46f, 0.09f, 0.46f},
         PatientDetails,
         1.02f,
         true},
    }};
    // The index is not checked, so the kind must be a real one, below kEnemyKindCount.
    return kinds[static_cast<size_t>(kind)];
}

// --- carried things --------------------------------------------------------------------------------------------
//
// Props hang from the right hand along the arm, like the soldiers' weapons, and swing with it.

constexpr float kHandX = 0.26f;

// Like the other props, the club is placed from kHandX and not from the width of a body. It runs
// from y = 0.02 to 0.32, so its thin end is where the hand is and its thick end hangs down.
void Club(MeshBuilder& b) {
    b.SetColor(kWood).Frustum({kHandX, 0.02f, 0.05f}, 0.07f, 0.03f, 0.3f, 6);
    b.SetColor(Color::Rgb(0x5E3B1C)).Box({kHandX, 0.06f, 0.05f}, {0.16f, 0.03f, 0.03f});
}
void Bone(MeshBuilder& b) {
    b.SetColor(kBone).Cylinder({kHandX, 0.0f, 0.05f}, 0.025f, 0.3f, 5);
    // Both knobs are at the lower end; the upper one is in the hand and gets none.
    b.Sphere({kHandX - 0.03f, 0.0f, 0.05f}, 0.04f, 0);
    b.Sphere({kHandX + 0.03f, 0.0f, 0.05f}, 0.04f, 0);
}
void Shield(MeshBuilder& b) {
    b.SetColor(Color::Rgb(0x8A6A3A)).RoundedBox({kHandX + 0.07f, 0.2f, 0.02f}, {0.04f, 0.34f, 0.28f}, 0.02f);
    // The boss overlaps the outer face of the shield by 5 mm and stands 2.5 cm out from it.
    b.SetColor(kSteel).Box({kHandX + 0.1f, 0.2f, 0.02f}, {0.03f, 0.08f, 0.08f});
}
void Lantern(MeshBuilder& b) {
    // The handle goes up from the lid at 0.2 to 0.28, which takes it into the hand, whose lower
    // edge is at 0.26.
    b.SetColor(Color::Rgb(0x2A2A2A)).Cylinder({kHandX, 0.2f, 0.05f}, 0.01f, 0.08f, 4);
    b.SetColor(Color::Rgb(0xFFB640)).Box({kHandX, 0.13f, 0.05f}, {0.1f, 0.12f, 0.1f});
    b.SetColor(Color::Rgb(0x2A2A2A)).Box({kHandX, 0.2f, 0.05f}, {0.12f, 0.02f, 0.12f});
}
void Syringe(MeshBuilder& b) {
    b.SetColor(Color::Rgb(0xCFE9F2)).Cylinder({kHandX, 0.04f, 0.06f}, 0.04f, 0.22f, 6);
    b.SetColor(Color::Rgb(0x8CE05A)).Cylinder({kHandX, 0.06f, 0.06f}, 0.03f, 0.12f, 6);
    // The needle ends at -0.06 + 0.1 = 0.04, just where the barrel begins, and so points down
    // along the arm.
    b.SetColor(kSteel).Cylinder({kHandX, -0.06f, 0.06f}, 0.006f, 0.1f, 4);
}
void Pan(MeshBuilder& b) {
    b.SetColor(Color::Rgb(0x2A2A2A)).Cylinder({kHandX, 0.0f, 0.05f}, 0.02f, 0.2f, 4);
    b.Cylinder({kHandX, -0.03f, 0.05f}, 0.14f, 0.03f, 10);
}
void Ladle(MeshBuilder& b) {
    b.SetColor(kSteel).Cylinder({kHandX, 0.0f, 0.05f}, 0.015f, 0.26f, 4);
    b.Sphere({kHandX, -0.02f, 0.08f}, 0.06f, 0);
}
// Smoothing is left on here, which does no harm because BuildEnemyProps uses a new builder for
// each prop.
void Snowball(MeshBuilder& b) { b.SetColor(kWhite).SetSmooth(true).Sphere({kHandX, 0.22f, 0.06f}, 0.09f, 1); }
void Stick(MeshBuilder& b) {
    b.SetColor(kWood).Cylinder({kHandX, -0.25f, 0.06f}, 0.02f, 0.62f, 5);
    // The grip is centred at the height of the hand, while the stick passes through it up to 0.37.
    b.SetColor(Color::Rgb(0x3E6B8C)).Box({kHandX, 0.25f, 0.06f}, {0.05f, 0.08f, 0.05f});
}
void Teddy(MeshBuilder& b) {
    const Color fur = Color::Rgb(0xB07A4A);
    b.SetColor(fur).Sphere({kHandX, 0.16f, 0.08f}, 0.07f, 0);
    b.Sphere({kHandX, 0.27f, 0.08f}, 0.055f, 0);
    b.Sphere({kHandX - 0.04f, 0.32f, 0.08f}, 0.022f, 0);
    b.Sphere({kHandX + 0.04f, 0.32f, 0.08f}, 0.022f, 0);
}
void Trident(MeshBuilder& b) {
    b.SetColor(kWood).Cylinder({kHandX, -0.3f, 0.06f}, 0.018f, 0.7f, 5);
    b.SetColor(kSteel).Box({kHandX, -0.3f, 0.06f}, {0.16f, 0.03f, 0.03f});
    // The prongs taper to a point at their lower end, -0.42, and meet the crossbar at -0.30, so
    // the trident points down while the arm hangs. Their offsets of 0.07 keep them within the
    // bar's half width of 0.08.
    for (float x : {-0.07f, 0.0f, 0.07f}) b.Frustum({kHandX + x, -0.42f, 0.06f}, 0.0f, 0.02f, 0.12f, 4);
}
void Drip(MeshBuilder& b) {
    b.SetColor(kSteel).Cylinder({kHandX, -0.3f, 0.06f}, 0.015f, 1.1f, 4);
    // The bag's top is at 0.77, the underside of the bar that is added next, so it hangs from the
    // bar beside the pole.
    b.SetColor(Color::Rgb(0xCFE9F2)).Box({kHandX + 0.07f, 0.7f, 0.06f}, {0.1f, 0.14f, 0.04f});
    b.SetColor(kSteel).Box({kHandX, 0.78f, 0.06f}, {0.2f, 0.02f, 0.02f});
}
void Bottle(MeshBuilder& b) {
    b.SetColor(Color::Rgb(0x3A8F5A)).Cylinder({kHandX, 0.05f, 0.06f}, 0.04f, 0.14f, 6);
    // The neck lies below the body of the bottle, so it is held upside down.
    b.Cylinder({kHandX, 0.0f, 0.06f}, 0.018f, 0.06f, 4);
}

using PropShape = void (*)(MeshBuilder&);

// The order of each list is the order of the meshes that BuildEnemyProps returns, so reordering
// one changes which prop an index means.
std::vector<PropShape> PropsOf(EnemyKind kind) {
    switch (kind) {
        case EnemyKind::Zombie:
            return {Bone, Bottle};
        case EnemyKind::Goblin:
            return {Club};
        case EnemyKind::Skeleton:
            return {Shield, Bone};
        case EnemyKind::Frank:
            // Frank carries nothing, so callers must be ready for an empty list.
            return {};
        case EnemyKind::Pumpkin:
            return {Lantern};
        case EnemyKind::Nurse:
            return {Syringe};
        case EnemyKind::Chef:
            return {Pan, Ladle};
        case EnemyKind::Snow:
            return {Snowball};
        case EnemyKind::Hiker:
            return {Stick};
        case EnemyKind::Girl:
            return {Teddy};
        case EnemyKind::Diver:
            return {Trident};
        case EnemyKind::Patient:
            return {Drip};
    }
    // Reached only by a value that has no case, which then has no props.
    return {};
}

}  // namespace

// The cheapest figure returns early, without the details function. The other levels run the same
// steps, with near choosing rounder shapes and the small parts. The details come last because some
// of them cover or enclose the common parts.
MeshRef BuildEnemyFigure(EnemyKind kind, EnemyDetail detail) {
    const KindShape& shape = Shape(kind);
    MeshBuilder b;
    if (detail == EnemyDetail::Cheapest) {
        Cheapest(b, shape.body, shape.mark, shape.markCenter, shape.markSize);
        return b.BuildFigure(FigurePivots());
    }
    const bool near = detail == EnemyDetail::Near;
    Legs(b, shape.body);
    Torso(b, shape.body, near);
    Arms(b, shape.body, near);
    // The near pumpkin brings a ribbed head of its own, which a plain sphere of radius 0.24 here
    // would swallow.
    if (kind != EnemyKind::Pumpkin || !near) Head(b, shape.body, near ? 1 : 0);
    shape.details(b, shape.body, near);
    return b.BuildFigure(FigurePivots());
}

std::vector<MeshRef> BuildEnemyProps(EnemyKind kind) {
    std::vector<MeshRef> props;
    for (PropShape prop : PropsOf(kind)) {
        MeshBuilder b;
        // Set once here, as no prop function sets a bone itself; without it the prop would not
        // follow the weapon bone.
        b.SetBone(FigureBone::Weapon);
        prop(b);
        // Uses the same pivots as the figures, so that a prop and the figure holding it agree on
        // where the bones turn.
        props.push_back(b.BuildFigure(FigurePivots()));
    }
    return props;
}

float EnemyHeight(EnemyKind kind) { return Shape(kind).height; }

bool EnemyReaches(EnemyKind kind) { return Shape(kind).reaches; }

}  // namespace lf
