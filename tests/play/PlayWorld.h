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

    std::unique_ptr<Driver> driver;

private:
    Player _player;
};

}  // namespace lf::test
