// The first-failure crates and their pop-up: a wooden crate that floats down under a parachute, wiggles until
// it is tapped and bursts open in a golden glow; the talking soldier; the alarm of the backup call; the hand.
#include <initializer_list>
#include <utility>

#include "engine/scene/AnimationClip.h"
#include "engine/scene/RigAnimation.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "meta/tutorials/TutorialRewardPanel.h"
#include "meta/tutorials/TutorialRewardPanel_v2.h"
#include "meta/tutorials/TutorialRewardShowPanel.h"
#include "screens/PanelKeys.h"
#include "templates/sounds/GameSounds.h"
#include "templates/tutorials/TutorialLayouts.h"
#include "templates/ui/UiKit.h"

namespace lf {
namespace {

// Builds the two crate panels and the reward pop-up. BuildCrate assembles a tappable crate and
// gives it a rig with four clips, for dropping, waiting, opening and staying open; both crate
// panels use it, while their alarm, soldier and sounds differ. The clips find nodes by name path
// and continue from one another's poses, so node names, resting positions and end keys must change
// together. The builders create nodes from back to front and store references in the panel, which
// runs the sequence.
constexpr Vec2 kBottom{0.5f, 0};
// Three tracks of DropClip meet here: the body reaches the ground, its squash begins and the
// parachute starts to vanish.
constexpr float kLanding = 0.74f;  // seconds into "Drop" when the crate touches down
// Shared by the hand's placement in BuildCrate and its nudge in IdleClip, so that the animation
// starts from where the hand stands.
constexpr Vec2 kHandAt{170, -250};

// Each pair is a time in seconds and the value at that time, listed in rising time.
Curve Keys(std::initializer_list<std::pair<float, float>> keys) {
    Curve curve;
    for (auto [time, value] : keys) curve.AddKey(time, value);
    return curve;
}

UiImage& Plain(RectTransform& rect, Color color) {
    auto& image = rect.Owner().Add<UiImage>();
    image.color = color;
    image.raycastTarget = false;
    return image;
}

// A card from the kit in a colour of its own. It ignores taps, so decoration never covers the
// crate's tap area.
RectTransform& Piece(const std::string& name, Transform& parent, Vec2 size, Color color, Vec2 position) {
    RectTransform& card = UiCard(name, parent, size, Tone::Card, position);
    auto* image = card.Owner().Get<UiImage>();
    image->color = color;
    image->raycastTarget = false;
    return card;
}

// The crate's looks: "Body" holds the box and its lid, "Chute" the parachute it comes down on, "Glow" the rays
// behind the open crate and "Coins" what jumps out of it.
void BuildCrateLooks(RectTransform& crate) {
    // Created before "Body", so the rays are drawn behind the box.
    RectTransform& glow = UiNode("Glow", crate, {0, 0}, {0, 40});
    for (int i = 0; i < 6; ++i) {
        RectTransform& ray = Piece("Ray", glow, {80, 860}, Color::Rgb(0xFFD95A, 0.85f), {0, 0});
        // The bars turn about their centres and stick out on both sides, so six of them at 0, 30
        // and so on up to 150 degrees make twelve even rays.
        ray.SetLocalEulerAngles({0, 0, 30.0f * static_cast<float>(i)});
    }
    glow.Owner().SetActive(false);

    RectTransform& body = UiNode("Body", crate, {400, 400}, {0, 0});
    // A child of "Body", so the parachute falls with the box and the clips address it as
    // "Body/Chute".
    RectTransform& chute = UiNode("Chute", body, {0, 0}, {0, 0});
    for (float x : {-150.0f, 150.0f}) {
        RectTransform& line = Piece("Line", chute, {8, 300}, Color::Rgb(0x1B2A4A), {x * 0.7f, 240});
        line.SetLocalEulerAngles({0, 0, x > 0 ? 18.0f : -18.0f});
    }
    Piece("Canopy", chute, {560, 200}, Color::Rgb(0xFF4D5A), {0, 420});
    Piece("Stripe", chute, {150, 200}, Color::Rgb(0xF4F7FF), {0, 420});
    chute.Owner().SetActive(false);

    Piece("Shadow", body, {440, 50}, Color::Rgb(0x1B2A4A, 0.35f), {0, -200});
    RectTransform& box = Piece("Box", body, {380, 300}, Color::Rgb(0xB7773A), {0, -30});
    for (float y : {-70.0f, 70.0f}) Piece("Plank", box, {380, 26}, Color::Rgb(0x8A5526), {0, y});
    // The plates are 50 wide, so a centre at 165 puts the outer edge at 190, flush with the 380
    // wide box; 125 does the same for its height of 300.
    for (float x : {-165.0f, 165.0f})
        for (float y : {-125.0f, 125.0f}) Piece("Corner", box, {50, 50}, Color::Rgb(0xFFC233), {x, y});
    RectTransform& badge = Piece("Badge", box, {150, 150}, Color::Rgb(0xFFC233), {0, 0});
    UiText(badge, "Coin", "<sprite=0>", 96, {140, 140}).raycastTarget = false;
    // The height of 150 is repeated in the clips: DropClip holds the lid there and OpenClip lifts
    // it from there.
    RectTransform& lid = Piece("Lid", body, {420, 90}, Color::Rgb(0x9A5F2B), {0, 150});
    Piece("Rim", lid, {420, 20}, Color::Rgb(0xFFC233), {0, -35});

    // Beside "Body" rather than inside it, so the coins follow their own track and not the box's
    // rocking or squash.
    RectTransform& coins = UiNode("Coins", crate, {0, 0}, {0, 130});
    for (float x : {-120.0f, 0.0f, 120.0f}) UiText(coins, "Coin", "<sprite=0>", 110, {130, 130}, {x, 0});
    coins.Owner().SetActive(false);
}

AnimationClip DropClip() {
    AnimationClip clip(TutorialCratePanel::DropAnimation, 0.95f);
    // Falls from 1300 to the ground in 0.74 s, hops up to 28 and settles by 0.95 s. The next track
    // squashes the height to 0.86 between landing and hop.
    clip.LocalPosition("Body", 1, Keys({{0, 1300}, {kLanding, 0}, {0.84f, 28}, {0.95f, 0}}));
    clip.LocalScale("Body", 1, Keys({{0, 1}, {kLanding, 1}, {0.8f, 0.86f}, {0.95f, 1}}));
    // The key at kLanding holds the value at 1 through the whole fall; without it the curve would
    // slide towards 0 from the start.
    clip.Active("Body/Chute", Keys({{0, 1}, {kLanding, 1}, {kLanding + 0.01f, 0}}));
    // From here on the tracks undo what OpenClip changes, so a drop played after an opening starts
    // with a closed, dark crate.
    clip.Active("Glow", Curve::Constant(0));
    clip.Active("Coins", Curve::Constant(0));
    clip.LocalPosition("Body/Lid", Curve::Constant(0), Curve::Constant(150), Curve::Constant(0));
    clip.LocalEulerAngles("Body/Lid", 2, Curve::Constant(0));
    return clip;
}

// Waiting to be tapped: the crate rocks and the hand nudges it.
AnimationClip IdleClip() {
    AnimationClip clip(TutorialCratePanel::IdleAnimation, 1.2f, true);
    clip.LocalPosition("Body", 1, Curve::Constant(0));
    // Rocks for the first 0.6 s and rests for the second half. First and last keys are equal, here
    // and for the hand, so the loop repeats without a jump.
    clip.LocalEulerAngles("Body", 2, Keys({{0, 0}, {0.15f, 4}, {0.3f, -4}, {0.45f, 3}, {0.6f, 0}, {1.2f, 0}}));
    clip.LocalPosition("Hand", 1, Keys({{0, kHandAt.y}, {0.3f, kHandAt.y + 40}, {0.6f, kHandAt.y}, {1.2f, kHandAt.y}}));
    return clip;
}

AnimationClip OpenClip() {
    AnimationClip clip(TutorialCratePanel::OpenAnimation, 0.6f);
    // The tap can come in the middle of a rock, so the body is set upright before the lid flies
    // off.
    clip.LocalEulerAngles("Body", 2, Curve::Constant(0));
    // The lid rises from 150 to 330 and drops back to 250 while it slides 190 to the left.
    // IdleOpenClip holds these end values, as it does those of the glow and the coins, so a change
    // here must be made there too.
    clip.LocalPosition("Body/Lid", Keys({{0, 0}, {0.6f, -190}}), Keys({{0, 150}, {0.2f, 330}, {0.6f, 250}}),
                       Curve::Constant(0));
    clip.LocalEulerAngles("Body/Lid", 2, Keys({{0, 0}, {0.2f, 20}, {0.6f, 35}}));
    clip.Active("Glow", Curve::Constant(1));
    clip.UniformScale("Glow", Keys({{0, 0.2f}, {0.35f, 1.1f}, {0.6f, 1}}));
    clip.Active("Coins", Keys({{0, 0}, {0.12f, 1}}));
    clip.LocalPosition("Coins", 1, Keys({{0, 0}, {0.12f, 60}, {0.4f, 330}, {0.6f, 300}}));
    return clip;
}

AnimationClip IdleOpenClip() {
    AnimationClip clip(TutorialCratePanel::IdleOpenAnimation, 3.0f, true);
    clip.LocalPosition("Body/Lid", Curve::Constant(-190), Curve::Constant(250), Curve::Constant(0));
    clip.LocalEulerAngles("Body/Lid", 2, Curve::Constant(35));
    clip.Active("Glow", Curve::Constant(1));
    clip.UniformScale("Glow", Curve::Constant(1));
    // The rays repeat every 30 degrees, so after a turn of 60 the glow looks as it did at the
    // start and the loop shows no seam.
    clip.LocalEulerAngles("Glow", 2, Curve::Linear(0, 0, 3.0f, 60));
    clip.Active("Coins", Curve::Constant(1));
    clip.LocalPosition("Coins", 1, Keys({{0, 300}, {1.5f, 320}, {3.0f, 300}}));
    return clip;
}

// The crate in the middle of the screen; tapping it is the button "Crate".
RectTransform& BuildCrate(SceneObject& root, TutorialCratePanel& panel, Ref<SceneObject>& hand) {
    RectTransform& crate = UiNode("Crate", root.Tf(), {460, 460}, {0, 220});
    auto& target = crate.Owner().Add<UiImage>();
    // Fully clear: this image is there to give the button its tap area, while the visible crate is
    // made of the pieces inside.
    target.color = Color::Rgb(0, 0);
    auto& tap = crate.Owner().Add<Button>();
    tap.transition = Button::Transition::None;
    // Bound through the base class, so one crate builder serves both panels.
    tap.onClick.Connect<TutorialCratePanel>(&panel, &TutorialCratePanel::OnOpenButtonClicked);
    BuildCrateLooks(crate);
    Text& pointer = UiText(crate, "Hand", "\U0001F446", 150, {180, 180}, kHandAt);
    pointer.raycastTarget = false;
    pointer.Owner().SetActive(false);
    // The two panels keep the hand in fields of different names, so the caller passes in the one
    // to fill.
    hand = Ref<SceneObject>(pointer.Owner());
    // The rig sits on "Crate", so the clips' paths start at its children, such as "Body/Lid" or
    // "Hand".
    auto& rig = crate.Owner().Add<RigAnimation>();
    rig.AddClip(DropClip());
    rig.AddClip(IdleClip());
    rig.AddClip(OpenClip());
    rig.AddClip(IdleOpenClip());
    panel.anim = Ref<RigAnimation>(rig);
    return crate;
}

// A speech card that fades as one; returns its group and fills `text`.
CanvasGroup& BuildBubble(Transform& parent, const std::string& name, Ref<Text>& text) {
    RectTransform& holder = UiNode(name, parent, {700, 280}, {130, 0});
    text = Ref<Text>(UiSpeech(holder, {0, 0}, {680, 260}));
    text->SetText("");
    return holder.Owner().Add<CanvasGroup>();
}

// Called before the other parts are made, so that it darkens the game but not the panel's own
// content.
void Dim(SceneObject& root, float alpha) {
    RectTransform& dimmer = UiNode("Dimmer", root.Tf(), {0, 0});
    dimmer.Stretch();
    dimmer.Owner().Add<UiImage>().color = Color::Rgb(0x1B2A4A, alpha);
}

// Called last by the crate panels, so that it lies over the crate and catches taps while active.
// It starts hidden, and the panel switches it on through rectLock.
RectTransform& Blocker(SceneObject& root) {
    RectTransform& blocker = UiNode("InputLock", root.Tf(), {0, 0});
    blocker.Stretch();
    blocker.Owner().Add<UiImage>().color = Color::Rgb(0, 0);
    blocker.Owner().SetActive(false);
    return blocker;
}

AnimationClip SoldierArrives() {
    AnimationClip clip("Start2", 0.5f);
    // Slides in from the left, overshoots to -330 and settles at -350, the place where
    // BuildBackupCrate puts him and SoldierIdle holds him. The path relies on the node name that
    // UiTalkingSoldier gives.
    clip.LocalPosition("Soldier", 0, Keys({{0, -750}, {0.35f, -330}, {0.5f, -350}}));
    clip.LocalEulerAngles("Soldier", 2, Keys({{0, 0}, {0.35f, -8}, {0.5f, 0}}));
    return clip;
}

AnimationClip SoldierIdle() {
    AnimationClip clip("Idle", 1.6f, true);
    clip.LocalPosition("Soldier", 0, Curve::Constant(-350));
    clip.LocalPosition("Soldier", 1, Keys({{0, 0}, {0.8f, 10}, {1.6f, 0}}));
    return clip;
}

// The red alarm around the screen, blinking with its sound, and a warning sign at the top.
SceneObject& BuildAlert(SceneObject& root) {
    RectTransform& alert = UiNode("Alert", root.Tf(), {0, 0});
    alert.Stretch();
    RectTransform& flash = UiNode("Flash", alert, {0, 0});
    flash.Stretch();
    Plain(flash, Color::Rgb(0xFF4D5A, 0.28f));
    // Each edge runs along a whole side of the screen, whatever its shape; half of it lies off the screen.
    const std::pair<Vec2, Vec2> sides[] = {{{0, 1}, {1, 1}}, {{0, 0}, {1, 0}}, {{0, 0}, {0, 1}}, {{1, 0}, {1, 1}}};
    for (auto [from, to] : sides) {
        RectTransform& edge = UiNode("Edge", alert, {0, 0});
        edge.SetAnchors(from, to);
        // Anchors with equal x mark an upright side, which gets a width of 80 and takes its height
        // from the anchors; the top and bottom get the reverse. Centred on the border, each edge
        // shows 40 of its 80.
        edge.SetSizeDelta(from.x == to.x ? Vec2{80, 0} : Vec2{0, 80});
        edge.SetAnchoredPosition({0, 0});
        Plain(edge, Color::Rgb(0xFF4D5A, 0.9f));
    }
    RectTransform& sign = UiNode("Sign", alert, {220, 220}, {0, -330}, {0.5f, 1});
    UiText(sign, "Glyph", "\u26A0\uFE0F", 170, {220, 220}).raycastTarget = false;
    auto& rig = alert.Owner().Add<RigAnimation>();
    // The loop's length is the panel's alarm period, turned from milliseconds into seconds. The
    // keys below are fixed and end at 1.1 s, so check them whenever that period changes.
    AnimationClip blink(TutorialCratePanel::LoopAnimation, TutorialRewardPanel::AlarmPeriod.count() / 1000.0f, true);
    // Lit for 0.55 s, then dark from 0.56 s on. The edges have no track and stay lit for as long
    // as the alert is shown.
    blink.Active("Flash", Keys({{0, 1}, {0.55f, 1}, {0.56f, 0}, {1.1f, 0}}));
    blink.UniformScale("Sign", Keys({{0, 1}, {0.2f, 1.2f}, {0.55f, 1}, {1.1f, 1}}));
    rig.AddClip(std::move(blink));
    alert.Owner().SetActive(false);
    return alert.Owner();
}

void BuildBackupCrate(SceneObject& root) {
    auto& panel = root.Add<TutorialRewardPanel>();
    Dim(root, 0.55f);
    panel.alert = Ref<SceneObject>(BuildAlert(root));
    BuildCrate(root, panel, panel.handTutorial);
    // BuildCrate has just filled panel.anim, so this must follow it. The crate stays hidden behind
    // the alarm until the panel brings it in.
    panel.anim->Owner().SetActive(false);
    RectTransform& talk = UiNode("Talk", root.Tf(), {1000, 340}, {0, 620}, kBottom);
    // A node between "Talk" and the soldier carries his rig, so he can be hidden and animated
    // without touching the speech cards beside him.
    RectTransform& figure = UiNode("SoldierAnim", talk, {0, 0});
    figure.Stretch();
    UiTalkingSoldier(figure, {-350, 0});
    auto& soldierRig = figure.Owner().Add<RigAnimation>();
    soldierRig.AddClip(SoldierArrives());
    soldierRig.AddClip(SoldierIdle());
    figure.Owner().SetActive(false);
    panel.soldierAnim = Ref<RigAnimation>(soldierRig);
    panel.soldierTalk = Ref<CanvasGroup>(BuildBubble(talk, "SoldierTalk", panel.soldierText));
    panel.soldier2 = Ref<CanvasGroup>(BuildBubble(talk, "Soldier2", panel.soldier2Text));
    // Both bubbles stand in the same spot, so the second starts transparent and leaves the first
    // one readable.
    panel.soldier2->alpha = 0;
    panel.rectLock = Ref<SceneObject>(Blocker(root).Owner());
    panel.sound1 = panel.sound2 = GameSounds::SoldierTalk();
    panel.alertSound = GameSounds::Alarm();
}

void BuildSupplyDrop(SceneObject& root) {
    auto& panel = root.Add<TutorialRewardPanel_v2>();
    Dim(root, 0.55f);
    // Here the crate stays active from the start, as this panel has no alarm before it, and the
    // soldier stands still without a rig.
    BuildCrate(root, panel, panel.hand);
    RectTransform& talk = UiNode("Talk", root.Tf(), {1000, 340}, {0, 620}, kBottom);
    UiTalkingSoldier(talk, {-350, 0});
    panel.soldierTalk = Ref<CanvasGroup>(BuildBubble(talk, "SoldierTalk", panel.soldierText));
    panel.rectLock = Ref<SceneObject>(Blocker(root).Owner());
    panel.dropSound = GameSounds::CrateDrop();
    panel.openSound = GameSounds::CrateOpen();
}

void BuildRewardShow(SceneObject& root) {
    auto& panel = root.Add<TutorialRewardShowPanel>();
    RectTransform& body = UiDialog(root, "Reward", {820, 760});
    RectTransform& shine = Piece("Shine", body, {300, 300}, Color::Rgb(0xFFC233, 0.35f), {0, 110});
    shine.SetLocalEulerAngles({0, 0, 45});
    UiText(body, "Icon", "<sprite=0>", 200, {260, 260}, {0, 110}).raycastTarget = false;
    // The shine is centred on the coin icon, both at 110 above the middle, so its transform also
    // gives the panel the icon's position.
    panel.from = Ref<RectTransform>(static_cast<RectTransform&>(shine.Tf()));
    panel.amountText = Ref<Text>(UiText(body, "Amount", "", 96, {640, 120}, {0, -100}));
    Button& claim = UiButton(body, "Claim", "Claim", Tone::Green, {0, -250}, {440, 150});
    claim.onClick.Connect<TutorialRewardShowPanel>(&panel, &TutorialRewardShowPanel::OnClaimButtonClicked);
    panel.claimButton = Ref<SceneObject>(claim.Owner());
    panel.congraSound = GameSounds::Confetti();
    panel.claimSound = GameSounds::Coin();
}

}  // namespace

// RegisterTutorialLayouts calls this, so start-up code needs no call of its own for these three
// panels.
void RegisterTutorialRewardLayouts() {
    RegisterPanelTemplate(PanelKeys::TutorialReward, BuildBackupCrate);
    RegisterPanelTemplate(PanelKeys::TutorialRewardV3, BuildSupplyDrop);
    RegisterPanelTemplate(PanelKeys::TutorialRewardShow, BuildRewardShow);
}

}  // namespace lf
