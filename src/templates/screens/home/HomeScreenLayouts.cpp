// The home screen with its tab bar, and the small dialogs: the rating prompt, the toast, the no-connection
// notice, a plain message and the in-run bars.
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "screens/PanelKeys.h"
#include "screens/home/HomePanel.h"
#include "screens/home/MenuPanel.h"
#include "screens/home/QuickMessagePanel.h"
#include "screens/home/RateStar.h"
#include "screens/home/ReviewPanel.h"
#include "screens/home/TabButton.h"
#include "screens/home/TabController.h"
#include "screens/hud/GamePlayPanel.h"
#include "screens/hud/InternetPanel.h"
#include "screens/hud/ProgressViews.h"
#include "shell/ui/panels/UIPanelAnimationHandler.h"
#include "shell/ui/states/ObjectStateHandler.h"
#include "templates/screens/home/HomeLayouts.h"
#include "templates/ui/UiKit.h"

namespace lf {
namespace {

// Points on the parent's edge, with y growing upwards. Positions from the top anchors therefore
// have a negative y and those from the bottom a positive one, as in {0, -90} at kTop and {0, 100}
// at kBottom.
constexpr Vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kTopLeft{0, 1}, kTopRight{1, 1};

// Navy without an outline, for text on light cards. It returns the same text, so it can be wrapped
// around the call that creates it.
Text& Dark(Text& text) {
    text.color = ToneColor(Tone::Navy);
    text.outlineWidth = 0;
    return text;
}

// The size of zero does not matter, as Stretch makes the node fill its parent. Layers added later
// to the same parent are drawn over earlier ones.
RectTransform& Layer(Transform& parent, const std::string& name) {
    RectTransform& layer = UiNode(name, parent, {0, 0});
    layer.Stretch();
    return layer;
}

// The order of the pointers becomes the state number. None of them may be null, because each is
// dereferenced.
ObjectStateHandler& States(SceneObject& owner, std::initializer_list<SceneObject*> looks) {
    std::vector<Ref<SceneObject>> objects;
    for (SceneObject* look : looks) objects.emplace_back(*look);
    return owner.Add<ObjectStateHandler>(std::move(objects));
}

// The prompt has two phases, switched by a handler on the body: first a hint to tap a star, then
// the button that rates. The refusal button stands outside both layers, so it can be tapped in
// either phase.
void BuildReviewPanel(SceneObject& root) {
    auto& panel = root.Add<ReviewPanel>();
    RectTransform& body = UiDialog(root, "Enjoying the game?", {900, 960});
    Dark(UiLocalizedText(body, "Ask", "Rate your squad's adventure!", 52, {760, 130}, {0, 260}));
    RectTransform& stars = UiNode("Stars", body, {800, 150}, {0, 100});
    // The stars are 160 apart, from -320 through 0 for the third to 320 for the fifth.
    for (int i = 0; i < 5; ++i) {
        Button& star =
            UiButton(stars, "Star" + std::to_string(i + 1), "", Tone::Card, {-320.0f + 160 * i, 0}, {140, 140});
        // Both images of the button are made transparent, so only the star glyph shows while the
        // button keeps its size of 140.
        star.Owner().Get<UiImage>()->color = Color::Rgb(0, 0);
        static_cast<UiImage*>(star.targetGraphic.Get())->color = Color::Rgb(0, 0);
        ButtonLabel(star).Owner().SetActive(false);
        Transform& face = star.targetGraphic->Owner().Tf();
        // Two versions of the same star lie on top of each other: state 0 is dimmed to 0.3 and
        // slightly smaller, state 1 is at full strength.
        RectTransform& off = UiNode("Off", face, {130, 130});
        off.Owner().Add<CanvasGroup>().alpha = 0.3f;
        UiText(off, "Glyph", "\u2B50", 100, {130, 130});
        RectTransform& on = UiNode("On", face, {130, 130});
        UiText(on, "Glyph", "\u2B50", 110, {130, 130});
        States(star.Owner(), {&off.Owner(), &on.Owner()});
        auto& rate = star.Owner().Add<RateStar>();
        star.onClick.Connect<RateStar>(&rate, &RateStar::Select);
        // Appended from left to right, so index 0 is the first star.
        panel.starBtns.emplace_back(rate);
    }
    RectTransform& hand = UiNode("Hand", body, {140, 140}, {240, -70});
    UiText(hand, "Glyph", "\U0001F446", 100, {140, 140});
    panel.handTut = Ref<SceneObject>(hand.Owner());
    RectTransform& before = Layer(body, "BeforeStars");
    Dark(UiLocalizedText(before, "Hint", "Tap a star", 48, {500, 80}, {-120, -70}));
    RectTransform& after = Layer(body, "AfterStars");
    Button& rate = UiButton(after, "Claim", "Rate", Tone::Green, {0, -90}, {440, 150});
    rate.onClick.Connect<ReviewPanel>(&panel, &ReviewPanel::Rate);
    // State 0 is the hint and state 1 the Rate button. They have to exist before this line, which
    // takes references to both.
    panel.objectStateHandler = Ref<ObjectStateHandler>(States(body.Owner(), {&before.Owner(), &after.Owner()}));
    Button& refuse = UiButton(body, "Close", "Not now", Tone::Red, {0, -270}, {440, 150});
    refuse.onClick.Connect<ReviewPanel>(&panel, &ReviewPanel::Refuse);
}

// The toast does without UiDialog: it has no title and no button, and it sets its own fade and pop
// clips.
void BuildQuickMessagePanel(SceneObject& root) {
    auto& panel = root.Add<QuickMessagePanel>();
    RectTransform& toast = UiCard("Content", root.Tf(), {860, 260}, Tone::Navy, {0, -300});
    toast.Owner().Get<UiImage>()->color = Color::Rgb(0x1B2A4A, 0.92f);
    panel._text = Ref<Text>(UiText(toast, "Message", "", 56, {780, 220}));
    root.Add<UIPanelAnimationHandler>().clips = {DialogFadeClip(), DialogPopClip()};
}

void BuildMessagePanel(SceneObject& root) {
    auto& panel = root.Add<MessagePanel>();
    RectTransform& body = UiDialog(root, "Message", {860, 760});
    // Starts empty, as the message is known only when the panel is used. Through _text the panel
    // can fill it in.
    panel._text = Ref<Text>(Dark(UiText(body, "Message", "", 54, {740, 300}, {0, 90})));
    UiButton(body, "Close", "OK", Tone::Green, {0, -200}, {440, 150}).onClick.Connect<Panel>(&panel, &Panel::Close);
}

void BuildInternetPanel(SceneObject& root) {
    auto& panel = root.Add<InternetPanel>();
    RectTransform& body = UiDialog(root, "No connection", {860, 860});
    UiText(body, "Icon", "\U0001F4F6", 130, {200, 170}, {0, 220});
    Dark(UiLocalizedText(body, "Message", "Check your connection. The game goes on once it is back.", 50, {740, 220},
                         {0, 10}));
    Button& close = UiButton(body, "Close", "Close", Tone::Green, {0, -240}, {440, 150});
    close.onClick.Connect<Panel>(&panel, &Panel::Close);
    // The panel holds the Close object itself, so the button can be shown or hidden as a whole.
    panel._closeBtn = Ref<SceneObject>(close.Owner());
}

void BuildGamePlayPanel(SceneObject& root) {
    auto& panel = root.Add<GamePlayPanel>();
    // Makes one bar of three cards of the same size, stacked in one place: state 0 is blue, 1 is
    // red and 2 is violet. The captures are by reference, which is fine as the lambda is used just
    // inside this function.
    const auto bar = [&](const char* name, Vec2 size, Vec2 position, Vec2 anchor) -> StateHandler& {
        RectTransform& strip = UiNode(name, root.Tf(), size, position, anchor);
        std::vector<SceneObject*> looks;
        for (Tone tone : {Tone::Blue, Tone::Red, Tone::Violet}) {
            RectTransform& look = UiCard(std::string(name) + "Look", strip, size, tone);
            // The bars lie over the running game, so they let taps through.
            look.Owner().Get<UiImage>()->raycastTarget = false;
            looks.push_back(&look.Owner());
        }
        std::vector<Ref<SceneObject>> objects(looks.begin(), looks.end());
        return strip.Owner().Add<ObjectStateHandler>(std::move(objects));
    };
    panel.topState = Ref<StateHandler>(bar("Top", {1040, 140}, {0, -90}, kTop));
    panel.coinState = Ref<StateHandler>(bar("Coins", {320, 110}, {-190, -250}, kTopRight));
    panel.botState = Ref<StateHandler>(bar("Bottom", {1040, 160}, {0, 100}, kBottom));
    RectTransform& boosters = UiNode("Boosters", root.Tf(), {700, 150}, {0, 300}, kBottom);
    for (int i = 0; i < 3; ++i) {
        // The slots stand at -220, 0 and 220. They are decoration with a glyph chosen by index,
        // and the panel gets the group and not the single slots.
        RectTransform& slot =
            UiCard("Booster" + std::to_string(i), boosters, {150, 150}, Tone::Card, {-220.0f + 220 * i, 0});
        UiText(slot, "Icon", i == 0 ? "\U0001F4A5" : i == 1 ? "\U0001F4B0" : "\U0001F6E1\uFE0F", 80, {130, 130});
    }
    panel.boosterGroup = Ref<RectTransform>(boosters);
}

// The home page: the title, the level, the widgets and the play button with its difficulty looks.
HomePanel& BuildHomePage(Transform& pages) {
    // The page fills the area of the pages, which ends above the tab bar. Positions at the bottom
    // are therefore counted from the top of that bar.
    RectTransform& page = Layer(pages, "Home");
    auto& home = page.Owner().Add<HomePanel>();
    UiText(page, "Title", "LANEFIRE", 130, {900, 170}, {0, -400}, kTop);
    RectTransform& level = UiNode("Level", page, {600, 110}, {0, -600}, kTop);
    level.Owner().Add<CurrentLevelView>()._text = Ref<Text>(UiText(level, "Text", "Level 1", 80, {600, 110}));
    RectTransform& best = UiNode("Best", page, {600, 90}, {0, -700}, kTop);
    best.Owner().Add<EndlessBestScoreView>()._text = Ref<Text>(UiText(best, "Text", "", 60, {600, 90}));
    UiLifeView(page, {230, -110}, kTopLeft);
    UiCounter(page, ResourceType::CoinToken, {-190, -110}, kTopRight);
    UiCounter(page, ResourceType::DiamondToken, {-190, -230}, kTopRight);
    UiFreeGemGroup(page, {-170, -1000}, kTopRight);
    UiBuffView(page, {170, -1000}, kTopLeft);
    Button& play = UiButton(page, "Start", "", Tone::Green, {0, 260}, {560, 190});
    auto& playRect = static_cast<RectTransform&>(play.Owner().Tf());
    // The button was made without an anchor, so it is tied to the bottom edge here and its
    // position is given again, now counted from that edge. Its centre then lies 260 above it on a
    // screen of any height.
    playRect.SetAnchors(kBottom, kBottom);
    playRect.SetAnchoredPosition({0, 260});
    play.onClick.Connect<HomePanel>(&home, &HomePanel::OnPlayButtonClicked);
    // Each look below brings its own word, so the button's own label would show through as a
    // second text.
    ButtonLabel(play).Owner().SetActive(false);
    Transform& face = play.targetGraphic->Owner().Tf();
    std::vector<SceneObject*> looks;
    // The order gives the state number: 0 for Play, 1 for Hard, 2 for Very hard. Only the first
    // entry spells out std::pair, since the type of the list is deduced from it.
    for (auto [word, tone] : {std::pair{"Play", Tone::Green}, {"Hard", Tone::Red}, {"Very hard", Tone::Violet}}) {
        RectTransform& look = UiCard(std::string("Look") + word, face, {560, 176}, tone);
        look.Owner().Get<UiImage>()->raycastTarget = false;
        UiLocalizedText(look, "Word", word, 76, {520, 150});
        looks.push_back(&look.Owner());
    }
    std::vector<Ref<SceneObject>> objects(looks.begin(), looks.end());
    auto& states = play.Owner().Add<ObjectStateHandler>(std::move(objects));
    // PlayButton and HomePanel share this one handler, so a state set through either changes the
    // same three looks.
    play.Owner().Add<PlayButton>()._stateHandler = Ref<StateHandler>(states);
    home.buttonPlayStateHandle = Ref<ObjectStateHandler>(states);
    return home;
}

// Makes a page with a title, a glyph and a line of text, and puts the component T on it. No part
// of the page is handed to T, so T must manage without such references. The page is left hidden.
template <typename T>
T& BuildSimplePage(Transform& pages, const char* name, const char* title, const char* glyph, const char* line) {
    RectTransform& page = Layer(pages, name);
    auto& panel = page.Owner().Add<T>();
    RectTransform& card = UiCard("Card", page, {900, 900}, Tone::Card, {0, 120});
    RectTransform& ribbon = UiCard("Title", card, {820, 150}, Tone::Blue, {0, 340});
    UiLocalizedText(ribbon, "Text", title, 76, {760, 130});
    UiText(card, "Icon", glyph, 180, {300, 240}, {0, 90});
    Dark(UiLocalizedText(card, "Line", line, 52, {780, 200}, {0, -200}));
    page.Owner().SetActive(false);
    return panel;
}

// The motions and the state handler cover different parts: the handler switches the shade over the
// tab, while the motions scale the icon and show or hide the word.
void BuildTabButton(Transform& holder, int index, const char* glyph, const char* word, float x) {
    Button& button = UiButton(holder, "Tab" + std::to_string(index), "", Tone::Blue, {x, 0}, {290, 220});
    ButtonLabel(button).Owner().SetActive(false);
    Transform& face = button.targetGraphic->Owner().Tf();
    RectTransform& icon = UiNode("Icon", face, {150, 120}, {0, 50});
    UiText(icon, "Glyph", glyph, 90, {150, 120});
    Text& label = UiLocalizedText(face, "Word", word, 44, {260, 60}, {0, -80});
    RectTransform& unselected = UiNode("Unselected", face, {0, 0});
    unselected.Stretch();
    // A dark veil added after the icon and the word, so it dims both. State 1 is an empty layer,
    // which means that selecting the tab just removes the veil.
    unselected.Owner().Add<UiImage>().color = Color::Rgb(0x1B2A4A, 0.25f);
    unselected.Owner().Get<UiImage>()->raycastTarget = false;
    RectTransform& selected = UiNode("Selected", face, {0, 0});
    selected.Stretch();
    auto& states = button.Owner().Add<ObjectStateHandler>(
        std::vector<Ref<SceneObject>>{Ref<SceneObject>(unselected.Owner()), Ref<SceneObject>(selected.Owner())});
    (void)states;
    auto& tab = button.Owner().Add<TabButton>();
    tab._index = index;
    // The lambdas outlive this function, so they capture plain pointers by value. The icon and the
    // word are children of the same button and go away together with it.
    Transform* iconTf = &icon;
    Transform* labelTf = &label.Tf();
    // The word appears at once, while the icon grows to 1.2 in 0.2 seconds and overshoots a little
    // before it settles. The tween is returned, so the caller has a hold on the running motion.
    tab._showMotion = [iconTf, labelTf](TabButton&) {
        labelTf->Owner().SetActive(true);
        return Tween::LocalScale(*iconTf, 1.2f, 0.2s).SetEase(Ease::OutBack);
    };
    // The reverse: the word goes at once and the icon shrinks back to its normal size.
    tab._hideMotion = [iconTf, labelTf](TabButton&) {
        labelTf->Owner().SetActive(false);
        return Tween::LocalScale(*iconTf, 1.0f, 0.2s);
    };
    button.onClick.Connect<TabButton>(&tab, &TabButton::OnSelected);
}

// The order of the children is the order of drawing: the background, then the pages with the tab
// bar, and the lock on top.
void BuildHomeMenu(SceneObject& root) {
    auto& menu = root.Add<MenuPanel>();
    menu.destroyOnDeactive = false;
    RectTransform& background = Layer(root.Tf(), "Background");
    background.Owner().Add<UiImage>().color = Color::Rgb(0x2F8CFF);
    RectTransform& tabs = Layer(root.Tf(), "Tabs");
    tabs.Owner().Add<TabController>();
    RectTransform& pages = UiNode("Pages", tabs, {0, 0});
    // The lower inset of 240 is the height of the tab bar, so no page reaches under it. The two
    // numbers have to change together.
    pages.Stretch({0, 240}, {0, 0});
    BuildSimplePage<ShopPanel>(pages, "Shop", "Shop", "\U0001F6D2", "Gems, lives and boosters for your squad.");
    // The simple pages hide themselves, but BuildHomePage leaves its page on, so it is hidden
    // here. All three then start off until one is picked.
    BuildHomePage(pages).Owner().SetActive(false);
    BuildSimplePage<LeaderboardPanel>(pages, "Leaderboard", "Leaderboard", "\U0001F3C6",
                                      "The best endless runs of your friends.");
    RectTransform& bar = UiCard("TabBar", tabs, {1080, 240}, Tone::Navy, {0, 120});
    bar.SetAnchors({0.5f, 0}, {0.5f, 0});
    // Half of the bar's 240, so its lower edge lies on the edge of the screen.
    bar.SetAnchoredPosition({0, 120});
    bar.Owner().Get<UiImage>()->cornerRadius = 0;
    RectTransform& holder = UiNode("Buttons", bar, {1080, 220}, {0, 10});
    // Tabs 0, 1 and 2 follow the order in which the pages were added above, so a new or moved page
    // needs its tab changed as well.
    BuildTabButton(holder, 0, "\U0001F6D2", "Shop", -395);
    BuildTabButton(holder, 1, "\U0001F3E0", "Home", 0);
    BuildTabButton(holder, 2, "\U0001F3C6", "Leaderboard", 395);
    RectTransform& lock = Layer(root.Tf(), "Lock");
    // Invisible, but not taken out of raycasts as the decorative images are. While it is switched
    // on, this layer over the whole menu catches the taps.
    lock.Owner().Add<UiImage>().color = Color::Rgb(0, 0);
    lock.Owner().SetActive(false);
    menu.rectLock = Ref<SceneObject>(lock.Owner());
}

}  // namespace

// Declared outside the unnamed namespace, because inside it the name would mean a separate
// function local to this source.
void RegisterRewardLayouts();

// Three of these screens have a panel key, while the other three go under the template keys from
// HomeLayouts.h.
void RegisterHomeScreens() {
    RegisterRewardLayouts();
    RegisterPanelTemplate(PanelKeys::Review, BuildReviewPanel);
    RegisterPanelTemplate(PanelKeys::QuickMessage, BuildQuickMessagePanel);
    RegisterPanelTemplate(PanelKeys::NoInternet, BuildInternetPanel);
    RegisterPanelTemplate(MessageTemplate, BuildMessagePanel);
    RegisterPanelTemplate(GamePlayTemplate, BuildGamePlayPanel);
    RegisterPanelTemplate(HomeMenuTemplate, BuildHomeMenu);
}

}  // namespace lf
