// The screens at the end of a run: the revenue step-up and the win pop-up, the fail pop-up and the warning
// before a level is given up.
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "screens/PanelKeys.h"
#include "screens/fail/LevelFailPanel.h"
#include "screens/fail/LoseWarningPanel.h"
#include "screens/results/EndGamePanel.h"
#include "screens/upgrades/UpRevenuePanel.h"
#include "templates/screens/ScreenLayouts.h"
#include "templates/sounds/GameSounds.h"
#include "templates/ui/UiKit.h"

namespace lf {
namespace {

void BuildUpRevenuePanel(SceneObject& root) {
    auto& panel = root.Add<UpRevenuePanel>();
    RectTransform& dimmer = UiNode("Dimmer", root.Tf(), {0, 0});
    dimmer.Stretch();
    dimmer.Owner().Add<UiImage>().color = Color::Rgb(0x1B2A4A, 0.5f);
    RectTransform& card = UiCard("Card", root.Tf(), {720, 560}, Tone::Card);
    panel.scaleTrans = Ref<RectTransform>(card);
    Text& title = UiLocalizedText(card, "Title", "Revenue up!", 76, {640, 110}, {0, 180});
    title.color = ToneColor(Tone::Gold);
    RectTransform& coin = UiCard("Badge", card, {420, 220}, Tone::Green, {0, -60});
    panel.rotateTrans = Ref<RectTransform>(coin);
    panel.revenueText = Ref<Text>(UiText(coin, "Multiplier", "x1.0", 120, {400, 200}));
}

void BuildEndGamePanel(SceneObject& root) {
    auto& panel = root.Add<EndGamePanel>();
    RectTransform& body = UiDialog(root, "Level complete!", {860, 940});
    UiText(body, "Stars", "\u2B50\u2B50\u2B50", 120, {700, 170}, {0, 220});
    UiLocalizedText(body, "RevenueWord", "Revenue", 56, {700, 80}, {0, 70});
    RectTransform& badge = UiCard("Badge", body, {360, 150}, Tone::Green, {0, -50});
    panel.revenueText = Ref<Text>(UiText(badge, "Multiplier", "x1.0", 90, {340, 140}));
    UiButton(body, "Next", "Next", Tone::Green, {0, -260}, {480, 160})
        .onClick.Connect<EndGamePanel>(&panel, &EndGamePanel::OnNextButtonClicked);
    panel.confetiSound = GameSounds::Confetti();
}

void BuildLevelFailPanel(SceneObject& root) {
    auto& panel = root.Add<LevelFailPanel>();
    RectTransform& body = UiDialog(root, "Level failed", {860, 960});
    UiText(body, "Face", "\U0001F4A5", 130, {300, 170}, {0, 240});
    UiLocalizedText(body, "CoinsWord", "Coins earned", 52, {700, 70}, {0, 110});
    RectTransform& normal = UiNode("Normal", body, {760, 560}, {0, -130});
    RectTransform& normalCoins = UiCard("Coins", normal, {420, 120}, Tone::Navy, {0, 150});
    panel.coinText = Ref<Text>(UiText(normalCoins, "Amount", "", 70, {400, 110}));
    Button& replay = UiButton(normal, "Replay", "Replay", Tone::Green, {0, -110}, {480, 160});
    replay.onClick.Connect<LevelFailPanel>(&panel, &LevelFailPanel::OnReplayButtonClicked);
    panel.nextButton = Ref<Button>(replay);
    RectTransform& bonus = UiNode("Bonus", body, {760, 560}, {0, -130});
    RectTransform& bonusCoins = UiCard("Coins", bonus, {420, 120}, Tone::Navy, {0, 150});
    panel.coinText2 = Ref<Text>(UiText(bonusCoins, "Amount", "", 70, {400, 110}));
    Button& video = UiButton(bonus, "WatchAd", "Coins x2", Tone::Gold, {0, -20}, {560, 160});
    video.onClick.Connect<LevelFailPanel>(&panel, &LevelFailPanel::OnWatchAdButtonClicked);
    panel.rewardButton = Ref<Button>(video);
    Button& replay2 = UiButton(bonus, "Replay", "No, thanks", Tone::Blue, {0, -210}, {420, 130});
    replay2.onClick.Connect<LevelFailPanel>(&panel, &LevelFailPanel::OnReplayButtonClicked);
    panel.nextButton2 = Ref<Button>(replay2);
    panel.normalOption = Ref<SceneObject>(normal.Owner());
    panel.bonusOption = Ref<SceneObject>(bonus.Owner());
    panel.failSound = GameSounds::LevelFail();
}

void BuildLoseWarningPanel(SceneObject& root) {
    auto& panel = root.Add<LoseWarningPanel>();
    RectTransform& body = UiDialog(root, "Leave the level?", {860, 900});
    RectTransform& page = UiNode("Page", body, {760, 360}, {0, 130});
    UiText(page, "Heart", "\U0001F494", 120, {300, 150}, {0, 90});
    UiLocalizedText(page, "Text", "Your progress in this level will be lost.", 52, {740, 170}, {0, -80});
    panel.eventFailRect.emplace_back(page);
    Button& quit = UiButton(body, "Continue", "Leave", Tone::Red, {-185, -230}, {330, 150});
    quit.onClick.Connect<LoseWarningPanel>(&panel, &LoseWarningPanel::OnContinueButtonClicked);
    panel.quitButton = Ref<SceneObject>(quit.Owner());
    Button& replay = UiButton(body, "Continue", "Replay", Tone::Red, {-185, -230}, {330, 150});
    replay.onClick.Connect<LoseWarningPanel>(&panel, &LoseWarningPanel::OnContinueButtonClicked);
    panel.replayButton = Ref<SceneObject>(replay.Owner());
    Button& back = UiButton(body, "Close", "Stay", Tone::Green, {185, -230}, {330, 150});
    back.onClick.Connect<LoseWarningPanel>(&panel, &LoseWarningPanel::OnBackButtonClicked);
    panel.buttons = {Ref<Button>(quit), Ref<Button>(replay), Ref<Button>(back)};
}

}  // namespace

void RegisterResultLayouts() {
    RegisterPanelTemplate(PanelKeys::UpRevenue, BuildUpRevenuePanel);
    RegisterPanelTemplate(PanelKeys::EndGame, BuildEndGamePanel);
    RegisterPanelTemplate(PanelKeys::LevelFail, BuildLevelFailPanel);
    RegisterPanelTemplate(PanelKeys::LoseWarning, BuildLoseWarningPanel);
}

}  // namespace lf
