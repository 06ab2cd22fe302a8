// The lessons of the first runs on the main game panel, tapped as a player would: the upgrade lesson under both
// click rules (with the steps that cannot be bought ending by themselves, and the panel's own buttons set up
// again after it), the start lesson, the endless intro and the endless-unlocked hint, and the typed talk they
// share. Pictures of each step go to $LANEFIRE_SHOT_DIR when it is set.
#include <gtest/gtest.h>

#include <string>

#include "engine/data/Assets.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/config/Global.h"
#include "foundation/save/SavePackage.h"
#include "game/screens/ScreenWorld.h"
#include "meta/tutorials/TalkTyping.h"
#include "meta/tutorials/TutorialEndless.h"
#include "meta/tutorials/TutorialManager.h"
#include "meta/tutorials/TutorialPanel.h"
#include "meta/tutorials/TutorialStartEndless.h"
#include "meta/tutorials/Tutorial_V2.h"
#include "screens/PanelKeys.h"
#include "screens/main/MainGamePanel.h"
#include "screens/upgrades/UpgradeButton.h"
#include "screens/upgrades/UpgradeDefineSO.h"
#include "services/analytics/PlayerDataTracker.h"
#include "shell/language/LocalizationManager.h"

namespace lf::test {
namespace {

// Plays the lessons of the main panel in the time of a screen world: a test opens the panel, lets
// seconds or frames pass, taps objects by name, and reads what shows, what is stored and what was
// paid. Settings, level and coins go in after the world is built and before Open, since opening
// the panel decides whether the upgrade lesson comes. PanelWorld marks the start lesson as done;
// the tests of that lesson use a bare ScreenWorld instead. Many waits are sums of typing time and
// pauses, so a change of pace in a lesson moves them too.
constexpr double kNextTap = 0.3;

// A box of the UI for a line of talk, 600 x 120 on the canvas.
RectTransform& UiNodeForTest(ScreenWorld& world) {
    SceneObject& object = SceneObject::CreateWith<RectTransform>("Talk", &world.canvas->Owner().Tf());
    // The cast holds because the object was created with a RectTransform as its transform.
    auto& rect = static_cast<RectTransform&>(object.Tf());
    rect.SetSizeDelta({600, 120});
    return rect;
}  // an upgrade button takes taps again a moment after the last

// A screen world with the main game panel of the first level open, for a player who has had the start lesson.
struct PanelWorld {
    explicit PanelWorld(bool drawing = false) : world({540, 960}, drawing) {
        Prefs::Store().SetInt(TutorialManager::StartGameKey, 1);
    }

    MainGamePanel& Open() {
        panel = world.Create<MainGamePanel>(PanelKeys::MainGame);
        panel->SetUp();
        world.Frames(2);
        return *panel;
    }
    Tutorial_V2& Lesson() { return *panel->tutorial_V2; }
    // The lesson's object is active from its start to its end, so this one flag tells whether it
    // is running.
    bool LessonOn() { return panel->tutorial_V2->Owner().ActiveSelf(); }
    int32_t Level(UpgradeType type) { return world.Save().upgradeData->Get(type, 0); }
    BigInt Coins() { return world.Wallet().Get(ResourceType::CoinToken); }
    // The panel's own button of that upgrade in the row that UI version 0 shows.
    UpgradeButton& MainButton(UpgradeType type) {
        for (const Ref<UpgradeButton>& button : panel->upgradeButtons)
            if (button->type == type) return *button;
        // A missing button fails the test by an exception instead of handing back a null
        // reference.
        throw std::logic_error("no such button");
    }
    // Taps the upgrade for as long as the lesson's step asks for it.
    void BuyWhileAsked(const std::string& name, int step) {
        // Stops when the lesson ends, when it moves to another step or when the button can no
        // longer be tapped; the limit of ten keeps a lesson that never moves on from looping for
        // ever. The wait of kNextTap after a tap lets the button take the next one. At 50, 75, 112
        // and 167 coins, a purse of 500 gives four taps on damage.
        for (int taps = 0; LessonOn() && Lesson().Index() == step && taps < 10 && world.Reachable(name); ++taps)
            world.Tap(name, kNextTap);
    }

    // Declared before the panel, so the reference to the panel is released before the world it was
    // made in.
    ScreenWorld world;
    Ref<MainGamePanel> panel;
};

TEST(UpgradeLesson, TakesPurchasesByItsClickRuleAndEndsTheStepsThatCannotBeBought) {
    struct Case {
        const char* upgradeClick;
        int coins;
        // The coins go while the damage step is waiting, so that step has to notice by itself that
        // its price is out of reach.
        bool buyRevenueFirst;  // the player spends the coins elsewhere while the damage step waits
        int damage, fireRate, coinsLeft;
    };
    // The coins left check the prices as well as the counts. One purchase a step leaves 500 - 50 -
    // 50 = 400. Buying damage while it can be paid costs 50 + 75 + 112 + 167 = 404, and of the
    // remaining 96 fire rate takes 50, which leaves 46. With 140, damage takes 50 + 75 and the
    // last 15 cannot pay for fire rate.
    const Case cases[] = {
        {"1", 500, false, 1, 1, 400},  // one purchase a step
        {"0", 500, false, 4, 1, 46},   // damage 50 + 75 + 112 + 167 while the next is affordable, then fire rate
        {"", 140, false, 2, 0, 15},    // unset reads as 0; fire rate, out of reach, passes by itself
        {"0", 60, false, 1, 0, 10},
        {"0", 60, true, 0, 0, 10},  // the damage step, no longer affordable, ends without a purchase
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("UpgradeClick '") + c.upgradeClick + "', " + std::to_string(c.coins) + " coins");
        PanelWorld game;
        if (*c.upgradeClick) Prefs::Store().SetString("UpgradeClick", c.upgradeClick);
        game.world.Wallet().Add(ResourceType::CoinToken, BigInt(c.coins));
        MainGamePanel& panel = game.Open();
        game.world.Seconds(0.5);
        ASSERT_TRUE(game.LessonOn());
        EXPECT_FALSE(panel.tapToStartText->ActiveSelf());
        if (c.buyRevenueFirst)
            ASSERT_TRUE(game.world.Tap("UpgradeRevenue", kNextTap));
        else
            game.BuyWhileAsked("UpgradeDamage", Tutorial_V2::DamageStep);
        // Gives the lesson time to pass from the damage step to the next one; without it the loop
        // below could find the old step and tap nothing.
        game.world.Seconds(0.5);
        game.BuyWhileAsked("UpgradeFireRate", Tutorial_V2::FireRateStep);
        game.world.Seconds(0.5);
        EXPECT_FALSE(game.LessonOn()) << "both steps are done";
        EXPECT_EQ(game.Level(UpgradeType::Damage), c.damage);
        EXPECT_EQ(game.Level(UpgradeType::FireRate), c.fireRate);
        EXPECT_EQ(game.Coins(), BigInt(c.coinsLeft));
        EXPECT_TRUE(Prefs::Store().HasKey(MainGamePanel::TutorialUpgradeKey));
        EXPECT_TRUE(panel.tapToStartText->ActiveSelf());
        // The panel's own buttons show, and charge for, the levels that follow.
        for (UpgradeType type : {UpgradeType::Damage, UpgradeType::FireRate}) {
            UpgradeButton& button = game.MainButton(type);
            EXPECT_EQ(button.CurrentLevel(), game.Level(type));
            // The price is that of the next level: after one purchase it has to read 75 and not
            // the 50 the panel opened with. A button that was not set up again would show and
            // charge the old price.
            EXPECT_EQ(button.PriceCoinUpgrade(), RunUpgradePrice(BigInt(50), BigInt(75), game.Level(type)));
            EXPECT_FLOAT_EQ(button.Owner().Tf().LocalScale().x, 1);
        }
        // The message is built on failure alone, so front() is not called on an empty list.
        EXPECT_TRUE(game.world.errors.empty()) << game.world.errors.front();
    }
}

TEST(UpgradeLesson, HoldsTheLockBetweenItsStepsAndShowsTheFireRateStepWhenDamageIsPassedOver) {
    {
        SCOPED_TRACE("damage bought");
        PanelWorld game;
        Prefs::Store().SetString("UpgradeClick", "1");
        game.world.Wallet().Add(ResourceType::CoinToken, BigInt(500));
        game.Open();
        game.world.Seconds(0.5);
        // Tapped without the usual wait, because the next checks need the first moments of the
        // fire-rate step.
        ASSERT_TRUE(game.world.Tap("UpgradeDamage"));
        // Within the fire-rate step's first tenth of a second: the soldier talks, the hand is not up yet.
        EXPECT_EQ(game.Lesson().Index(), Tutorial_V2::FireRateStep);
        EXPECT_TRUE(game.Lesson().rectLock->ActiveSelf()) << "no tap reaches the panel between the steps";
        game.world.Seconds(0.3);
        EXPECT_FALSE(game.Lesson().rectLock->ActiveSelf()) << "the hand is up";
    }
    {
        SCOPED_TRACE("damage at its top");
        PanelWorld game;
        UpgradeDefineSO* damage = Assets::Load<UpgradeDefineSO>(UpgradeDefineSO::AssetKey(UpgradeType::Damage));
        ASSERT_NE(damage, nullptr);
        // Changes the loaded asset itself, before the panel opens. With a top of 0 the starting
        // level is already the last, so damage has nothing to sell although 60 coins would cover
        // its price of 50.
        damage->maxLevel = 0;
        game.world.Wallet().Add(ResourceType::CoinToken, BigInt(60));
        game.Open();
        game.world.Seconds(0.5);
        ASSERT_TRUE(game.LessonOn());
        EXPECT_EQ(game.Lesson().Index(), Tutorial_V2::FireRateStep) << "the damage step passes by itself";
        // The lesson is still fully visible, so passing over the first step did not fade it out as
        // a whole.
        EXPECT_FLOAT_EQ(game.Lesson().cg->alpha, 1) << "the fire-rate step is seen";
        EXPECT_EQ(game.Lesson().content->GetText(), Tutorial_V2::FireRateLine);
        ASSERT_TRUE(game.world.Tap("UpgradeFireRate", kNextTap));
        game.world.Seconds(0.3);
        EXPECT_FALSE(game.LessonOn());
        EXPECT_EQ(game.Level(UpgradeType::FireRate), 1);
        EXPECT_EQ(game.Level(UpgradeType::Damage), 0);
    }
}

TEST(UpgradeLesson, ComesOnlyAtTheFirstLevelWithFiftyCoinsAndNoUpgrade) {
    struct Case {
        int level, coins, revenue;
        const char* mode;
        bool lesson;
    };
    // The first row has the lesson, and each row after it changes one thing: a coin too few for
    // the price of 50, the second level, an upgrade already bought (revenue counts too, though the
    // lesson does not teach it), and two other modes. Mode "1" turns the lesson off, "3" leaves it
    // on.
    const Case cases[] = {{1, 50, 0, "0", true},  {1, 49, 0, "0", false}, {2, 50, 0, "0", false},
                          {1, 50, 1, "0", false}, {1, 50, 0, "1", false}, {1, 50, 0, "3", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.coins << " coins, mode " << c.mode);
        PanelWorld game;
        Global::SetCurrentMainLevel(c.level);
        Prefs::Store().SetString("TutorialMode", c.mode);
        game.world.Save().upgradeData->Add(UpgradeType::Revenue, c.revenue, 0);
        game.world.Wallet().Add(ResourceType::CoinToken, BigInt(c.coins));
        game.Open();
        game.world.Seconds(0.5);
        EXPECT_EQ(game.LessonOn(), c.lesson);
    }
}

TEST(EndlessHint, SaysTheUnlockByTheLevelAndLeavesTheHandAtTheButtonGrownIn) {
    struct Case {
        int level;
        const char* line;
    };
    // Level 2 alone gets the win line. Level 1 is there to show that the choice is not "up to
    // level 2".
    for (const Case& c : {Case{2, TutorialStartEndless::WinLine}, Case{3, TutorialStartEndless::AfterWinLine},
                          Case{1, TutorialStartEndless::AfterWinLine}}) {
        SCOPED_TRACE(c.level);
        PanelWorld game;
        Global::SetCurrentMainLevel(c.level);
        MainGamePanel& panel = game.Open();
        panel.TutorialStartModeEndless();
        TutorialStartEndless& hint = *panel.tutorialStartEndless;
        EXPECT_FLOAT_EQ(panel.endlessButton->LocalScale().x, 0);
        // Half a second before the talk, 0.025 seconds for each unit of the line, and 0.05 to
        // spare. A line of 40 units would make 1.55 seconds.
        game.world.Seconds(0.5 + 0.05 + 0.025 * std::string(c.line).size());
        EXPECT_EQ(hint.content->GetText(), c.line);
        EXPECT_TRUE(hint.rectLock->ActiveSelf()) << "no tap while he talks";
        EXPECT_FALSE(hint.hand->ActiveSelf());
        // The first line stands for 2 seconds, the second takes 26 * 0.025 = 0.65, and half a
        // second is left for the hand and the button: 3.15 in all.
        game.world.Seconds(2 + 0.025 * 26 + 0.5);
        EXPECT_EQ(hint.content->GetText(), TutorialStartEndless::TapLine);
        EXPECT_TRUE(hint.hand->ActiveSelf());
        EXPECT_FALSE(hint.rectLock->ActiveSelf());
        EXPECT_TRUE(hint.Owner().ActiveSelf()) << "the hint stays with its panel";
        EXPECT_FLOAT_EQ(panel.endlessButton->LocalScale().x, 1) << "the button grows in under the hand";
        panel.OnStartGameButtonClicked();
        EXPECT_FALSE(hint.Owner().ActiveSelf()) << "the run hides the hint with the start view";
    }
}

TEST(EndlessIntro, StartsOnceWithItsFlagWrittenFirstAndPutsItsViewAway) {
    PanelWorld game;
    MainGamePanel& panel = game.Open();
    TutorialEndless& intro = *panel.tutorialEndless;
    TutorialManager& manager = TutorialManager::Instance();
    // No frame passes between this call and the check of the flag, so the flag is written before
    // the intro first waits. A player who leaves in the middle does not get the intro again.
    manager.TutorialEndless().Forget();
    EXPECT_TRUE(Prefs::Store().HasKey(TutorialManager::EndlessKey)) << "written as it begins";
    EXPECT_TRUE(intro.Owner().ActiveSelf());
    EXPECT_TRUE(intro.rectLock->ActiveSelf());
    // The start, the typing of the first line and its pause, which brings the test to the second
    // line.
    game.world.Seconds(0.6 + 0.025 * std::string(TutorialEndless::StartLine).size() + 2.2);
    EXPECT_TRUE(intro.buttonNormal->ActiveSelf()) << "the way back is shown with the second line";
    game.world.Seconds(0.025 * std::string(TutorialEndless::SwitchLine).size() + 2.2);
    EXPECT_FALSE(intro.Owner().ActiveSelf());
    // A second call finds the flag and leaves the view hidden.
    manager.TutorialEndless().Forget();
    game.world.Frames(2);
    EXPECT_FALSE(intro.Owner().ActiveSelf()) << "never twice";
    EXPECT_TRUE(game.world.errors.empty());
}

TEST(StartLesson, HoldsANewPlayerAndWritesItsFlagLastButNeverComesAfterAReplay) {
    for (int replays : {0, 1}) {
        SCOPED_TRACE(replays);
        // A bare world, because PanelWorld would write the very flag this lesson is judged by.
        ScreenWorld world;
        PlayerDataTracker::SetReplayCountTotal(replays);
        Ref<MainGamePanel> panel = world.Create<MainGamePanel>(PanelKeys::MainGame);
        panel->SetUp();
        world.Frames(2);
        // The task is kept, not forgotten, so the test can ask whether the lesson has ended.
        Task<> lesson = TutorialManager::Instance().TutorialStartGame();
        if (replays > 0) {
            // After a replay the lesson ends within the call. It writes no flag, so here the
            // replay count is what holds it back.
            EXPECT_TRUE(lesson.IsDone());
            EXPECT_FALSE(Prefs::Store().HasKey(TutorialManager::StartGameKey));
            continue;
        }
        // Without a game world to move: the fade, the line of 33 units at 40 ms, a second, the fade back.
        world.Seconds(1);
        EXPECT_FALSE(world.Reachable("Start")) << "the panel takes no taps while the soldier talks";
        EXPECT_EQ(world.manager->Stack().size(), 2u) << "the line's own panel is up";
        // 2.5 seconds in. The typing takes 33 * 0.04 = 1.32 and the pause 1, so by now the line is
        // over and the fade back is still running; the 0.6 below carries the test past its end.
        world.Seconds(1.5);
        EXPECT_FALSE(lesson.IsDone());
        // The opposite order to the endless intro: a player who leaves before the end has no flag
        // and is still due the lesson.
        EXPECT_FALSE(Prefs::Store().HasKey(TutorialManager::StartGameKey)) << "written last";
        world.Seconds(0.6);
        EXPECT_TRUE(lesson.IsDone());
        EXPECT_TRUE(Prefs::Store().HasKey(TutorialManager::StartGameKey));
        EXPECT_TRUE(world.Reachable("Start")) << "the start under the hand";
        EXPECT_TRUE(panel->tutorialStartObject->ActiveSelf());
    }
}

TEST(TypedTalk, TypesAUnitEachQuarterOfATenthWithItsSizeFixedFromTheWholeLine) {
    ScreenWorld world;
    RectTransform& box = UiNodeForTest(world);
    Text& text = box.Owner().Add<Text>();
    text.autoSize = true;
    text.maxSize = 60;
    text.minSize = 20;
    const std::string line(40, 'W');
    text.SetText(line);
    // Measured with the whole line in the box and then cleared. Automatic sizing may go from 20 to
    // 60, so a short beginning of the line would be drawn larger if its size were not fixed first.
    const float fitted = text.DrawnFontSize();
    text.SetText("");
    Task<> typing = talk::Typed(Ref<Text>(text), line);
    world.Seconds(0.5);
    // 0.5 / 0.025 = 20 units, give or take one for where the frame falls.
    EXPECT_NEAR(static_cast<double>(text.GetText().size()), 20, 1);
    EXPECT_FLOAT_EQ(text.DrawnFontSize(), fitted) << "the short start of the line is not drawn larger";
    // 0.95 seconds in all, 38 of the 40 units. The next tenth passes the full second.
    world.Seconds(0.45);
    EXPECT_FALSE(typing.IsDone());
    world.Seconds(0.1);
    EXPECT_TRUE(typing.IsDone()) << "40 units take a second";
    EXPECT_EQ(text.GetText(), line);
}

// Every line of these lessons is translated and fits where it is said, in each language.
TEST(LessonPictures, EveryLineIsSaidInTheLanguageOfThePlayerAndFitsItsCard) {
    for (const char* language : {"en", "es", "vi", "ja"}) {
        SCOPED_TRACE(language);
        PanelWorld game(true);
        // Needs a world that can draw. The skip leaves the whole test, not just this language.
        if (!game.world.draw) GTEST_SKIP();
        // Set before the panels are made, so they are built in that language.
        LocalizationManager::Instance().SetLanguage(Localization::Current().IndexOf(language));
        MainGamePanel& panel = game.Open();
        Ref<TutorialPanel> start = game.world.Create<TutorialPanel>(PanelKeys::TutorialStart);
        // Pairs a text with each line it has to carry. Some texts appear more than once because
        // several lines share one box, and the longest of them has to fit.
        const std::pair<Ref<Text>, const char*> lines[] = {
            {start->text, TutorialPanel::Line},
            {panel.tutorialEndless->content, TutorialEndless::StartLine},
            {panel.tutorialEndless->content, TutorialEndless::SwitchLine},
            {panel.tutorialStartEndless->content, TutorialStartEndless::WinLine},
            {panel.tutorialStartEndless->content, TutorialStartEndless::AfterWinLine},
            {panel.tutorialStartEndless->content, TutorialStartEndless::TapLine},
            {panel.tutorial_V2->content, Tutorial_V2::DamageLine},
            {panel.tutorial_V2->content, Tutorial_V2::FireRateLine}};
        for (const auto& [text, key] : lines) {
            const std::string said = Localization::Current().Lookup(key);
            // The key is the English line itself, so in English the two are equal by right. In
            // another language equality means that no translation was found.
            if (std::string(language) != "en") EXPECT_NE(said, key) << "untranslated";
            // The hints start hidden, so the card around the text is switched on before it is
            // measured.
            text->Owner().Tf().Parent()->Owner().SetActive(true);
            text->SetText(said);
            // The new text gets a frame of layout before it is asked whether it overflows.
            game.world.Frames(1);
            EXPECT_FALSE(text->Overflows() || text->Truncated()) << said;
        }
    }
}

// Every step of the lessons of the main panel, drawn, in both looks of the upgrade row.
TEST(LessonPictures, EachStepIsDrawn) {
    for (const char* version : {"0", "2"}) {
        PanelWorld game(true);
        if (!game.world.draw) GTEST_SKIP();
        const std::string look = std::string("-ui") + version;
        Prefs::Store().SetString("UIVersion", version);
        // Enough for two damage purchases, 50 + 75. The 15 left cannot pay for fire rate, so that
        // step passes by itself and the second picture shows the panel after the lesson.
        game.world.Wallet().Add(ResourceType::CoinToken, BigInt(140));
        game.world.Wallet().Add(ResourceType::DiamondToken, BigInt(12));
        game.Open();
        game.world.Seconds(0.6);
        game.world.Shot("lesson-upgrade-damage" + look);
        game.BuyWhileAsked("UpgradeDamage", Tutorial_V2::DamageStep);
        game.world.Seconds(0.6);
        game.world.Shot("lesson-upgrade-after" + look);
    }
    {
        // The endless-mode button first shows at the third level, with its hint.
        PanelWorld game(true);
        Prefs::Store().SetString("EndlessMode_Enable", "true");
        Global::SetCurrentMainLevel(3);
        // Here opening the panel brings the hint by itself, with the mode enabled and the level at
        // 3; the hint's own test calls for it directly.
        game.Open();
        game.world.Seconds(1.6);
        game.world.Shot("lesson-endless-hint-talk");
        // 4.8 seconds in all, after both lines, when the hand is up.
        game.world.Seconds(3.2);
        game.world.Shot("lesson-endless-hint-hand");
        EXPECT_EQ(Failures::Count(), 0u);
    }
    {
        PanelWorld game(true);
        // Leaves enough for the fire-rate step once damage has bought what it can. With the 140
        // above that step would be gone before the picture.
        game.world.Wallet().Add(ResourceType::CoinToken, BigInt(1000));
        game.Open();
        game.world.Seconds(0.4);
        game.BuyWhileAsked("UpgradeDamage", Tutorial_V2::DamageStep);
        game.world.Seconds(0.4);
        game.world.Shot("lesson-upgrade-firerate");
    }
    {
        PanelWorld game(true);
        Prefs::Store().SetString("EndlessMode_Enable", "true");
        game.Open();
        TutorialManager::Instance().TutorialEndless().Forget();
        game.world.Seconds(1.5);
        game.world.Shot("lesson-endless-intro-first");
        // 4.8 seconds after the start, when the second line and the way back are showing.
        game.world.Seconds(3.3);
        game.world.Shot("lesson-endless-intro-second");
    }
    {
        ScreenWorld world({540, 960}, true);
        Ref<MainGamePanel> panel = world.Create<MainGamePanel>(PanelKeys::MainGame);
        panel->SetUp();
        world.Frames(2);
        TutorialManager::Instance().TutorialStartGame().Forget();
        world.Seconds(1.4);
        world.Shot("lesson-start-line");
        // 3.4 seconds in all, past the 3.1 by which the lesson's own test finds it done.
        world.Seconds(2);
        world.Shot("lesson-start-after");
        EXPECT_EQ(Failures::Count(), 0u);
    }
}

}  // namespace
}  // namespace lf::test
