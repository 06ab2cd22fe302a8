// The daily gift: seven day cards, the check-in track with its four milestones and the claim; the daily quests:
// a row per quest with its progress, reward and claim, and the countdown to the next quest day.
#include "templates/screens/daily/DailyLayouts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/data/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "screens/PanelKeys.h"
#include "screens/daily/DailyCheckinItem.h"
#include "screens/daily/DailyGiftLauncher.h"
#include "screens/daily/DailyQuestItem.h"
#include "screens/daily/DailyQuestLauncher.h"
#include "screens/daily/DailyQuestPanel.h"
#include "screens/daily/DailyRewardItem.h"
#include "screens/daily/DailyRewardNotice.h"
#include "screens/daily/DailyRewardPanel.h"
#include "screens/daily/TimeCDDailyReward.h"
#include "screens/main/MainGamePanel.h"
#include "screens/rewards/RewardDefault.h"
#include "screens/rewards/RewardItem.h"
#include "shell/ui/states/ImageStateHandler.h"
#include "shell/ui/states/ObjectStateHandler.h"
#include "templates/ui/UiKit.h"

namespace lf {
namespace {

// Used by RegisterDailyScreens to register the cell and by BuildMilestone to make one, so the
// registration must come before a gift panel is built.
constexpr const char* kMilestoneCell = "ui-daily-milestone-cell";
constexpr Vec2 kDayCell{200, 300};
constexpr Vec2 kPackCell{180, 230};
constexpr Color kDone = Color::Rgb(0x8E9BB8);
constexpr Color kMuted = Color::Rgb(0xB8C4DA);
// The track runs from -300 to 420 in the coordinates of the Checkin node. BuildMilestone writes
// that right end as a plain 420, so a change here has to be carried over there.
constexpr float kTrackLeft = -300, kTrackWidth = 720, kTrackY = -275;

// Adds an image without a sprite, to be filled in later. It keeps the icon's proportions inside
// its box and lets taps through to what lies behind it.
UiImage& Image(RectTransform& rect) {
    auto& image = rect.Owner().Add<UiImage>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// A small round dot in the corner of a launcher.
SceneObject& NoticeDot(Transform& parent) {
    // On a launcher 150 wide the edge is 75 from the middle. The dot reaches from 35 to 89, so it
    // sticks out over the corner by 14.
    RectTransform& dot = UiCard("Notice", parent, {54, 54}, Tone::Red, {62, 62});
    dot.Owner().Get<UiImage>()->cornerRadius = 27;
    dot.Owner().Get<UiImage>()->raycastTarget = false;
    UiText(dot, "Mark", "!", 40, {50, 50});
    return dot.Owner();
}

// ---- the gift ----

void BuildDayCell(DailyRewardPanel& panel, Transform& parent, int day, Vec2 position, float width) {
    // Each call appends its item to the panel's list, so the cells must be built in day order for
    // index 0 to be day 1. The width is a parameter because the seventh card is wider than the
    // rest.
    RectTransform& cell = UiCard("Day" + std::to_string(day), parent, {width, kDayCell.y}, Tone::Blue, position);
    auto& item = cell.Owner().Add<DailyRewardItem>();
    // No sprites are given, so the states differ by colour alone: 0 is the grey of kDone, 1 is
    // gold and 2 is the normal blue. The order of the colours is the state number.
    item.stateHandle = Ref<StateHandler>(cell.Owner().Add<ImageStateHandler>(
        std::vector<SpritePtr>{}, std::vector<Color>{kDone, ToneColor(Tone::Gold), ToneColor(Tone::Blue)}));
    item.dayText = Ref<Text>(UiText(cell, "DayText", "Day", 44, {width - 20, 60}, {0, 112}));
    RectTransform& icon = UiNode("Icon", cell, {140, 140}, {0, 5});
    item.iconReward = Ref<UiImage>(Image(icon));
    RectTransform& amount = UiCard("Amount", cell, {width - 24, 68}, Tone::Navy, {0, -104});
    amount.Owner().Get<UiImage>()->cornerRadius = 28;
    item.amountShow = Ref<Text>(UiText(amount, "Text", "", 46, {width - 44, 64}));
    // The banner has the size and place of the amount card and is added after it, so once shown it
    // covers the amount. It starts hidden, which leaves the plain amount as the default look.
    RectTransform& banner = UiCard("Banner", cell, {width - 24, 68}, Tone::Violet, {0, -104});
    banner.Owner().Get<UiImage>()->cornerRadius = 28;
    item.bannerAmountShow = Ref<Text>(UiText(banner, "Text", "", 46, {width - 44, 64}));
    item.bannerObject = Ref<SceneObject>(banner.Owner());
    banner.Owner().SetActive(false);
    // The tick shares the centre of the icon and is drawn over it, hidden until the item turns it
    // on.
    RectTransform& done = UiNode("Complete", cell, {130, 130}, {0, 5});
    UiText(done, "Check", "\u2705", 100, {130, 130});
    item.completeObject = Ref<SceneObject>(done.Owner());
    done.Owner().SetActive(false);
    panel.dailyRewardItems.emplace_back(item);
}

// Makes one stop of the track: the gift button above the bar, the claim button below it and a card
// with the rewards. The item component is created first, since the buttons connect to it and the
// later parts are stored in it.
void BuildMilestone(DailyRewardPanel& panel, Transform& track, int days) {
    // Day 0 is the left end and day 29 the right end. Day 8 gives -300 + 720 * 8 / 29, about -101,
    // and day 29 gives 420. The Rewards card below is 300 wide and shifts left where it would pass
    // 420: on day 29 by 150, on day 22, at about 246, not at all.
    const float x = kTrackLeft + kTrackWidth * static_cast<float>(days) / 29.0f;
    RectTransform& root = UiNode("Milestone" + std::to_string(days), track, {170, 420}, {x, -245});
    auto& item = root.Owner().Add<DailyCheckinItem>();
    item.cellTemplate = kMilestoneCell;

    Button& chest =
        UiIconButton(root, "Milestone" + std::to_string(days), "\U0001F381", Tone::Gold, {0, 135}, {0.5f, 0.5f}, 130);
    chest.onClick.Connect<DailyCheckinItem>(&item, &DailyCheckinItem::OnNextButtonClicked);
    // Claimed, the gift turns into a tick.
    RectTransform& claimed = UiNode("Claimed", chest.targetGraphic->Owner().Tf(), {110, 110});
    UiText(claimed, "Check", "\u2705", 80, {110, 110});
    // State 0 shows the gift glyph, which is the button's label, and state 1 the tick. Both sit on
    // the same button, so the button itself stays in place whichever is shown.
    item.objectStateHandler = Ref<StateHandler>(root.Owner().Add<ObjectStateHandler>(std::vector<Ref<SceneObject>>{
        Ref<SceneObject>(ButtonLabel(chest).Owner()), Ref<SceneObject>(claimed.Owner())}));

    item.dayText.emplace_back(UiText(root, "Days", std::to_string(days), 46, {120, 60}, {0, 30}));
    Button& claim =
        UiButton(root, "ClaimMilestone" + std::to_string(days), "Claim", Tone::Green, {0, -135}, {170, 120});
    claim.onClick.Connect<DailyCheckinItem>(&item, &DailyCheckinItem::OnClaimRewardButtonClicked);
    // The item keeps the object and not the Button, as it is the whole thing that gets shown or
    // hidden. It starts hidden.
    item.claimButton = Ref<SceneObject>(claim.Owner());
    claim.Owner().SetActive(false);

    // Above the chest, over the day cards: the packs at half size.
    RectTransform& des = UiCard("Rewards", root, {300, 170}, Tone::Navy, {std::min(0.0f, 420 - x - 150), 295});
    RectTransform& cells = UiNode("Cells", des, {280, 150});
    auto& row = cells.Owner().Add<HorizontalLayoutGroup>();
    // Gives -180 / 2 + 10 = -80. Cells laid out 180 wide then stand 100 apart, which for packs
    // drawn at half size, 90 wide, leaves a gap of 10.
    row.spacing = -kPackCell.x / 2 + 10;
    row.childAlignment = Alignment::MiddleCenter;
    // One cell is made up front as the first entry of rewardItems. The Get below finds its
    // RewardItem because BuildMilestoneCell adds one to the root of the template.
    SceneObject& first = Templates::Instantiate(kMilestoneCell, &cells.Tf());
    item.rewardItems.emplace_back(*first.Get<RewardItem>());
    item.rewardDes = Ref<SceneObject>(des.Owner());
    // The card would cover the day cards above the track, so it starts hidden.
    des.Owner().SetActive(false);
    panel.checkInItems.emplace_back(item);
}

void BuildCheckinTrack(DailyRewardPanel& panel, Transform& body) {
    RectTransform& track = UiNode("Checkin", body, {900, 200}, {0, 0});
    // The badge is 130 wide around -380 and ends at -315, which leaves 15 before the bar starts at
    // -300.
    RectTransform& count = UiCard("Count", track, {130, 130}, Tone::Violet, {-380, kTrackY + 25});
    count.Owner().Get<UiImage>()->cornerRadius = 65;
    UiText(count, "Icon", "\U0001F4C5", 40, {80, 50}, {0, 34});
    panel.dayText = Ref<Text>(UiText(count, "Value", "1", 50, {110, 60}, {0, -22}));
    RectTransform& bar = UiCard("Bar", track, {kTrackWidth, 36}, Tone::Navy, {kTrackLeft + kTrackWidth / 2, kTrackY});
    bar.Owner().Get<UiImage>()->cornerRadius = 18;
    RectTransform& fillRect = UiNode("Fill", bar, {0, 0});
    // The insets of 4 leave a dark rim of the bar around the gold.
    fillRect.Stretch({4, 4}, {-4, -4});
    auto& fill = fillRect.Owner().Add<UiImage>();
    fill.color = ToneColor(Tone::Gold);
    // The image keeps its full width and shows just a part of it from one side. A share of days /
    // 29 ends within a few units of the milestone of that day, because the milestones are placed
    // by the same division.
    fill.type = UiImage::Type::Filled;
    fill.fillMethod = UiImage::FillMethod::Horizontal;
    fill.raycastTarget = false;
    panel.checkInFill = Ref<UiImage>(fill);
    // The milestones are added after the bar, so they are drawn over it, and in rising order, so
    // checkInItems is sorted by day. The last day must stay equal to the 29 that BuildMilestone
    // divides by.
    for (int days : {8, 15, 22, 29}) BuildMilestone(panel, track, days);
}

// The claim button and the countdown share one row, and a single state handler decides which of
// them is seen.
void BuildClaimRow(DailyRewardPanel& panel, Transform& body) {
    RectTransform& row = UiNode("ClaimRow", body, {900, 190}, {0, -555});
    Button& claim = UiButton(row, "Claim", "Claim", Tone::Green, {0, 0}, {460, 150});
    claim.onClick.Connect<DailyRewardPanel>(&panel, &DailyRewardPanel::OnClaimRewardButtonClicked);
    RectTransform& wait = UiNode("Countdown", row, {900, 170});
    auto& countdown = wait.Owner().Add<TimeCDDailyReward>();
    countdown.timeText = Ref<Text>(UiText(wait, "Text", "", 50, {880, 160}));
    // State 0 shows the claim button, state 1 nothing and state 2 the countdown. The empty
    // reference in the middle keeps the countdown at 2.
    panel.buttonGroup = Ref<ObjectStateHandler>(row.Owner().Add<ObjectStateHandler>(std::vector<Ref<SceneObject>>{
        Ref<SceneObject>(claim.Owner()), Ref<SceneObject>(), Ref<SceneObject>(wait.Owner())}));
}

void BuildDailyRewardPanel(SceneObject& root) {
    auto& panel = root.Add<DailyRewardPanel>();
    RectTransform& body = UiDialog(root, "Daily Reward", {1000, 1560});
    // The cross hangs on the parent of the body, so its corner anchor refers to that outer frame
    // and not to the area of the contents.
    Button& close = UiIconButton(*body.Tf().Parent(), "Close", "\u2716\uFE0F", Tone::Red, {-20, -20}, {1, 1}, 120);
    close.onClick.Connect<Panel>(&panel, &Panel::Close);
    RectTransform& days = UiNode("Days", body, {900, 640}, {0, 305});
    // The centres are 220 apart, so cards 200 wide have gaps of 20. Days 5 and 6 reuse the first
    // two places in the second row.
    const float x4[] = {-330, -110, 110, 330};
    for (int day = 1; day <= 4; ++day) BuildDayCell(panel, days, day, {x4[day - 1], 160}, kDayCell.x);
    for (int day = 5; day <= 6; ++day) BuildDayCell(panel, days, day, {x4[day - 5], -160}, kDayCell.x);
    // The last card fills the places of two: 200 + 20 + 200 = 420 wide, centred at 220, halfway
    // between 110 and 330.
    BuildDayCell(panel, days, 7, {220, -160}, 420);
    BuildCheckinTrack(panel, body);
    BuildClaimRow(panel, body);
}

// Builds both looks of a reward cell, plain and banner, one over the other with the same parts.
// They are stored in separate fields of the RewardItem, and neither is hidden here, so the item
// has to pick one.
void BuildMilestoneCell(SceneObject& root) {
    auto& item = root.Add<RewardItem>();
    for (bool banner : {false, true}) {
        RectTransform& look =
            UiCard(banner ? "Banner" : "Default", root.Tf(), kPackCell, banner ? Tone::Violet : Tone::Blue);
        look.Owner().Get<UiImage>()->raycastTarget = false;
        auto& view = look.Owner().Add<RewardDefault>();
        RectTransform& icon = UiNode("Icon", look, {130, 130}, {0, 30});
        view.icon = Ref<UiImage>(Image(icon));
        RectTransform& ribbon = UiCard("Amount", look, {kPackCell.x - 16, 70}, Tone::Navy, {0, -70});
        ribbon.Owner().Get<UiImage>()->cornerRadius = 28;
        view.amountText = Ref<Text>(UiText(ribbon, "Text", "", 50, {kPackCell.x - 30, 66}));
        (banner ? item.rewardBanner : item.rewardDefault) = Ref<RewardDefault>(view);
    }
    // A new cell starts hidden and stays so until it is switched on, so an unused one never shows
    // an empty frame.
    root.SetActive(false);
}

// ---- the quests ----

void BuildQuestRow(DailyQuestPanel& panel, Transform& list, int index) {
    // The index serves just for the name, since the column's layout group sets the place. The
    // order of the calls is what fixes the order of questItems.
    RectTransform& row = UiCard("Quest" + std::to_string(index), list, {900, 230}, Tone::Blue);
    auto& item = row.Owner().Add<DailyQuestItem>();
    // The states differ by colour alone: 0 is the muted grey, 1 is green and 2 is blue.
    item.bg = Ref<StateHandler>(row.Owner().Add<ImageStateHandler>(
        std::vector<SpritePtr>{}, std::vector<Color>{kMuted, ToneColor(Tone::Green), ToneColor(Tone::Blue)}));

    RectTransform& reward = UiCard("Reward", row, {170, 200}, Tone::Navy, {-350, 0});
    item.rewardIcon = Ref<UiImage>(Image(UiNode("Icon", reward, {110, 110}, {0, 30})));
    item.amountText = Ref<Text>(UiText(reward, "Amount", "", 44, {160, 60}, {0, -62}));
    // Laid over the plain amount at the same height and hidden at first. The item has a text for
    // each of the two forms.
    RectTransform& banner = UiCard("Banner", reward, {160, 64}, Tone::Violet, {0, -62});
    item.amountBannerText = Ref<Text>(UiText(banner, "Amount", "", 44, {150, 60}));
    item.banner = Ref<SceneObject>(banner.Owner());
    banner.Owner().SetActive(false);

    Text& content = UiText(row, "Content", "", 44, {460, 110}, {-15, 45});
    content.alignment = Alignment::MiddleLeft;
    item.contentText = Ref<Text>(content);
    RectTransform& bar = UiCard("Bar", row, {460, 56}, Tone::Navy, {-15, -55});
    bar.Owner().Get<UiImage>()->cornerRadius = 28;
    RectTransform& fillRect = UiNode("Fill", bar, {0, 0});
    fillRect.Stretch({5, 5}, {-5, -5});
    auto& fill = fillRect.Owner().Add<UiImage>();
    fill.color = ToneColor(Tone::Gold);
    fill.type = UiImage::Type::Filled;
    fill.raycastTarget = false;
    item.fill = Ref<UiImage>(fill);
    // Added after the fill, so the numbers stay readable on top of the gold.
    item.progressText = Ref<Text>(UiText(bar, "Progress", "", 38, {440, 52}));

    // The greyed label, the claim button and the tick all stand at 335 with the same size. None of
    // them is hidden here, so the item must leave just one switched on.
    RectTransform& locked = UiCard("NotYet", row, {190, 130}, Tone::Navy, {335, 0});
    locked.Owner().Get<UiImage>()->color = kDone;  // greyed: not yet earned
    UiLocalizedText(locked, "Label", "Claim", 44, {170, 110});
    item.blackButton = Ref<SceneObject>(locked.Owner());
    Button& claim = UiButton(row, "Claim", "Claim", Tone::Gold, {335, 0}, {190, 130});
    claim.onClick.Connect<DailyQuestItem>(&item, &DailyQuestItem::OnClaimButtonClicked);
    // Kept as a Button, while its two neighbours are kept as plain objects.
    item.claimButton = Ref<Button>(claim);
    RectTransform& claimed = UiNode("Claimed", row, {190, 130}, {335, 0});
    UiText(claimed, "Check", "\u2705", 90, {130, 120});
    item.claimedButton = Ref<SceneObject>(claimed.Owner());
    panel.questItems.emplace_back(item);
}

void BuildDailyQuestPanel(SceneObject& root) {
    auto& panel = root.Add<DailyQuestPanel>();
    RectTransform& body = UiDialog(root, "Daily Quests", {1000, 1500});
    Button& close = UiIconButton(*body.Tf().Parent(), "Close", "\u2716\uFE0F", Tone::Red, {-20, -20}, {1, 1}, 120);
    close.onClick.Connect<Panel>(&panel, &Panel::Close);
    RectTransform& reset = UiCard("Reset", body, {560, 90}, Tone::Navy, {0, 570});
    reset.Owner().Get<UiImage>()->cornerRadius = 45;
    panel.resetText = Ref<Text>(UiText(reset, "Text", "", 48, {530, 80}));
    RectTransform& list = UiNode("List", body, {900, 1000}, {0, 20});
    auto& column = list.Owner().Add<VerticalLayoutGroup>();
    column.spacing = 26;
    column.childAlignment = Alignment::UpperCenter;
    // Four rows of 230 with three gaps of 26 take 998 of the list's 1000, so a fifth row needs a
    // taller list or lower rows.
    for (int i = 0; i < 4; ++i) BuildQuestRow(panel, list, i);
    RectTransform& states = UiNode("AllDone", body, {900, 120}, {0, -560});
    // An empty node stands for state 0, in which nothing is to be seen. State 1 is the green card,
    // hidden below until it is needed.
    RectTransform& none = UiNode("Working", states, {0, 0});
    RectTransform& done = UiCard("Done", states, {700, 110}, Tone::Green);
    UiLocalizedText(done, "Text", "All quests done!", 56, {660, 100});
    panel.allTasksCompleteState = Ref<StateHandler>(states.Owner().Add<ObjectStateHandler>(
        std::vector<Ref<SceneObject>>{Ref<SceneObject>(none.Owner()), Ref<SceneObject>(done.Owner())}));
    done.Owner().SetActive(false);
}

}  // namespace

// Makes both launchers on the start view and adds them to the panel's slide buttons. Each button
// starts hidden, so it appears only once something switches it on.
void PlaceDailyLaunchers(MainGamePanel& panel, Transform& startView) {
    const Vec2 topLeft{0, 1};
    Button& gift = UiIconButton(startView, "DailyGift", "\U0001F381", Tone::Gold, {110, -560}, topLeft, 150);
    auto& giftLauncher = gift.Owner().Add<DailyGiftLauncher>();
    SceneObject& giftDot = NoticeDot(gift.targetGraphic->Owner().Tf());
    // The notice works on the CanvasGroup of the dot's own object. The quests' dot gets neither
    // component and is just handed to its launcher.
    giftDot.Add<DailyRewardNotice>()._group = Ref<CanvasGroup>(giftDot.Add<CanvasGroup>());
    giftLauncher.notification = Ref<SceneObject>(giftDot);
    gift.onClick.Connect<DailyGiftLauncher>(&giftLauncher, &DailyGiftLauncher::OnClicked);
    gift.Owner().SetActive(false);

    // Placed 170 below the gift button, which leaves 20 between two buttons of 150.
    Button& quests = UiIconButton(startView, "DailyQuest", "\U0001F4DC", Tone::Blue, {110, -730}, topLeft, 150);
    auto& questLauncher = quests.Owner().Add<DailyQuestLauncher>();
    questLauncher.notification = Ref<SceneObject>(NoticeDot(quests.targetGraphic->Owner().Tf()));
    quests.onClick.Connect<DailyQuestLauncher>(&questLauncher, &DailyQuestLauncher::OnClicked);
    quests.Owner().SetActive(false);
    // Before a run the gift may open itself; the quests have no such pop-up.
    panel.baseSlideButtons.emplace_back(giftLauncher);
    // The gift stands before the quests in this list, matching their order on the screen.
    panel.baseSlideButtons.emplace_back(questLauncher);
}

// Registers the milestone cell as well as the two panels, because building the gift panel
// instantiates that cell four times.
void RegisterDailyScreens() {
    TemplateInfo cell;
    cell.build = BuildMilestoneCell;
    cell.makeRoot = [](std::string name, Transform* parent) -> SceneObject& {
        SceneObject& root = SceneObject::CreateWith<RectTransform>(std::move(name), parent);
        // The cast is valid because the root was just created with a RectTransform. The size
        // matches the two looks that BuildMilestoneCell puts inside.
        static_cast<RectTransform&>(root.Tf()).SetSizeDelta(kPackCell);
        return root;
    };
    Templates::Register(kMilestoneCell, std::move(cell));
    RegisterPanelTemplate(PanelKeys::DailyReward, BuildDailyRewardPanel);
    RegisterPanelTemplate(PanelKeys::DailyQuest, BuildDailyQuestPanel);
}

}  // namespace lf
