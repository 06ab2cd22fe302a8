// A scene that shows the engine at work before the game's own scenes exist: a lit, outlined squad that runs
// and follows a drag of the pointer, a crowd walking at it, a gate with its number, and the sky's fog.
#include <cmath>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "templates/models/FigureModels.h"
#include "templates/showcase/ShowcaseSlots.h"

namespace lf {

// Assembles the scene from code: camera, sun, track, gate, crowd, title and HUD, with the squad as
// an option. After that two components move it each frame: ShowcaseSquad turns pointer drags into
// a sideways position and poses the figures, and ShowcaseWalker brings the enemies forward and
// loops them back. The HUD button and the walkers share one halted flag, which the squad does not
// read. RegisterShowcase binds the scene's name to the version with the squad, while this function
// can also be called directly to leave the squad out.
void BuildShowcaseWorld(bool withSquad);

namespace {

// Sets the width of the track's surface, 9 units, and the steering limit, which stops the squad's
// centre 1 unit short of each edge, at 3.5.
constexpr float kTrackHalfWidth = 4.5f;

// Steers the squad sideways with the pointer and keeps its figures running.
class ShowcaseSquad : public Component {
public:
    // Borrowed pointers that BuildSquad fills. Update uses them without a null check, so each must
    // point to a live renderer.
    std::vector<MeshRenderer*> figures;

private:
    void Update() override {
        Input& input = Input::World();
        if (input.PointerHeld()) {
            // Keeps the division below valid when the screen reports no width.
            const float screenWidth = std::max(1.0f, Engine::Current().ScreenSize().x);
            // The drag counts as a share of the screen width, so it feels the same at any
            // resolution. A drag across the whole screen is worth 9 units; on a screen 1080 wide,
            // 120 pixels move the target by 1.
            _targetX += input.PointerDelta().x / screenWidth * 9.0f;
            // The target itself is clamped, so a drag past the edge is not stored up and the squad
            // answers at once when the pointer turns back.
            _targetX = std::clamp(_targetX, -kTrackHalfWidth + 1, kTrackHalfWidth - 1);
        }
        Vec3 position = Tf().LocalPosition();
        const float previous = position.x;
        // Closes part of the gap each frame: 20% at 0.02 seconds. The cap of 1 makes a frame
        // longer than 0.1 seconds land on the target instead of overshooting it.
        position.x += (_targetX - position.x) * std::min(1.0f, Time::DeltaTime() * 10);
        Tf().SetLocalPosition(position);
        // The lean follows the distance moved in this frame and is full at 0.05 units either way.
        // It returns to 0 as the squad settles.
        const float lean = std::clamp((position.x - previous) * 20.0f, -1.0f, 1.0f);
        _phase += Time::DeltaTime() * 1.6f;
        // A sawtooth from 0 up to 1, three times per unit of phase. The pose takes 1 minus it, so
        // that value jumps to 1 and then falls toward 0.
        _kick = std::fmod(_phase * 3.0f, 1.0f);
        for (size_t i = 0; i < figures.size(); ++i) {
            // The offset of 0.13 per figure keeps the squad from stepping in unison.
            figures[i]->pose = {FigureClip::AimRun, _phase + i * 0.13f, lean, 1.0f - _kick};
        }
    }

    float _targetX = 0, _phase = 0, _kick = 0;
};

struct ShowcaseState {
    bool halted = false;
};

// Returns a reference, so the button can flip the flag in place. The flag is kept with the current
// engine, not in a global variable.
bool& Halted() { return Engine::Current().Static<ShowcaseState>().halted; }

// Walks a figure toward the squad and round again, while the crowd is not halted.
class ShowcaseWalker : public Component {
public:
    // May be null, in which case the object still moves but nothing is posed.
    MeshRenderer* figure = nullptr;
    // In units per second along z. It also scales the walk phase, so faster walkers take quicker
    // steps.
    float speed = 1.2f;

private:
    void Update() override {
        if (Halted()) {
            // The phase is not advanced while halted, so the walk resumes from where it stopped.
            if (figure) figure->pose = {FigureClip::Idle, _phase, 0, 0};
            return;
        }
        Vec3 position = Tf().LocalPosition();
        position.z -= speed * Time::DeltaTime();
        // Adds 30 instead of setting a fixed z, so the walker keeps the bit it overshot by: 3.9
        // becomes 33.9.
        if (position.z < 4) position.z += 30;
        Tf().SetLocalPosition(position);
        _phase += Time::DeltaTime() * speed * 0.9f;
        if (figure) figure->pose = {FigureClip::Walk, _phase, 0, 0};
    }

    float _phase = 0;
};

// Makes a new material on each call, so a change to one object's material leaves the others alone.
MaterialRef Lit(Color color = {1, 1, 1, 1}) {
    auto material = std::make_shared<Material>();
    material->color = color;
    return material;
}

// The ground, lane marks and trees all go into one mesh, drawn by a single renderer.
void BuildTrack(SceneObject& root) {
    MeshBuilder ground;
    // The layers lie at slightly different heights, -0.02, 0 and 0.01, because surfaces at the
    // same depth would flicker through each other.
    ground.SetColor(Color::Rgb(0x7CC46A)).Plane({0, -0.02f, 40}, {40, 100});
    ground.SetColor(Color::Rgb(0xE8D9B5)).Plane({0, 0, 40}, {kTrackHalfWidth * 2, 100});
    // The dashes are 1.4 long and start every 3 units, which leaves gaps of 1.6.
    for (int i = 0; i < 30; ++i) {
        ground.SetColor(Color::Rgb(0xFFFFFF)).Plane({-1.5f, 0.01f, i * 3.0f}, {0.12f, 1.4f});
        ground.Plane({1.5f, 0.01f, i * 3.0f}, {0.12f, 1.4f});
    }
    // Trees alternate sides, even ones on the left. At 6.5 from the middle they stand clear of the
    // track's edge at 4.5, and those on one side are 14 units apart.
    for (int i = 0; i < 12; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        ground.SetColor(Color::Rgb(0x8B5A2B)).Cylinder({side * 6.5f, 0, i * 7.0f}, 0.18f, 1.2f, 6);
        ground.SetColor(Color::Rgb(0x3E9B4F)).Cone({side * 6.5f, 1.0f, i * 7.0f}, 1.0f, 2.4f, 7);
    }
    SceneObject& track = SceneObject::Create("Track", &root.Tf());
    auto& renderer = track.Add<MeshRenderer>();
    renderer.mesh = ground.Build();
    renderer.material = Lit();
}

void BuildGate(SceneObject& root) {
    SceneObject& gate = SceneObject::Create("Gate", &root.Tf());
    // With pillars 1.4 to either side, the gate reaches from about x -2.9 to -0.1 and so covers
    // the left half of the track.
    gate.Tf().SetLocalPosition({-1.5f, 0, 12});
    MeshBuilder pillars;
    pillars.SetColor(Color::Rgb(0xF4F7FF)).Box({-1.4f, 1.1f, 0}, {0.25f, 2.2f, 0.25f});
    pillars.Box({1.4f, 1.1f, 0}, {0.25f, 2.2f, 0.25f});
    auto& frame = gate.Add<MeshRenderer>();
    frame.mesh = pillars.Build();
    frame.material = Lit();
    // The pane is a separate object because it needs a blended material, while the pillars are
    // opaque.
    SceneObject& pane = SceneObject::Create("Pane", &gate.Tf());
    MeshBuilder glass;
    glass.SetColor(Color::Rgb(0x2F8CFF, 0.45f)).Box({0, 1.1f, 0}, {2.6f, 2.0f, 0.05f});
    auto& paneRenderer = pane.Add<MeshRenderer>();
    paneRenderer.mesh = glass.Build();
    auto material = std::make_shared<Material>();
    // Without alpha blending the 0.45 alpha in the glass colour would not let the scene behind
    // show through.
    material->blend = BlendMode::Alpha;
    material->emission = 0.3f;
    paneRenderer.material = material;
    SceneObject& label = SceneObject::Create("Value", &gate.Tf());
    // Slightly nearer to the camera than the pane, which is only 0.05 thick, so the number is not
    // hidden inside the glass.
    label.Tf().SetLocalPosition({0, 1.2f, -0.1f});
    auto& text = label.Add<TextMesh>();
    text.text = "+5";
    text.fontSize = 1.1f;
    text.billboard = true;
}

void BuildSquad(SceneObject& root) {
    SceneObject& squad = SceneObject::Create("Squad", &root.Tf());
    squad.Tf().SetLocalPosition({0, 0, 1.5f});
    auto& steering = squad.Add<ShowcaseSquad>();
    // Both meshes are built once and shared by all soldiers; only the materials are made for each.
    const MeshRef near = BuildFigure({});
    const MeshRef far = BuildFarFigure({});
    for (const Vec3& slot : ShowcaseSlots()) {
        SceneObject& soldier = SceneObject::Create("Soldier", &squad.Tf());
        soldier.Tf().SetLocalPosition(slot);
        auto& renderer = soldier.Add<MeshRenderer>();
        renderer.mesh = near;
        renderer.farMesh = far;
        renderer.material = Lit();
        renderer.outline = true;
        renderer.shadow = true;
        // Hands the renderer to the steering component, which poses just the figures in this list.
        steering.figures.push_back(&renderer);
    }
}

void BuildCrowd(SceneObject& root) {
    const FigureLook zombie{Color::Rgb(0x6FA34A), Color::Rgb(0x9CC58A), Color::Rgb(0x4B3A2A), false, 1.15f};
    const FigureLook goblin{Color::Rgb(0xFF4D5A), Color::Rgb(0x7FB069), Color::Rgb(0x2B2B2B), false, 0.9f};
    const MeshRef meshes[] = {BuildFigure(zombie), BuildFigure(goblin)};
    const MeshRef farMeshes[] = {BuildFarFigure(zombie), BuildFarFigure(goblin)};
    for (int i = 0; i < 24; ++i) {
        SceneObject& enemy = SceneObject::Create("Enemy", &root.Tf());
        // Eight to a row in three rows, with a stagger of up to 0.6 in depth. Enemy 10 is in
        // column 2 of row 1, at x -1.5 and z 16 + 1.3 + 0.3 = 17.6.
        enemy.Tf().SetLocalPosition({-3.5f + (i % 8) * 1.0f, 0, 16.0f + (i / 8) * 1.3f + (i % 3) * 0.3f});
        // Turned round to face the way it walks, toward lower z.
        enemy.Tf().SetLocalEulerAngles({0, 180, 0});
        auto& renderer = enemy.Add<MeshRenderer>();
        // Even enemies take the zombie mesh and odd ones the goblin; the far mesh uses the same
        // index so that the two match.
        renderer.mesh = meshes[i % 2];
        renderer.farMesh = farMeshes[i % 2];
        renderer.material = Lit();
        renderer.outline = true;
        renderer.shadow = true;
        auto& walker = enemy.Add<ShowcaseWalker>();
        walker.figure = &renderer;
        // Five speeds from 1.0 to 1.6, so the rows spread out as they walk.
        walker.speed = 1.0f + (i % 5) * 0.15f;
    }
}

// Both anchors are the same point, so the size is absolute and the position is an offset from that
// point of the parent.
RectTransform& UiObject(const char* name, Transform& parent, Vec2 anchor, Vec2 size, Vec2 position) {
    SceneObject& object = SceneObject::CreateWith<RectTransform>(name, &parent);
    auto& rect = static_cast<RectTransform&>(object.Tf());
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

Text& Label(Transform& parent, const char* text, float size) {
    RectTransform& rect = UiObject("Label", parent, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // With the anchors on opposite corners, a size of 0 means exactly as large as the parent, so
    // the label fills it.
    rect.SetAnchors({0, 0}, {1, 1});
    auto& label = rect.Owner().Add<Text>();
    label.SetText(text);
    label.SetFontSize(size);
    return label;
}

// A rounded button with a darker lower lip, at least 120 canvas units high.
Button& ShowcaseButton(Transform& parent, const char* name, const char* text, Color tone, Vec2 position) {
    RectTransform& lip = UiObject(name, parent, {0.5f, 0}, {460, 150}, position);
    auto& lipImage = lip.Owner().Add<UiImage>();
    lipImage.color = {tone.r * 0.7f, tone.g * 0.7f, tone.b * 0.7f, 1};
    lipImage.cornerRadius = 40;
    auto& button = lip.Owner().Add<Button>();
    // The face is 12 units lower than the lip's 150 and raised by 6, so the tops line up and 12
    // units of the lip show below.
    RectTransform& face = UiObject("Face", lip, {0.5f, 0.5f}, {460, 138}, {0, 6});
    auto& faceImage = face.Owner().Add<UiImage>();
    faceImage.color = tone;
    faceImage.cornerRadius = 40;
    // The face, not the lip, is the graphic the button works on.
    button.targetGraphic = Ref<Graphic>(faceImage);
    Label(face, text, 64);
    return button;
}

void BuildHud() {
    SceneObject& canvasObject = SceneObject::CreateWith<RectTransform>("Canvas");
    canvasObject.Add<Canvas>();
    Transform& canvas = canvasObject.Tf();
    RectTransform& card = UiObject("Card", canvas, {0.5f, 1}, {640, 130}, {0, -470});
    auto& cardImage = card.Owner().Add<UiImage>();
    cardImage.color = Color::Rgb(0x1B2A4A, 0.55f);
    cardImage.cornerRadius = 36;
    Label(card, "Drag to steer", 60);
    Button& start = ShowcaseButton(canvas, "Start", "Halt crowd", Color::Rgb(0x3DCB5B), {0, 170});
    // The only text under the button is the one on its face. The lambda keeps its own copy of the
    // ref, since it runs after BuildHud has returned.
    Ref<Text> label(start.Owner().GetInChildren<Text>(true));
    start.onClick.Connect([label] {
        // The flag is flipped first, so the new label says what the next press will do.
        Halted() = !Halted();
        label->SetText(Halted() ? "Go on" : "Halt crowd");
    });
}

// Adapts the builder to the signature that scene registration takes; the scene argument is not
// needed.
void BuildShowcaseScene(Scene&) { BuildShowcaseWorld(true); }

}  // namespace

void BuildShowcaseWorld(bool withSquad) {
    SceneObject& root = SceneObject::Create("Showcase");
    SceneObject& camera = SceneObject::Create("Main Camera", &root.Tf());
    camera.SetTag("MainCamera");
    camera.Tf().SetLocalPosition({0, 8.0f, -6.5f});
    // Comes after the position is set, because the direction to the target depends on where the
    // camera stands.
    camera.Tf().LookAt({0, 0, 8});
    camera.Add<Camera>().fieldOfView = 55;
    SceneObject& sun = SceneObject::Create("Sun", &root.Tf());
    sun.Tf().SetLocalEulerAngles({50, -30, 0});
    sun.Add<Light>();
    BuildTrack(root);
    BuildGate(root);
    if (withSquad) BuildSquad(root);
    BuildCrowd(root);
    SceneObject& title = SceneObject::Create("Title", &root.Tf());
    title.Tf().SetLocalPosition({0, 4, 24});
    auto& text = title.Add<TextMesh>();
    text.text = "Lanefire";
    text.fontSize = 2.2f;
    text.billboard = true;
    // The HUD makes its own canvas outside the Showcase root, so removing that root does not
    // remove it.
    BuildHud();
}

void RegisterShowcase() { Engine::RegisterScene("Showcase", BuildShowcaseScene); }

}  // namespace lf
