// The lessons' layouts: the talking soldier beside a speech card near the bottom of the screen.
#include "templates/tutorials/TutorialLayouts.h"
#include "engine/scene/LayerNames.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "meta/tutorials/TutorialPanel.h"
#include "meta/tutorials/TutorialUnlockWeaponPanel.h"
#include "screens/PanelKeys.h"
#include "templates/screens/ScreenLayouts.h"
#include "templates/ui/UiIcons.h"
#include "templates/ui/UiKit.h"

namespace lf {

// Builds two lesson panels from shared pieces, a soldier's portrait and a speech card, which other
// lessons use as well. The builders place both pieces in a "Talk" node anchored to the bottom
// centre and hand the panel component references to the parts it drives. RegisterTutorialLayouts
// ties the builders to their panel keys and passes on to the reward layouts.
RectTransform& UiTalkingSoldier(Transform& parent, Vec2 position) {
    RectTransform& soldier = UiNode("Soldier", parent, {260, 300}, position);
    RectTransform& portrait = UiNode("Portrait", soldier, {280, 280});
    auto& picture = portrait.Owner().Add<UiImage>();
    picture.SetSprite(SoldierPortrait());
    picture.raycastTarget = false;
    return soldier;
}

Text& UiSpeech(Transform& parent, Vec2 position, Vec2 size) {
    RectTransform& card = UiCard("Speech", parent, size, Tone::Navy, position);
    // The card is only a backdrop, so it lets taps through to whatever lies behind it.
    card.Owner().Get<UiImage>()->raycastTarget = false;
    // The text box is 60 narrower and 40 lower than the card, so a card of 680 by 260 leaves 620
    // by 220 for the line. Cards must be larger than that margin.
    return UiText(card, "Content", "", 52, {size.x - 60, size.y - 40});
}

namespace {

void BuildTutorialStartPanel(SceneObject& root) {
    auto& panel = root.Add<TutorialPanel>();
    RectTransform& talk = UiNode("Talk", root.Tf(), {1000, 340}, {0, 620}, {0.5f, 0});
    UiTalkingSoldier(talk, {-350, 0});
    panel.text = Ref<Text>(UiSpeech(talk, {130, 0}, {680, 260}));
}

// The weapon lock of the second stop, in the place and look of the main panel's own, with a hand at it.
SceneObject& BuildLessonLock(TutorialUnlockWeaponPanel& panel, Transform& root) {
    RectTransform& lock = UiNode("Lock", root, {0, 0});
    lock.Stretch();
    RectTransform& ring = UiCard("Ring", lock, {180, 180}, Tone::Gold, kLockWeaponAt);
    // Ring and hand both hang from the top right corner, so kLockWeaponAt means the same offset
    // for each and the hand ends up 200 below the ring's centre.
    ring.SetAnchors({1, 1}, {1, 1});
    ring.Owner().Get<UiImage>()->raycastTarget = false;
    Button& button = UiLockWeaponButton(lock);
    // Tapping the lesson's lock closes the panel, just as the "Got it!" button does.
    button.onClick.Connect<Panel>(&panel, &Panel::Close);
    Text& hand = UiText(lock, "Hand", "\U0001F446", 140, {170, 170}, kLockWeaponAt + Vec2(0, -200), {1, 1});
    hand.raycastTarget = false;
    lock.Owner().SetActive(false);
    return lock.Owner();
}

void BuildTutorialUnlockWeaponPanel(SceneObject& root) {
    auto& panel = root.Add<TutorialUnlockWeaponPanel>();
    RectTransform& dimmer = UiNode("Dimmer", root.Tf(), {0, 0});
    dimmer.Stretch();
    dimmer.Owner().Add<UiImage>().color = Color::Rgb(0x1B2A4A, 0.55f);
    // The group sits on the root, so its alpha covers the dimmer, the soldier and the buttons
    // together.
    panel.cg = Ref<CanvasGroup>(root.Add<CanvasGroup>());
    // The highlight camera's picture of the pickups, fitted over the game when a stop starts.
    RectTransform& highlight = UiNode("HighlightWeapon", root.Tf(), {0, 0});
    highlight.Stretch();
    auto& picture = highlight.Owner().Add<RawImage>();
    picture.raycastTarget = false;
    highlight.Owner().SetActive(false);
    panel.hightLightWeapon = Ref<RawImage>(picture);
    RectTransform& talk = UiNode("Talk", root.Tf(), {1000, 340}, {0, 620}, {0.5f, 0});
    panel.soldier = Ref<SceneObject>(UiTalkingSoldier(talk, {-350, 0}).Owner());
    panel.content = Ref<Text>(UiSpeech(talk, {130, 0}, {680, 260}));
    Button& close = UiButton(root.Tf(), "Close", "Got it!", Tone::Green, {0, 380}, {440, 150});
    // With the anchors at the bottom centre, the button's 380 counts up from the screen's lower
    // edge, which keeps it under the speech card centred at 620.
    static_cast<RectTransform&>(close.Owner().Tf()).SetAnchors({0.5f, 0}, {0.5f, 0});
    close.onClick.Connect<Panel>(&panel, &Panel::Close);
    panel.buttonClose = Ref<SceneObject>(close.Owner());
    panel.lockButton = Ref<SceneObject>(BuildLessonLock(panel, root.Tf()));
    // Made last so that it lies over the close button and the lock: while it is active, its clear
    // image takes the taps meant for them. It starts active, so the panel has to switch it off
    // before either button can be used.
    RectTransform& blocker = UiNode("InputLock", root.Tf(), {0, 0});
    blocker.Stretch();
    blocker.Owner().Add<UiImage>().color = Color::Rgb(0, 0);
    panel.rectLock = Ref<SceneObject>(blocker.Owner());
}

}  // namespace

void RegisterTutorialLayouts() {
    RegisterPanelTemplate(PanelKeys::TutorialStart, BuildTutorialStartPanel);
    RegisterPanelTemplate(PanelKeys::TutorialUnlockWeapon, BuildTutorialUnlockWeaponPanel);
    RegisterTutorialRewardLayouts();
    LayerNames::Set(kHighlightWeaponLayer, "HightlightWeapon");
}

}  // namespace lf
