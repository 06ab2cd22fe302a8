// The loading screen: a sky with turning rays behind the game's name, a squad that marches in and runs on the
// spot, and a card with the loading text and the bar. Its animations are "Start" (the name drops in, the squad
// arrives) and "Idle" (rays turn, the name bobs, the squad runs and fires).
#include <cmath>
#include <memory>
#include <string>

#include "engine/data/Assets.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/AnimationClip.h"
#include "engine/scene/RigAnimation.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "shell/language/FontMaterialPresetDataSO.h"
#include "shell/language/LocalizedFontHandler.h"
#include "shell/scenes/TransitionGameplay.h"

namespace lf {
namespace {

// Builds the loading screen's node tree and its two clips in code and registers them as the
// "TransitionGameplay" template. BuildTransitionGameplay lays out the sky, the animated part under
// "Anim" and the progress card, then stores the pieces that TransitionGameplay works with in its
// fields. The clips find their targets by paths of node names below "Anim", so renaming or moving
// a node means changing its path in the clips too. Most animated nodes sit in a slot that holds
// the layout position, which lets the curves move them around zero. Labels load the font presets
// while they are built, so those are registered along with the template.
constexpr Color kNavy = Color::Rgb(0x1B2A4A);
constexpr Color kBlue = Color::Rgb(0x2F8CFF);
constexpr Color kGreen = Color::Rgb(0x3DCB5B);
constexpr Color kGold = Color::Rgb(0xFFC233);
constexpr Color kSkyTop = Color::Rgb(0x8FD6FF);
constexpr Color kSkin = Color::Rgb(0xFFD3A8);
constexpr int kCanvasOrder = 100;  // above every panel
// Has to stay a whole number of strides, now two of 0.6 s, or the legs would jump each time the
// idle loop starts over.
constexpr float kIdleSeconds = 1.2f;
constexpr float kStrideSeconds = 0.6f;

// Scales the three colour channels and leaves alpha alone. Nothing is clamped, so factors are kept
// at 1 or below.
Color Shade(Color color, float factor) { return {color.r * factor, color.g * factor, color.b * factor, color.a}; }

// Makes a node pinned to one point of its parent. Both anchors are the same, so `size` is the real
// size, and `position` runs from the anchor point to the node's pivot. The cast holds because the
// object is created with a RectTransform as its transform.
RectTransform& Node(const std::string& name, Transform& parent, Vec2 anchor, Vec2 position, Vec2 size,
                    Vec2 pivot = {0.5f, 0.5f}) {
    auto& rect = static_cast<RectTransform&>(SceneObject::CreateWith<RectTransform>(name, &parent).Tf());
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// Makes a node that fills the given part of its parent and follows its size. Callers that want a
// margin set the offsets again afterwards.
RectTransform& Stretched(const std::string& name, Transform& parent, Vec2 anchorMin = {0, 0}, Vec2 anchorMax = {1, 1}) {
    auto& rect = static_cast<RectTransform&>(SceneObject::CreateWith<RectTransform>(name, &parent).Tf());
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    return rect;
}

// Adds a coloured image that takes no pointer input, and returns it so that the caller can still
// change its alpha, sprite or fill.
UiImage& Paint(RectTransform& rect, Color color, float cornerRadius = 0) {
    auto& image = rect.Owner().Add<UiImage>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    image.raycastTarget = false;
    return image;
}

// A plain rounded shape centred at `position` of its parent's centre.
UiImage& Shape(const std::string& name, Transform& parent, Vec2 position, Vec2 size, Color color,
               float cornerRadius = 0, Vec2 pivot = {0.5f, 0.5f}) {
    return Paint(Node(name, parent, {0.5f, 0.5f}, position, size, pivot), color, cornerRadius);
}

// A shape with a navy rim, as every figure of the screen is drawn.
void Outlined(const std::string& name, Transform& parent, Vec2 position, Vec2 size, Color color, float radius,
              float rim = 7) {
    // The rim is a larger navy shape made first, so that it lies behind. Its corner radius grows
    // by the rim as well, which keeps the border even: a torso of 112 by 100 with radius 30 gets a
    // rim shape of 126 by 114 with radius 37.
    Shape(name + "Rim", parent, position, size + Vec2(2 * rim), kNavy, radius + rim);
    Shape(name, parent, position, size, color, radius);
}

// A texture that runs from `top` to `bottom`, stretched over whatever shows it.
SpritePtr Gradient(Color top, Color bottom, int rows = 64) {
    // One pixel wide is enough, because the colour changes only from row to row.
    Image image(1, rows);
    for (int y = 0; y < rows; ++y) {
        // Row 0 gets `top` and the last row gets `bottom` exactly. `rows` must be at least 2,
        // since a single row would divide by zero.
        const float t = float(y) / float(rows - 1);
        // Rounds to the nearest byte. The colours must lie between 0 and 1, because a larger
        // result would not fit the byte.
        auto channel = [t](float a, float b) { return uint8_t(std::lround((a + (b - a) * t) * 255.0f)); };
        image.At(0, y) = {channel(top.r, bottom.r), channel(top.g, bottom.g), channel(top.b, bottom.b), 255};
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "Gradient";
    sprite->texture = Texture::FromImage(std::move(image));
    sprite->pixelSize = {1, float(rows)};
    return sprite;
}

// `size` is the largest size the text may take; auto-sizing can shrink it to half, so 230 may go
// down to 115 for a long translation or a narrow box.
Text& Label(RectTransform& rect, const std::string& text, float size, const char* style) {
    auto& label = rect.Owner().Add<Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.autoSize = true;
    label.maxSize = size;
    label.minSize = size * 0.5f;
    label.raycastTarget = false;
    // `style` names the material that the handler is to use from the shared presets. The load
    // depends on the asset that RegisterLoadingScreen registers.
    auto& handler = rect.Owner().Add<LocalizedFontHandler>();
    handler.fontMaterialPresetData =
        Assets::Load<FontMaterialPresetDataSO>(std::string(FontMaterialPresetDataSO::AssetKey));
    handler.materialName = style;
    return label;
}

// The white tint lets the gradient show its own colours. The sky hangs on the canvas and not on
// "Anim", out of reach of the clips.
void BuildSky(Transform& canvas) { Paint(Stretched("Sky", canvas), {1, 1, 1, 1}).SetSprite(Gradient(kSkyTop, kBlue)); }

// Pale rays round the name; twelve bars through one centre make twenty-four spokes, so a turn of 15 degrees
// looks the same as none and the idle loop never jumps.
void BuildRays(Transform& anim) {
    // The same anchor and offset as the title's slot, so the rays turn about the middle of the
    // name.
    RectTransform& slot = Node("RaysSlot", anim, {0.5f, 1}, {0, -560}, {0, 0});
    RectTransform& rays = Node("Rays", slot, {0.5f, 0.5f}, {0, 0}, {0, 0});
    for (int i = 0; i < 12; ++i) {
        UiImage& ray = Shape("Ray", rays, {0, 0}, {3600, 150}, {1, 1, 1, 0.13f});
        ray.RectTf().SetLocalEulerAngles({0, 0, i * 15.0f});
    }
}

void BuildGround(Transform& anim) {
    RectTransform& ground = Stretched("Ground", anim, {0, 0}, {1, 0.33f});
    Paint(ground, kGreen);
    // The lip is anchored to the ground's top edge and has no height of its own; pulling its lower
    // offset down by 26 makes it a strip of that height.
    Paint(Stretched("Lip", ground, {0, 1}, {1, 1}), Shade(kGreen, 0.8f)).RectTf().SetOffsetMin({0, -26});
    const Vec2 tufts[] = {{-430, -60}, {-250, -170}, {300, -90}, {450, -210}, {-80, -260}, {160, -40}};
    // Tufts are measured from the middle of the ground's top edge, so a negative y is further down
    // the grass.
    RectTransform& tuftSlot = Node("Tufts", ground, {0.5f, 1}, {0, 0}, {0, 0});
    for (const Vec2& at : tufts) Shape("Tuft", tuftSlot, at, {70, 22}, Shade(kGreen, 0.85f), 11);
}

void BuildTitle(Transform& anim) {
    RectTransform& slot = Node("TitleSlot", anim, {0.5f, 1}, {0, -560}, {1000, 300});
    // Narrower than the screen by more than the landing's stretch, so that the whole name stays on it.
    RectTransform& title = Node("Title", slot, {0.5f, 0.5f}, {0, 0}, {880, 300});
    Text& name = Label(title, "LANE<color=#FFC233>FIRE</color>", 230, "HeavyOutline");
    // Without wrapping the name stays on one line, and a lack of room can only make it smaller.
    name.wrap = false;

    RectTransform& taglineSlot = Node("TaglineSlot", anim, {0.5f, 1}, {0, -790}, {920, 120});
    RectTransform& tagline = Node("Tagline", taglineSlot, {0.5f, 0.5f}, {0, 0}, {920, 120});
    // A radius of half the 120 height gives the plate fully round ends. The alpha is set
    // afterwards on the returned image.
    Paint(tagline, Shade(kNavy, 1.0f), 60).color.a = 0.6f;
    RectTransform& words = Stretched("Words", tagline);
    // The text gets a node of its own so that it can be inset from the plate, which leaves it 840
    // by 100.
    words.SetOffsetMin({40, 10});
    words.SetOffsetMax({-40, -10});
    Label(words, "Grow your squad. Clear the lanes!", 54, "Outline");
    // The English sentence is itself the lookup key, so a change of wording here needs the same
    // change in the translations.
    words.Owner().Add<LocalizedText>().SetKey("Grow your squad. Clear the lanes!");
}

// One soldier, its feet at the node's pivot: blue, big-headed, helmeted, holding a rifle across.
void BuildSoldier(Transform& squad, const std::string& name, Vec2 position, float scale) {
    RectTransform& soldier = Node(name, squad, {0.5f, 0.5f}, position, {0, 0});
    soldier.SetLocalScale(Vec3(scale, scale, 1));
    // The shadow belongs to the soldier and not to the body, so it stays on the ground while the
    // body bobs.
    Shape("Shadow", soldier, {0, 0}, {170, 34}, {0, 0, 0, 0.18f}, 17);
    RectTransform& body = Node("Body", soldier, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Each leg hangs from a node at hip height. The clips turn that node, which swings leg and
    // boot together about the hip.
    for (const auto& [leg, x] : {std::pair{"LegL", -24.0f}, std::pair{"LegR", 24.0f}}) {
        RectTransform& hip = Node(leg, body, {0.5f, 0.5f}, {x, 92}, {0, 0});
        Shape("Boot", hip, {0, -82}, {50, 26}, kNavy, 12);
        Shape("Leg", hip, {0, -40}, {38, 84}, kNavy, 14);
    }
    // From here on the order of the calls is the order of the layers: the torso covers the tops of
    // the legs, the helmet covers the head, and the rifle lies over everything.
    Outlined("Torso", body, {0, 140}, {112, 100}, kBlue, 30);
    Shape("Belt", body, {0, 104}, {112, 14}, kNavy);
    Outlined("Head", body, {0, 222}, {96, 96}, kSkin, 48);
    Shape("EyeL", body, {-16, 218}, {13, 17}, kNavy, 6);
    Shape("EyeR", body, {16, 218}, {13, 17}, kNavy, 6);
    Outlined("Helmet", body, {0, 262}, {116, 52}, Shade(kBlue, 0.78f), 26);
    Shape("Brim", body, {0, 240}, {132, 16}, kNavy, 8);
    // Gun and flash share this tilted node, so both follow the barrel's angle. The gun ends at x
    // 88 and the flash, centred at 104 and 46 wide, begins at 81, so it overlaps the muzzle.
    RectTransform& rifle = Node("Rifle", body, {0.5f, 0.5f}, {22, 138}, {0, 0});
    rifle.SetLocalEulerAngles({0, 0, 24});
    Outlined("Gun", rifle, {20, 0}, {136, 22}, Color::Rgb(0x3A4150), 6, 6);
    Shape("Flash", rifle, {104, 0}, {46, 46}, kGold, 23);
}

void BuildSquad(Transform& anim) {
    // Anchored at 0.33, the height of the ground's top edge, and then lowered by 110 so that the
    // squad stands on the grass.
    RectTransform& slot = Node("SquadSlot", anim, {0.5f, 0.33f}, {0, -110}, {0, 0});
    RectTransform& squad = Node("Squad", slot, {0.5f, 0.5f}, {0, 0}, {0, 0});
    BuildSoldier(squad, "Left", {-230, 40}, 0.9f);
    BuildSoldier(squad, "Right", {230, 40}, 0.9f);
    // Made last, larger and 40 lower than the other two, so that this soldier stands in front of
    // them.
    BuildSoldier(squad, "Middle", {0, 0}, 1.1f);
}

// The card with the loading text and the bar; it shows once the bootstrap reports.
void BuildProgress(Transform& canvas, TransitionGameplay& screen) {
    RectTransform& card = Node("ProgressCard", canvas, {0.5f, 0}, {0, 250}, {900, 250});
    Paint(card, kNavy, 56).color.a = 0.82f;
    RectTransform& textRect = Node("LoadingText", card, {0.5f, 1}, {0, -72}, {820, 100});
    Text& text = Label(textRect, "Loading", 66, "Outline");
    RectTransform& track = Node("Track", card, {0.5f, 0}, {0, 70}, {800, 64});
    Paint(track, Shade(kNavy, 0.6f), 20);
    RectTransform& fillRect = Stretched("Fill", track);
    // A margin of 9 on every side leaves 782 by 46 for the bar inside the track.
    fillRect.SetOffsetMin({9, 9});
    fillRect.SetOffsetMax({-9, -9});
    UiImage& fill = Paint(fillRect, {1, 1, 1, 1});
    fill.SetSprite(Gradient(Color::Rgb(0x7BE58F), Shade(kGreen, 0.85f), 32));
    // A filled image shows a share of itself from one side, so progress changes the fill amount
    // and not the node's size.
    fill.type = UiImage::Type::Filled;
    fill.fillMethod = UiImage::FillMethod::Horizontal;
    // `bg` is the card with everything on it, not the sky, so switching it hides the text and the
    // bar together.
    screen.bg = Ref<SceneObject>(card.Owner());
    screen.fill = Ref<UiImage>(fill);
    screen.loadingText = Ref<Text>(text);
}

// Builds a curve from pairs of seconds and value, listed in order of time.
Curve Keys(std::initializer_list<std::pair<float, float>> keys) {
    Curve curve;
    for (auto [time, value] : keys) curve.AddKey(time, value);
    return curve;
}

// Swings of a stride: forward and back once every kStrideSeconds, starting at `phase` of a stride.
Curve Swing(float amplitude, float phase, float length) {
    Curve curve;
    // A key at every quarter stride catches the peaks and the crossings: from phase 0 the values
    // run 0, A, 0, -A. The small tolerance keeps the last key when the added steps overshoot by a
    // rounding error, so a length of 1.2 gets nine keys, from 0 to 1.2.
    for (float t = 0; t <= length + 1e-4f; t += kStrideSeconds / 4)
        curve.AddKey(t, amplitude * std::sin((t / kStrideSeconds + phase) * 2 * 3.14159265f));
    return curve;
}

// Swings the legs against each other about z by 28 degrees and moves the body up and down by 7.
// The quarter added to the bob's phase makes it start at its peak for phases 0 and 0.5, when the
// legs pass each other.
void AddStrides(AnimationClip& clip, const char* soldier, float phase, float length) {
    const std::string body = std::string("SquadSlot/Squad/") + soldier + "/Body";
    clip.LocalEulerAngles(body + "/LegL", 2, Swing(28, phase, length));
    clip.LocalEulerAngles(body + "/LegR", 2, Swing(-28, phase, length));
    clip.LocalPosition(body, 1, Swing(7, phase * 2 + 0.25f, length));
}

AnimationClip StartClip() {
    AnimationClip clip(std::string(TransitionGameplay::START), 1.4f);
    // The name falls from 900 above its place, dips 36 below it at 0.45 s, rebounds by 14 and
    // rests from 0.8 s. The two scale curves use the same times, so it is widest and flattest at
    // the lowest point; 880 times 1.08 is about 950.
    clip.LocalPosition("TitleSlot/Title", 1, Keys({{0, 900}, {0.45f, -36}, {0.62f, 14}, {0.8f, 0}}));
    clip.LocalScale("TitleSlot/Title", 0, Keys({{0, 1}, {0.45f, 1.08f}, {0.62f, 0.97f}, {0.8f, 1}}));
    clip.LocalScale("TitleSlot/Title", 1, Keys({{0, 1}, {0.45f, 0.86f}, {0.62f, 1.05f}, {0.8f, 1}}));
    // Held at zero until 0.7 s, so the tagline pops up once the name has nearly settled.
    clip.UniformScale("TaglineSlot/Tagline", Keys({{0, 0}, {0.7f, 0}, {0.95f, 1.1f}, {1.1f, 1}}));
    clip.UniformScale("RaysSlot/Rays", Keys({{0, 0.3f}, {0.9f, 1}}));
    // The squad comes in from the left and is in place at 1.0 s, while the strides go on to the
    // end of the clip, as running on the spot.
    clip.LocalPosition("SquadSlot/Squad", 0, Keys({{0, -1400}, {1.0f, 0}, {1.4f, 0}}));
    for (const char* soldier : {"Left", "Middle", "Right"}) {
        // The middle soldier, picked by the first letter of the name, runs half a stride apart
        // from the other two.
        AddStrides(clip, soldier, soldier[0] == 'M' ? 0.5f : 0, 1.4f);
        // The flash is built visible, so this clip has to switch it off during the march.
        clip.Active(std::string("SquadSlot/Squad/") + soldier + "/Body/Rifle/Flash", Curve::Constant(0));
    }
    return clip;
}

// Four shots per loop, each flash up for a few frames.
Curve Shots(float offset) {
    Curve curve;
    for (int shot = 0; shot < 4; ++shot) {
        // Shots are 0.3 s apart. With offset 0 the first flash is on from 0 to 0.06 s; the key one
        // millisecond later drops it to 0, and the last key holds it there until just before the
        // next shot, so it switches instead of fading.
        const float at = offset + shot * kIdleSeconds / 4;
        curve.AddKey(Keyframe{at, 1, 0, 0});
        curve.AddKey(Keyframe{at + 0.06f, 1, 0, 0});
        curve.AddKey(Keyframe{at + 0.061f, 0, 0, 0});
        curve.AddKey(Keyframe{at + kIdleSeconds / 4 - 0.001f, 0, 0, 0});
    }
    return curve;
}

// The looping clip. The name's bob and the strides end on the values they began with, so the
// restart doesn't show.
AnimationClip IdleClip() {
    AnimationClip clip(std::string(TransitionGameplay::IDLE), kIdleSeconds, true);
    clip.LocalEulerAngles("RaysSlot/Rays", 2, Curve::Linear(0, 0, kIdleSeconds, 15));
    clip.LocalPosition("TitleSlot/Title", 1, Keys({{0, 0}, {kIdleSeconds / 2, 16}, {kIdleSeconds, 0}}));
    const std::pair<const char*, float> soldiers[] = {{"Left", 0}, {"Middle", 0.5f}, {"Right", 0.25f}};
    for (auto [soldier, phase] : soldiers) {
        AddStrides(clip, soldier, phase, kIdleSeconds);
        // 0.3 is the gap between two shots, so the phase becomes a share of it: offsets of 0 for
        // the left soldier, 0.15 for the middle and 0.075 for the right keep them from firing
        // together.
        clip.Active(std::string("SquadSlot/Squad/") + soldier + "/Body/Rifle/Flash", Shots(phase * 0.3f));
    }
    return clip;
}

void BuildTransitionGameplay(SceneObject& root) {
    auto& screen = root.Add<TransitionGameplay>();
    // Created with a RectTransform because the nodes below anchor themselves to its rectangle.
    SceneObject& canvasObject = SceneObject::CreateWith<RectTransform>("Canvas", &root.Tf());
    canvasObject.Add<Canvas>().SetSortOrder(kCanvasOrder);
    auto& group = canvasObject.Add<CanvasGroup>();
    Transform& canvas = canvasObject.Tf();
    BuildSky(canvas);
    RectTransform& anim = Stretched("Anim", canvas);
    BuildRays(anim);
    BuildGround(anim);
    BuildTitle(anim);
    BuildSquad(anim);
    // The animation sits on "Anim" itself, which is why the clip paths begin with its children,
    // such as "TitleSlot".
    auto& rig = anim.Owner().Add<RigAnimation>();
    rig.AddClip(StartClip());
    rig.AddClip(IdleClip());
    // Built after "Anim" and beside it, so the card lies over the ground and the squad and no clip
    // moves it.
    BuildProgress(canvas, screen);
    screen.canvas = Ref<SceneObject>(canvasObject);
    screen.canvasGroup = Ref<CanvasGroup>(group);
    screen.anim = Ref<RigAnimation>(rig);
}

// Reads and parses the preset file, and throws FontMaterialPresetError with the path if the file
// can't be read, so the screen is not built without its fonts.
std::unique_ptr<FontMaterialPresetDataSO> LoadFontMaterialPresets() {
    const std::string path = "config/FontMaterialPresetData.json";
    const auto text = Assets::ReadText(path);
    if (!text) throw FontMaterialPresetError("cannot read " + path);
    return std::make_unique<FontMaterialPresetDataSO>(FontMaterialPresetDataSO::FromJson(*text));
}

}  // namespace

// Must run before the first loading screen is made, since building its labels loads the presets
// registered here.
void RegisterLoadingScreen() {
    Assets::Register<FontMaterialPresetDataSO>(std::string(FontMaterialPresetDataSO::AssetKey),
                                               LoadFontMaterialPresets);
    Templates::Register("TransitionGameplay", BuildTransitionGameplay);
}

}  // namespace lf
