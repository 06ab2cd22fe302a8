// A new player's first runs by taps alone, in the whole game: the start lesson, a lost first level and what the
// loss brings, the upgrade lesson, two won levels, the endless-unlocked hint and the first endless run with its
// intro. Each tutorial mode and both upgrade-click rules are played through, and once more with the game killed in
// the middle of every lesson and started again on the same data folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "drive/DriverProcess.h"
#include "engine/data/Json.h"
#include "engine/data/KeyValueStore.h"
#include "play/GameFolderTest.h"

namespace lf::test {
namespace {

constexpr const char* kStartLine = "Soldier, we've got enemies ahead!";
constexpr const char* kDamageLine = "Upgrade Damage to hit harder!";
constexpr const char* kFireRateLine = "Upgrade Fire Rate to shoot faster!";
constexpr const char* kUpgradeHint = "\U0001F447";  // the hand over the upgrade row in tutorial mode 1
constexpr const char* kUnlockedLines[] = {"Great job! Endless Mode is unlocked!",
                                          "A new challenge is ready! Endless Mode!"};
constexpr const char* kTapModeLine = "Tap here to switch modes!";
constexpr const char* kEndlessLine = "Go as far as you can and beat your best record!";
constexpr const char* kSwitchBackLine = "Switch back anytime!";
constexpr const char* kMainPanel = "prefab-ui-maingame";

constexpr double kTick = 0.25;      // seconds between two looks of the player at the screen
constexpr double kBudget = 900;     // seconds of game time for the whole journey
constexpr double kEndlessRun = 15;  // seconds of the first endless run after which the journey is done

struct Rules {
    int tutorialMode;
    int upgradeClick;
};

// What a player does who only taps what the screen offers: the first level is lost on purpose, by steering into
// the lane that takes soldiers, until its coins buy an upgrade; every later run goes unsteered.
class NewPlayer : public GameFolderTest {
protected:
    void Begin(Rules rules) {
        const std::string file = folder + "-remote.json";
        // Endless mode opens once the first level is won, as the remote configuration may have it.
        std::ofstream(file) << Json::MakeObject({{"TutorialMode", std::to_string(rules.tutorialMode)},
                                                 {"UpgradeClick", std::to_string(rules.upgradeClick)},
                                                 {"EndlessMode_LevelUnlock", "1"}})
                                   .Dump();
        _remote = file;
        Launch();
    }
    void TearDown() override {
        _game.reset();
        std::filesystem::remove(_remote);
        GameFolderTest::TearDown();
    }

    // The phone kills the game without warning; the player opens it again.
    void KillAndRestart() {
        ASSERT_EQ(Failures(), 0) << "before the kill";
        _game.reset();
        ++_launch;
        Launch();
    }

    // Looks and taps until the first endless run has gone on for a while; false when it never got there.
    bool PlayTheFirstRuns(const std::set<std::string>& killAt = {}) {
        while (_time < kBudget) {
            Look();
            for (const std::string& line : _shownNow)
                if (killAt.count(line) && !_killedAt.count(line)) {
                    _killedAt.insert(line);
                    Note("killed");
                    KillAndRestart();
                    if (HasFatalFailure()) return false;
                    _shownNow.clear();
                    break;
                }
            if (_shownNow.empty() && _lastState.At("loading").AsBool()) {
                Step(kTick);
                continue;
            }
            if (_endlessRunFor >= kEndlessRun) return true;
            Act();
        }
        return false;
    }

    int64_t Failures() { return Json::Parse(_game->Execute("state")).At("failures").AsInt64(); }
    // Launches in which the line was seen.
    std::set<int> SeenIn(const std::string& line) const {
        auto found = _seen.find(line);
        return found == _seen.end() ? std::set<int>{} : found->second;
    }
    bool Seen(const std::string& line) const { return _seen.count(line) > 0; }
    // The stored value of a key once the game is gone.
    bool Stored(const std::string& key) {
        _game.reset();
        return KeyValueStore(folder).HasKey(key);
    }

    // What happened, for the message of a failed check.
    std::string Journal() const {
        std::string all;
        for (const std::string& line : _journal) all += line + "\n";
        return all + "last state: " + _lastState.Dump();
    }

    std::map<std::string, int> taps;  // taps on each upgrade while a lesson asked for it
    int lostRuns = 0, wonRuns = 0;

private:
    void Note(const std::string& what) { _journal.push_back(std::to_string(static_cast<int>(_time)) + "s " + what); }
    void Launch() {
        _game = std::make_unique<DriverProcess>(folder, std::vector<std::string>{"--remote-config", _remote});
    }
    void Step(double seconds) {
        _game->Execute("step " + std::to_string(seconds));
        _time += seconds;
    }
    bool Tap(const std::string& name) {
        if (std::find(_buttons.begin(), _buttons.end(), name) == _buttons.end()) return false;
        _game->Execute("tap " + name);
        Note("tap " + name);
        Step(kTick);
        return true;
    }
    bool Showing(const std::string& line) const {
        return std::find(_texts.begin(), _texts.end(), line) != _texts.end();
    }

    void Look() {
        _lastState = Json::Parse(_game->Execute("state"));
        _buttons.clear();
        const Json buttons = Json::Parse(_game->Execute("buttons"));
        for (const Json& button : buttons.At("buttons").AsArray()) _buttons.push_back(button.At("name").AsString());
        _texts.clear();
        const Json texts = Json::Parse(_game->Execute("texts"));
        for (const Json& text : texts.At("texts").AsArray()) _texts.push_back(text.AsString());
        _shownNow.clear();
        for (const char* line : {kStartLine, kDamageLine, kFireRateLine, kUpgradeHint, kUnlockedLines[0],
                                 kUnlockedLines[1], kTapModeLine, kEndlessLine, kSwitchBackLine})
            if (Showing(line)) {
                if (!_seen[line].count(_launch)) {
                    _shownNow.push_back(line);
                    Note("sees " + std::string(line));
                }
                _seen[line].insert(_launch);
            }
    }

    void Act() {
        const Json& state = _lastState;
        std::vector<std::string> panels;
        for (const Json& key : state.At("panels").AsArray()) panels.push_back(key.AsString());
        const bool endless = state.At("endless").AsBool();
        if (Tap("CloseAd")) return;
        if (!panels.empty() && panels.back() != kMainPanel) {
            // A screen over the game: take what it gives and go on.
            if (Tap("Next")) {
                ++wonRuns;
                return;
            }
            for (const char* name : {"Crate", "Claim", "Continue", "Replay", "Close", "LockWeapon"})
                if (Tap(name)) return;
            Step(kTick);
            return;
        }
        if (state.At("started").AsBool()) {
            if (state.At("running").AsBool())
                Run(endless);
            else
                Step(kTick);
            return;
        }
        if (Showing(kDamageLine) && Tap("UpgradeDamage")) {
            ++taps["damage"];
            return;
        }
        if (Showing(kFireRateLine) && Tap("UpgradeFireRate")) {
            ++taps["fireRate"];
            return;
        }
        if (Showing(kUpgradeHint) && !_hintFollowed && Tap("UpgradeFireRate")) {
            _hintFollowed = true;
            ++taps["hint"];
            return;
        }
        if (!endless && Tap("Endless")) return;
        if (std::find(_buttons.begin(), _buttons.end(), "Start") != _buttons.end() && !Showing(kTapModeLine)) {
            if (!endless && (Seen(kDamageLine) || Seen(kUpgradeHint))) BuyUpgrades();
            if (Tap("Start")) return;
        }
        Step(kTick);
    }

    void Run(bool endless) {
        if (endless) {
            Step(1);
            _endlessRunFor += 1;
            return;
        }
        const bool lessonDue = _lastState.At("level").AsInt64() == 1 && !Seen(kDamageLine) && !Seen(kUpgradeHint);
        if (lostRuns == 0) {
            // Into the right lane, through the gate that takes soldiers.
            _game->Execute("pointer down 270 800");
            _game->Execute("pointer move 400 800");
            _game->Execute("pointer move 520 800");
            for (int i = 0; i < 240 && Json::Parse(_game->Execute("state")).At("running").AsBool(); ++i) Step(0.5);
            _game->Execute("pointer up 520 800");
            Note("lost on purpose: " + _game->Execute("state"));
            ++lostRuns;
            return;
        }
        if (lessonDue && lostRuns < 5) {
            // The driver's bot, as a fair player, collects the coins of most of the first level; then the player
            // leaves the run from the pause screen, keeping them, before the boss could end it.
            const Json answer = Json::Parse(_game->Execute("play 40"));
            _time += answer.At("seconds").AsDouble();
            Note("played: " + answer.Dump());
            if (answer.At("outcome").AsString() == "lost") ++lostRuns;
            if (answer.At("outcome").AsString() != "time") return;
            for (const char* name : {"Pause", "Home", "Continue"}) {
                Step(0.6);
                Look();
                Tap(name);
            }
            Note("left the run: " + _game->Execute("state"));
            ++lostRuns;
            return;
        }
        if (_lastState.At("level").AsInt64() > 1) {
            const Json answer = Json::Parse(_game->Execute("play 150"));
            _time += answer.At("seconds").AsDouble();
            Note("played: " + answer.Dump());
            if (answer.At("outcome").AsString() == "lost") ++lostRuns;
            return;
        }
        // Unsteered, the upgraded squad wins the first level.
        Step(1);
    }

    // Outside the lessons the player buys what the coins allow before a start.
    void BuyUpgrades() {
        for (const char* name : {"UpgradeDamage", "UpgradeFireRate"})
            for (int i = 0; i < 4; ++i) {
                const std::string before = Json::Parse(_game->Execute("state")).At("coins").AsString();
                if (!Tap(name) || Json::Parse(_game->Execute("state")).At("coins").AsString() == before) break;
                Step(0.3);
            }
    }

    std::unique_ptr<DriverProcess> _game;
    std::string _remote;
    int _launch = 0;
    double _time = 0, _endlessRunFor = 0;
    bool _hintFollowed = false;
    Json _lastState;
    std::vector<std::string> _buttons, _texts, _shownNow, _journal;
    std::map<std::string, std::set<int>> _seen;
    std::set<std::string> _killedAt;
};

class FirstRuns : public NewPlayer, public ::testing::WithParamInterface<Rules> {};

TEST_P(FirstRuns, ANewPlayerIsLedThroughEveryLessonToTheFirstEndlessRun) {
    if (!std::filesystem::exists(DriverProgram())) GTEST_SKIP() << "the driver program is not built";
    const Rules rules = GetParam();
    Begin(rules);
    ASSERT_TRUE(PlayTheFirstRuns()) << "stuck\n" << Journal();
    EXPECT_EQ(Failures(), 0);
    SCOPED_TRACE(Journal());
    EXPECT_TRUE(Seen(kStartLine));
    EXPECT_GE(wonRuns, 1);
    if (rules.tutorialMode == 1) {
        EXPECT_TRUE(Seen(kUpgradeHint));
        EXPECT_FALSE(Seen(kDamageLine));
    } else {
        EXPECT_TRUE(Seen(kDamageLine));
        EXPECT_FALSE(Seen(kUpgradeHint));
        if (rules.upgradeClick == 1)
            EXPECT_EQ(taps["damage"], 1);
        else
            EXPECT_GE(taps["damage"], 1);
    }
    EXPECT_TRUE(Seen(kUnlockedLines[0])) << "the unlock follows the first won level";
    EXPECT_TRUE(Seen(kTapModeLine));
    EXPECT_TRUE(Seen(kEndlessLine));
    EXPECT_TRUE(Seen(kSwitchBackLine));
    for (const char* flag : {"TUTORIAL_STARTGAME", "TUTORIAL_UPGRADE", "TUTORIAL_ENDLESS_MODE", "TUTORIAL_ENDLESS"})
        EXPECT_TRUE(Stored(flag)) << flag;
}

INSTANTIATE_TEST_SUITE_P(EachModeAndClickRule, FirstRuns,
                         ::testing::Values(Rules{0, 0}, Rules{0, 1}, Rules{1, 0}, Rules{1, 1}, Rules{2, 0}, Rules{2, 1},
                                           Rules{3, 0}, Rules{3, 1}),
                         [](const ::testing::TestParamInfo<Rules>& info) {
                             return "Mode" + std::to_string(info.param.tutorialMode) + "Click" +
                                    std::to_string(info.param.upgradeClick);
                         });

using KilledFirstRuns = FirstRuns;

// The game is killed the first time each lesson shows and opened again at once. The start lesson, whose flag is
// written when it ends, comes again; the endless intro and hint, whose flags are written as they begin, do not.
TEST_P(KilledFirstRuns, AKillInTheMiddleOfEachLessonNeverLeavesThePlayerStuck) {
    if (!std::filesystem::exists(DriverProgram())) GTEST_SKIP() << "the driver program is not built";
    const Rules rules = GetParam();
    Begin(rules);
    ASSERT_TRUE(PlayTheFirstRuns({kStartLine, kDamageLine, kUpgradeHint, kTapModeLine, kEndlessLine})) << "stuck\n"
                                                                                                       << Journal();
    EXPECT_EQ(Failures(), 0);
    SCOPED_TRACE(Journal());
    EXPECT_EQ(SeenIn(kStartLine).size(), 2u) << "the start lesson runs again after a kill in its middle";
    EXPECT_EQ(SeenIn(kEndlessLine).size(), 1u) << "the endless intro never runs twice";
    EXPECT_EQ(SeenIn(kTapModeLine).size(), 1u) << "nor the endless-unlocked hint";
    EXPECT_EQ(SeenIn(kSwitchBackLine).size(), 0u) << "the intro was cut short";
    for (const char* flag : {"TUTORIAL_STARTGAME", "TUTORIAL_ENDLESS_MODE", "TUTORIAL_ENDLESS"})
        EXPECT_TRUE(Stored(flag)) << flag;
}

INSTANTIATE_TEST_SUITE_P(TwoRules, KilledFirstRuns, ::testing::Values(Rules{0, 0}, Rules{2, 1}),
                         [](const ::testing::TestParamInfo<Rules>& info) {
                             return "Mode" + std::to_string(info.param.tutorialMode) + "Click" +
                                    std::to_string(info.param.upgradeClick);
                         });

}  // namespace
}  // namespace lf::test
