#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/utils/sdk/ConfigHandler.h"
#include "game/services/ServicesWorld.h"
#include "sdk/Sdk.h"
#include "sdk/ads/AdPlaceholder.h"
#include "sdk/ads/LocalAdMediation.h"
#include "services/ads/AdBreakPanel.h"
#include "services/ads/AdManager.h"
#include "services/ads/Fake_AdNetwork.h"
#include "services/ads/Max_BannerAd.h"
#include "services/ads/Max_InterstitialAd.h"
#include "services/ads/WaitingPanel.h"

namespace lf {
namespace {

// The game's ad manager over the mediation network and the ad stand-in, started and with every rule open.
class AdManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        AdConfig policy;
        policy.configPresets = std::vector<AdConfigPreset>{{PresetType::Normal, {{0, 1000, 0}}, {{0, 1000, 0}}}};
        policy.adBreakEnable = false;
        policy.preloadAd_FirstDelay = policy.preloadAdDelay = 1000;  // loads on demand only
        AdManager& ads = AdManager::Instance();
        // Connected before Init, so failures raised during the start are collected too.
        ads.onADFailed.Connect([this](PlacementType type) { failures.push_back(type); });
        ads.Init(sdk::ConfigHandler::GetConfig(), policy);
        world.Run(0.5);  // the network answers its start
    }

    LocalAdMediation& Stand() { return *Sdk::LocalAds(); }
    AdManager& Ads() { return AdManager::Instance(); }
    bool AudioPaused() { return SoundManager::Instance().Output()->Paused(); }

    // The game as it should be when no ad is up.
    void ExpectBackToTheGame(const char* what) {
        EXPECT_EQ(Time::TimeScale(), 1) << what;
        EXPECT_FALSE(AudioPaused()) << what;
        EXPECT_FALSE(Ads().IsBusy()) << what;
        EXPECT_FALSE(Ads().IsFullscreenAdActive()) << what;
        EXPECT_EQ(WaitingPanel::Instance(), nullptr) << what;
        EXPECT_FALSE(Stand().IsShowingFullScreen()) << what;
        // The state above must be right at once. The buttons are looked for after a further tenth
        // of a second, in which closed panels can leave the screen.
        world.Run(0.1);
        EXPECT_FALSE(world.InReach("CloseAd")) << what;
        EXPECT_FALSE(world.InReach("Close")) << what;
    }

    test::ServicesWorld world;
    // Filled by the onADFailed signal in order of arrival; a test that runs several cases clears
    // it between them.
    std::vector<PlacementType> failures;
};

TEST_F(AdManagerTest, ARewardedVideoWatchedToTheEndEarnsItsReward) {
    Task<bool> shown = Ads().ShowAd(PlacementType::RewardedAd, "", "bonus_reward", true, 0);
    world.Run(0.2);
    ASSERT_NE(WaitingPanel::Instance(), nullptr);  // while the video loads
    // Now 5.2 s after the request, which leaves room for the load on demand.
    world.Run(5);
    ASSERT_TRUE(Stand().IsShowingFullScreen());
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(AudioPaused());
    EXPECT_TRUE(Ads().IsFullscreenAdActive());
    EXPECT_TRUE(world.InReach("CloseAd"));
    // The game's time scale is 0 under the ad, so the placeholder's countdown has to run on real
    // time for this to end it.
    world.Run(AdPlaceholder::kCountdownSeconds + 0.1);
    ASSERT_TRUE(shown.IsDone());
    EXPECT_TRUE(shown.await_resume());
    EXPECT_TRUE(failures.empty());
    ExpectBackToTheGame("watched");
}

TEST_F(AdManagerTest, ARewardedVideoClosedEarlyEarnsNothing) {
    Task<bool> shown = Ads().ShowAd(PlacementType::RewardedAd, "", "bonus_reward", false, 0);
    world.Run(5.2);
    ASSERT_TRUE(Stand().IsShowingFullScreen());
    // One second in, the countdown is still running, so closing now counts as leaving early.
    world.Run(1);
    // Tap runs one frame after the press and one after the release, which is enough for the task
    // to finish without another Run.
    ASSERT_TRUE(world.Tap("CloseAd"));
    ASSERT_TRUE(shown.IsDone());
    EXPECT_FALSE(shown.await_resume());
    EXPECT_EQ(failures, std::vector<PlacementType>{PlacementType::RewardedAd});
    ExpectBackToTheGame("closed early");
}

// No fill and a failing service must look the same to the caller: a false result, one failure
// signal and an untouched game.
TEST_F(AdManagerTest, AnUnfilledOrFailingVideoFailsAndLeavesTheGameAlone) {
    const std::pair<AdFill, const char*> cases[] = {{AdFill::NoFill, "no fill"}, {AdFill::Fail, "failing"}};
    for (auto [fill, what] : cases) {
        failures.clear();
        Stand().SetFill(fill);
        Task<bool> shown = Ads().ShowAd(PlacementType::RewardedAd, "", "bonus_reward", true, 0);
        world.Run(5.2);  // the load on demand, and the wait for it
        ASSERT_TRUE(shown.IsDone()) << what;
        EXPECT_FALSE(shown.await_resume()) << what;
        EXPECT_EQ(failures, std::vector<PlacementType>{PlacementType::RewardedAd}) << what;
        ExpectBackToTheGame(what);
        // Without this pause the second case could be refused because of the first one's failure
        // and never reach its own fill.
        world.Run(1.1);  // past the block that a failure sets
    }
}

TEST_F(AdManagerTest, AVideoThatLoadedButCannotBeShownFails) {
    Ads().LoadAd(PlacementType::RewardedAd);
    world.Run(0.5);
    ASSERT_TRUE(Ads().IsAdReady(PlacementType::RewardedAd));
    // Switched only after the ad is ready, so that the display fails and not the load.
    Stand().SetFill(AdFill::Fail);
    Task<bool> shown = Ads().ShowAd(PlacementType::RewardedAd, "", "bonus_reward", false, 0);
    // A tenth of a second will do, since the ad is already loaded and there is nothing to wait
    // for.
    world.Run(0.1);
    ASSERT_TRUE(shown.IsDone());
    EXPECT_FALSE(shown.await_resume());
    ExpectBackToTheGame("display failed");
}

TEST_F(AdManagerTest, ARequestWhileAnotherAdShowsLeavesThatAdAlone) {
    world.facts->level = 12;  // past the level from which losses and replays get interstitials
    Task<bool> interstitial = Ads().ShowAd(PlacementType::Interstitial, "", "inter_replay_ingame", true, 0);
    world.Run(2.2);
    ASSERT_TRUE(Stand().IsShowingFullScreen());
    // Kept to prove later that the same overlay object is still up, not a new one in its place.
    WaitingPanel* overlay = WaitingPanel::Instance();
    ASSERT_NE(overlay, nullptr);

    Task<bool> rewarded = Ads().ShowAd(PlacementType::RewardedAd, "", "bonus_reward", true, 0);
    // A refusal comes back at once: the task is done before any time has run.
    ASSERT_TRUE(rewarded.IsDone());
    EXPECT_FALSE(rewarded.await_resume());
    EXPECT_EQ(failures, std::vector<PlacementType>{PlacementType::RewardedAd});
    Task<bool> second = Ads().ShowAd(PlacementType::Interstitial, "", "replay", true, 0);
    ASSERT_TRUE(second.IsDone());
    // Being refused means false for a rewarded video, since no reward was earned, but true for an
    // interstitial, since the player's next step must not depend on it.
    EXPECT_TRUE(second.await_resume());  // refused, and the caller goes on
    EXPECT_TRUE(Ads().IsBusy());
    EXPECT_TRUE(Ads().IsFullscreenAdActive());
    // A refused request that closed or replaced the overlay would take it from under the ad still
    // on screen.
    EXPECT_EQ(WaitingPanel::Instance(), overlay);

    world.Run(AdPlaceholder::kCountdownSeconds + 0.1);
    ASSERT_TRUE(interstitial.IsDone());
    EXPECT_TRUE(interstitial.await_resume());
    ExpectBackToTheGame("after the interstitial");
}

TEST_F(AdManagerTest, ATicketStandsInForARewardedVideo) {
    int tickets = 1;
    AdManager::HasRewardedTicket() = [&] { return tickets > 0; };
    // The comparison uses the value before the decrement: 1 gives true and leaves 0.
    AdManager::ConsumeRewardedTicket() = [&] { return tickets-- > 0; };
    // Ready with no video loaded, because a ticket is held.
    EXPECT_TRUE(Ads().IsAdReady(PlacementType::RewardedAd));
    Task<bool> shown = Ads().ShowAd(PlacementType::RewardedAd, "", "bonus_reward", true, 0);
    // Done without running any time: the ticket pays and no ad is loaded or shown.
    ASSERT_TRUE(shown.IsDone());
    EXPECT_TRUE(shown.await_resume());
    EXPECT_EQ(tickets, 0);
    EXPECT_FALSE(Stand().IsShowingFullScreen());
}

TEST_F(AdManagerTest, FailedLoadsAreRetriedAfterADoublingWait) {
    // A placement of its own, apart from the manager's, so its retry count reflects this test's
    // loads alone.
    Max_InterstitialAd placement(*Ads().Config(), "retry-unit");
    placement.LoadEvent();
    Stand().SetFill(AdFill::Fail);
    placement.Load("");
    world.Run(0.4);
    EXPECT_EQ(placement.RetryAttempt(), 1);
    const std::pair<double, int32_t> waits[] = {
        {1.8, 1}, {0.5, 2}, {3.5, 2}, {0.8, 3}};  // 2 s, then 4 s, each answered later
    // The checks fall 2.2, 2.7, 6.2 and 7.0 s after the load. The first and third are just before
    // a retry is answered, the second and fourth just after, which pins down both the 2 s and the
    // 4 s wait.
    for (auto [seconds, attempts] : waits) {
        world.Run(seconds);
        EXPECT_EQ(placement.RetryAttempt(), attempts) << seconds;
    }
    Stand().SetFill(AdFill::Fill);
    // By the same doubling the third wait is 8 s; the extra half second covers the answer.
    world.Run(8.5);
    EXPECT_TRUE(placement.IsLoaded(""));
    // A successful load sets the count back, so the next failure starts again from the shortest
    // wait.
    EXPECT_EQ(placement.RetryAttempt(), 0);
}

TEST_F(AdManagerTest, DestroyingTheBannerCancelsItsReload) {
    Max_BannerAd banner(*Ads().Config(), "banner-unit");
    banner.LoadEvent();
    Stand().SetFill(AdFill::Fail);
    banner.Load("");
    world.Run(0.5);  // the load fails; a reload waits a second
    // Proves that the load has failed and a reload is due; without one there would be nothing for
    // Destroy to cancel.
    ASSERT_EQ(banner.RetryAttempt(), 1);
    banner.Destroy();
    // Loads succeed again, so a reload that survived Destroy would show up in the checks below.
    Stand().SetFill(AdFill::Fill);
    world.Run(3);
    EXPECT_FALSE(banner.IsLoaded(""));
    EXPECT_FALSE(banner.IsShowing());
}

TEST_F(AdManagerTest, AFailedBannerComesBackByItsReload) {
    Max_BannerAd banner(*Ads().Config(), "banner-unit");
    banner.LoadEvent();
    Stand().SetFill(AdFill::Fail);
    banner.Load("");
    world.Run(0.5);
    Stand().SetFill(AdFill::Fill);
    world.Run(2);
    // Nobody asked for the banner to be shown: the load that succeeds brings it up by itself.
    EXPECT_TRUE(banner.IsShowing());
    EXPECT_EQ(banner.RetryAttempt(), 0);
}

TEST_F(AdManagerTest, ASecondWaitingOverlayReplacesTheFirst) {
    Task<WaitingPanel*> first = WaitingPanel::ShowAsync(1, 5);
    world.Run(0.1);
    Task<WaitingPanel*> second = WaitingPanel::ShowAsync(1, 5);
    world.Run(0.1);
    ASSERT_TRUE(first.IsDone() && second.IsDone());
    WaitingPanel* shown = second.await_resume();
    EXPECT_EQ(WaitingPanel::Instance(), shown);
    // The first task still hands over its panel, but that panel was destroyed when the second came
    // up.
    EXPECT_FALSE(first.await_resume()->IsAlive());
    // The close button found is the overlay's own, shown after five seconds of real time.
    ASSERT_NE(shown->closeBtn.Get(), nullptr);
    EXPECT_EQ(shown->closeBtn.Get()->ParentObject(), &shown->Owner());
    ASSERT_NE(shown->backGroundImg.Get(), nullptr);
    EXPECT_TRUE(shown->backGroundImg.Get()->Owner().Tf().IsChildOf(shown->Owner().Tf()));
    EXPECT_EQ(shown->backGroundImg.Get()->color.a, 1.0f);
    EXPECT_FALSE(world.InReach("Close"));
    // With game time stopped, as it is under an ad, the close button must still appear, so its
    // delay can't depend on the time scale.
    Time::SetTimeScale(0);
    world.Run(5.1);
    EXPECT_TRUE(world.InReach("Close"));
    Time::SetTimeScale(1);
    ASSERT_TRUE(world.Tap("Close"));
    world.Run(0.1);
    EXPECT_EQ(WaitingPanel::Instance(), nullptr);
}

TEST_F(AdManagerTest, TheAdBreakCountsTwoOneZero) {
    Task<AdBreakPanel*> shown = AdBreakPanel::Create("+10");
    world.Run(0.5);
    AdBreakPanel* panel = AdBreakPanel::Instance();
    ASSERT_NE(panel, nullptr);
    std::vector<std::string> texts;
    for (int second = 0; second < 3; ++second) {
        // Read at 0.5, 1.5 and 2.5 s, the middle of each second, so a frame more or less can't
        // change the text.
        texts.push_back(panel->_timeText.Get()->GetText());
        world.Run(1);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Ad Break in 2...", "Ad Break in 1...", "Ad Break in 0..."}));
    EXPECT_TRUE(shown.IsDone());
}

TEST_F(AdManagerTest, AnInterstitialWithItsBreakWaitsCountsDownThenShows) {
    // Works on a copy of the running policy and puts it in place after Init, so only the break
    // differs from the fixture's setup.
    AdConfig policy = *Ads().Config();
    policy.adBreakEnable = true;
    Ads().SetAdConfig(policy);
    world.facts->level = 12;
    std::vector<PlacementType> finished;
    Ads().onADFinished.Connect([&](PlacementType type) { finished.push_back(type); });
    Task<bool> shown = Ads().ShowAd(PlacementType::Interstitial, "", "inter_replay_ingame", true, 0);
    world.Run(1);
    EXPECT_NE(WaitingPanel::Instance(), nullptr);  // while the ad loads
    EXPECT_EQ(AdBreakPanel::Instance(), nullptr);
    // At 2.5 s the wait for the load is over and the overlay has made room for the countdown.
    world.Run(1.5);
    EXPECT_EQ(WaitingPanel::Instance(), nullptr);  // the countdown instead
    EXPECT_NE(AdBreakPanel::Instance(), nullptr);
    EXPECT_FALSE(Stand().IsShowingFullScreen());
    // The countdown shows 2, 1 and 0 for a second each, so 3.2 s carry the test past it and into
    // the ad.
    world.Run(3.2);
    EXPECT_NE(WaitingPanel::Instance(), nullptr);  // and again under the ad
    EXPECT_TRUE(Stand().IsShowingFullScreen());
    world.Run(AdPlaceholder::kCountdownSeconds + 0.1);
    ASSERT_TRUE(shown.IsDone());
    EXPECT_TRUE(shown.await_resume());
    EXPECT_EQ(finished, std::vector<PlacementType>{PlacementType::Interstitial});
    ExpectBackToTheGame("after the break and the interstitial");
}

TEST_F(AdManagerTest, AnAppOpenAdOnReturnStepsAroundTheBannerAndKeepsItsCoolDown) {
    world.Run(61);  // a minute of game time after start
    world.facts->level = 5;
    EXPECT_FALSE(Ads().CanShowAd(PlacementType::OpenAd)) << "below its first level";
    world.facts->level = 6;
    ASSERT_TRUE(Ads().CanShowAd(PlacementType::OpenAd));
    Ads().LoadAd(PlacementType::Banner);
    world.Run(1);
    Task<bool> banner = Ads().ShowAd(PlacementType::Banner, "", "", false, 0);
    world.Run(0.1);
    ASSERT_TRUE(Ads().IsAdShowing(PlacementType::Banner));

    // Stands for leaving the app and coming back. No ShowAd call follows: the manager opens the ad
    // on its own.
    world.engine->SendPause(true);
    world.engine->SendPause(false);
    EXPECT_FALSE(Ads().IsAdShowing(PlacementType::Banner)) << "hidden for the app-open ad";
    world.Run(3.2);  // half a second, then the wait for its load on demand
    EXPECT_FALSE(Stand().IsShowingFullScreen());
    // 3.7 s after the return, past the half second and the wait for the load.
    world.Run(0.5);
    EXPECT_TRUE(Stand().IsShowingFullScreen());
    EXPECT_FALSE(Ads().IsAdShowing(PlacementType::Banner));
    world.Run(0.6);
    EXPECT_TRUE(Ads().IsAdShowing(PlacementType::Banner)) << "back half a second after the app-open ad went up";
    // The manager counts as free although the app-open ad, up for less than a second, is still on
    // screen.
    EXPECT_FALSE(Ads().IsBusy());

    world.Run(AdPlaceholder::kCountdownSeconds);  // the app-open ad is dismissed
    ASSERT_FALSE(Stand().IsShowingFullScreen());
    world.Run(30);
    EXPECT_FALSE(Ads().CanShowAd(PlacementType::OpenAd)) << "30 s after its dismissal";
    // Refused at 30 s and allowed at 61 s: the cool-down is counted from the dismissal, not from
    // when the ad went up.
    world.Run(31);
    EXPECT_TRUE(Ads().CanShowAd(PlacementType::OpenAd));
}

// Placements load by themselves after start-up: late for a new player, soon for the others, and never a
// format whose preload the device's memory does not allow.
TEST(AdPreload, WaitsLongerForANewPlayerAndSkipsWhatMemoryRefuses) {
    struct Case {
        int32_t mainLevel, memory;
        double preloadAfter;
        bool rewardedPreloads;
    } cases[] = {{0, 4096, 50, true}, {1, 4096, 4, true}, {1, 1600, 4, false}};
    for (const Case& c : cases) {
        // A new world for each case, so its player and memory are not mixed with the last one's.
        test::ServicesWorld world;
        // Both facts are set before Init, so whatever the manager reads while starting belongs to
        // this case.
        world.facts->mainLevel = c.mainLevel;
        world.SetMemory(c.memory);
        // Unlike the fixture's policy, this one keeps the default preload delays, since they are
        // what is tested.
        AdConfig policy;
        policy.configPresets = std::vector<AdConfigPreset>{{PresetType::Normal, {{0, 1000, 0}}, {{0, 1000, 0}}}};
        AdManager& ads = AdManager::Instance();
        ads.Init(sdk::ConfigHandler::GetConfig(), policy);
        // A new player is checked at 49.5 s and again at 51 s, the others at 3.5 s and 5 s, so the
        // preload must fall between the two checks.
        world.Run(c.preloadAfter - 0.5);
        EXPECT_FALSE(ads.IsAdReady(PlacementType::Interstitial)) << c.mainLevel;
        world.Run(1.5);  // the preload and the service's answer
        EXPECT_TRUE(ads.IsAdReady(PlacementType::Interstitial)) << c.mainLevel;
        // With 1600 MB the interstitial still preloads and the rewarded video does not: memory is
        // judged for each format.
        EXPECT_EQ(ads.IsAdReady(PlacementType::RewardedAd), c.rewardedPreloads) << c.memory;
    }
}

TEST_F(AdManagerTest, TheFourthLowMemoryWarningGivesUpBannersAndAppOpenAds) {
    AdNetwork& network = *Ads().Networks().front();
    // Three warnings change nothing yet; the banner placement is still there.
    for (int warning = 1; warning <= 3; ++warning) world.engine->SendLowMemory();
    EXPECT_NE(network.PlacementOf(PlacementType::Banner), nullptr);
    world.engine->SendLowMemory();
    EXPECT_EQ(network.PlacementOf(PlacementType::Banner), nullptr);
    EXPECT_EQ(network.PlacementOf(PlacementType::OpenAd), nullptr);
    EXPECT_NE(network.PlacementOf(PlacementType::Interstitial), nullptr);
    EXPECT_NE(network.PlacementOf(PlacementType::RewardedAd), nullptr);
    // Further warnings take nothing more: the interstitial and rewarded placements remain, hence
    // the count of 2.
    for (int warning = 0; warning < 5; ++warning) world.engine->SendLowMemory();
    EXPECT_EQ(network.PlacementCount(), 2u);
}

// The simulated network starts at once; an ad of it still on screen when low memory takes its placement away
// ends without touching the placement.
TEST(SimulatedNetwork, AnAppOpenAdOutlivesItsRemovedPlacement) {
    test::ServicesWorld world;
    Fake_AdNetwork network;
    bool started = false;
    network.Initialize(sdk::ConfigHandler::GetConfig(), [&] { started = true; }, [] {});
    ASSERT_TRUE(started);
    network.CreateAdPlacement(PlacementType::OpenAd, AdConfig(), sdk::ConfigHandler::GetConfig().ids);
    Task<bool> shown = network.Show(PlacementType::OpenAd, "", "");
    // Removed before any time has run, so the rest of the ad plays with its placement already
    // gone. Code that resumes after a wait must not reach back into it.
    network.RemovePlacement(PlacementType::OpenAd);
    world.Run(1.2);
    ASSERT_TRUE(shown.IsDone());
    // The ad still counts as shown, so whoever waits for it gets an ordinary ending.
    EXPECT_TRUE(shown.await_resume());
}

}  // namespace
}  // namespace lf
