// The lessons of the main game panel: each is a view of its own over the start view, with the talking soldier, an
// input lock over the whole screen and hands that nod at what to tap.
#include "templates/tutorials/MainPanelLessons.h"

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "meta/tutorials/PointingHand.h"
#include "meta/tutorials/TutorialEndless.h"
#include "meta/tutorials/TutorialStartEndless.h"
#include "meta/tutorials/Tutorial_V2.h"
#include "screens/main/MainGamePanel.h"
#include "screens/upgrades/UpgradeButton.h"
#include "shell/ui/states/ObjectStateHandler.h"
#include "templates/screens/UpgradeCard.h"
#include "templates/tutorials/TutorialLayouts.h"
#include "templates/ui/UiKit.h"

namespace lf {
namespace {

constexpr Vec2 kBottom{0.5f, 0};
// Where the main panel keeps its upgrade row and its mode button.
constexpr Vec2 kRowSize{1060, 420}, kRowAt{0, 250};
constexpr float kFireRateX = -345, kDamageX = 0;
// The soldier talks on the left half, clear of the mode and extra-soldier buttons down the right side.
constexpr Vec2 kTalkAt{-180, 960};

RectTransform& Layer(Transform& parent, const std::string& name) {
    RectTransform& layer = UiNode(name, parent, {0, 0});
    layer.Stretch();
    return layer;
}

// A view of its own, hidden until its lesson runs.
CanvasGroup& LessonView(Transform& parent, const std::string& name) {
    RectTransform& view = Layer(parent, name);
    auto& group = view.Owner().Add<CanvasGroup>();
    view.Owner().SetActive(false);
    return group;
}

// A clear pane over the whole screen that takes every tap.
Ref<SceneObject> InputLock(Transform& view) {
    RectTransform& lock = Layer(view, "InputLock");
    lock.Owner().Add<UiImage>().color = Color::Rgb(0, 0);
    return Ref<SceneObject>(lock.Owner());
}

// A hand glyph that nods along `nod`.
Ref<SceneObject> Hand(Transform& parent, const std::string& glyph, Vec2 position, Vec2 anchor, Vec2 nod) {
    Text& hand = UiText(parent, "Hand", glyph, 120, {170, 170}, position, anchor);
    hand.Owner().Add<PointingHand>().nod = nod;
    hand.Owner().SetActive(false);
    return Ref<SceneObject>(hand.Owner());
}

// The soldier with his speech card, shown and hidden together; the card's text is the line.
Text& Talk(Transform& view, Vec2 position, Vec2 anchor, SceneObject*& soldier) {
    RectTransform& talk = UiNode("Talk", view, {720, 300}, position, anchor);
    talk.SetLocalScale(Vec3(0.9f));
    UiTalkingSoldier(talk, {-230, 0});
    soldier = &talk.Owner();
    return UiSpeech(talk, {130, 0}, {460, 260});
}

UpgradeButton_v2& LessonCard(Transform& row, UpgradeType type, int layout, float x) {
    return static_cast<UpgradeButton_v2&>(BuildUpgradeCard(row, type, layout, x));
}

void BuildUpgradeLesson(MainGamePanel& panel, Transform& startView) {
    CanvasGroup& group = LessonView(startView, "UpgradeLesson");
    Transform& view = group.Owner().Tf();
    auto& lesson = view.Owner().Add<Tutorial_V2>();
    lesson.cg = Ref<CanvasGroup>(group);
    lesson.rectLock = InputLock(view);
    SceneObject* soldier = nullptr;
    lesson.content = Ref<Text>(Talk(view, kTalkAt, kBottom, soldier));
    lesson.soldier = Ref<SceneObject>(soldier);
    soldier->SetActive(false);
    // The lesson's row stands where the panel's is; the look of UI versions 0 and 1, then that of version 2.
    RectTransform& row = UiNode("Row", view, kRowSize, kRowAt, kBottom);
    std::vector<Ref<SceneObject>> rows;
    for (int layout : {2, 3}) {
        RectTransform& look = Layer(row, "Look" + std::to_string(layout));
        UpgradeButton_v2& fireRate = LessonCard(look, UpgradeType::FireRate, layout, kFireRateX);
        UpgradeButton_v2& damage = LessonCard(look, UpgradeType::Damage, layout, kDamageX);
        (layout == 2 ? lesson.fireRate_v2 : lesson.fireRate_v3) = Ref<UpgradeButton_v2>(fireRate);
        (layout == 2 ? lesson.damageButton_v2 : lesson.damage_v3) = Ref<UpgradeButton_v2>(damage);
        // Beside the card, clear of its own arrow, nodding towards it.
        lesson.hand1.push_back(Hand(look, "\U0001F448", {kDamageX + 215, -40}, {0.5f, 0.5f}, {-30, 0}));
        lesson.hand2.push_back(Hand(look, "\U0001F448", {kFireRateX + 215, -40}, {0.5f, 0.5f}, {-30, 0}));
        rows.emplace_back(look.Owner());
    }
    lesson.uiVersionState = Ref<ObjectStateHandler>(
        row.Owner().Add<ObjectStateHandler>(std::vector<Ref<SceneObject>>{rows[0], rows[0], rows[1]}));
    // The panel's own cards, in the order its lists hold them: fire rate, damage, revenue, by look.
    const auto tf = [](const auto& button) { return button ? Ref<Transform>(button->Owner().Tf()) : Ref<Transform>(); };
    if (panel.upgradeButtons.size() >= 2) {
        lesson.mainFireRateV1 = tf(panel.upgradeButtons[0]);
        lesson.mainDamageV1 = tf(panel.upgradeButtons[1]);
    }
    if (panel.upgradeButton_V2s.size() >= 5) {
        lesson.mainFireRateV2 = tf(panel.upgradeButton_V2s[0]);
        lesson.mainDamageV2 = tf(panel.upgradeButton_V2s[1]);
        lesson.mainFireRateV3 = tf(panel.upgradeButton_V2s[3]);
        lesson.mainDamageV3 = tf(panel.upgradeButton_V2s[4]);
    }
    lesson.mainGamePanel = Ref<MainGamePanel>(panel);
    panel.tutorial_V2 = Ref<Tutorial_V2>(lesson);
}

// A gold ring where the panel keeps its mode buttons, which stay in their place under the lesson.
RectTransform& ModeButtonRing(const MainGamePanel& panel, Transform& view, const std::string& name) {
    const RectTransform* button = panel.endlessButton.Get();
    const Vec2 size = button ? button->SizeDelta() : Vec2(320, 150);
    RectTransform& ring = UiCard(name, view, size + Vec2(36, 36), Tone::Gold);
    if (button) {
        ring.SetAnchors(button->AnchorMin(), button->AnchorMax());
        ring.SetAnchoredPosition(button->AnchoredPosition());
    }
    ring.Owner().Get<UiImage>()->color = Color::Rgb(0xFFC233, 0.4f);
    ring.Owner().Get<UiImage>()->raycastTarget = false;
    return ring;
}

// A hand beside the ring, on the side towards the middle of the screen, pointing at it.
Ref<SceneObject> HandAtRing(RectTransform& ring) {
    const bool onTheRight = ring.AnchorMin().x > 0.5f;
    const float side = ring.SizeDelta().x / 2 + 90;
    return Hand(ring, onTheRight ? "\U0001F449" : "\U0001F448", {onTheRight ? -side : side, 0}, {0.5f, 0.5f},
                {onTheRight ? 30.0f : -30.0f, 0});
}

// A lesson's view over the start view: its fade, its input lock and the soldier who talks, hidden at first.
template <typename Lesson>
Lesson& TalkingLesson(Transform& startView, const char* name) {
    CanvasGroup& group = LessonView(startView, name);
    auto& lesson = group.Owner().Add<Lesson>();
    lesson.cg = Ref<CanvasGroup>(group);
    lesson.rectLock = InputLock(group.Owner().Tf());
    SceneObject* soldier = nullptr;
    lesson.content = Ref<Text>(Talk(group.Owner().Tf(), kTalkAt, kBottom, soldier));
    lesson.soldier = Ref<SceneObject>(soldier);
    soldier->SetActive(false);
    return lesson;
}

void BuildEndlessIntro(MainGamePanel& panel, Transform& startView) {
    auto& intro = TalkingLesson<TutorialEndless>(startView, "EndlessIntro");
    RectTransform& ring = ModeButtonRing(panel, intro.Owner().Tf(), "LevelsButton");
    HandAtRing(ring)->SetActive(true);
    ring.Owner().SetActive(false);
    intro.buttonNormal = Ref<SceneObject>(ring.Owner());
    panel.tutorialEndless = Ref<TutorialEndless>(intro);
}

void BuildEndlessHint(MainGamePanel& panel, Transform& startView) {
    auto& hint = TalkingLesson<TutorialStartEndless>(startView, "EndlessHint");
    // Only the hand, by the button that grows in under it.
    RectTransform& spot = ModeButtonRing(panel, hint.Owner().Tf(), "EndlessButton");
    spot.Owner().Get<UiImage>()->color = Color::Rgb(0, 0);
    hint.hand = HandAtRing(spot);
    panel.tutorialStartEndless = Ref<TutorialStartEndless>(hint);
}

}  // namespace

void BuildMainPanelLessons(MainGamePanel& panel, Transform& startView) {
    BuildUpgradeLesson(panel, startView);
    BuildEndlessIntro(panel, startView);
    BuildEndlessHint(panel, startView);
}

}  // namespace lf
