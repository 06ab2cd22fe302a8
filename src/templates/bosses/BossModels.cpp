// The ten bosses' bodies and skills. Each body is a humanoid rig (the chicken's and the bear's too) whose parts
// are drawn in their own spaces with the boss parts of the figure kit, and dressed here with what makes the boss
// read at a glance: a club, a hard hat and sledgehammer, a lab coat and flask, a bike, a pitchfork, a syringe,
// a gorilla's long arms, a belly, a beak and wings, claws.
#include "templates/bosses/BossModels.h"

#include <functional>

#include "engine/render/MeshBuilder.h"
#include "templates/models/FigureModels.h"

namespace lf {
namespace {

// Scales the three colour channels and keeps alpha, so a shaded translucent colour stays as
// translucent. Nothing clamps here: 0.7 darkens, while 1.05 on a light colour can pass full scale
// (a red of 245 becomes 257).
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

using Dress = std::function<void(MeshBuilder&)>;

// A humanoid boss: its proportions, its colours and what each part adds.
struct HumanLook {
    // The torso's size drives the skeleton too: Human() places the hips, neck and shoulders as
    // fractions of it, so widening a torso also moves the limbs outward.
    BossTorsoLook torso;
    BossHeadLook head;
    // One look serves both arms and one serves both legs. A body's dress functions copy `arm` when
    // they are created, so it has to be filled in before them.
    BossLimbLook arm, leg;
    Color hips = Color::Rgb(0x3B4A6B);
    // Goes with leg.length: the standing bodies use that length or 0.05 more (1.2 and 1.25 for the
    // brute, 1.05 and 1.1 for the bear). Changing one alone makes the feet sink or float.
    float hipY = 1.25f;
    float shoulderInset = 0.06f;  // how far in from the torso's side the shoulders sit
    // Each may stay empty, which leaves the part plain. The legs have no slot, which is what lets
    // Human() use one mesh for both.
    Dress dressHead, dressTorso, dressArmLeft, dressArmRight, dressPelvis;
};

// Draws the base part and its dressing into one builder, so a prop in the hand becomes part of the
// arm's mesh and follows every turn of the arm without an object of its own. The dressing comes
// second and inherits the builder's state, so it sets its own colour first. The builder is local,
// so no state leaks into the next part.
MeshRef Part(const std::function<void(MeshBuilder&)>& add, const Dress& dress) {
    MeshBuilder b;
    add(b);
    if (dress) dress(b);
    return b.Build();
}

// Turns a look into meshes and joint positions. For the brute, with a torso of 1.7 x 1.4 x 1.05,
// it gives hipX 0.442, neckY 1.372, shoulderY 1.204, height 3.53 and bodyRadius 0.816. Shoulders
// and neck are measured from the torso's own origin, not from the ground.
BossParts Human(const HumanLook& human) {
    BossParts parts;
    const Vec3 s = human.torso.size;
    parts.hipY = human.hipY;
    // Distance from the middle to one leg; BuildRig uses it with both signs.
    parts.hipX = s.x * 0.26f;
    parts.neckY = s.y * 0.98f;
    // Half the torso plus half the arm puts the arm's inner side flush with the torso, and the
    // inset then sinks it in so that no gap shows: 0.85 + 0.24 - 0.06 = 1.03 for the brute.
    parts.shoulderX = s.x * 0.5f + human.arm.thickness * 0.5f - human.shoulderInset;
    parts.shoulderY = s.y * 0.86f;
    // Counts the head as a ball on the torso and leaves out hats, hair and ears. The health bar
    // and the contact capsule are both sized from it.
    parts.height = human.hipY + s.y + human.head.radius * 2;
    // Narrower than the shoulders: a boss at its stop point fights with its skills and touches only a squad that
    // has grown up to it.
    parts.bodyRadius = std::max(s.x, s.z) * 0.48f;
    // The pelvis is centred on its pivot, reaching 0.2 above and below it, while the limbs hang
    // from theirs.
    parts.pelvis = Part(
        [&](MeshBuilder& b) { b.SetColor(human.hips).RoundedBox({0, 0, 0}, {s.x * 0.92f, 0.4f, s.z * 0.9f}, 0.1f, 1); },
        human.dressPelvis);
    parts.torso = Part([&](MeshBuilder& b) { AddBossTorso(b, human.torso); }, human.dressTorso);
    parts.head = Part([&](MeshBuilder& b) { AddBossHead(b, human.head); }, human.dressHead);
    parts.armLeft = Part([&](MeshBuilder& b) { AddBossLimb(b, human.arm); }, human.dressArmLeft);
    parts.armRight = Part([&](MeshBuilder& b) { AddBossLimb(b, human.arm); }, human.dressArmRight);
    // A copy, since the look is const; the foot is switched on here for every boss, whatever the
    // look says.
    BossLimbLook leg = human.leg;
    leg.foot = true;
    parts.legLeft = Part([&](MeshBuilder& b) { AddBossLimb(b, leg); }, nullptr);
    // Both legs refer to one mesh. Giving a boss different legs means building a second part here.
    parts.legRight = parts.legLeft;
    return parts;
}

// The space of a prop held in the fist: its +y points ahead while the arm hangs, so that an arm raised overhead
// holds it up and behind, and a strike brings it down in front.
Mat4 Fist(const BossLimbLook& arm) { return Trs(BossLimbEnd(arm), {90, 0, 0}); }

// Read inside functions that run later. Calling BossRecipes() from another file's static
// initialiser could read these before they are set, unless Color::Rgb is evaluated at compile
// time.
const Color kSkin = Color::Rgb(0xF2B48A);
const Color kDarkSkin = Color::Rgb(0xB97A57);
const Color kWood = Color::Rgb(0x8B5A2B);
const Color kSteel = Color::Rgb(0x9AA3B5);
const Color kIron = Color::Rgb(0x4A4F5C);
const Color kBoot = Color::Rgb(0x2B2118);

// --- the ten bodies --------------------------------------------------------------------------------------------

BossParts Brute() {
    // The pattern of all the bodies: fill in a look, add the dressing, hand it to Human(). Fields
    // that a designated initialiser leaves out, such as the belly here, keep the defaults of the
    // look's type.
    HumanLook human;
    human.torso = {
        .size = {1.7f, 1.4f, 1.05f}, .color = Color::Rgb(0x7A3FA0), .belt = Color::Rgb(0x3A2A20), .hunch = 12};
    human.head = {.radius = 0.44f, .skin = kDarkSkin, .brow = Color::Rgb(0x2B1D14)};
    human.arm = {.length = 1.35f,
                 .thickness = 0.48f,
                 .upper = kDarkSkin,
                 .lower = kDarkSkin,
                 .end = kDarkSkin,
                 .endSize = 0.56f};
    human.leg = {.length = 1.2f,
                 .thickness = 0.5f,
                 .upper = Color::Rgb(0x4B3A2F),
                 .lower = Color::Rgb(0x4B3A2F),
                 .end = kBoot,
                 .endSize = 0.5f};
    // The same colour as the upper legs, so that the pelvis and the legs read as one pair of
    // trousers.
    human.hips = Color::Rgb(0x4B3A2F);
    human.dressHead = [](MeshBuilder& b) {
        b.SetColor(Color::Rgb(0x9A5E3E)).Box({0, 0.2f, 0.34f}, {0.62f, 0.26f, 0.2f});  // a heavy jaw
        // The colour stays set in the builder until the next SetColor, which is why the second box
        // of the pair names none.
        b.SetColor(Color::Rgb(0xFFFFFF)).Box({-0.16f, 0.34f, 0.45f}, {0.08f, 0.12f, 0.06f});
        b.Box({0.16f, 0.34f, 0.45f}, {0.08f, 0.12f, 0.06f});
    };
    human.dressTorso = [](MeshBuilder& b) {
        // The front of this box is at 0.48 + 0.06 = 0.54, just ahead of the torso's half depth of
        // 0.525; pushed further back it would vanish inside the torso.
        b.SetColor(kDarkSkin).Box({0, 1.0f, 0.48f}, {0.7f, 0.5f, 0.12f});  // the open vest shows the chest
    };
    // The capture copies the arm's look at this point. Moved above the assignment of human.arm, it
    // would copy the defaults and the club would sit at the end of an arm of another length.
    human.dressArmRight = [arm = human.arm](MeshBuilder& b) {  // a spiked club
        const Mat4 fist = Fist(arm);
        b.SetTransform(fist);
        b.SetColor(kWood).Cylinder({0, -0.3f, 0}, 0.1f, 0.6f, 8);
        // The handle runs from -0.3 to 0.3 along the fist's +y and the head from 0.25 to 1.65, so
        // the two overlap and no gap shows at the joint.
        b.Frustum({0, 0.25f, 0}, 0.14f, 0.34f, 1.4f, 10);
        b.SetColor(kSteel);
        for (int i = 0; i < 6; ++i) {
            const float height = 0.9f + 0.3f * static_cast<float>(i % 2);
            // SetTransform replaces the current transform, so the fist is multiplied in again for
            // every spike. Read from the right: the cone is laid on its side to point along +x,
            // moved 0.28 out, which is about the club's surface there, turned 60 degrees per spike
            // around the club and lifted to its height. Spike 3 thus sits at 180 degrees and
            // height 1.2, spike 4 at 240 and 0.9.
            b.SetTransform(fist * Trs({0, height, 0}, {0, 60.0f * static_cast<float>(i), 0}) *
                           Trs({0.28f, 0, 0}, {0, 0, -90}));
            b.Cone({0, 0, 0}, 0.08f, 0.24f, 6);
        }
        // Back to the part's own space, so that shapes added after this one are not placed in the
        // last spike's.
        b.SetTransform(Mat4(1.0f));
    };
    return Human(human);
}

// The worker repeats the shirt's blue on the upper arms and the trousers' blue on the hips, so
// changing either colour means changing it in both places.
BossParts Worker() {
    HumanLook human;
    const Color vest = Color::Rgb(0xFF8A1F);
    human.torso = {.size = {1.55f, 1.3f, 0.95f}, .color = Color::Rgb(0x3F6FB5), .belt = Color::Rgb(0x5B3A1E)};
    human.head = {.radius = 0.42f, .skin = kSkin};
    human.arm = {.length = 1.25f,
                 .thickness = 0.4f,
                 .upper = Color::Rgb(0x3F6FB5),
                 .lower = kSkin,
                 .end = kSkin,
                 .endSize = 0.48f};
    human.leg = {.length = 1.2f,
                 .thickness = 0.46f,
                 .upper = Color::Rgb(0x2C4A80),
                 .lower = Color::Rgb(0x2C4A80),
                 .end = Color::Rgb(0x6B4423),
                 .endSize = 0.48f};
    human.hips = Color::Rgb(0x2C4A80);
    human.dressHead = [](MeshBuilder& b) {
        // Smooth shading also stays on until it is turned off: on for the rounded dome, off for
        // the flat brim. The last argument squashes the sphere to 0.6 of its height.
        b.SetSmooth(true).SetColor(Color::Rgb(0xFFD23F)).Sphere({0, 0.62f, 0}, 0.47f, 1, {1, 0.6f, 1});
        b.SetSmooth(false).Cylinder({0, 0.5f, 0.05f}, 0.56f, 0.06f, 14);
        b.SetColor(Color::Rgb(0x6B4423)).Box({0, 0.12f, 0.38f}, {0.5f, 0.12f, 0.1f});  // a moustache
    };
    human.dressTorso = [vest](MeshBuilder& b) {
        // Nested shells: the vest is 0.05 wider and deeper than the torso, and the stripes are
        // 0.02 more than the vest. At equal sizes the faces would lie in the same plane and
        // flicker.
        b.SetColor(vest).Box({0, 0.72f, 0}, {1.6f, 1.1f, 1.0f});
        b.SetColor(Color::Rgb(0xE9ECF5)).Box({0, 0.55f, 0}, {1.62f, 0.12f, 1.02f});
        b.Box({0, 0.95f, 0}, {1.62f, 0.12f, 1.02f});
    };
    human.dressArmRight = [arm = human.arm](MeshBuilder& b) {  // a sledgehammer
        b.SetTransform(Fist(arm));
        // The handle reaches from -0.3 to 1.4, ending inside the iron head centred at 1.35.
        b.SetColor(kWood).Cylinder({0, -0.3f, 0}, 0.08f, 1.7f, 8);
        b.SetColor(kIron).RoundedBox({0, 1.35f, 0}, {0.85f, 0.45f, 0.45f}, 0.06f, 1);
        b.SetTransform(Mat4(1.0f));
    };
    return Human(human);
}

// The coat colour covers torso, arms, lower legs and hips, so the coat reads as one long garment
// although it is drawn over several parts that move separately.
BossParts Scientist() {
    HumanLook human;
    const Color coat = Color::Rgb(0xF4F7FF);
    human.torso = {.size = {1.3f, 1.45f, 0.85f}, .color = coat, .belt = Color::Rgb(0xD5DBEA), .hunch = 8};
    human.head = {.radius = 0.46f, .skin = kSkin, .angry = false};
    human.arm = {.length = 1.25f, .thickness = 0.34f, .upper = coat, .lower = coat, .end = kSkin, .endSize = 0.4f};
    human.leg = {.length = 1.25f,
                 .thickness = 0.36f,
                 .upper = Color::Rgb(0x3B3F4A),
                 .lower = coat,
                 .end = Color::Rgb(0x22252C),
                 .endSize = 0.42f};
    human.hips = coat;
    human.dressHead = [](MeshBuilder& b) {
        b.SetSmooth(true).SetColor(Color::Rgb(0xD9DDE6));
        // Five balls from -0.44 to 0.44 across the back of the head; the odd ones sit 0.08 higher,
        // which breaks the line.
        for (int i = 0; i < 5; ++i)  // wild grey hair
            b.Sphere({-0.44f + 0.22f * static_cast<float>(i), 0.72f + (i % 2) * 0.08f, -0.16f}, 0.2f, 1);
        b.SetSmooth(false).SetColor(Color::Rgb(0x2F8CFF));
        b.Cylinder({-0.17f, 0.5f, 0.38f}, 0.16f, 0.06f, 10);  // goggles
        b.Cylinder({0.17f, 0.5f, 0.38f}, 0.16f, 0.06f, 10);
        // A cylinder stands along +y, so the quarter turn about x makes the lens face ahead, +z.
        b.SetTransform(Trs({-0.17f, 0.5f, 0.42f}, {90, 0, 0}));
        b.SetColor(Color::Rgb(0x9FE8FF)).Cylinder({0, 0, 0}, 0.12f, 0.06f, 10);
        b.SetTransform(Trs({0.17f, 0.5f, 0.42f}, {90, 0, 0}));
        b.Cylinder({0, 0, 0}, 0.12f, 0.06f, 10);
        b.SetTransform(Mat4(1.0f));
    };
    human.dressTorso = [](MeshBuilder& b) {
        b.SetColor(Color::Rgb(0x3DCB5B)).Box({0, 1.2f, 0.44f}, {0.3f, 0.34f, 0.04f});        // a tie
        b.SetColor(Color::Rgb(0x2F8CFF)).Box({0.36f, 1.05f, 0.44f}, {0.18f, 0.22f, 0.04f});  // pens
    };
    human.dressArmRight = [arm = human.arm](MeshBuilder& b) {
        // Uses the end of the arm without the turn of Fist(), so the flask hangs below the hand in
        // the arm's own direction instead of pointing ahead.
        b.SetTransform(Trs(BossLimbEnd(arm)));
        b.SetSmooth(true).SetColor(Color::Rgb(0x7CFF6B)).Sphere({0, -0.34f, 0.05f}, 0.34f, 1);
        b.SetSmooth(false).SetColor(Color::Rgb(0xE9ECF5)).Cylinder({0, -0.1f, 0.05f}, 0.1f, 0.3f, 8);
        b.SetColor(kWood).Cylinder({0, 0.18f, 0.05f}, 0.11f, 0.08f, 8);
        b.SetTransform(Mat4(1.0f));
    };
    return Human(human);
}

// The one body that sits: it is built like the others, then some of the results of Human() are
// overwritten and a bike is added as the mount.
BossParts Rider() {
    HumanLook human;
    const Color leather = Color::Rgb(0x2A2D36);
    human.torso = {.size = {1.35f, 1.25f, 0.9f}, .color = leather, .belt = Color::Rgb(0xB0B6C3), .hunch = 20};
    human.head = {.radius = 0.42f, .skin = kSkin};
    human.arm = {.length = 1.2f,
                 .thickness = 0.38f,
                 .upper = leather,
                 .lower = leather,
                 .end = Color::Rgb(0x1B1D22),
                 .endSize = 0.42f};
    human.leg = {.length = 1.15f,
                 .thickness = 0.42f,
                 .upper = Color::Rgb(0x3B4A6B),
                 .lower = Color::Rgb(0x3B4A6B),
                 .end = kBoot,
                 .endSize = 0.44f};
    human.hips = Color::Rgb(0x3B4A6B);
    // Lifts the pelvis onto the bike: its underside is at 1.55 - 0.2 = 1.35 and the seat's top at
    // 1.49. The legs are only 1.15 long and do not reach the ground.
    human.hipY = 1.55f;
    human.dressHead = [](MeshBuilder& b) {
        b.SetSmooth(true).SetColor(Color::Rgb(0xFF4D5A)).Sphere({0, 0.46f, -0.04f}, 0.5f, 2, {1, 0.95f, 1.05f});
        b.SetSmooth(false).SetColor(Color::Rgb(0x1B2A4A)).Box({0, 0.46f, 0.4f}, {0.74f, 0.26f, 0.2f});  // visor
        b.SetColor(Color::Rgb(0xFFC233)).Box({0, 0.95f, -0.04f}, {0.12f, 0.06f, 0.8f});
    };
    human.dressTorso = [](MeshBuilder& b) {
        b.SetColor(Color::Rgb(0xFFC233)).Box({0, 0.8f, -0.47f}, {0.8f, 0.5f, 0.04f});  // the gang's emblem
        b.SetColor(Color::Rgb(0xB0B6C3));
        for (float x : {-0.4f, 0.4f}) b.Cone({x, 1.25f, 0}, 0.1f, 0.22f, 6);
    };
    human.dressArmRight = [arm = human.arm](MeshBuilder& b) {
        // a chain with a heavy lock at its end
        b.SetTransform(Trs(BossLimbEnd(arm)));
        b.SetColor(kSteel);
        // Links 0.16 long every 0.2 leave gaps of 0.04. The last one is centred at -0.98 and
        // reaches -1.06, inside the lock, whose top is at -0.99.
        for (int i = 0; i < 5; ++i) b.Box({0, -0.18f - 0.2f * static_cast<float>(i), 0}, {0.1f, 0.16f, 0.05f});
        b.SetColor(Color::Rgb(0xFFC233)).RoundedBox({0, -1.2f, 0}, {0.36f, 0.42f, 0.2f}, 0.05f, 1);
        b.SetTransform(Mat4(1.0f));
    };
    BossParts parts = Human(human);
    // Must come after Human(), which returns fresh parts. The flag makes Rest() bend the legs
    // forward and takes the leg swing out of the walk.
    parts.seated = true;
    parts.height = human.hipY + human.torso.size.y + human.head.radius * 2 + 0.2f;
    // Replaces the 0.648 that Human() works out from the torso alone, which knows nothing of the
    // bike.
    parts.bodyRadius = 0.9f;
    // A chunky bike under the rider, its front toward +z.
    MeshBuilder bike;
    bike.SetColor(Color::Rgb(0x1B1D22));
    for (float z : {-1.05f, 1.15f}) {
        // The turn about z lays the wheel's axle along x. A radius of 0.5 about a centre at height
        // 0.5 rests the tyre on the ground, and starting at -0.22 centres its 0.44 width.
        bike.SetTransform(Trs({0, 0.5f, z}, {0, 0, 90}));
        bike.Cylinder({0, -0.22f, 0}, 0.5f, 0.44f, 14);
        // The hub is 0.48 wide against the tyre's 0.44, so it shows by 0.02 on each side.
        bike.SetColor(kSteel).Cylinder({0, -0.24f, 0}, 0.22f, 0.48f, 10);
        // Black again for the next wheel, since the hub has left the builder on steel.
        bike.SetColor(Color::Rgb(0x1B1D22));
    }
    bike.SetTransform(Mat4(1.0f));
    bike.SetColor(Color::Rgb(0xFF4D5A)).RoundedBox({0, 1.05f, 0.2f}, {0.7f, 0.55f, 1.7f}, 0.18f, 2);
    bike.SetColor(Color::Rgb(0x22252C)).RoundedBox({0, 1.4f, -0.45f}, {0.66f, 0.18f, 0.9f}, 0.06f, 1);
    bike.SetColor(kSteel).Box({0, 0.75f, -0.2f}, {0.5f, 0.3f, 0.9f});
    // Leans the fork back toward the rider; the handlebar is drawn in the same space, 0.7 along
    // it, so both tilt together. They keep the steel set for the engine block above.
    bike.SetTransform(Trs({0, 1.3f, 1.15f}, {-25, 0, 0}));
    bike.Cylinder({0, 0, 0}, 0.07f, 0.7f, 6);
    bike.Box({0, 0.7f, 0}, {1.3f, 0.08f, 0.08f});
    bike.SetTransform(Mat4(1.0f));
    bike.SetColor(Color::Rgb(0xFFF3B0)).Sphere({0, 1.4f, 1.5f}, 0.16f, 1);
    // Drawn in ground space with y 0 at the wheels, unlike the body parts, which are drawn around
    // their joints. BuildRig therefore places it at the origin.
    parts.mount = bike.Build();
    return parts;
}

// Arms and legs are long and thin here, and hipY is raised to 1.35 to match the legs' length.
BossParts Farmer() {
    HumanLook human;
    const Color plaid = Color::Rgb(0xC8452F), denim = Color::Rgb(0x4F6FA8), burlap = Color::Rgb(0xD9C08A);
    human.torso = {.size = {1.3f, 1.4f, 0.8f}, .color = plaid, .belt = denim};
    human.head = {.radius = 0.44f, .skin = burlap, .eye = Color::Rgb(0x22252C), .pupil = Color::Rgb(0xFF8A1F)};
    human.arm = {.length = 1.35f,
                 .thickness = 0.32f,
                 .upper = plaid,
                 .lower = plaid,
                 .end = Color::Rgb(0xE6C65A),
                 .endSize = 0.36f};
    human.leg = {.length = 1.35f,
                 .thickness = 0.34f,
                 .upper = denim,
                 .lower = denim,
                 .end = Color::Rgb(0x5B3A1E),
                 .endSize = 0.4f};
    human.hips = denim;
    human.hipY = 1.35f;
    human.dressHead = [](MeshBuilder& b) {
        b.SetColor(Color::Rgb(0xE6C65A)).Cylinder({0, 0.72f, 0}, 0.78f, 0.06f, 14);  // a wide straw hat
        b.Frustum({0, 0.74f, 0}, 0.42f, 0.32f, 0.36f, 12);
        // The band's radius of 0.43 clears the crown's 0.42 at the bottom; the crown narrows
        // upward, so the band stands out more at its top.
        b.SetColor(Color::Rgb(0xC8452F)).Cylinder({0, 0.76f, 0}, 0.43f, 0.08f, 12);
        b.SetColor(Color::Rgb(0x3A2A20));  // a stitched grin
        // Five stitches from -0.2 to 0.2. Their fronts are at 0.395, ahead of the mouth line at
        // 0.385, so they cross over it.
        for (int i = 0; i < 5; ++i) b.Box({-0.2f + 0.1f * static_cast<float>(i), 0.24f, 0.38f}, {0.03f, 0.12f, 0.03f});
        b.Box({0, 0.24f, 0.37f}, {0.46f, 0.03f, 0.03f});
    };
    human.dressTorso = [denim](MeshBuilder& b) {
        // Slightly larger than the 1.3 x 0.8 torso on each side, so the denim covers the shirt up
        // to about 0.8, where the straps take over.
        b.SetColor(denim).Box({0, 0.45f, 0.02f}, {1.32f, 0.7f, 0.84f});  // overalls
        b.Box({-0.35f, 1.0f, 0.4f}, {0.14f, 0.7f, 0.04f});
        b.Box({0.35f, 1.0f, 0.4f}, {0.14f, 0.7f, 0.04f});
        b.SetColor(Color::Rgb(0xE6C65A));  // straw poking out
        for (float x : {-0.6f, 0.6f}) b.Cone({x, 1.3f, 0}, 0.08f, 0.3f, 5);
    };
    human.dressArmRight = [arm = human.arm](MeshBuilder& b) {
        b.SetTransform(Trs(BossLimbEnd(arm)));
        b.SetTransform(Fist(arm));
        // The shaft runs from -0.6, behind the hand, to 1.6, where the crossbar and the three
        // tines start; the tips end at 2.15.
        b.SetColor(kWood).Cylinder({0, -0.6f, 0}, 0.06f, 2.2f, 6);
        b.SetColor(kSteel).Box({0, 1.6f, 0}, {0.6f, 0.08f, 0.08f});
        for (float x : {-0.28f, 0.0f, 0.28f}) b.Cone({x, 1.6f, 0}, 0.05f, 0.55f, 5);
        b.SetTransform(Mat4(1.0f));
    };
    return Human(human);
}

// The lower arms and head share the mutant green while the upper arms keep the scrubs, which gives
// short sleeves without any extra shape.
BossParts Doctor() {
    HumanLook human;
    const Color scrubs = Color::Rgb(0x2FB3A0), mutant = Color::Rgb(0x9BD35A);
    human.torso = {.size = {1.45f, 1.35f, 0.9f}, .color = scrubs, .belt = Shade(scrubs, 0.7f), .hunch = 15};
    human.head = {.radius = 0.46f, .skin = mutant, .eye = Color::Rgb(0xFFF3B0), .pupil = Color::Rgb(0xFF4D5A)};
    human.arm = {.length = 1.4f,
                 .thickness = 0.36f,
                 .upper = scrubs,
                 .lower = mutant,
                 .end = Color::Rgb(0xE9ECF5),
                 .endSize = 0.44f};
    human.leg = {.length = 1.2f,
                 .thickness = 0.4f,
                 .upper = scrubs,
                 .lower = scrubs,
                 .end = Color::Rgb(0xE9ECF5),
                 .endSize = 0.44f};
    human.hips = scrubs;
    human.dressHead = [](MeshBuilder& b) {
        b.SetColor(Color::Rgb(0xBFE3F0)).Box({0, 0.24f, 0.34f}, {0.66f, 0.3f, 0.16f});  // a surgical mask
        b.SetColor(Color::Rgb(0x2FB3A0)).Sphere({0, 0.72f, -0.04f}, 0.47f, 1, {1, 0.5f, 1});
        b.SetColor(Color::Rgb(0x7DB84A)).Sphere({0.36f, 0.62f, 0.22f}, 0.14f, 0);  // a lump
    };
    human.dressArmRight = [arm = human.arm](MeshBuilder& b) {
        b.SetTransform(Trs(BossLimbEnd(arm)));
        b.SetTransform(Fist(arm));
        b.SetColor(Color::Rgb(0xE9ECF5)).Cylinder({0, -0.3f, 0}, 0.2f, 1.1f, 10);
        b.SetColor(Color::Rgb(0x7CFF6B)).Cylinder({0, -0.1f, 0}, 0.17f, 0.8f, 10);
        // The needle begins where the barrel ends, at -0.3 + 1.1 = 0.8, so a longer barrel needs
        // this moved too.
        b.SetColor(kSteel).Cylinder({0, 0.8f, 0}, 0.04f, 0.7f, 6);
        b.SetColor(Color::Rgb(0xB0B6C3)).Cylinder({0, -0.45f, 0}, 0.26f, 0.06f, 10);
        b.SetTransform(Mat4(1.0f));
    };
    return Human(human);
}

// Short legs with hips at 1.0 and arms of 1.9: the shoulder joint is about 2.35 above the ground,
// so a hanging arm ends some 0.45 above it. A longer arm or lower hips would put the fists into
// the ground.
BossParts KingKong() {
    HumanLook human;
    const Color fur = Color::Rgb(0x4A3B35), face = Color::Rgb(0x9C8577);
    human.torso = {.size = {1.9f, 1.45f, 1.2f}, .color = fur, .belt = fur, .hunch = 28};
    human.head = {.radius = 0.46f, .skin = fur, .brow = Color::Rgb(0x2A211D)};
    human.arm = {.length = 1.9f, .thickness = 0.56f, .upper = fur, .lower = fur, .end = face, .endSize = 0.68f};
    human.leg = {.length = 0.95f, .thickness = 0.58f, .upper = fur, .lower = fur, .end = face, .endSize = 0.56f};
    human.hips = fur;
    human.hipY = 1.0f;
    human.dressHead = [face](MeshBuilder& b) {
        b.SetSmooth(true).SetColor(face).Sphere({0, 0.28f, 0.3f}, 0.34f, 1, {1.2f, 0.9f, 0.7f});  // muzzle
        b.SetSmooth(false).SetColor(Color::Rgb(0x2A211D)).Box({-0.1f, 0.34f, 0.54f}, {0.08f, 0.06f, 0.04f});
        b.Box({0.1f, 0.34f, 0.54f}, {0.08f, 0.06f, 0.04f});
    };
    human.dressTorso = [face](MeshBuilder& b) {
        // Flattened to about a third of its depth, so it lies on the chest as a patch instead of
        // standing out as a ball.
        b.SetSmooth(true).SetColor(face).Sphere({0, 0.8f, 0.66f}, 0.55f, 1, {1.3f, 1.0f, 0.35f});  // chest
        b.SetSmooth(false);
    };
    return Human(human);
}

BossParts Fatass() {
    HumanLook human;
    const Color tank = Color::Rgb(0xF4F7FF), pink = Color::Rgb(0xF5A38C);
    human.torso = {.size = {1.9f, 1.35f, 1.3f}, .color = tank, .belt = Color::Rgb(0xFF4D5A), .belly = 1.0f};
    human.head = {.radius = 0.42f, .skin = pink};
    human.arm = {.length = 1.05f, .thickness = 0.52f, .upper = pink, .lower = pink, .end = pink, .endSize = 0.5f};
    human.leg = {.length = 1.0f,
                 .thickness = 0.6f,
                 .upper = Color::Rgb(0xFF4D5A),
                 .lower = pink,
                 .end = Color::Rgb(0xF4F7FF),
                 .endSize = 0.56f};
    human.hips = Color::Rgb(0xFF4D5A);
    human.hipY = 1.05f;
    // Sinks the shoulders deep into the wide torso: 0.95 + 0.26 - 0.2 = 1.01 from the middle,
    // where the usual 0.06 would give 1.15.
    human.shoulderInset = 0.2f;
    human.dressHead = [pink](MeshBuilder& b) {
        b.SetColor(Color::Rgb(0x2F8CFF)).Sphere({0, 0.74f, -0.02f}, 0.4f, 1, {1, 0.55f, 1});  // a small cap
        b.Box({0, 0.76f, 0.36f}, {0.44f, 0.05f, 0.3f});
        b.SetSmooth(true).SetColor(Shade(pink, 1.05f)).Sphere({0, 0.3f, 0.22f}, 0.3f, 1, {1.3f, 0.6f, 0.8f});  // chins
        b.SetSmooth(false);
    };
    human.dressTorso = [pink](MeshBuilder& b) {
        b.SetSmooth(true).SetColor(pink).Sphere({0, 0.32f, 0.88f}, 0.5f, 1, {1.2f, 0.7f, 0.3f});  // a bare belly
        b.SetSmooth(false);
    };
    human.dressArmRight = [arm = human.arm](MeshBuilder& b) {
        // a drumstick
        b.SetTransform(Trs(BossLimbEnd(arm)));
        b.SetColor(Color::Rgb(0xF4F7FF)).Cylinder({0, -0.1f, 0.1f}, 0.07f, 0.4f, 6);
        // Stretched to 1.3 of its height, the meat spans -0.864 to -0.136 and takes in the lower
        // end of the bone, which starts at -0.1 - so the two nearly touch below the hand.
        b.SetSmooth(true).SetColor(Color::Rgb(0xC27A3A)).Sphere({0, -0.5f, 0.1f}, 0.28f, 1, {1, 1.3f, 1});
        b.SetSmooth(false);
        b.SetTransform(Mat4(1.0f));
    };
    return Human(human);
}

// A bird on the humanoid rig: the arms are covered by wings and the thin legs carry wide feet, so
// it plays the same clips as the other bosses.
BossParts Chicken() {
    HumanLook human;
    const Color feathers = Color::Rgb(0xFAF7F0), yellow = Color::Rgb(0xFFC233), red = Color::Rgb(0xFF4D5A);
    human.torso = {.size = {1.8f, 1.5f, 1.5f}, .color = feathers, .belt = feathers, .belly = 0.4f, .hunch = 10};
    human.head = {.radius = 0.44f, .skin = feathers, .brow = Color::Rgb(0x22252C)};
    human.arm = {
        .length = 1.1f, .thickness = 0.3f, .upper = feathers, .lower = feathers, .end = feathers, .endSize = 0.3f};
    human.leg = {.length = 1.2f, .thickness = 0.2f, .upper = yellow, .lower = yellow, .end = yellow, .endSize = 0.5f};
    human.hips = feathers;
    human.shoulderInset = 0.12f;
    human.dressHead = [yellow, red](MeshBuilder& b) {
        // The cone's tip points along +y; the quarter turn about x sends it ahead, from 0.38 to
        // 0.83.
        b.SetColor(yellow).SetTransform(Trs({0, 0.36f, 0.38f}, {90, 0, 0}));
        b.Cone({0, 0, 0}, 0.17f, 0.45f, 6);  // the beak, pointing ahead
        b.SetTransform(Mat4(1.0f));
        b.SetSmooth(true).SetColor(red);
        // The comparison counts as 0 or 1, so only the middle ball is raised, to 0.94.
        for (int i = 0; i < 3; ++i)  // the comb
            b.Sphere({0, 0.86f + (i == 1) * 0.08f, -0.14f + 0.16f * static_cast<float>(i)}, 0.15f, 1);
        b.Sphere({0, 0.14f, 0.4f}, 0.11f, 1, {1, 1.5f, 1});  // wattle
        b.SetSmooth(false);
    };
    human.dressTorso = [feathers](MeshBuilder& b) {
        b.SetColor(Shade(feathers, 0.9f));  // a tail of three feathers
        // The feathers fan out by 15 degrees each side of the middle one, and the negative pitch
        // leans them backward, away from the face.
        for (int i = -1; i <= 1; ++i) {
            const float side = static_cast<float>(i);
            b.SetTransform(Trs({0.25f * side, 1.0f, -0.7f}, {-35, 15.0f * side, 0}));
            b.RoundedBox({0, 0.4f, 0}, {0.24f, 0.9f, 0.12f}, 0.05f, 1);
        }
        b.SetTransform(Mat4(1.0f));
    };
    // The same function dresses both arms. The plate is centred on x 0, so it needs no mirroring;
    // an uneven wing would need a left and a right version.
    const auto wing = [feathers](MeshBuilder& b) {
        b.SetColor(Shade(feathers, 0.93f)).RoundedBox({0, -0.55f, -0.05f}, {0.2f, 1.2f, 0.8f}, 0.08f, 1);
    };
    human.dressArmLeft = wing;
    human.dressArmRight = wing;
    return Human(human);
}

// Both paws get the same claws and neither holds a weapon, so the sweep and the slam look right
// with the bare arms.
BossParts Bear() {
    HumanLook human;
    const Color fur = Color::Rgb(0x8A5A36), muzzle = Color::Rgb(0xD8B48A), claw = Color::Rgb(0xF4F7FF);
    human.torso = {.size = {1.8f, 1.55f, 1.2f}, .color = fur, .belt = fur, .belly = 0.5f, .hunch = 12};
    human.head = {.radius = 0.5f, .skin = fur, .brow = Color::Rgb(0x3A2418)};
    human.arm = {
        .length = 1.45f, .thickness = 0.52f, .upper = fur, .lower = fur, .end = Shade(fur, 0.8f), .endSize = 0.62f};
    human.leg = {
        .length = 1.05f, .thickness = 0.58f, .upper = fur, .lower = fur, .end = Shade(fur, 0.8f), .endSize = 0.58f};
    human.hips = fur;
    human.hipY = 1.1f;
    human.dressHead = [fur, muzzle](MeshBuilder& b) {
        b.SetSmooth(true).SetColor(muzzle).Sphere({0, 0.3f, 0.4f}, 0.26f, 1, {1.1f, 0.8f, 1.0f});
        b.SetColor(Color::Rgb(0x22252C)).Sphere({0, 0.4f, 0.66f}, 0.1f, 0);
        b.SetColor(fur).Sphere({-0.38f, 0.88f, 0}, 0.17f, 1);  // ears
        b.Sphere({0.38f, 0.88f, 0}, 0.17f, 1);
        b.SetSmooth(false);
    };
    human.dressTorso = [muzzle](MeshBuilder& b) {
        b.SetSmooth(true).SetColor(muzzle).Sphere({0, 0.55f, 0.62f}, 0.5f, 1, {1.1f, 1.1f, 0.35f});
        b.SetSmooth(false);
    };
    const auto claws = [claw, arm = human.arm](MeshBuilder& b) {
        b.SetColor(claw);
        for (float x : {-0.18f, 0.0f, 0.18f}) {
            // The offset is added to the end of the arm before turning, so it is measured along
            // the arm's axes. The 150 degree pitch then points each claw down and ahead.
            b.SetTransform(Trs(BossLimbEnd(arm) + Vec3(x, -0.2f, 0.22f), {150, 0, 0}));
            b.Cone({0, 0, 0}, 0.06f, 0.3f, 5);
        }
        b.SetTransform(Mat4(1.0f));
    };
    human.dressArmLeft = claws;
    human.dressArmRight = claws;
    return Human(human);
}

// --- the skills
// --------------------------------------------------------------------------------------------------

// Where each move strikes, in front of a boss that stands 3 m from the squad.
BossSkillRecipe Skill(std::string name, BossMove move, float duration, float windUp, int kills, Color effect) {
    // Fills in the numbers given by the caller, and the switch then picks the ground from the move
    // alone, so two bosses with the same move cover the same area whatever their size.
    BossSkillRecipe skill{.name = std::move(name),
                          .move = move,
                          .duration = duration,
                          .hitboxDelay = windUp,
                          .killCount = kills,
                          .effect = effect};
    // Centres are in the boss's space, with +z toward the squad, and the sizes are full extents.
    // Every move has a case; one added without would keep the zone defaults of BossSkillRecipe.
    switch (move) {
        case BossMove::Sweep:
            // Wide and shallow: 3.25 to each side and from 1.0 to 3.8 ahead.
            skill.zoneCenter = {0, 1, 2.4f}, skill.zoneSize = {6.5f, 2, 2.8f};
            break;
        case BossMove::Thrust:
        case BossMove::Peck:
            // Narrow and deep: less than a metre to each side, but from 0.9 to 5.9 ahead.
            skill.zoneCenter = {0, 1, 3.4f}, skill.zoneSize = {1.9f, 2, 5.0f};
            break;
        case BossMove::Stomp:
            // Starts 0.3 behind the boss's own position, so it also covers the ground under its
            // feet.
            skill.zoneCenter = {0, 1, 2.0f}, skill.zoneSize = {5.0f, 2, 4.6f};
            break;
        case BossMove::Roar:
            skill.zoneCenter = {0, 1, 3.2f}, skill.zoneSize = {7.5f, 2, 4.2f};
            break;
        case BossMove::Flop:
        case BossMove::Charge:
            skill.zoneCenter = {0, 1, 3.2f}, skill.zoneSize = {3.6f, 2, 5.2f};
            break;
        case BossMove::Slam:
            // From 1.0 to 4.8 ahead and 1.7 to each side.
            skill.zoneCenter = {0, 1, 2.9f}, skill.zoneSize = {3.4f, 2, 3.8f};
            break;
    }
    return skill;
}

const Color kDust = Color::Rgb(0xE8D9B5);

}  // namespace

// The table is built once, on the first call, and its elements never move after that. Others
// depend on this: KitOf() finds a boss by the address of its row, and the registered templates
// keep references to rows. The bodies are stored as function pointers, so no mesh is built here.
// The order of a boss's skills numbers its attack states and ground marks.
const std::vector<BossRecipe>& BossRecipes() {
    static const std::vector<BossRecipe> recipes = {
        {"BruteBoss",
         ObjectKey::BruteBoss,
         Brute,
         {Skill("Club Smash", BossMove::Slam, 1.4f, 0.6f, 3, kDust),
          Skill("Backhand Sweep", BossMove::Sweep, 1.3f, 0.55f, 2, kDust)},
         1.0f},
        {"WorkerBoss",
         ObjectKey::WorkerBoss,
         Worker,
         {Skill("Sledgehammer", BossMove::Slam, 1.4f, 0.6f, 3, Color::Rgb(0xFFC233)),
          Skill("Ground Stomp", BossMove::Stomp, 1.2f, 0.5f, 2, kDust)},
         0.9f},
        {"ScientistBoss",
         ObjectKey::ScientistBoss,
         Scientist,
         {Skill("Flask Splash", BossMove::Thrust, 1.2f, 0.5f, 3, Color::Rgb(0x7CFF6B)),
          Skill("Shock Wave", BossMove::Roar, 1.5f, 0.65f, 2, Color::Rgb(0x9FE8FF))},
         0.85f},
        {"RiderBoss",
         ObjectKey::RiderBoss,
         Rider,
         {Skill("Full Throttle", BossMove::Charge, 1.5f, 0.6f, 3, Color::Rgb(0xB0B6C3)),
          Skill("Chain Swing", BossMove::Sweep, 1.2f, 0.5f, 2, Color::Rgb(0xFFC233))},
         0.5f},
        {"FarmerBoss",
         ObjectKey::FarmerBoss,
         Farmer,
         {Skill("Pitchfork", BossMove::Thrust, 1.2f, 0.5f, 3, Color::Rgb(0xE6C65A)),
          Skill("Hay Sweep", BossMove::Sweep, 1.3f, 0.55f, 2, Color::Rgb(0xE6C65A))},
         0.95f},
        {"DoctorBoss",
         ObjectKey::DoctorBoss,
         Doctor,
         {Skill("Big Jab", BossMove::Thrust, 1.2f, 0.5f, 3, Color::Rgb(0x7CFF6B)),
          Skill("Toxic Stomp", BossMove::Stomp, 1.3f, 0.55f, 2, Color::Rgb(0x9BD35A))},
         0.9f},
        {"KingKongBoss",
         ObjectKey::KingKongBoss,
         KingKong,
         {Skill("Ground Pound", BossMove::Slam, 1.4f, 0.6f, 4, kDust),
          Skill("Chest Roar", BossMove::Roar, 1.6f, 0.7f, 2, Color::Rgb(0xF4F7FF))},
         1.05f},
        {"FatassBoss",
         ObjectKey::FatassBoss,
         Fatass,
         {Skill("Belly Flop", BossMove::Flop, 1.7f, 0.7f, 4, kDust),
          Skill("Thunder Stomp", BossMove::Stomp, 1.3f, 0.55f, 2, kDust)},
         1.1f},
        {"ChickenBoss",
         ObjectKey::ChickenBoss,
         Chicken,
         {Skill("Peck", BossMove::Peck, 1.0f, 0.45f, 2, Color::Rgb(0xFFC233)),
          Skill("Wing Gust", BossMove::Roar, 1.4f, 0.6f, 2, Color::Rgb(0xFAF7F0))},
         0.6f},
        {"BearBoss",
         ObjectKey::BearBoss,
         Bear,
         {Skill("Claw Swipe", BossMove::Sweep, 1.2f, 0.5f, 2, Color::Rgb(0xF4F7FF)),
          Skill("Maul", BossMove::Slam, 1.4f, 0.6f, 3, kDust),
          Skill("Roar", BossMove::Roar, 1.5f, 0.65f, 2, Color::Rgb(0xD8B48A))},
         1.0f},
    };
    return recipes;
}

}  // namespace lf
