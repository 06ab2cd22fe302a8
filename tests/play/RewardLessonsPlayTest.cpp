// The lessons that follow a new player's first loss and first endless run, in the whole game and by taps: the
// crate of coins before the first fail screen, in both forms and across a restart, and the two stops of the
// weapon lesson with its highlight camera. Pictures of each step go to $LANEFIRE_SHOT_DIR when it is set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/LayerNames.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RawImage.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvents.h"
#include "foundation/save/ResourceUnclaimData.h"
#include "foundation/save/SavePackage.h"
#include "level/map/GameMapController.h"
#include "meta/tutorials/TutorialManager.h"
#include "meta/tutorials/TutorialUnlockWeaponPanel.h"
#include "play/PlayWorld.h"
#include "run/flow/MainController.h"
#include "run/player/PlayerManager.h"
#include "run/squad/CrowdManager.h"
#include "run/weapons/PlayerLoadoutController.h"
#include "run/weapons/WeaponBonus.h"
#include "screens/PanelKeys.h"
#include "screens/main/MainGamePanel.h"
#include "shell/ui/panels/PanelManager.h"

namespace lf {
namespace {

// Counts the earnings whose source is the crate's. The comparison adds 1 or 0, so coins earned in
// other ways leave the count alone.
class CrateEarnings : public Component {
public:
    int count = 0;
    void Awake() override { EventManager::SubscribeTo<ResourceEarnEvent>(this, &CrateEarnings::OnEarn); }
    void OnEarn(ResourceEarnEvent& event) { count += event.source == "tutorial_reward"; }
};

class LessonPlay : public test::PlayWorld {
protected:
    // Goes past PlayWorld's set-up, which would start the game at once; here each test first
    // writes its lesson flags and remote values and then starts through StartWith.
    void SetUp() override { GameFolderTest::SetUp(); }

    // Starts on a fresh folder with these remote values and the lessons of `learned` already seen.
    void StartWith(const Json& remote, std::initializer_list<const char*> learned = {}) {
        {
            // The inner scope closes this store before the driver opens the same folder, so the
            // flags are on disk and two stores never hold the folder together.
            KeyValueStore store(folder);
            for (const char* flag : learned) store.SetInt(flag, 1);
            store.Flush();
        }
        const std::string file = folder + "-remote.json";
        // The unnamed stream closes at the end of the statement, so the file is complete before
        // the game reads it.
        std::ofstream(file) << remote.Dump();
        GameOptions options = Options();
        options.remoteConfigFile = file;
        StartGame(options);
        Step(kEnterGame);
    }
    // Leaves nothing for the next StartWith in the same test, which then meets a new player. The
    // driver goes first, because quitting writes the store into the folder.
    void Quit() {
        driver->Execute("quit");
        driver.reset();
        std::filesystem::remove_all(folder);
    }

    std::string Panels() { return State().At("panels").Dump(); }
    // The quotes belong to the search: without them a key that is the beginning of a longer one,
    // as "reward" is of "reward_v3", would match that one too.
    bool PanelOpen(const std::string& key) { return Panels().find('"' + key + '"') != std::string::npos; }
    // The state gives the coins as text, hence the conversion before any arithmetic.
    int64_t Coins() { return std::stoll(State().At("coins").AsString()); }
    static int32_t Unclaimed() { return SavePackage::Default().resourceUnclaimData->Get(ResourceType::CoinToken); }
    void Picture(const std::string& name) {
        if (const char* dir = std::getenv("LANEFIRE_SHOT_DIR")) Do("shot " + std::string(dir) + "/" + name + ".png");
    }

    // Starts level 1 and steers into the lane whose gate takes the squad: the level is lost.
    void LoseTheLevel() {
        Tap("Start");
        // The drag goes from x 270 to 520 at one height and is left open, so the pointer is still
        // down while the run goes on; Release ends it.
        Do("pointer down 270 800");
        Do("pointer move 400 800");
        Do("pointer move 520 800");
    }
    void Release() { Do("pointer up 520 800"); }
};

// ---- the crate of the first loss ----------------------------------------------------------------------------

TEST_F(LessonPlay, EachCrateFormPaysOnceBeforeTheFirstFailScreenAndNeverAgain) {
    // The supply drop with the shipped values (mode 2, 100 coins); the backup crate as the remote values may set it.
    struct Form {
        const char* mode;
        Json remote;
        const char* key;
        int32_t coins;
    };
    // The first form sends no remote values and so tests the shipped ones; the second overrides
    // both the mode and the reward.
    const Form forms[] = {
        {"2", Json::MakeObject(), PanelKeys::TutorialRewardV3, 100},
        {"3", Json::MakeObject({{"TutorialMode", "3"}, {"RewardTutorial", "25"}}), PanelKeys::TutorialReward, 25}};
    for (const auto& [mode, remote, key, coins] : forms) {
        SCOPED_TRACE(mode);
        StartWith(remote, {TutorialManager::StartGameKey});
        // Made anew for each form, since each form runs in a game of its own.
        auto& earnings = SceneObject::Create("CrateEarnings").Add<CrateEarnings>();
        LoseTheLevel();
        ASSERT_TRUE(StepUntil([&] { return PanelOpen(key); }, 120)) << Panels();
        Release();
        EXPECT_FALSE(PanelOpen(PanelKeys::MainGame)) << "the crate comes in place of the main panel";
        EXPECT_FALSE(PanelOpen(PanelKeys::LevelFail));
        // The flag is already written while the crate is still closed, which is why a crate left
        // unopened does not come again.
        EXPECT_TRUE(Prefs::Store().HasKey("TUTORIAL_V2"));
        ASSERT_TRUE(StepUntil([&] { return Reachable("Crate"); }, 10)) << Do("buttons");
        const int64_t before = Coins();
        // The coins are set aside as soon as the crate waits, before any tap. Claiming moves them:
        // in the first form the unclaimed 100 become 0 and the balance grows by 100.
        EXPECT_EQ(Unclaimed(), coins);
        Picture(std::string("play-crate-") + mode + "-waiting");
        Tap("Crate");
        ASSERT_TRUE(StepUntil([&] { return Reachable("Claim"); }, 3)) << Panels();
        Step(0.6);  // the pop-up has popped in
        Picture(std::string("play-crate-") + mode + "-reward");
        Tap("Claim");
        ASSERT_TRUE(StepUntil([&] { return PanelOpen(PanelKeys::LevelFail); }, 10)) << Panels();
        EXPECT_FALSE(PanelOpen(key)) << "the fail screen opens once the crate has closed";
        EXPECT_EQ(Coins(), before + coins);
        EXPECT_EQ(Unclaimed(), 0);
        EXPECT_EQ(earnings.count, 1);
        Step(0.6);
        Picture(std::string("play-crate-") + mode + "-fail");

        // The second loss goes straight to the fail screen.
        Tap("Replay");
        ASSERT_TRUE(StepUntil([&] { return Reachable("Start"); }, 15)) << Panels();
        LoseTheLevel();
        ASSERT_TRUE(StepUntil([&] { return PanelOpen(PanelKeys::LevelFail); }, 120)) << Panels();
        Release();
        EXPECT_FALSE(PanelOpen(key));
        // Still 1 from the first loss: the second one has paid nothing.
        EXPECT_EQ(earnings.count, 1);
        EXPECT_EQ(Failures(), 0);
        Quit();
    }
}

TEST_F(LessonPlay, TheCoinsOfACrateLeftUnopenedArePaidAtTheNextStart) {
    StartWith(Json::MakeObject(), {TutorialManager::StartGameKey});  // the shipped supply drop of 100 coins
    LoseTheLevel();
    ASSERT_TRUE(StepUntil([&] { return PanelOpen(PanelKeys::TutorialRewardV3); }, 120)) << Panels();
    Release();
    Step(1);
    // Read while the crate is up, so the balance does not yet hold the 100 coins that are set
    // aside.
    const int64_t before = Coins();
    ASSERT_EQ(Unclaimed(), 100);
    RestartGame();  // killed with the crate on screen
    Step(kEnterGame);
    // Entering the game was enough to pay the coins; no crate was tapped after the restart.
    EXPECT_EQ(Coins(), before + 100);
    EXPECT_EQ(Unclaimed(), 0);
    LoseTheLevel();
    ASSERT_TRUE(StepUntil([&] { return PanelOpen(PanelKeys::LevelFail); }, 120)) << Panels();
    EXPECT_FALSE(PanelOpen(PanelKeys::TutorialRewardV3)) << "the crate came once, even unopened";
    EXPECT_EQ(Failures(), 0);
}

// ---- the weapon lesson of the first endless run -------------------------------------------------------------

class WeaponLesson : public LessonPlay {
protected:
    void StartEndless() {
        // With the start and endless lessons marked as seen, neither of them stands in the way of
        // the weapon lesson.
        StartWith(Json::MakeObject(), {TutorialManager::StartGameKey, TutorialManager::EndlessKey});
        MainController::Instance().SwitchMode(true).Forget();
        ASSERT_TRUE(StepUntil([&] { return !State().At("loading").AsBool() && Reachable("Start"); }, 10));
        ASSERT_TRUE(State().At("endless").AsBool());
        Tap("Start");
    }
    // Looks the stop up in the panel stack at each call and gives null when none is open. The
    // lesson has two stops, so a pointer kept from the first must not be used for the second.
    static TutorialUnlockWeaponPanel* Stop() {
        for (const Ref<Panel>& panel : PanelManager::Instance()->Stack())
            if (auto* stop = dynamic_cast<TutorialUnlockWeaponPanel*>(panel.Get())) return stop;
        return nullptr;
    }
    // Needs a built map: the current map and its lesson camera are both dereferenced here.
    static Camera& HighlightCamera() {
        return *GameMapController::Current()->cameraTutorial->GetInChildren<Camera>(true);
    }
    // Also false when there is no main panel or it has no lock object, so a false answer means
    // only that no lock is showing.
    static bool MainPanelLocked() {
        MainGamePanel* main = PanelManager::Instance()->GetPanel<MainGamePanel>();
        return main && main->rectLockObject && main->rectLockObject->ActiveSelf();
    }
    // The lesson's pickups in [from, to) that are drawn on the highlight layer.
    static int HighlightedPickups(size_t from, size_t to) {
        // The range is cut to the pickups there are, and empty references are skipped: with three
        // pickups, [3, 4) gives 0. Only the weapon a pickup shows now is looked at, and layer 14
        // is the one the highlight camera's mask selects.
        int count = 0;
        const auto& pickups = TutorialManager::Instance().weaponBonus;
        for (size_t i = from; i < to && i < pickups.size(); ++i)
            if (WeaponBonus* pickup = pickups[i].Get())
                count += pickup->allWeapons[pickup->CurrentWeaponIndex()]->Layer() == 14;
        return count;
    }
    // The stop is up, highlights through its own texture of the screen's size, and the camera sees one layer.
    void ExpectHighlight(const TutorialUnlockWeaponPanel& stop) {
        EXPECT_TRUE(stop.HighlightReady());
        // Stops here when the texture is missing, because the next lines dereference it.
        ASSERT_TRUE(stop.RuntimeTexture());
        const PixelRect screen = Camera::Main()->PixelArea();
        EXPECT_EQ(stop.RuntimeTexture()->Size(), glm::ivec2(screen.width, screen.height));
        EXPECT_EQ(stop.hightLightWeapon->texture, stop.RuntimeTexture());
        EXPECT_TRUE(HighlightCamera().IsActiveAndEnabled());
        // The mask has one bit for each layer, so this value lets through layer 14 and nothing
        // else.
        EXPECT_EQ(HighlightCamera().cullingMask, 1u << 14);
        EXPECT_EQ(HighlightCamera().targetTexture, stop.RuntimeTexture());
    }
};

TEST_F(WeaponLesson, TwoStopsShowThePickupsAndTheLockAndEachClosesByItsOwnControl) {
    StartEndless();
    CrowdManager::Instance().AddMany(40, false);  // a squad that lives to see the lesson, as bought soldiers do
    Do("play 7");
    EXPECT_EQ(Stop(), nullptr) << "the first stop waits almost eight seconds";
    EXPECT_TRUE(MainPanelLocked());
    // Polls in tenths for up to two more seconds of play, from 7 to about 9, and ends as soon as
    // the stop is up. The bot keeps playing meanwhile, which plain stepping would not do.
    for (int i = 0; i < 20 && !Stop(); ++i) Do("play 0.1");
    ASSERT_NE(Stop(), nullptr) << Panels();
    // Written when the first stop opens, not when the lesson ends.
    EXPECT_TRUE(Prefs::Store().HasKey(TutorialManager::UnlockWeaponKey));
    Step(0.5);
    EXPECT_FALSE(Reachable("Close")) << "the stop cannot be closed while the soldier talks";
    ASSERT_TRUE(StepUntil([&] { return Reachable("Close"); }, 3)) << Do("buttons");
    EXPECT_FALSE(State().At("running").AsBool()) << "the run holds while the soldier talks";
    ExpectHighlight(*Stop());
    // How many pickups the lesson holds depends on the track. The first stop lights indices 0 to 2
    // and the second index 3: with four pickups the counts are 3 and 0, then 0 and 1; with two
    // they are 2 and 0, then 0 and 0.
    const size_t cached = TutorialManager::Instance().weaponBonus.size();
    EXPECT_EQ(HighlightedPickups(0, 3), static_cast<int>(std::min<size_t>(cached, 3)));
    EXPECT_EQ(HighlightedPickups(3, 4), 0);
    Picture("play-weapon-lesson-first");
    Tap("Close");
    Step(0.5);
    EXPECT_FALSE(HighlightCamera().Enabled());
    EXPECT_EQ(HighlightCamera().cullingMask, 0u) << "the camera's own mask is given back";
    EXPECT_EQ(HighlightedPickups(0, 4), 0);

    // The second stop opens by itself after the first has closed. It is told apart by its control:
    // the lock button is in reach and Close is not.
    ASSERT_TRUE(StepUntil([&] { return Stop() != nullptr; }, 3)) << Panels();
    ASSERT_TRUE(StepUntil([&] { return Reachable("LockWeapon"); }, 4)) << Do("buttons");
    EXPECT_FALSE(Reachable("Close"));
    ExpectHighlight(*Stop());
    EXPECT_EQ(HighlightedPickups(0, 3), 0);
    EXPECT_EQ(HighlightedPickups(3, 4), cached > 3 ? 1 : 0);
    Picture("play-weapon-lesson-lock");
    Tap("LockWeapon");
    Step(0.5);
    EXPECT_EQ(Stop(), nullptr);
    EXPECT_TRUE(PlayerManager::Instance().playerLoadout->IsWeaponLocked()) << "the lesson's lock locks the weapon";
    EXPECT_FALSE(MainPanelLocked());
    // The end of the lesson empties the list of pickups, so `cached` had to be read while the
    // first stop was up.
    EXPECT_TRUE(TutorialManager::Instance().weaponBonus.empty());
    EXPECT_TRUE(State().At("running").AsBool());
    Picture("play-weapon-lesson-after");
    ASSERT_TRUE(Reachable("LockWeapon")) << "the run keeps the lock in reach: " << Do("buttons");
    Tap("LockWeapon");
    EXPECT_FALSE(PlayerManager::Instance().playerLoadout->IsWeaponLocked()) << "and it opens the lock again";
    EXPECT_TRUE(State().At("running").AsBool());
    EXPECT_EQ(Failures(), 0);
}

TEST_F(WeaponLesson, WithoutItsRenderLayerBothStopsStillTalkAndCloseWithoutAHighlight) {
    StartEndless();
    CrowdManager::Instance().AddMany(40, false);
    struct LayerGone {  // an engine without the highlight layer, for this test only
        // The layer names are shared by the whole process. The destructor puts the name back even
        // when an ASSERT leaves the test early, so later tests find the layer again.
        LayerGone() { LayerNames::Set(14, ""); }
        ~LayerGone() { LayerNames::Set(14, "HightlightWeapon"); }
    } gone;
    ASSERT_TRUE(StepUntil([&] { return Stop() != nullptr; }, 10)) << Panels();
    ASSERT_TRUE(StepUntil([&] { return Reachable("Close"); }, 3)) << Do("buttons");
    EXPECT_FALSE(Stop()->HighlightReady());
    // Without the layer the highlight image is switched off and not left showing an empty texture.
    EXPECT_FALSE(Stop()->hightLightWeapon->Owner().ActiveSelf());
    EXPECT_EQ(HighlightedPickups(0, 4), 0);
    Tap("Close");
    // Asking for the lock button as well keeps the first stop, should it still be closing, from
    // being taken for the second.
    ASSERT_TRUE(StepUntil([&] { return Stop() != nullptr && Reachable("LockWeapon"); }, 8)) << Panels();
    EXPECT_FALSE(Stop()->HighlightReady());
    Tap("LockWeapon");
    Step(0.5);
    EXPECT_EQ(Stop(), nullptr);
    EXPECT_FALSE(MainPanelLocked());
    EXPECT_TRUE(State().At("running").AsBool());
}

TEST_F(WeaponLesson, ARunLostBeforeTheFirstStopEndsTheLessonWithoutWritingItsFlag) {
    StartEndless();
    // Three seconds is well before the first stop, which waits almost eight.
    Step(3);
    EventManager::Raise(GameFinishEvent{.result = false, .cause = DefeatCause::Enemy});
    // Brings the time to 11 s, past the moment the stop would have opened, so its absence means
    // that the loss ended the lesson.
    Step(8);
    EXPECT_EQ(Stop(), nullptr) << "no stop opens over the result screen";
    EXPECT_FALSE(Prefs::Store().HasKey(TutorialManager::UnlockWeaponKey));
    EXPECT_FALSE(MainPanelLocked());
    EXPECT_EQ(Failures(), 0);
}

TEST_F(WeaponLesson, ALevelRunNeverStartsTheLesson) {
    StartWith(Json::MakeObject(), {TutorialManager::StartGameKey});
    Tap("Start");
    // Longer than the first stop's wait in an endless run, so a lesson started by mistake would
    // show by now.
    Step(10);
    EXPECT_EQ(Stop(), nullptr);
    EXPECT_FALSE(Prefs::Store().HasKey(TutorialManager::UnlockWeaponKey));
    EXPECT_FALSE(MainPanelLocked());
}

}  // namespace
}  // namespace lf
