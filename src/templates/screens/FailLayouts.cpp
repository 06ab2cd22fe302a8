// The lost-run pop-ups: the level fail pop-up with and without its video for the run's coins once more, the
// warning before a level is given up with its pages (the level, the stars at stake, the win streak), and the
// two that no screen opens: the endless fail pop-up and the game-over pop-up, whose close warns first.
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/PanelKeys.h"
#include "screens/fail/EndlessFailPanel.h"
#include "screens/fail/EventWarning.h"
#include "screens/fail/GameOverPanel.h"
#include "screens/fail/LevelFailPanel.h"
#include "screens/fail/LoseWarningPanel.h"
#include "screens/fail/WinStreakWarning.h"
#include "templates/screens/ScreenLayouts.h"
#include "templates/sounds/GameSounds.h"
#include "templates/ui/UiKit.h"

namespace lf {
namespace {

// Used for the clipping window and for each page, so one page fills the window exactly. A page set
// aside must therefore move by at least the width, 760, to be fully out of sight.
constexpr Vec2 kPageSize{760, 380};

// The heading sits 130 units above the card, so a y of 20 puts it at 150. The returned amount text
// starts empty and is for the calling builder to hand to its panel.
Text& CoinsCard(Transform& body, float y) {
    UiLocalizedText(body, "CoinsWord", "Coins earned", 52, {700, 70}, {0, y + 130});
    RectTransform& coins = UiCard("Coins", body, {420, 120}, Tone::Navy, {0, y});
    return UiText(coins, "Amount", "", 70, {400, 110});
}

// Normal and Bonus are two versions of the lower half in the same place, each with its own amount
// text and buttons. Both are left active here, and the panel gets a reference to each so that it
// can choose between them.
void BuildLevelFailPanel(SceneObject& root) {
    auto& panel = root.Add<LevelFailPanel>();
    RectTransform& body = UiDialog(root, "Level failed", {860, 1040});
    UiText(body, "Face", "\U0001F4A5", 130, {300, 170}, {0, 270});
    UiLocalizedText(body, "CoinsWord", "Coins earned", 52, {700, 70}, {0, 135});
    RectTransform& normal = UiNode("Normal", body, {760, 560}, {0, -130});
    RectTransform& normalCoins = UiCard("Coins", normal, {420, 120}, Tone::Navy, {0, 160});
    panel.coinText = Ref<Text>(UiText(normalCoins, "Amount", "", 70, {400, 110}));
    Button& replay = UiButton(normal, "Replay", "Replay", Tone::Green, {0, -110}, {480, 160});
    replay.onClick.Connect<LevelFailPanel>(&panel, &LevelFailPanel::OnReplayButtonClicked);
    // The panel's next button is the replay button here; nextButton2 is its counterpart in the
    // bonus version.
    panel.nextButton = Ref<Button>(replay);
    RectTransform& bonus = UiNode("Bonus", body, {760, 560}, {0, -130});
    RectTransform& bonusCoins = UiCard("Coins", bonus, {420, 120}, Tone::Navy, {0, 160});
    panel.coinText2 = Ref<Text>(UiText(bonusCoins, "Amount", "", 70, {400, 110}));
    Button& video = UiButton(bonus, "WatchAd", "Coins x2", Tone::Gold, {0, -35}, {560, 160});
    video.onClick.Connect<LevelFailPanel>(&panel, &LevelFailPanel::OnWatchAdButtonClicked);
    panel.rewardButton = Ref<Button>(video);
    // Declining the video is also a replay: the label differs from the normal version's button,
    // but the handler is the same.
    Button& replay2 = UiButton(bonus, "Replay", "No, thanks", Tone::Blue, {0, -215}, {420, 130});
    replay2.onClick.Connect<LevelFailPanel>(&panel, &LevelFailPanel::OnReplayButtonClicked);
    panel.nextButton2 = Ref<Button>(replay2);
    panel.normalOption = Ref<SceneObject>(normal.Owner());
    panel.bonusOption = Ref<SceneObject>(bonus.Owner());
    panel.failSound = GameSounds::LevelFail();
}

// The first page: the level itself is lost.
RectTransform& LevelPage(Transform& pages) {
    // This page has fixed content, so unlike the other two it carries no component of its own.
    RectTransform& page = UiNode("Level", pages, kPageSize);
    UiText(page, "Heart", "\U0001F494", 120, {300, 150}, {0, 100});
    UiLocalizedText(page, "Text", "Your progress in this level will be lost.", 52, {740, 170}, {0, -70});
    return page;
}

// The stars that leaving would cost, and whether a quest's progress goes with them.
RectTransform& StarsPage(Transform& pages) {
    RectTransform& page = UiNode("Stars", pages, kPageSize);
    auto& warning = page.Owner().Add<EventWarning>();
    UiText(page, "Star", "\u2B50", 100, {130, 130}, {-45, 100});
    Text& amount = UiText(page, "Amount", "0", 90, {170, 130}, {105, 100});
    // The star spans -110 to 20 and the amount's box begins at 20. Left alignment keeps the first
    // digit beside the star however long the number grows.
    amount.alignment = Alignment::MiddleLeft;
    warning.amountStar = Ref<Text>(amount);
    RectTransform& quest = UiNode("Quest", page, {130, 130}, {-185, 100});
    UiText(quest, "Glyph", "\U0001F4DC", 90, {130, 130});
    warning.questObject = Ref<SceneObject>(quest.Owner());
    // This text and the one in WithQuest share one position as alternatives, with and without
    // quest progress at stake. EventWarning holds both, along with the quest's glyph.
    RectTransform& normal = UiNode("Normal", page, {740, 170}, {0, -70});
    UiLocalizedText(normal, "Text", "Leave now and these stars are lost.", 52, {740, 170});
    warning.contentNormal = Ref<SceneObject>(normal.Owner());
    RectTransform& withQuest = UiNode("WithQuest", page, {740, 170}, {0, -70});
    UiLocalizedText(withQuest, "Text", "Leave now and these stars and your quest progress are lost.", 48, {740, 170});
    warning.contentQuest = Ref<SceneObject>(withQuest.Owner());
    // Gives the page a starting state of no stars and no quest. It comes last, once all four
    // references are set.
    warning.SetData(0, false);
    return page;
}

// The win streak that leaving or replaying would end.
RectTransform& StreakPage(Transform& pages) {
    RectTransform& page = UiNode("Streak", pages, kPageSize);
    auto& warning = page.Owner().Add<WinStreakWarning>();
    UiText(page, "Flame", "\U0001F525", 120, {300, 150}, {0, 100});
    // Replay and Quit are alternative texts in one position. The fields that hold them are called
    // buttons, but neither node has a button.
    RectTransform& replay = UiNode("Replay", page, {740, 170}, {0, -70});
    UiLocalizedText(replay, "Text", "Replaying now ends your win streak.", 52, {740, 170});
    warning.replayButton = Ref<SceneObject>(replay.Owner());
    RectTransform& quit = UiNode("Quit", page, {740, 170}, {0, -70});
    UiLocalizedText(quit, "Text", "Leaving now ends your win streak.", 52, {740, 170});
    warning.quitButton = Ref<SceneObject>(quit.Owner());
    // Starts the page with the Home action, after both texts have been assigned.
    warning.SetData(ActionType::Home);
    return page;
}

// Puts a window of pages above one row of buttons. The builder only sets the starting arrangement;
// the panel receives the pages and buttons to work with afterwards.
void BuildLoseWarningPanel(SceneObject& root) {
    auto& panel = root.Add<LoseWarningPanel>();
    RectTransform& body = UiDialog(root, "Leave the level?", {860, 920});
    // The pages not in use wait beside the window, out of sight.
    RectTransform& pages = UiNode("Pages", body, kPageSize, {0, 120});
    // Clips the pages to this rectangle, so one that has been moved aside is not drawn over the
    // rest of the dialog.
    pages.Owner().Add<RectMask>();
    // The order fixes the indices: 0 is the level, 1 the stars, 2 the streak. A braced list is
    // evaluated from left to right, so the pages are also created in that order.
    panel.eventFailRect = {Ref<RectTransform>(LevelPage(pages)), Ref<RectTransform>(StarsPage(pages)),
                           Ref<RectTransform>(StreakPage(pages))};
    // Starts at 1 so that the level page stays in the window, while the stars and streak pages are
    // moved aside by PageAwayX.
    for (size_t i = 1; i < panel.eventFailRect.size(); ++i)
        panel.eventFailRect[i]->SetAnchoredPosition({LoseWarningPanel::PageAwayX, 0});
    // Leave and Replay share one place, one object name and one handler, so a click does not tell
    // the panel which was pressed. The panel holds each object separately so that either can be
    // shown alone.
    Button& quit = UiButton(body, "Continue", "Leave", Tone::Red, {-185, -240}, {330, 150});
    quit.onClick.Connect<LoseWarningPanel>(&panel, &LoseWarningPanel::OnContinueButtonClicked);
    panel.quitButton = Ref<SceneObject>(quit.Owner());
    Button& replay = UiButton(body, "Continue", "Replay", Tone::Red, {-185, -240}, {330, 150});
    replay.onClick.Connect<LoseWarningPanel>(&panel, &LoseWarningPanel::OnContinueButtonClicked);
    panel.replayButton = Ref<SceneObject>(replay.Owner());
    Button& back = UiButton(body, "Close", "Stay", Tone::Green, {185, -240}, {330, 150});
    back.onClick.Connect<LoseWarningPanel>(&panel, &LoseWarningPanel::OnBackButtonClicked);
    // Lists all three buttons, including both that share the left place, so the panel can treat
    // them as a group.
    panel.buttons = {Ref<Button>(quit), Ref<Button>(replay), Ref<Button>(back)};
}

// Unlike the level's fail pop-up, this has one layout in which the video, replay and levels
// buttons appear together, so a single amount text is enough.
void BuildEndlessFailPanel(SceneObject& root) {
    auto& panel = root.Add<EndlessFailPanel>();
    RectTransform& body = UiDialog(root, "Run over", {860, 1000});
    UiText(body, "Face", "\U0001F4A5", 130, {300, 170}, {0, 290});
    panel.coinText = Ref<Text>(CoinsCard(body, 20));
    Button& video = UiButton(body, "WatchAd", "Coins x2", Tone::Gold, {0, -140}, {560, 160});
    video.onClick.Connect<EndlessFailPanel>(&panel, &EndlessFailPanel::OnWatchAdButtonClicked);
    panel.rewardButton = Ref<Button>(video);
    Button& replay = UiButton(body, "Replay", "Replay", Tone::Green, {-190, -320}, {340, 150});
    replay.onClick.Connect<EndlessFailPanel>(&panel, &EndlessFailPanel::OnReplayButtonClicked);
    panel.nextButton = Ref<Button>(replay);
    // No reference to this button goes to the panel; its click handler is its only link to it.
    UiButton(body, "Normal", "Levels", Tone::Blue, {190, -320}, {340, 150})
        .onClick.Connect<EndlessFailPanel>(&panel, &EndlessFailPanel::OnNormalModeClicked);
    panel.failSound = GameSounds::LevelFail();
}

// Both choices go through one panel method that takes a code, so they are connected with lambdas
// that supply it instead of directly as member functions.
void BuildGameOverPanel(SceneObject& root) {
    auto& panel = root.Add<GameOverPanel>();
    RectTransform& body = UiDialog(root, "Game over", {860, 940});
    UiText(body, "Face", "\U0001F480", 130, {300, 170}, {0, 260});
    panel.coinText = Ref<Text>(CoinsCard(body, -10));
    // The capture refers to the component itself and not to this function's local name, so it
    // stays valid after the builder returns, for as long as the component lives.
    UiButton(body, "Replay", "Replay", Tone::Green, {-190, -220}, {340, 150}).onClick.Connect([&panel] {
        panel.OnButtonTypeClicked(GameOverPanel::ReplayCode);
    });
    UiButton(body, "Home", "Home", Tone::Red, {190, -220}, {340, 150}).onClick.Connect([&panel] {
        panel.OnButtonTypeClicked(GameOverPanel::HomeCode);
    });
    // Hangs on the dialog's Content object rather than on the body, 20 units in from its top right
    // corner. The lookup goes by name and its result is used at once, so UiDialog must have
    // created a child called Content by then.
    Button& close = UiIconButton(root.Tf().Find("Content")->Owner().Tf(), "Close", "\u2716\uFE0F", Tone::Red,
                                 {-20, -20}, {1, 1}, 120);
    close.onClick.Connect<GameOverPanel>(&panel, &GameOverPanel::OnCloseButtonClicked);
    // Shares its sound with the two fail pop-ups above.
    panel.gameover = GameSounds::LevelFail();
}

}  // namespace

// Pairs each key with its builder. The first two keys come from PanelKeys, the other two are
// template constants, and all four are registered in the same way.
void RegisterFailLayouts() {
    RegisterPanelTemplate(PanelKeys::LevelFail, BuildLevelFailPanel);
    RegisterPanelTemplate(PanelKeys::LoseWarning, BuildLoseWarningPanel);
    RegisterPanelTemplate(EndlessFailTemplate, BuildEndlessFailPanel);
    RegisterPanelTemplate(GameOverTemplate, BuildGameOverPanel);
}

}  // namespace lf
