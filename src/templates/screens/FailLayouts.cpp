// The lost-run pop-ups that no screen opens: the endless fail pop-up, with its video for the run's coins once
// more, and the game-over pop-up, whose close warns that the level is lost.
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/fail/EndlessFailPanel.h"
#include "screens/fail/GameOverPanel.h"
#include "templates/screens/ScreenLayouts.h"
#include "templates/sounds/GameSounds.h"
#include "templates/ui/UiKit.h"

namespace lf {
namespace {

Text& CoinsCard(Transform& body, float y) {
    UiLocalizedText(body, "CoinsWord", "Coins earned", 52, {700, 70}, {0, y + 130});
    RectTransform& coins = UiCard("Coins", body, {420, 120}, Tone::Navy, {0, y});
    return UiText(coins, "Amount", "", 70, {400, 110});
}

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
    UiButton(body, "Normal", "Levels", Tone::Blue, {190, -320}, {340, 150})
        .onClick.Connect<EndlessFailPanel>(&panel, &EndlessFailPanel::OnNormalModeClicked);
    panel.failSound = GameSounds::LevelFail();
}

void BuildGameOverPanel(SceneObject& root) {
    auto& panel = root.Add<GameOverPanel>();
    RectTransform& body = UiDialog(root, "Game over", {860, 940});
    UiText(body, "Face", "\U0001F480", 130, {300, 170}, {0, 260});
    panel.coinText = Ref<Text>(CoinsCard(body, -10));
    UiButton(body, "Replay", "Replay", Tone::Green, {-190, -220}, {340, 150}).onClick.Connect([&panel] {
        panel.OnButtonTypeClicked(GameOverPanel::ReplayCode);
    });
    UiButton(body, "Home", "Home", Tone::Red, {190, -220}, {340, 150}).onClick.Connect([&panel] {
        panel.OnButtonTypeClicked(GameOverPanel::HomeCode);
    });
    Button& close = UiIconButton(root.Tf().Find("Content")->Owner().Tf(), "Close", "\u2716\uFE0F", Tone::Red,
                                 {-20, -20}, {1, 1}, 120);
    close.onClick.Connect<GameOverPanel>(&panel, &GameOverPanel::OnCloseButtonClicked);
    panel.gameover = GameSounds::LevelFail();
}

}  // namespace

void RegisterFailLayouts() {
    RegisterPanelTemplate(EndlessFailTemplate, BuildEndlessFailPanel);
    RegisterPanelTemplate(GameOverTemplate, BuildGameOverPanel);
}

}  // namespace lf
