// The main game panel: before the run the level, the upgrades, the extra soldier and the start; during it the
// pause and replay buttons, the soldier count and the damage per second. Coins and gems stay in the top corner.
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/config/Global.h"
#include "screens/PanelKeys.h"
#include "screens/actions/ActionTrigger.h"
#include "screens/actions/ReplayButton.h"
#include "screens/hud/LevelProgressText.h"
#include "screens/main/AddSoldierButton.h"
#include "screens/main/EndlessModeButton.h"
#include "screens/main/LockWeaponButton.h"
#include "screens/main/MainGamePanel.h"
#include "screens/main/PlayerInfo.h"
#include "screens/upgrades/UpgradeButton.h"
#include "shell/ui/states/ObjectStateHandler.h"
#include "templates/screens/ScreenLayouts.h"
#include "templates/screens/UpgradeCard.h"
#include "templates/screens/daily/DailyLayouts.h"
#include "templates/screens/home/HomeLayouts.h"
#include "templates/tutorials/MainPanelLessons.h"
#include "templates/ui/UiIcons.h"
#include "templates/ui/UiKit.h"

namespace lf {
namespace {

// Builds the main game panel as a tree of UI nodes and hands the parts that change later to a
// MainGamePanel component as references. BuildMainGamePanel adds that component first and passes
// it to the other builders, which fill its fields while they create their nodes. The start view
// and the game view are sibling layers under one root, the second created hidden; fog, counters,
// weapon lock and input lock lie outside both. The order of the calls matters, because later
// siblings are drawn over earlier ones.
constexpr Vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kTopLeft{0, 1}, kTopRight{1, 1};

RectTransform& Layer(Transform& parent, const std::string& name) {
    RectTransform& layer = UiNode(name, parent, {0, 0});
    layer.Stretch();
    return layer;
}

CanvasGroup& View(Transform& parent, const std::string& name) { return Layer(parent, name).Owner().Add<CanvasGroup>(); }

template <typename T>
std::vector<Ref<SceneObject>> Objects(std::initializer_list<T*> parts) {
    std::vector<Ref<SceneObject>> objects;
    for (T* part : parts) objects.emplace_back(part->Owner());
    return objects;
}

// Called once for each view: the start view gets a large number under the word Level, the game
// view a smaller one without the word. The level part and the endless part cover the same area, so
// one of them has to be hidden.
void BuildLevelTitle(MainGamePanel& panel, Transform& parent, bool inRun) {
    RectTransform& title =
        UiNode(inRun ? "RunTitle" : "LevelTitle", parent, {700, 220}, {0, inRun ? -230 : -300}, kTop);
    RectTransform& level = Layer(title, "Level");
    if (!inRun) UiLocalizedText(level, "Word", "Level", 60, {600, 80}, {0, 80});
    UiText(level, "Number", std::to_string(Global::CurrentMainLevel()), inRun ? 80 : 130, {600, 150},
           {0, inRun ? 40 : -45});
    RectTransform& endless = Layer(title, "Endless");
    UiLocalizedText(endless, "Word", "Endless", inRun ? 70 : 110, {640, 140});
    // The order of the list is the state number: 0 shows the level, 1 the endless word. Swapping
    // the entries would show the wrong title for the mode.
    auto& state = title.Owner().Add<ObjectStateHandler>(
        std::vector<Ref<SceneObject>>{Ref<SceneObject>(level.Owner()), Ref<SceneObject>(endless.Owner())});
    (inRun ? panel.gameViewProgressState : panel.levelViewState) = Ref<ObjectStateHandler>(state);
}

// Handlers of the upgrade layouts that follow the mode: level mode (0) shows every card, endless mode (1) only
// revenue, the one upgrade that endless coins buy.
constexpr int kModeStateGroup = 1;

// Builds nine cards, the three upgrades in each of three layouts that lie on top of one another.
// Two choices act on them: buttonGroupState picks the layout by UI version, and the mode handlers
// decide within a layout whether the fire rate and damage cards show.
void BuildUpgrades(MainGamePanel& panel, Transform& startView) {
    RectTransform& upgrades = UiNode("Upgrades", startView, {1060, 420}, {0, 250}, kBottom);
    panel.upgradeObject = Ref<SceneObject>(upgrades.Owner());
    RectTransform& layouts = Layer(upgrades, "Layouts");
    auto& modeState = layouts.Owner().Add<ObjectStateHandler>(std::vector<Ref<SceneObject>>{}, true);
    modeState.group = kModeStateGroup;
    panel.buttonNewModeState = Ref<ObjectStateHandler>(modeState);
    const UpgradeType types[] = {UpgradeType::FireRate, UpgradeType::Damage, UpgradeType::Revenue};
    std::vector<Ref<SceneObject>> groups;
    // The layout numbers skip 1, so they differ from the state numbers: layouts 0, 2 and 3 become
    // states 0, 1 and 2 through their place in groups.
    for (int layout : {0, 2, 3}) {
        RectTransform& group = Layer(layouts, "Layout" + std::to_string(layout));
        RectTransform& runUpgrades = Layer(group, "RunUpgrades");
        // The list has an object for state 0 alone. In state 1, endless mode, RunUpgrades goes off
        // with its two cards, while the revenue card stays because it hangs on the layout itself.
        auto& layoutMode =
            group.Owner().Add<ObjectStateHandler>(std::vector<Ref<SceneObject>>{Ref<SceneObject>(runUpgrades.Owner())});
        layoutMode.group = kModeStateGroup;
        if (layout == 0) panel.buttonOldModeState = Ref<ObjectStateHandler>(layoutMode);
        for (int i = 0; i < 3; ++i) {
            Transform& parent = types[i] == UpgradeType::Revenue ? group : runUpgrades;
            UpgradeButtonBase& card = BuildUpgradeCard(parent, types[i], layout, -345.0f + 345.0f * i);
            // BuildUpgradeCard returns the base type and the casts are unchecked, so layout 0 must
            // give an UpgradeButton and the others an UpgradeButton_v2. The second list ends up
            // with six cards, the three of layout 2 before the three of layout 3.
            if (layout == 0)
                panel.upgradeButtons.emplace_back(static_cast<UpgradeButton&>(card));
            else
                panel.upgradeButton_V2s.emplace_back(static_cast<UpgradeButton_v2&>(card));
        }
        groups.emplace_back(group.Owner());
    }
    // By UI version: 0 the first layout, 1 the second (with the fog), 2 the third.
    panel.buttonGroupState = Ref<ObjectStateHandler>(upgrades.Owner().Add<ObjectStateHandler>(std::move(groups)));
    RectTransform& hint = UiNode("UpgradeHint", upgrades, {160, 140}, {-345, 270});
    UiText(hint, "Hand", "\U0001F447", 110, {160, 140});
    hint.Owner().SetActive(false);
    panel.tutorialUpgrade = Ref<SceneObject>(hint.Owner());
}

void BuildSideButtons(MainGamePanel& panel, Transform& startView) {
    Button& soldier = UiButton(startView, "AddSoldier", "", Tone::Violet, {-150, 850}, {230, 200});
    auto& soldierRect = static_cast<RectTransform&>(soldier.Owner().Tf());
    // The position is measured from the anchors, so it is set again after they move to the lower
    // right corner: 150 left of the right edge and 900 above the bottom.
    soldierRect.SetAnchors({1, 0}, {1, 0});
    soldierRect.SetAnchoredPosition({-150, 900});
    ButtonLabel(soldier).Owner().SetActive(false);
    Transform& face = soldier.targetGraphic->Owner().Tf();
    UiText(face, "Glyph", "+1 \U0001FA96", 64, {210, 90}, {0, 38});
    auto& add = soldier.Owner().Add<AddSoldierButton>();
    RectTransform& price = UiNode("Price", face, {210, 70}, {0, -48});
    UiText(price, "Gem", "<sprite=1>", 48, {70, 70}, {-45, 0});
    add.priceText = Ref<Text>(UiText(price, "Amount", "1", 52, {120, 70}, {30, 0}));
    soldier.onClick.Connect<AddSoldierButton>(&add, &AddSoldierButton::OnAddPlayerButtonClicked);
    panel.addSoldierButton = Ref<AddSoldierButton>(add);

    // On the right, under the free gems; the daily gift and quests take the left.
    Button& endless = UiButton(startView, "Endless", "Endless", Tone::Violet, {-190, -700}, {320, 150});
    auto& endlessRect = static_cast<RectTransform&>(endless.Owner().Tf());
    endlessRect.SetAnchors(kTopRight, kTopRight);
    endlessRect.SetAnchoredPosition({-190, -700});
    endless.onClick.Connect<MainGamePanel>(&panel, &MainGamePanel::OnEndlessModeClicked);
    auto& endlessSwitch = endless.Owner().Add<EndlessModeButton>();
    endlessSwitch.mainGamePanel = Ref<MainGamePanel>(panel);
    panel.baseSlideButtons.emplace_back(endlessSwitch);
    panel.endlessModeButton = Ref<SceneObject>(endless.Owner());
    panel.endlessButton = Ref<RectTransform>(endlessRect);
    // Takes exactly the spot of the endless button, so at most one of the two may be active at a
    // time. Both start hidden, and the panel holds a reference to each.
    Button& normal = UiButton(startView, "Normal", "Levels", Tone::Blue, {-190, -700}, {320, 150});
    auto& normalRect = static_cast<RectTransform&>(normal.Owner().Tf());
    normalRect.SetAnchors(kTopRight, kTopRight);
    normalRect.SetAnchoredPosition({-190, -700});
    normal.onClick.Connect<MainGamePanel>(&panel, &MainGamePanel::OnNormalModeClicked);
    panel.normalModeButton = Ref<SceneObject>(normal.Owner());
    endless.Owner().SetActive(false);
    normal.Owner().SetActive(false);
}

// Outside both views: the weapon lock serves the endless start and the run alike.
void BuildWeaponLock(MainGamePanel& panel, Transform& root) {
    Button& lock = UiLockWeaponButton(root);
    lock.Owner().SetActive(false);
    panel.lockWeaponButton = Ref<SceneObject>(lock.Owner());
}

// The track-wide start button is built before the other buttons, so that they lie over it and take
// their own taps. Built last, it would cover them and turn a tap on Endless into a start.
void BuildStartView(MainGamePanel& panel, Transform& root) {
    CanvasGroup& view = View(root, "StartView");
    panel.startView = Ref<CanvasGroup>(view);
    Transform& start = view.Owner().Tf();
    // The whole track is the start button: a tap anywhere on it, the prompt and the squad included, starts the
    // run; it ends just above the upgrade cards.
    Button& tap = UiButton(start, "Start", "", Tone::Card, {0, 0}, {0, 0});
    auto& tapRect = static_cast<RectTransform&>(tap.Owner().Tf());
    tapRect.SetAnchors({0, 0}, {1, 1});
    // The first offset lifts the lower edge, the second drops the upper one. The upgrade cards are
    // 420 high around y 250, so they reach 460, and 480 leaves a gap of 20; the top 460 stays free
    // for the settings button and the title.
    tapRect.Stretch({0, 480}, {0, -460});
    // Zero alpha hides both images but leaves them in place to receive the tap; removing them
    // would take away the touch area.
    tap.Owner().Get<UiImage>()->color = Color::Rgb(0, 0);
    static_cast<UiImage*>(tap.targetGraphic.Get())->color = Color::Rgb(0, 0);
    tap.transition = Button::Transition::None;
    ButtonLabel(tap).Owner().SetActive(false);
    tap.onClick.Connect<MainGamePanel>(&panel, &MainGamePanel::OnStartGameButtonClicked);

    Button& settings = UiIconButton(start, "Settings", "\u2699\uFE0F", Tone::Blue, {110, -110}, kTopLeft);
    settings.Owner().Add<ActionTrigger>()._actionType = ActionType::Setting;
    BuildLevelTitle(panel, start, false);
    Text& prompt = UiLocalizedText(start, "TapToStart", "Tap to start", 76, {900, 110}, {0, 700}, kBottom);
    panel.tapToStartText = Ref<SceneObject>(prompt.Owner());
    // The first level's start: outside the start view, which the start-game lesson leaves transparent.
    RectTransform& startHint = UiNode("StartHint", root, {520, 400}, {0, 760}, kBottom);
    Button& tutorialStart = UiButton(startHint, "Start", "Tap to start", Tone::Green, {0, -60}, {480, 160});
    tutorialStart.onClick.Connect<MainGamePanel>(&panel, &MainGamePanel::OnStartGameButtonClicked);
    UiText(startHint, "Hand", "\U0001F446", 130, {200, 200}, {120, -190});
    startHint.Owner().SetActive(false);
    panel.tutorialStartObject = Ref<SceneObject>(startHint.Owner());
    BuildUpgrades(panel, start);
    BuildSideButtons(panel, start);
    PlaceHomeWidgets(start);
    PlaceDailyLaunchers(panel, start);
}

// The run's progress under its title: a bar that fills toward the end boss, and the percent or the metres.
void BuildProgressBar(MainGamePanel& panel, Transform& game) {
    // The parts fit side by side into the width of 700: the track spans -340 to 180, the text 190
    // to 350.
    RectTransform& bar = UiNode("Progress", game, {700, 70}, {0, -345}, kTop);
    auto& progress = bar.Owner().Add<LevelProgressText>();
    RectTransform& track = UiNode("Track", bar, {520, 44}, {-80, 0});
    auto& back = track.Owner().Add<UiImage>();
    back.color = Color::Rgb(0x1B2A4A, 0.7f);
    back.cornerRadius = 22;
    RectTransform& fillRect = UiNode("Fill", track, {0, 0});
    fillRect.Stretch({6, 6}, {-6, -6});
    auto& fill = fillRect.Owner().Add<UiImage>();
    fill.color = ToneColor(Tone::Green);
    // A filled image shows the share of its width that fillAmount gives, so progress changes one
    // number and not the node's size. Inside its margins of 6 the fill is 508 wide, and 0.25 would
    // show 127 of it.
    fill.type = UiImage::Type::Filled;
    fill.fillMethod = UiImage::FillMethod::Horizontal;
    fill.fillAmount = 0;
    progress.fill = Ref<UiImage>(fill);
    progress.progressText = Ref<Text>(UiText(bar, "Percent", "0%", 52, {160, 70}, {270, 0}));
    panel.levelProgressText = Ref<LevelProgressText>(progress);
}

// A count beside its icon, read from the left: it keeps its left edge when it pops to twice its size on a change,
// so that it grows away from the icon and the screen's edge.
Text& LeftPinned(Text& text) {
    // Expects a text whose pivot is still in its centre; a second call would shift it left by half
    // its width again. The soldier count is 260 wide at x 20, so its left edge, and with it the
    // new position, is 20 - 130 = -110, just right of the icon, which ends at -120.
    auto& rect = static_cast<RectTransform&>(text.Owner().Tf());
    const Vec2 at = rect.AnchoredPosition();
    rect.SetPivot({0, 0.5f});
    rect.SetAnchoredPosition({at.x - rect.SizeDelta().x / 2, at.y});
    text.alignment = Alignment::MiddleLeft;
    return text;
}

void BuildGameView(MainGamePanel& panel, Transform& root) {
    CanvasGroup& view = View(root, "GameView");
    panel.gameView = Ref<CanvasGroup>(view);
    Transform& game = view.Owner().Tf();
    Button& pause = UiIconButton(game, "Pause", "\u23F8\uFE0F", Tone::Blue, {110, -110}, kTopLeft);
    pause.Owner().Add<ActionTrigger>()._actionType = ActionType::Pause;
    Button& replay = UiIconButton(game, "Replay", "\U0001F504", Tone::Gold, {280, -110}, kTopLeft);
    replay.Owner().Add<ReplayButton>();
    BuildLevelTitle(panel, game, true);
    BuildProgressBar(panel, game);
    RectTransform& info = UiNode("PlayerInfo", game, {420, 200}, {230, -500}, kTopLeft);
    auto& player = info.Owner().Add<PlayerInfo>();
    UiText(info, "SoldierIcon", "\U0001FA96", 56, {80, 80}, {-160, 45});
    player.soldierText = Ref<Text>(LeftPinned(UiText(info, "Soldiers", "0", 64, {260, 80}, {20, 45})));
    UiText(info, "DpsIcon", "\U0001F4A5", 56, {80, 80}, {-160, -45});
    player.dpsText = Ref<Text>(LeftPinned(UiText(info, "Dps", "0", 56, {260, 80}, {20, -45})));
    // The change in damage starts at 230 - 80 = 150, exactly where the damage text ends, so the
    // two don't overlap.
    Text& delta = UiText(info, "DpsDelta", "", 48, {160, 70}, {230, -45});
    delta.color = ToneColor(Tone::Green);
    player.animText = Ref<Text>(delta);
    view.Owner().SetActive(false);
}

void BuildMainGamePanel(SceneObject& root) {
    auto& panel = root.Add<MainGamePanel>();
    root.Add<CanvasGroup>();
    // Built before the start view, so it lies behind the upgrade cards. Once the anchors sit at
    // both lower corners, the width of 0 means the full width of the parent; 620 high around y
    // 310, the fog covers the strip from the bottom edge up to 620.
    RectTransform& fog = UiNode("Fog", root.Tf(), {0, 620}, {0, 310}, kBottom);
    fog.SetAnchors({0, 0}, {1, 0});
    fog.Owner().Add<UiImage>().color = Color::Rgb(0xF4F7FF, 0.35f);
    fog.Owner().Get<UiImage>()->raycastTarget = false;
    fog.Owner().SetActive(false);
    panel.fog = Ref<SceneObject>(fog.Owner());
    BuildStartView(panel, root.Tf());
    BuildGameView(panel, root.Tf());
    // The counters hang on the root and not on a view, so hiding either view leaves them on the
    // screen.
    UiCounter(root.Tf(), ResourceType::CoinToken, {-190, -110}, kTopRight);
    UiCounter(root.Tf(), ResourceType::DiamondToken, {-190, -230}, kTopRight);
    BuildWeaponLock(panel, root.Tf());
    BuildMainPanelLessons(panel, root.Tf());  // over everything in view, the lock included
    // Built last, so that it covers the whole panel. The image is invisible but keeps its raycast
    // target, which lets the active blocker catch touches meant for the buttons below.
    RectTransform& blocker = Layer(root.Tf(), "InputLock");
    blocker.Owner().Add<UiImage>().color = Color::Rgb(0, 0);
    blocker.Owner().SetActive(false);
    panel.rectLockObject = Ref<SceneObject>(blocker.Owner());
}

}  // namespace

Button& UiLockWeaponButton(Transform& parent) {
    Button& lock = UiIconButton(parent, "LockWeapon", "", Tone::Navy, kLockWeaponAt, kTopRight, 140);
    auto& weaponLock = lock.Owner().Add<LockWeaponButton>();
    Transform& lockFace = lock.targetGraphic->Owner().Tf();
    weaponLock.weaponIcon = Ref<Text>(UiText(lockFace, "Weapon", "", 60, {130, 76}, {0, 20}));
    // The place in the list is the weapon's number: entry 0 names the sprite kFirstWeaponIcon,
    // entry 2 the sprite two after it.
    for (int weapon = 0; weapon < kWeaponIconCount; ++weapon)
        weaponLock.weaponSprites.push_back("<sprite=" + std::to_string(kFirstWeaponIcon + weapon) + ">");
    weaponLock.weaponLevelText = Ref<Text>(UiText(lockFace, "Level", "", 28, {130, 38}, {0, -38}));
    // The closed and the open padlock share one corner of the face, so LockWeaponButton gets both
    // objects to switch between them.
    RectTransform& locked = UiNode("Locked", lockFace, {64, 64}, {48, 48});
    UiText(locked, "Glyph", "\U0001F512", 46, {64, 64});
    RectTransform& open = UiNode("Open", lockFace, {64, 64}, {48, 48});
    UiText(open, "Glyph", "\U0001F513", 46, {64, 64});
    weaponLock.lockObj = Ref<SceneObject>(locked.Owner());
    weaponLock.unlockObj = Ref<SceneObject>(open.Owner());
    lock.onClick.Connect<LockWeaponButton>(&weaponLock, &LockWeaponButton::OnClicked);
    return lock;
}

void RegisterMainGameLayout() { RegisterPanelTemplate(PanelKeys::MainGame, BuildMainGamePanel); }

}  // namespace lf
