// The screens that close a run and lead on: the revenue step-up, the win pop-up and the endless result.
#include <iterator>

#include "engine/data/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "screens/PanelKeys.h"
#include "screens/results/EndGameEndlessPanel.h"
#include "screens/results/EndGamePanel.h"
#include "screens/results/RewardEndlessSO.h"
#include "screens/results/RewardItemEndless.h"
#include "screens/upgrades/UpRevenuePanel.h"
#include "screens/widgets/ConfettiShower.h"
#include "templates/screens/ScreenLayouts.h"
#include "templates/sounds/GameSounds.h"
#include "templates/ui/UiKit.h"

namespace lf {
namespace {

// Builds three panels from dialogs, cards and texts, and ties them to their keys in
// RegisterResultLayouts. Every builder adds its panel component to the root, creates the nodes
// under it and stores in the component the parts that change, with starting values such as x1.0 or
// 0. The win and the endless panel share BuildConfetti, called last so that the pieces fall over
// the dialog. The endless panel also loads the milestone table, so that asset has to be registered
// before the panel is built.
void BuildUpRevenuePanel(SceneObject& root) {
    auto& panel = root.Add<UpRevenuePanel>();
    RectTransform& dimmer = UiNode("Dimmer", root.Tf(), {0, 0});
    dimmer.Stretch();
    dimmer.Owner().Add<UiImage>().color = Color::Rgb(0x1B2A4A, 0.5f);
    RectTransform& card = UiCard("Card", root.Tf(), {720, 560}, Tone::Card);
    // The whole card goes to scaleTrans and the badge inside it to rotateTrans, so scaling takes
    // the badge along, while turning the badge leaves the title still.
    panel.scaleTrans = Ref<RectTransform>(card);
    Text& title = UiLocalizedText(card, "Title", "Revenue up!", 76, {640, 110}, {0, 180});
    title.color = ToneColor(Tone::Gold);
    RectTransform& coin = UiCard("Badge", card, {420, 220}, Tone::Green, {0, -60});
    panel.rotateTrans = Ref<RectTransform>(coin);
    panel.revenueText = Ref<Text>(UiText(coin, "Multiplier", "x1.0", 120, {400, 200}));
}

// Confetti in the palette's colours, thrown from the middle of the screen over the dialog.
void BuildConfetti(Transform& root) {
    constexpr int kPieces = 48;
    constexpr Tone kColours[] = {Tone::Blue, Tone::Green, Tone::Gold, Tone::Red, Tone::Violet, Tone::Gold};
    RectTransform& layer = UiNode("Confetti", root, {0, 0}, {0, 120});
    auto& shower = layer.Owner().Add<ConfettiShower>();
    for (int i = 0; i < kPieces; ++i) {
        // Every third piece is a dot, 18 wide with a corner radius of 9; the others are strips of
        // 26 by 14. That makes 16 dots and 32 strips.
        const Vec2 size = i % 3 == 0 ? Vec2(18, 18) : Vec2(26, 14);
        RectTransform& piece = UiNode("Piece", layer, size);
        auto& image = piece.Owner().Add<UiImage>();
        // Six entries repeat over the 48 pieces, and gold stands in two of them, so 16 pieces are
        // gold and 8 are in each other colour. Dots fall on entries 0 and 3, which makes them blue
        // or red.
        image.color = ToneColor(kColours[i % std::size(kColours)]);
        image.cornerRadius = i % 3 == 0 ? 9 : 3;
        // The pieces fly over the dialog's buttons, so they must let touches through.
        image.raycastTarget = false;
        piece.Owner().SetActive(false);
        shower.pieces.emplace_back(image);
    }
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
    BuildConfetti(root.Tf());
}

void BuildMilestoneCell(EndGameEndlessPanel& panel, Transform& track) {
    // All cells start at x 0 on the track and lie on one another until they are moved. The gold
    // and the navy card fill the same place, one for a reached milestone and one for a waiting
    // one.
    RectTransform& cell = UiNode("Milestone", track, {240, 250}, {0, 0}, {0, 0.5f});
    auto& item = cell.Owner().Add<RewardItemEndless>();
    RectTransform& reached = UiCard("Reached", cell, {230, 240}, Tone::Gold);
    reached.Owner().Get<UiImage>()->raycastTarget = false;
    RectTransform& waiting = UiCard("Waiting", cell, {230, 240}, Tone::Navy);
    waiting.Owner().Get<UiImage>()->color = Color::Rgb(0x1B2A4A, 0.55f);
    waiting.Owner().Get<UiImage>()->raycastTarget = false;
    item.activeObject = Ref<SceneObject>(reached.Owner());
    item.inActive = Ref<SceneObject>(waiting.Owner());
    // The icons belong to the cards and switch with them. The coins and the distance hang on the
    // cell, after both cards, so they stay readable in either state.
    item.rewardIcon = Ref<Text>(UiText(reached, "Icon", "", 70, {200, 90}, {0, 40}));
    item.rewardGrey = Ref<Text>(UiText(waiting, "Icon", "", 70, {200, 90}, {0, 40}));
    item.rewardText = Ref<Text>(UiText(cell, "Coins", "", 44, {220, 60}, {0, -40}));
    item.distanceText = Ref<Text>(UiText(cell, "Distance", "", 40, {220, 50}, {0, -95}));
    panel.rewardItemEndlesses.emplace_back(item);
}

// The milestones slide from the right past a marker that stands for the day's distance; a milestone turns gold
// as it reaches the marker, and the rail is gold on the marker's left, where the day has been.
void BuildMilestoneTrack(EndGameEndlessPanel& panel, Transform& body) {
    constexpr int kCells = 6;
    constexpr float kMarkerX = 170, kRailY = -128;
    // A tinted window, so that the milestones read as sliding past under its edges.
    RectTransform& frame = UiCard("TrackFrame", body, {836, 296}, Tone::Navy, {0, -20});
    frame.Owner().Get<UiImage>()->color = Color::Rgb(0x1B2A4A, 0.08f);
    frame.Owner().Get<UiImage>()->raycastTarget = false;
    // The mask clips the sliding cells to this window. The frame is a sibling, 8 wider on each
    // side, and so isn't clipped.
    RectTransform& window = UiNode("Track", body, {820, 280}, {0, -20});
    window.Owner().Add<RectMask>();
    // A node without width, 170 from the window's left edge, serves as the origin of the track. A
    // cell at x on the track therefore meets the marker when the track has moved to -x.
    RectTransform& now = UiNode("Now", window, {0, 280}, {kMarkerX, 0}, {0, 0.5f});
    RectTransform& track = UiNode("Cells", now, {0, 260}, {0, 0}, {0, 0.5f});
    panel.rewardRect = Ref<RectTransform>(track);
    panel.coinRect = Ref<RectTransform>(now);  // milestone coins fly from where their milestone is reached
    // Seven spacings for six cells, so the rail runs on past the last one. Centred at half its
    // length, it begins at the track's origin.
    const float rail = RewardEndlessSO::CellSpacing * (kCells + 1);
    RectTransform& ahead = UiCard("Rail", track, {rail, 12}, Tone::Navy, {rail / 2, kRailY});
    ahead.Owner().Get<UiImage>()->color = Color::Rgb(0x1B2A4A, 0.35f);
    for (int i = 0; i < kCells; ++i) BuildMilestoneCell(panel, track);
    // Hangs on the fixed node and not on the track, so it doesn't slide. It spans -170 to 0, from
    // the window's edge to the marker, and covers the navy rail there because it is built later.
    UiCard("Covered", now, {kMarkerX, 12}, Tone::Gold, {-kMarkerX / 2, kRailY});
    RectTransform& marker = UiCard("Marker", now, {10, 250}, Tone::Navy, {0, -5});
    marker.Owner().Get<UiImage>()->color = Color::Rgb(0x1B2A4A, 0.6f);
}

void BuildEndGameEndlessPanel(SceneObject& root) {
    auto& panel = root.Add<EndGameEndlessPanel>();
    RectTransform& body = UiDialog(root, "Endless run", {940, 1500});
    RectTransform& best = UiCard("Best", body, {760, 130}, Tone::Violet, {0, 560});
    panel.titleBestScore = Ref<Text>(UiText(best, "Title", "", 44, {420, 110}, {-150, 0}));
    panel.bestScoreText = Ref<Text>(UiText(best, "Metres", "0", 64, {280, 110}, {220, 0}));
    UiLocalizedText(body, "RunWord", "This run", 48, {700, 60}, {0, 440});
    panel.lastScoreText = Ref<Text>(UiText(body, "RunMetres", "0", 120, {600, 150}, {0, 330}));
    RectTransform& total = UiCard("Today", body, {760, 130}, Tone::Blue, {0, 180});
    UiLocalizedText(total, "Word", "Today", 48, {380, 110}, {-170, 0});
    panel.totalScoreText = Ref<Text>(UiText(total, "Metres", "0", 64, {300, 110}, {200, 0}));
    panel.rectTotalScore = Ref<RectTransform>(total);
    BuildMilestoneTrack(panel, body);
    panel.rewardText = Ref<Text>(UiText(body, "RunCoins", "", 60, {700, 80}, {0, -220}));
    Text& reset = UiText(body, "ResetTime", "", 36, {700, 50}, {0, -290});
    reset.color = ToneColor(Tone::Navy);
    reset.outlineWidth = 0;
    panel.resetTimeText = Ref<Text>(reset);
    Button& video = UiButton(body, "WatchAd", "Coins x2", Tone::Gold, {-190, -430}, {360, 160});
    video.onClick.Connect<EndGameEndlessPanel>(&panel, &EndGameEndlessPanel::OnWatchADButtonClicked);
    panel.buttonRewardAd = Ref<RectTransform>(video.RectTf());
    Button& next = UiButton(body, "Next", "Next", Tone::Green, {190, -430}, {360, 160});
    next.onClick.Connect<EndGameEndlessPanel>(&panel, &EndGameEndlessPanel::OnNextButtonClicked);
    panel.buttonNext = Ref<RectTransform>(next.RectTf());
    // Lies over the dialog and blocks its buttons while active. The confetti comes after it, but
    // its pieces take no touches, so the lock still holds.
    RectTransform& blocker = UiNode("InputLock", root.Tf(), {0, 0});
    blocker.Stretch();
    blocker.Owner().Add<UiImage>().color = Color::Rgb(0, 0);
    blocker.Owner().SetActive(false);
    panel.rectLock = Ref<SceneObject>(blocker.Owner());
    panel.rewardEndlessSO = Assets::Load<RewardEndlessSO>(RewardEndlessSO::AssetKey);
    panel.confetiSound = GameSounds::Confetti();
    BuildConfetti(root.Tf());
}

}  // namespace

void RegisterResultLayouts() {
    RegisterPanelTemplate(PanelKeys::EndGameEndless, BuildEndGameEndlessPanel);
    RegisterPanelTemplate(PanelKeys::UpRevenue, BuildUpRevenuePanel);
    RegisterPanelTemplate(PanelKeys::EndGame, BuildEndGamePanel);
}

}  // namespace lf
