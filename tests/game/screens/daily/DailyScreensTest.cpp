// The daily gift's and the daily quests' screens by taps: what a claim pays and shows, the order of the quest
// list, the launchers' unlocks and the gift's opening by itself before a run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Assets.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "eventclient/VedovizuzTracker.h"
#include "foundation/config/ConfigValue.h"
#include "foundation/config/Global.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/DailyRewardData.h"
#include "game/screens/ScreenWorld.h"
#include "meta/daily/DailyGiftRewards.h"
#include "meta/daily/DailyRewardConfig.h"
#include "meta/daily/DailyRewardManager.h"
#include "meta/quests/DailyQuestManager.h"
#include "screens/PanelKeys.h"
#include "screens/daily/DailyCheckinItem.h"
#include "screens/daily/DailyGiftLauncher.h"
#include "screens/daily/DailyQuestItem.h"
#include "screens/daily/DailyQuestLauncher.h"
#include "screens/daily/DailyQuestPanel.h"
#include "screens/daily/DailyRewardItem.h"
#include "screens/daily/DailyRewardPanel.h"
#include "screens/main/MainGamePanel.h"
#include "screens/rewards/ClaimDailyRewardPanel.h"
#include "screens/rewards/RewardItem.h"
#include "screens/rewards/RewardPanel.h"
#include "sdk/SentLog.h"
#include "services/analytics/PlayerDataTracker.h"
#include "services/analytics/TallyhubManager.h"
#include "shell/ui/states/ObjectStateHandler.h"
#include "shell/ui/states/StateHandler.h"

namespace lf::test {
namespace {

// Puts a saved record or a quest config into a known state, opens the real panel in a ScreenWorld,
// taps buttons by object name, lets the world's time run, and then reads the wallet, the record
// and the panel's public fields. GiftScreens shares one editable config between the test and the
// panel; QuestScreens gives the quest manager two days of its own. Both managers are singletons,
// so the fixtures, and the launcher tests that need them, call Init with their own world's data
// before opening anything. Analytics tests hold an EventAnalytics and read events from SentLog,
// where an earlier Take has cleared the older ones.
BigInt Coins(ScreenWorld& world) { return world.Wallet().Get(ResourceType::CoinToken); }
BigInt Gems(ScreenWorld& world) { return world.Wallet().Get(ResourceType::DiamondToken); }

// Returns the first panel in the stack that is a T or derives from it, or null when there is none.
// The pointer is borrowed from the stack, so it must not be kept past the panel's end.
template <typename T>
T* Open(ScreenWorld& world) {
    for (const Ref<Panel>& panel : world.manager->Stack())
        if (auto* found = dynamic_cast<T*>(panel.Get())) return found;
    return nullptr;
}

// The event analytics started against an address where nothing listens, with what was sent so far forgotten;
// their client is closed and waited for before the world goes, so that nothing writes into its folder then.
class EventAnalytics {
public:
    explicit EventAnalytics(ScreenWorld& world) {
        // The start is a task, so it is held here while two frames run to let it finish. The
        // readiness check then reports a failed start here and not later as missing events.
        Task<> init = TallyhubManager::Instance().Init("daily-test-key", "https://127.0.0.1:9/push");
        world.Frames(2);
        EXPECT_TRUE(TallyhubManager::Instance().IsReady());
        SentLog::Take();
    }
    // A copy's destructor would dispose the same client a second time, so copying is ruled out.
    EventAnalytics(const EventAnalytics&) = delete;
    EventAnalytics& operator=(const EventAnalytics&) = delete;
    ~EventAnalytics() {
        IEventClient* client = VedovizuzTracker::Current().Client();
        // With no client there is nothing to close.
        if (!client) return;
        // The completion handle is taken before Dispose, so the wait does not have to ask a
        // disposed client for it.
        const WorkTask closed = client->Completion();
        client->Dispose();
        // The wait is bounded, so a client that never finishes delays the test by five seconds at
        // most and does not hang it.
        closed.Wait(std::chrono::seconds(5));
    }
};

// The events of that name sent since the last look.
std::vector<Json> SentEvents(const std::vector<SentItem>& sent, const std::string& name) {
    // Keeps the order of `sent`, which lets a test take index 0 as the first opening and index 1
    // as the second.
    std::vector<Json> found;
    for (const SentItem& item : sent)
        if (item.name == name) found.push_back(item.values);
    return found;
}

// A key that is absent or not a string gives "<missing>", so a comparison fails with readable text
// where a null would be dereferenced.
std::string TextValue(const Json& values, std::string_view key) {
    const Json* value = values.Find(key);
    return value && value->IsString() ? value->AsString() : std::string("<missing>");
}

// The fallback is far from real values on purpose: -1 is an expected value for the feature dates,
// so it could not mark a missing number.
double NumberValue(const Json& values, std::string_view key) {
    const Json* value = values.Find(key);
    return value && value->IsNumber() ? value->AsDouble() : -1e9;
}

// ---- The gift ----------------------------------------------------------------------------------------------

class GiftScreens : public ::testing::Test {
protected:
    GiftScreens() {
        // Binds the shared manager to this world's record; without it the manager would keep
        // whatever an earlier test gave it.
        DailyRewardManager::Instance().Init(&Record(), [] { return true; });
        // Assigned by value, so a test can edit packs without touching the shipped config.
        config = *DailyGiftRewards::Config();
    }
    // A reference into the world's save, the same object the manager was given, so writes here are
    // what the manager and the panel see.
    DailyRewardData& Record() { return *world.Save().dailyRewardData; }
    // Opens the panel as a click on the icon does (SetUp with false) and redraws it from the
    // test's config. Changes to the record or config that the first drawing should show are made
    // before this call. The half second it runs counts towards the time the panel has been open.
    DailyRewardPanel& OpenGift() {
        DailyRewardPanel& panel = *world.Create<DailyRewardPanel>(PanelKeys::DailyReward);
        panel.dailyRewardData = &config;
        panel.SetUp(false);
        panel.dailyRewardData = &config;  // the set-up takes the shipped asset; these tests change their copy
        panel.Refresh();
        world.Seconds(0.5);
        return panel;
    }
    // The record on check-in `count`, today's reward claimed or not.
    void CheckIn(int32_t count, bool claimed) {
        // StartEvent comes first so that whatever it sets in these fields is overwritten by the
        // values the test asks for. It leaves rewardIndex as StartEvent has it; a test that needs
        // a certain day sets it after this call.
        Record().StartEvent();
        Record().currentIndex = count;
        Record().highestStreak = count;
        Record().claimed = claimed;
    }

    ScreenWorld world;
    DailyRewardConfig config;
};

TEST_F(GiftScreens, TheClaimPaysTodayAndEveryOpenMilestoneOnceAndShowsThemTogether) {
    CheckIn(8, false);
    Record().rewardIndex = 1;
    DailyRewardPanel& panel = OpenGift();
    // The bar runs to check-in 29, so check-in 8 fills 8/29, about 0.28 of it.
    EXPECT_NEAR(panel.checkInFill->fillAmount, 8.0f / 29.0f, 1e-6);
    ASSERT_TRUE(world.Tap("Claim", 0.5));
    // Day 1 is 200 coins, the first milestone 1000 coins and 10 gems.
    EXPECT_EQ(Coins(world), BigInt(1200));
    // One tap pays both packs: 200 + 1000 = 1200 coins, and the milestone's 10 gems.
    EXPECT_EQ(Gems(world), BigInt(10));
    EXPECT_TRUE(Record().Claimed());
    // Milestones are numbered from 0 here, so 0 is the one at check-in 8, and 1 marks it as
    // claimed.
    EXPECT_EQ(Record().GetClaimCheckin(0), 1);
    ClaimDailyRewardPanel* popUp = Open<ClaimDailyRewardPanel>(world);
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->Rewards().size(), 2u) << "coins merged, then gems";
    EXPECT_FALSE(world.Reachable("Claim") && world.Reachable("ClaimMilestone8"));

    popUp->Close();
    // Leaves time for the pop-up to go away and for anything it might still do, so that a second
    // payment would show in the wallet below.
    world.Seconds(3);
    EXPECT_EQ(panel.buttonGroup->CurrentState(), 2) << "nothing more today";
    EXPECT_EQ(Coins(world), BigInt(1200)) << "the pop-up only shows what was paid";
}

TEST_F(GiftScreens, WithTodayClaimedTheButtonTakesTheMilestoneAlone) {
    CheckIn(15, true);
    // Check-in 15 has reached the milestones at 8 and 15. Marking the first as claimed leaves only
    // the second to pay.
    Record().claimCheckin = {1, 0, 0, 0};
    DailyRewardPanel& panel = OpenGift();
    // Button state 0 means there is something to claim, here the milestone, although today's
    // reward is gone; state 2 after the tap means nothing is left.
    EXPECT_EQ(panel.buttonGroup->CurrentState(), 0);
    EXPECT_NEAR(panel.checkInFill->fillAmount, 15.0f / 29.0f, 1e-6);
    ASSERT_TRUE(world.Tap("Claim", 0.5));
    // Only the second milestone's pack arrives, 2000 coins and 3 AdFreeToken. Coins from today's
    // reward or from the first milestone would raise the sum.
    EXPECT_EQ(Coins(world), BigInt(2000));
    EXPECT_EQ(world.Wallet().Get(ResourceType::AdFreeToken), BigInt(3));
    EXPECT_EQ(Record().GetClaimCheckin(1), 1);
    EXPECT_EQ(panel.buttonGroup->CurrentState(), 2);
}

TEST_F(GiftScreens, AFaultyDayPackHoldsBackTheClaimButAMilestoneCanBeClaimedAlone) {
    CheckIn(8, false);
    // rewardIndex counts days from 1 and listRewards from 0, so index 3 makes the pack changed on
    // the next line today's reward.
    Record().rewardIndex = 3;
    config.listRewards[2].rewards = "";
    OpenGift();
    // The common button takes today's reward and the open milestone as one claim. When one part
    // cannot be paid, the whole claim is dropped: no coins, neither flag set and no pop-up, so
    // nothing is half paid.
    ASSERT_TRUE(world.Tap("Claim", 0.5));
    EXPECT_EQ(Coins(world), BigInt(0));
    EXPECT_FALSE(Record().Claimed());
    EXPECT_EQ(Record().GetClaimCheckin(0), 0);
    EXPECT_EQ(Open<ClaimDailyRewardPanel>(world), nullptr);

    // The milestone's own button does not depend on the day's pack, so its 1000 coins can still be
    // had, and the button goes away once it is used.
    ASSERT_TRUE(world.Tap("ClaimMilestone8", 0.5));
    EXPECT_EQ(Coins(world), BigInt(1000));
    EXPECT_EQ(Record().GetClaimCheckin(0), 1);
    EXPECT_NE(Open<ClaimDailyRewardPanel>(world), nullptr);
    EXPECT_FALSE(world.Reachable("ClaimMilestone8"));
}

TEST_F(GiftScreens, AMilestoneShowsACellForEachOfItsPacks) {
    CheckIn(2, false);
    // The first milestone has two packs, so a third borrowed from the second milestone makes three
    // cells. It is added before OpenGift because the panel draws its cells from the config there.
    config.dailyRewardCheckins[0].rewards.push_back(config.dailyRewardCheckins[1].rewards[1]);
    DailyRewardPanel& panel = OpenGift();
    ASSERT_TRUE(world.Tap("Milestone8", 0.5));
    DailyCheckinItem& item = *panel.checkInItems[0];
    ASSERT_EQ(item.rewardItems.size(), 3u);
    // Checked through the hierarchy, so a cell inside a hidden box would fail even if the cell
    // itself is switched on.
    for (const Ref<RewardItem>& cell : item.rewardItems) EXPECT_TRUE(cell->Owner().ActiveInHierarchy());
    ASSERT_TRUE(world.Tap("Milestone15", 0.5));
    EXPECT_FALSE(item.rewardDes->ActiveSelf()) << "one box at a time";
}

TEST_F(GiftScreens, TheDayCellsShowDoneTodayAndToCome) {
    CheckIn(4, true);
    // With today claimed, day 3 itself counts as done: cells 1 to 3 are in state 0 and cells 4 to
    // 7, still to come, in state 2.
    Record().rewardIndex = 3;
    DailyRewardPanel& panel = OpenGift();
    std::vector<int> states;
    for (const Ref<DailyRewardItem>& cell : panel.dailyRewardItems) states.push_back(cell->stateHandle->CurrentState());
    EXPECT_EQ(states, (std::vector<int>{0, 0, 0, 2, 2, 2, 2}));
    Record().claimed = false;
    // The test only writes the field and calls nothing on the panel, so the redraw has to come
    // from the panel's own running. Day 3 then turns from done (0) to today's open reward (1).
    world.Seconds(1.2);
    EXPECT_EQ(panel.dailyRewardItems[2]->stateHandle->CurrentState(), 1) << "redrawn when the claim flag changes";
}

TEST_F(GiftScreens, EachOpeningIsCountedAndItsCloseToldHowLongItStayedOpen) {
    // A local of the test body, so it is destroyed before the fixture's world, as its closing
    // requires.
    const EventAnalytics analytics(world);
    CheckIn(2, false);
    DailyRewardPanel& panel = OpenGift();
    world.Seconds(3.7);  // 4.2 s with the opening's half second
    panel.Close();
    // Lets the first panel finish closing before the second is created.
    world.Seconds(0.5);
    DailyRewardPanel& again = *world.Create<DailyRewardPanel>(PanelKeys::DailyReward);
    // SetUp with true is the opening as a pop-up, reported as "home_popup" and "popup", where
    // false gives "home_icon" and "click".
    again.SetUp(true);
    world.Seconds(1);
    again.Close();

    // Taken straight after Close with no frame in between, so the close event has to be sent by
    // Close itself and not at the end of the closing.
    const std::vector<SentItem> sent = SentLog::Take();
    const std::vector<Json> opens = SentEvents(sent, "feature_open"), closes = SentEvents(sent, "feature_close");
    ASSERT_EQ(opens.size(), 2u);
    ASSERT_EQ(closes.size(), 2u);
    // One opening and one close, from different panels, stand for the fields that both kinds of
    // event carry.
    for (const Json* values : {&opens[0], &closes[1]}) {
        EXPECT_EQ(TextValue(*values, "feature_name"), "daily_reward");
        EXPECT_EQ(TextValue(*values, "feature_category"), "engagement_system");
        EXPECT_EQ(TextValue(*values, "feature_schedule_type"), "permanent");
        EXPECT_EQ(NumberValue(*values, "feature_start_date"), -1);
        EXPECT_EQ(NumberValue(*values, "feature_end_date"), -1);
    }
    EXPECT_EQ(TextValue(opens[0], "placement"), "home_icon");
    EXPECT_EQ(TextValue(opens[0], "open_type"), "click");
    EXPECT_EQ(NumberValue(opens[0], "open_index"), 1);
    EXPECT_EQ(TextValue(closes[0], "placement"), "home_icon");
    // In milliseconds: 0.5 s in OpenGift plus 3.7 s gives 4200, with 40 ms of room for the frame
    // steps.
    EXPECT_NEAR(NumberValue(closes[0], "duration_feature"), 4200, 40);
    // How the panel was opened belongs to the open event only; the close event repeats just the
    // placement.
    EXPECT_FALSE(closes[0].Contains("open_type"));
    EXPECT_EQ(TextValue(opens[1], "placement"), "home_popup");
    EXPECT_EQ(TextValue(opens[1], "open_type"), "popup");
    EXPECT_EQ(NumberValue(opens[1], "open_index"), 2) << "the count of openings is kept";
    EXPECT_EQ(PlayerDataTracker::DailyRewardOpenIndex(), 2);
}

// ---- The launchers ----------------------------------------------------------------------------------------

TEST(GiftLauncher, ShowsWhenAnyOneUnlockIsReached) {
    ScreenWorld world;
    world.store->SetString("dailyreward_enable", "true");
    struct Case {
        int32_t level, replays;
        bool shown;
    };
    // Unlocks at level 2, on day 1 or after 3 replays; the first day of a new player has neither.
    const Case cases[] = {{1, 0, false}, {2, 0, true}, {1, 3, true}, {1, 2, false}};
    // One unlock is enough: at level 1 with 3 replays the level rule fails but the replay rule
    // holds, so the button shows; with 2 replays both fail and it hides.
    for (const Case& c : cases) {
        Global::SetCurrentMainLevel(c.level);
        PlayerDataTracker::SetReplayCountTotal(c.replays);
        // A new button for each case, so the visibility left by the case before cannot pass for
        // the answer of this one.
        SceneObject& button = SceneObject::Create("Gift");
        auto& launcher = button.Add<DailyGiftLauncher>();
        launcher.SetData();
        EXPECT_EQ(button.ActiveSelf(), c.shown) << c.level << " " << c.replays;
        SceneObject::Destroy(&button);
    }
    world.store->SetString("dailyreward_enable", "false");
    // Level 5 is well past the level unlock, so only the switch can be what hides the button.
    Global::SetCurrentMainLevel(5);
    SceneObject& button = SceneObject::Create("Gift");
    button.Add<DailyGiftLauncher>().SetData();
    EXPECT_FALSE(button.ActiveSelf()) << "switched off";
}

TEST(GiftLauncher, OpensByItselfTheFirstTimeThenAfterTenReplaysWhenSomethingWaits) {
    ScreenWorld world;
    world.store->SetString("dailyreward_enable", "true");
    Global::SetCurrentMainLevel(2);
    // The launcher asks the manager what waits to be claimed, so the manager must hold this
    // world's record before the first showing.
    DailyRewardManager::Instance().Init(world.Save().dailyRewardData.get(), [] { return true; });
    SceneObject& button = SceneObject::Create("Gift");
    auto& launcher = button.Add<DailyGiftLauncher>();
    // Plays the moment before a run and tells whether the gift opened. The task is kept while the
    // panel is up, the panel is closed if there is one, and the task must then be done, so a run
    // is not held back either way.
    const auto showBeforeRun = [&] {
        Task<> showing = launcher.ShowPanelStartGame();
        // A few frames for the launcher to decide and create its panel.
        world.Frames(5);
        const bool opened = Open<DailyRewardPanel>(world) != nullptr;
        if (opened) Open<DailyRewardPanel>(world)->Close();
        world.Seconds(0.5);
        EXPECT_TRUE(showing.IsDone()) << "the wait ends with the panel";
        return opened;
    };
    // Zero ticks mean the gift has no current day yet, which is the state of a new save.
    ASSERT_EQ(world.Save().dailyRewardData->CurrentDay().Ticks(), 0);
    EXPECT_TRUE(showBeforeRun()) << "the first time, with the gift not yet started";
    EXPECT_NE(world.Save().dailyRewardData->CurrentDay().Ticks(), 0) << "that opening starts day 1";
    EXPECT_FALSE(showBeforeRun()) << "too few replays since";
    // Ten replays after the first showing, which happened at a total of 0, are just enough.
    PlayerDataTracker::SetReplayCountTotal(10);
    EXPECT_TRUE(showBeforeRun());
    world.Save().dailyRewardData->ClaimReward();
    // 25 is 15 past the showing at 10, so the replay rule is met and only the claimed reward can
    // hold the panel back.
    PlayerDataTracker::SetReplayCountTotal(25);
    EXPECT_FALSE(showBeforeRun()) << "nothing to claim";
}

TEST(GiftLauncher, TheFirstShowingIsToldOnceEverAndOnlyWhenTheGiftIsGated) {
    ScreenWorld world;
    // Declared after the world and therefore destroyed before it, so the client is closed while
    // the world still stands.
    const EventAnalytics analytics(world);
    world.store->SetString("dailyreward_enable", "true");
    Global::SetCurrentMainLevel(2);
    // Level 2 and 3 replays meet the gates set further down, so the launcher counts as unlocked
    // there.
    PlayerDataTracker::SetReplayCountTotal(3);
    DailyRewardManager::Instance().Init(world.Save().dailyRewardData.get(), [] { return true; });
    SceneObject& button = SceneObject::Create("Gift");
    auto& launcher = button.Add<DailyGiftLauncher>();

    // Open to everyone from the start: nothing worth telling.
    world.store->SetString("dailyreward_unlocklevel", "1");
    world.store->SetString("dailyreward_dayunlock", "0");
    world.store->SetString("dailyreward_playcount", "0");
    launcher.TrackFirstShow("home_popup");
    EXPECT_TRUE(SentEvents(SentLog::Take(), "feature_first_show").empty());
    // The mark must stay unset when nothing is told; otherwise the showing after the gates are set
    // would be taken for a repeat.
    EXPECT_FALSE(world.store->HasKey(DailyGiftLauncher::FirstShowTrackedKey));

    // Two gates are raised and the day gate stays at 0: not all of them have to be set for the
    // gift to count as gated.
    world.store->SetString("dailyreward_unlocklevel", "2");
    world.store->SetString("dailyreward_playcount", "3");
    launcher.TrackFirstShow("home_popup");
    // A different placement does not make it a new first showing, so only the "home_popup" event
    // is sent.
    launcher.TrackFirstShow("home_icon");
    const std::vector<Json> shown = SentEvents(SentLog::Take(), "feature_first_show");
    ASSERT_EQ(shown.size(), 1u) << "once ever";
    EXPECT_EQ(TextValue(shown[0], "feature_name"), "daily_reward");
    EXPECT_EQ(TextValue(shown[0], "placement"), "home_popup");
    // The mark is kept in the store and not only in the launcher, which is what makes it once
    // ever.
    EXPECT_EQ(world.store->GetInt(DailyGiftLauncher::FirstShowTrackedKey), 1);
}

TEST(GiftLauncher, ConfigurationThatArrivesLaterShowsTheLaunchersOnTheOpenPanel) {
    ScreenWorld world;
    Global::SetCurrentMainLevel(2);
    DailyRewardManager::Instance().Init(world.Save().dailyRewardData.get(), [] { return true; });
    // The switch is passed as a function that reads the configuration when it is called, with
    // false as the fallback. The manager can therefore start switched off and be switched on later
    // without another Init.
    DailyQuestManager::Instance().Init([] { return &SavePackage::Default().EnsureDailyQuestData(); },
                                       Assets::Load<DailyQuestConfig>(DailyQuestConfig::AssetKey),
                                       [] { return ConfigValue("dailyquest_enable", "false").GetBool(); },
                                       [] { return std::optional<int32_t>(5); });
    auto& panel = *world.Create<MainGamePanel>(PanelKeys::MainGame);
    panel.SetUp();
    world.Seconds(0.5);
    EXPECT_FALSE(world.Reachable("DailyGift"));
    EXPECT_FALSE(world.Reachable("DailyQuest"));
    world.store->SetString("dailyreward_enable", "true");
    world.store->SetString("dailyquest_enable", "true");
    world.store->SetInt(DailyGiftLauncher::DAILY_GIFT_FIRST_TIME, 1);
    world.store->SetInt(DailyGiftLauncher::LastAutoShowReplayKey, 0);
    // The manager is told to drop its earlier answer about being available before the buttons ask
    // again; the store alone has changed and the manager was not told.
    DailyQuestManager::Instance().InvalidateAvailability();
    panel.RefreshDailyGiftButton();
    panel.RefreshDailyQuestButton();
    // Frames for the freshly shown buttons to become reachable by a tap.
    world.Frames(2);
    EXPECT_TRUE(world.Reachable("DailyGift"));
    EXPECT_TRUE(world.Reachable("DailyQuest"));
}

// ---- The quests -------------------------------------------------------------------------------------------

DailyQuestDefinition Quest(std::string id, QuestObjective objective, int32_t target, std::string reward) {
    // Builds a quest with a single reward pack. The same text key goes to all quests whatever
    // their objective, so a boss quest also reads "Pass ... gates" in these tests.
    return {std::move(id), objective, "QUEST_PASS_GATES", target, 0, {{nullptr, "x1", std::move(reward)}}};
}

class QuestScreens : public ::testing::Test {
protected:
    QuestScreens() {
        // The place in this list is the number the tests use: 0 for gates, 1 for wins, 2 for
        // tires. The days are filled in before Init and RefreshDay so that day 1 is there to be
        // taken up.
        config.days.push_back({"Day 1",
                               {Quest("gates", QuestObjective::PassGates, 5, "CoinToken,100"),
                                Quest("wins", QuestObjective::WinLevels, 1, "DiamondToken,5"),
                                Quest("tires", QuestObjective::DestroyTires, 2, "CoinToken,300")}});
        config.days.push_back({"Day 2", {Quest("boss", QuestObjective::KillBosses, 1, "CoinToken,50")}});
        DailyQuestManager::Instance().Init([] { return &SavePackage::Default().EnsureDailyQuestData(); }, &config,
                                           [] { return true; }, [] { return std::optional<int32_t>(5); });
        DailyQuestManager::Instance().RefreshDay();
    }
    static DailyQuestManager& Quests() { return DailyQuestManager::Instance(); }
    DailyQuestPanel& OpenQuests() {
        DailyQuestPanel& panel = *world.Create<DailyQuestPanel>(PanelKeys::DailyQuest);
        panel.SetUp();
        world.Seconds(0.5);
        return panel;
    }

    ScreenWorld world;
    DailyQuestConfig config;
};

TEST_F(QuestScreens, ClaimableFirstThenInProgressThenClaimedAndAClaimShowsItsRewards) {
    // Quests 0 and 2 reach their targets (5 of 5, 2 of 2) and quest 1 stands at 0.5 of 1, so the
    // two claimable ones come first in list order and quest 1 follows.
    Quests().Report(QuestObjective::PassGates, 5);
    Quests().Report(QuestObjective::DestroyTires, 2);
    Quests().Report(QuestObjective::WinLevels, 0.5f);
    DailyQuestPanel& panel = OpenQuests();
    EXPECT_EQ(panel.DisplayOrder(), (std::vector<int32_t>{0, 2, 1}));
    // questItems is indexed by row, not by quest: the third row holds quest 1, whose 0.5 is shown
    // as 0.
    EXPECT_EQ(panel.questItems[2]->progressText->GetText(), "0/1");

    // The first row is quest 0; claiming it moves it to the end.
    ASSERT_TRUE(world.Tap("Claim", 0.5));
    EXPECT_EQ(Coins(world), BigInt(100));
    EXPECT_EQ(panel.DisplayOrder(), (std::vector<int32_t>{2, 1, 0}));
    RewardPanel* popUp = Open<RewardPanel>(world);
    ASSERT_NE(popUp, nullptr);
    ASSERT_EQ(popUp->Rewards().size(), 1u);
    EXPECT_EQ(popUp->Rewards()[0].value, 100);
    // Quest 1 is still short of its target, so the "all complete" state is off.
    EXPECT_EQ(panel.allTasksCompleteState->CurrentState(), 0);
    // 0.5 + 1 passes the target of 1. Quest 2 is reached but not claimed, so the state follows
    // completion and not claiming. No frame runs before the check, so the redraw happens within
    // the report.
    Quests().Report(QuestObjective::WinLevels, 1);
    EXPECT_EQ(panel.allTasksCompleteState->CurrentState(), 1) << "redrawn on the manager's change";
}

TEST_F(QuestScreens, AFaultyPackOrAScreenOfAnEarlierDayClaimsNothing) {
    config.days[0].quests[2].rewards[0].rewards = "";
    Quests().Report(QuestObjective::DestroyTires, 2);
    Quests().Report(QuestObjective::PassGates, 5);
    DailyQuestPanel& panel = OpenQuests();
    // The period the panel was opened in. Claim gets it along with the quest, so a screen left
    // open into another day can be told from a current one.
    const DateTime shown = Quests().Data()->CurrentPeriod();
    // Quest 2 has reached its target, so only its pack can be what stops the claim; the quest must
    // stay unclaimed.
    panel.Claim(2, shown, config.days[0].quests[2]);
    EXPECT_FALSE(Quests().Data()->Quests()[2].claimed);
    EXPECT_EQ(Open<RewardPanel>(world), nullptr);

    world.host.MoveClock(24 * 3600);  // the next quest day
    // Claimed after the clock has moved but before RefreshDay, so the claim itself has to notice
    // that the day is over. Quest 0 is complete and its pack is good, so 100 coins would show a
    // wrong payment.
    panel.Claim(0, shown, config.days[0].quests[0]);
    EXPECT_EQ(Coins(world), BigInt(0));
    Quests().RefreshDay();
    EXPECT_EQ(panel.DisplayOrder(), (std::vector<int32_t>{0})) << "the list follows the new day";
    // This is the day 2 quest with target 1; its text comes from the key that the Quest helper
    // gives to all quests.
    EXPECT_EQ(panel.questItems[0]->contentText->GetText(), "Pass 1 gates");
}

TEST_F(QuestScreens, TheLauncherDotFollowsTheQuestsWhileTheButtonIsShownOnly) {
    world.store->SetString("dailyquest_enable", "true");
    Global::SetCurrentMainLevel(2);
    SceneObject& dot = SceneObject::Create("Dot");
    SceneObject& button = SceneObject::Create("Quests");
    // The button is inactive while the launcher is added, so the dot is assigned before the
    // launcher starts and looks at the quests for the first time.
    button.SetActive(false);
    button.Add<DailyQuestLauncher>().notification = Ref<SceneObject>(dot);
    button.SetActive(true);
    ASSERT_TRUE(button.ActiveSelf()) << "unlocked";
    EXPECT_FALSE(dot.ActiveSelf());

    Quests().Report(QuestObjective::PassGates, 5);
    EXPECT_TRUE(dot.ActiveSelf()) << "a quest to claim";
    // Marks quest 0 as claimed without a panel, naming it by index, period and id. No other quest
    // is claimable then, so the dot goes out.
    ASSERT_TRUE(Quests().TryMarkClaimed(0, Quests().Data()->CurrentPeriod(), "gates"));
    EXPECT_FALSE(dot.ActiveSelf());

    button.SetActive(false);
    // Quest 2 becomes claimable while the button is hidden, which gives the dot a reason to light
    // that it must not see yet.
    Quests().Report(QuestObjective::DestroyTires, 2);
    EXPECT_FALSE(dot.ActiveSelf()) << "hidden, it no longer listens";
    button.SetActive(true);
    EXPECT_TRUE(dot.ActiveSelf()) << "shown again, it looks at once";
    SceneObject::Destroy(&button);
    // Lets the destruction finish, so the next report would reach a dead launcher if it had stayed
    // subscribed.
    world.Frames(1);
    Quests().Report(QuestObjective::WinLevels, 1);  // nothing left to tell
}

TEST(QuestTexts, CountdownAndProgressRead) {
    // 3725 s is 1 h (3600) + 2 min (120) + 5 s. The next lines show that hours are not cut to days
    // or two digits and that a time already past reads as zero.
    EXPECT_EQ(DailyQuestPanel::FormatCountdown("Reset in", 3725), "Reset in 01:02:05");
    EXPECT_EQ(DailyQuestPanel::FormatCountdown("Reset in", 100 * 3600), "Reset in 100:00:00");
    EXPECT_EQ(DailyQuestPanel::FormatCountdown("Reset in", -3), "Reset in 00:00:00");
}

TEST_F(QuestScreens, APartAmountShowsItsWholePart) {
    Quests().Report(QuestObjective::PassGates, 2.7f);
    DailyQuestPanel& panel = OpenQuests();
    // The text cuts 2.7 down to 2 while the bar uses the exact amount, 2.7 / 5 = 0.54.
    EXPECT_EQ(panel.questItems[0]->progressText->GetText(), "2/5");
    EXPECT_NEAR(panel.questItems[0]->fill->fillAmount, 2.7f / 5, 1e-6);
}

}  // namespace
}  // namespace lf::test
