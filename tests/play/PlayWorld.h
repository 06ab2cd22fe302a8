#pragma once
// A whole game through the driver, on a data folder of its own: commands as a player gives them, and the
// driver's state read back as JSON.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "drive/Driver.h"
#include "engine/data/Json.h"
#include "play/GameFolderTest.h"

namespace lf::test {

// The player of a scenario has been through the first level's start lesson, which holds a new player for some
// seconds before the start can be tapped, unless the scenario is about the first runs themselves.
enum class Player { SeenStartLesson, New };

class PlayWorld : public GameFolderTest {
protected:
    static constexpr double kEnterGame = 7;  // seconds from the first scene to a built first level

    explicit PlayWorld(Player player = Player::SeenStartLesson) : _player(player) {}

    void SetUp() override {
        GameFolderTest::SetUp();
        if (_player == Player::SeenStartLesson) SeeStartLesson();
        StartGame();
    }
    void TearDown() override {
        driver.reset();
        GameFolderTest::TearDown();
    }

    void StartGame(GameOptions options) { driver = std::make_unique<Driver>(options); }
    void StartGame() { StartGame(Options()); }
    // Quits (the store writes what it holds) and starts the game again on the same folder.
    void RestartGame() {
        driver->Execute("quit");
        driver.reset();
        StartGame();
    }

    Json State() { return Json::Parse(driver->Execute("state")); }
    std::string Do(const std::string& command) { return driver->Execute(command); }
    void Step(double seconds) { driver->Step(seconds); }
    // Taps a button that must be in reach.
    void Tap(const std::string& name) { ASSERT_EQ(Do("tap " + name), R"({"ok":true})") << Do("buttons"); }
    // Steps until `done` holds or `seconds` have passed; whether it held.
    template <typename Done>
    bool StepUntil(Done done, double seconds) {
        for (double t = 0; t < seconds; t += 0.1) {
            if (done()) return true;
            Step(0.1);
        }
        return done();
    }
    // Whether a tap would reach a button of that name now.
    bool Reachable(const std::string& name) { return Do("buttons").find('"' + name + '"') != std::string::npos; }
    int64_t Failures() { return State().At("failures").AsInt64(); }
    bool PanelShown(const std::string& key) {
        return State().At("panels").Dump().find('"' + key + '"') != std::string::npos;
    }

    // Once the first level is won, the daily gift opens by itself the first time the main panel is set up; a
    // player who came for something else closes it unclaimed.
    void CloseTheDailyGift() {
        ASSERT_TRUE(StepUntil([this] { return PanelShown("prefab-ui-dailyreward") && Reachable("Close"); }, 15))
            << Do("state");
        Step(0.8);  // the pop-up has popped in
        Tap("Close");
        ASSERT_TRUE(StepUntil([this] { return !PanelShown("prefab-ui-dailyreward"); }, 3)) << Do("state");
    }
    // A new player's first loss opens a supply crate before the fail screen; the player opens it and takes its
    // coins.
    void OpenTheSupplyCrate(double within = 15) {
        ASSERT_TRUE(StepUntil([this] { return Reachable("Crate"); }, within)) << Do("state");
        Tap("Crate");
        ASSERT_TRUE(StepUntil([this] { return Reachable("Claim"); }, 5)) << Do("buttons");
        Step(0.6);  // the pop-up has popped in
        Tap("Claim");
    }

    std::unique_ptr<Driver> driver;

private:
    Player _player;
};

}  // namespace lf::test
