/*
 * Runs Driver objects inside the test process, on the fixture's data folder, and checks their JSON
 * answers to text commands. Commands given to one Driver build on each other, so their order
 * within a test matters.
 */
#include "drive/Driver.h"

#include "play/GameFolderTest.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace lf {
namespace {

using DriverTest = test::GameFolderTest;

TEST_F(DriverTest, AnswersEveryCommandWithOneJsonLine) {
    Driver driver(Options());
    // Answers are compared whole, so error wording and key order count too. All cases share one
    // driver: "pause off" undoes the "pause on" before it.
    const std::pair<const char*, const char*> cases[] = {
        {"step 0.5", R"({"ok":true})"},
        {"step -1", R"({"ok":false,"error":"step wants a time of 0 or more"})"},
        {"step x", R"({"ok":false,"error":"not a number: x"})"},
        {"pointer sideways 1 2", R"({"ok":false,"error":"pointer wants down, move or up"})"},
        {"focus maybe", R"({"ok":false,"error":"focus wants on or off"})"},
        {"fly", R"({"ok":false,"error":"unknown command: fly"})"},
        {"tap Nobody", R"({"ok":false,"error":"no button named Nobody in reach"})"},
        {"pause on", R"({"ok":true})"},
        {"pause off", R"({"ok":true})"},
        {"clock -3600", R"({"ok":true})"},
    };
    for (auto [command, answer] : cases) EXPECT_EQ(driver.Execute(command), answer) << command;
}

TEST_F(DriverTest, StateShowsTheFirstLevelBuiltBehindTheLoadingScreen) {
    Driver driver(Options());
    driver.Execute("step 1");
    EXPECT_NE(driver.Execute("state").find(R"("loading":true)"), std::string::npos);
    driver.Execute("step 6");  // through the loading screen into the game scene
    const std::string state = driver.Execute("state");
    // Fragments are matched as raw text, so the JSON type counts: coins is a quoted string, level
    // a bare number.
    for (const char* field : {R"("loading":false)", R"("level":1)", R"("endless":false)", R"("started":false)",
                              R"("soldiers":5)", R"("coins":"0")", R"("failures":0)"})
        EXPECT_NE(state.find(field), std::string::npos) << field << " in " << state;
    EXPECT_EQ(driver.Execute("quit"), R"({"ok":true})");
    EXPECT_TRUE(driver.Quitting());
}

TEST_F(DriverTest, ASecondGameOnTheSameFolderIsRefused) {
    const GameOptions options = Options();
    Driver first(options);
    // The first driver must still be alive here, since it is what holds the folder; the refusal
    // comes as an exception from the constructor.
    EXPECT_ANY_THROW(Driver second(options));
}

}  // namespace
}  // namespace lf
