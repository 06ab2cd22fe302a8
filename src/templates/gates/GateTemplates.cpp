// The gate templates. Pillars are white meshes that the theme's materials colour; panes and lines are flat
// sprites facing the squad; the hit boxes sit on the gate layer and stop shots.
#include "templates/gates/GateTemplates.h"

#include <memory>
#include <string>
#include <type_traits>

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/pools/PoolManager.h"
#include "level/gates/GateFixed.h"
#include "level/gates/GateHitBox.h"
#include "level/gates/GateMulti.h"
#include "level/gates/GateRewardLane.h"
#include "level/gates/GateSide.h"
#include "level/gates/GateSideFixed.h"
#include "level/gates/GateSingle.h"
#include "level/gates/GateTwo.h"
#include "run/movers/ForwardMover.h"
#include "run/projectiles/ProjectileLayers.h"

namespace lf {
namespace {

// Builds the five gates in code. RegisterGateTemplates goes through kGates and hands each row's
// builder to Templates under the key's name, and GatePoolRows makes the pool rows from the same
// table, so both use the same names. A builder adds the gate component to the root it is given,
// hangs pillars, pane, lines and label under it, and stores references to them in the component's
// fields. The mover goes on the root, so that it carries all the pieces together. Positions are in
// metres, local to the gate, with the ground at y 0 and the squad toward negative z.
constexpr float kPillarHeight = 2.7f;
constexpr float kPaneHeight = 2.1f;
constexpr float kPaneBottom = 0.35f;
// The pane runs from 0.35 to 2.45 m above the ground, so its middle is at 1.4 m. Sprites are
// placed by their centre, which is why the pane and the label start from this value.
constexpr float kPaneMiddle = kPaneBottom + kPaneHeight / 2;
constexpr float kLabelSize = 1.8f;      // metres an em: readable from 30 m
constexpr float kSideLabelSize = 1.5f;  // sides and reward gates are narrower
constexpr float kHitBoxDepth = 0.5f;
constexpr float kLabelAhead = 0.5f;
constexpr float kLabelLift = 0.12f;
constexpr int kTwoSides = 3;
constexpr int kFixedSides = 4;
constexpr float kRewardWidth = 2.4f;  // metres: a reward gate fills a side lane

// The template's look until the theme colours it.
const Color kPaneBlue = Color::Rgb(0x2F8CFF, 0.45f);
const Color kPaneRed = Color::Rgb(0xFF4D5A, 0.45f);

// Builds the mesh on the first call and returns the same one afterwards, so all pillars share it
// and none may alter it. The shaft spans 0.1 to 2.6 m and its lower end is hidden in the 0.24 m
// high foot. Colour and smoothing hold for the shapes that follow them, so the order of the calls
// matters: the two bands come last because they are tinted.
MeshRef PillarMesh() {
    static const MeshRef mesh = [] {
        MeshBuilder b;
        b.SetColor(Color::Rgb(0xFFFFFF));
        b.RoundedBox({0, 0.12f, 0}, {0.5f, 0.24f, 0.5f}, 0.06f, 2);
        b.RoundedBox({0, kPillarHeight / 2, 0}, {0.34f, kPillarHeight - 0.2f, 0.34f}, 0.08f, 2);
        b.SetSmooth(true).Sphere({0, kPillarHeight, 0}, 0.24f, 1);
        b.SetSmooth(false).SetColor(Color::Rgb(0xD8E2F5));
        b.Box({0, kPillarHeight - 0.35f, 0}, {0.4f, 0.08f, 0.4f});
        b.Box({0, 0.5f, 0}, {0.4f, 0.08f, 0.4f});
        return b.Build();
    }();
    return mesh;
}

// Makes a new material on every call, so recolouring one pillar's material doesn't touch the
// pillar beside it.
MaterialRef PlainMaterial(Color color) {
    auto material = std::make_shared<Material>();
    material->color = color;
    return material;
}

// A pillar at the gate's local x; its renderer takes the theme's material when the gate is armed.
MeshRenderer& AddPillar(SceneObject& gate, const std::string& name, float x) {
    SceneObject& pillar = SceneObject::Create(name, &gate.Tf());
    pillar.Tf().SetLocalPosition({x, 0, 0});
    auto& renderer = pillar.Add<MeshRenderer>();
    renderer.mesh = PillarMesh();
    renderer.material = PlainMaterial(Color::Rgb(0x2F8CFF));
    renderer.shadow = true;
    renderer.shadowRadius = 0.35f;
    return renderer;
}

// Turns billboarding off so that the sprite keeps the gate's own orientation instead of turning to
// the camera.
SpriteRenderer& AddFlat(SceneObject& parent, const char* name, Vec3 at, Vec2 size, Color color) {
    SceneObject& object = SceneObject::Create(name, &parent.Tf());
    object.Tf().SetLocalPosition(at);
    auto& sprite = object.Add<SpriteRenderer>();
    sprite.billboard = false;
    sprite.size = size;
    sprite.color = color;
    return sprite;
}

// The pane with a line along its top and its foot.
SpriteRenderer& AddPane(SceneObject& parent, float width, std::vector<Ref<SpriteRenderer>>& lines) {
    SpriteRenderer& pane = AddFlat(parent, "Panel", {0, kPaneMiddle, 0}, {width, kPaneHeight}, kPaneBlue);
    // The lines sit 0.04 m inside the pane's edges, at y 2.41 and 0.39, top first. The shift of
    // 0.02 m toward the squad keeps them out of the pane's plane. They are appended to `lines`,
    // which is not cleared first.
    for (const float y : {kPaneBottom + kPaneHeight - 0.04f, kPaneBottom + 0.04f})
        lines.emplace_back(AddFlat(parent, "Line", {0, y, -0.02f}, {width, ShootableGate::kLineHeight}, kPaneBlue));
    return pane;
}

TextMesh& AddLabel(SceneObject& parent, float size) {
    SceneObject& object = SceneObject::Create("Value", &parent.Tf());
    // Well in front of the pane, since translucent pieces draw far to near and the camera looks down on both;
    // a little higher than the pane's middle, which the nearer label would otherwise seem to sink below.
    object.Tf().SetLocalPosition({0, kPaneMiddle + kLabelLift, -kLabelAhead});
    auto& text = object.Add<TextMesh>();
    text.fontSize = size;
    text.color = Color::Rgb(0xFFFFFF);
    text.outlineWidth = 0.14f;
    return text;
}

// Returns the hit box and passes its collider back through `collider`, since the gate keeps a
// reference to each. Both sit on one child object with the gate layer, so the root's own layer
// stays as it was.
GateHitBox& AddHitBox(SceneObject& parent, float width, Ref<BoxCollider>& collider) {
    SceneObject& object = SceneObject::Create("HitBox", &parent.Tf());
    object.SetLayer(GateHitBox::kLayer);
    auto& box = object.Add<BoxCollider>();
    box.SetTrigger(true);
    box.SetSize({width, kPillarHeight, kHitBoxDepth});
    // Raised by half its height, so the box reaches from the ground to 2.7 m.
    box.SetCenter({0, kPillarHeight / 2, 0});
    collider = box;
    auto& hitBox = object.Add<GateHitBox>();
    // The field is a bit mask while kProjectileLayer is a layer's index, hence the shift.
    hitBox.projectileLayers = 1u << kProjectileLayer;
    return hitBox;
}

// Gates come toward the squad: the mover's default direction points away from it.
void AddMover(SceneObject& root) { root.Add<ForwardMover>().worldDirection = {0, 0, -1}; }

// The common part of the single and multi gates, which both pass as a ShootableGate. The gate
// itself is half the lane wide, 2.2 m with pillars at -1.1 and 1.1, but laneWidth keeps the full
// 4.4 m.
void BuildShootable(SceneObject& root, ShootableGate& gate) {
    const float width = kGateLaneWidth / 2;
    gate.laneWidth = kGateLaneWidth;
    gate.leftMesh = AddPillar(root, "LeftPillar", -width / 2);
    gate.rightMesh = AddPillar(root, "RightPillar", width / 2);
    // The transforms are read through the mesh references, so those have to be set first.
    gate.leftPillar = gate.leftMesh->Tf();
    gate.rightPillar = gate.rightMesh->Tf();
    gate.sprite = AddPane(root, width, gate.lines);
    gate.valueText = AddLabel(root, kLabelSize);
    // Repeats the font size given to the label, so the two must change together.
    gate.labelSize = kLabelSize;
    gate.gateHitBox = AddHitBox(root, width, gate.boxCollider);
    AddMover(root);
}

void BuildGateSingle(SceneObject& root) { BuildShootable(root, root.Add<GateSingle>()); }

void BuildGateMulti(SceneObject& root) { BuildShootable(root, root.Add<GateMulti>()); }

// Makes one side as a child object with its own pane, lines, label and hit box. `Side` is the
// component type, and its fields must carry the names used here.
template <typename Side>
Side& BuildSide(SceneObject& gate, int index, float width) {
    SceneObject& object = SceneObject::Create("Side" + std::to_string(index), &gate.Tf());
    auto& side = object.Add<Side>();
    side.sprite = AddPane(object, width, side.lines);
    side.amountText = AddLabel(object, kSideLabelSize);
    side.labelSize = kSideLabelSize;
    side.gateHitBox = AddHitBox(object, width, side.boxCollider);
    return side;
}

// Builds the pillars first, then the sides. The side's type is taken from the gate's own gateSides
// list, so a new sided gate needs no extra type argument; the expression stands inside decltype
// and is never run, so the list may still be empty.
template <typename Gate>
void BuildSidedGate(SceneObject& root, Gate& gate, int sides) {
    gate.laneWidth = kGateLaneWidth;
    const float width = kGateLaneWidth / static_cast<float>(sides);
    // Neighbouring sides share a pillar, so there is one more pillar than sides. With four sides
    // each is 1.1 m wide, and the pillars stand at -2.2, -1.1, 0, 1.1 and 2.2.
    for (int i = 0; i <= sides; ++i) {
        MeshRenderer& pillar = AddPillar(root, "Pillar" + std::to_string(i), width * i - kGateLaneWidth / 2);
        gate.pillars.emplace_back(pillar.Tf());
        gate.pillarMeshs.emplace_back(pillar);
    }
    using Side = std::remove_pointer_t<decltype(gate.gateSides[0].Get())>;
    for (int i = 0; i < sides; ++i) gate.gateSides.emplace_back(BuildSide<Side>(root, i, width));
    AddMover(root);
}

void BuildGateTwo(SceneObject& root) { BuildSidedGate(root, root.Add<GateTwo>(), kTwoSides); }

void BuildGateFixed(SceneObject& root) { BuildSidedGate(root, root.Add<GateFixed>(), kFixedSides); }

// Unlike the shootable gates, this one carries its trigger box and the gate layer on the root and
// has no GateHitBox.
void BuildGateRewardLane(SceneObject& root) {
    root.SetLayer(GateHitBox::kLayer);
    auto& gate = root.Add<GateRewardLane>();
    const float width = kRewardWidth;
    gate.leftPillar = AddPillar(root, "LeftPillar", -width / 2);
    gate.rightPillar = AddPillar(root, "RightPillar", width / 2);
    std::vector<Ref<SpriteRenderer>> lines;
    // The pane goes in first and its two lines after it, so sprites[0] is the pane.
    gate.sprites.emplace_back(AddPane(root, width, lines));
    for (Ref<SpriteRenderer>& line : lines) gate.sprites.push_back(line);
    gate.valueText = AddLabel(root, kSideLabelSize);
    gate.labelSize = kSideLabelSize;
    auto& box = root.Add<BoxCollider>();
    box.SetTrigger(true);
    box.SetSize({width, kPillarHeight, kHitBoxDepth});
    box.SetCenter({0, kPillarHeight / 2, 0});
    // Both looks are stored with the gate, a pillar material and a pane colour for each sign,
    // while the pieces themselves start out blue.
    gate.positiveMaterial = PlainMaterial(Color::Rgb(0x2F8CFF));
    gate.negativeMaterial = PlainMaterial(Color::Rgb(0xFF4D5A));
    gate.positiveColor = kPaneBlue;
    gate.negativeColor = kPaneRed;
    AddMover(root);
}

// One gate kind: the key that names its template and pool, the function that fills the root, and
// the initial amount for its pool row.
struct GateTemplate {
    ObjectKey key;
    void (*build)(SceneObject&);
    int initAmount;
};

constexpr GateTemplate kGates[] = {
    {ObjectKey::GateSingle, BuildGateSingle, 6}, {ObjectKey::GateTwo, BuildGateTwo, 3},
    {ObjectKey::GateMulti, BuildGateMulti, 4},   {ObjectKey::GateRewardLane, BuildGateRewardLane, 6},
    {ObjectKey::GateFixed, BuildGateFixed, 3},
};

}  // namespace

void RegisterGateTemplates() {
    for (const GateTemplate& gate : kGates) Templates::Register(std::string(ObjectKeyName(gate.key)), gate.build);
    // The component type is a template argument and can't come from the table, so a new row in
    // kGates also needs its own line here.
    PoolManager::SetPooledType<GateSingle>(ObjectKey::GateSingle);
    PoolManager::SetPooledType<GateTwo>(ObjectKey::GateTwo);
    PoolManager::SetPooledType<GateMulti>(ObjectKey::GateMulti);
    PoolManager::SetPooledType<GateRewardLane>(ObjectKey::GateRewardLane);
    PoolManager::SetPooledType<GateFixed>(ObjectKey::GateFixed);
}

// Takes the template name from ObjectKeyName just as the registration does; a row with another
// name would not match its template.
std::vector<PoolData> GatePoolRows() {
    std::vector<PoolData> rows;
    for (const GateTemplate& gate : kGates)
        rows.push_back({gate.key, std::string(ObjectKeyName(gate.key)), gate.initAmount, true});
    return rows;
}

}  // namespace lf
