/*
 * Passes word lists to ParseGameOptions as if typed on a command line, then checks the outcome's
 * exit flag and status or the options it filled in. Parse builds the argument array for every
 * test.
 */
#include "shell/startup/GameOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace lf {
namespace {

ParseOutcome Parse(std::vector<std::string> words, GameOptions& options, bool forDriver = true) {
    // The program name takes the place of argv[0]. It goes in before any pointer is taken, because
    // inserting can move the strings; words is a copy, so the pointers hold until the call
    // returns.
    words.insert(words.begin(), "lanefire");
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    return ParseGameOptions(static_cast<int>(argv.size()), argv.data(), options, forDriver);
}

TEST(GameOptions, BadInputEndsWithStatusTwo) {
    const std::string folder = std::filesystem::temp_directory_path().string();
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--size", "12"},
        {"--size", "540by960"},
        {"--remote-config", folder + "/lanefire-no-such-file.json"},
        {"--remote-config", folder},
        {"--conversion-data", folder},
        {"--seed", "x"},
        {"--now", "2026-03-02"},
        {"--now", "2026-13-02T12:00:00Z"},
        {"--now", "2026-02-30T12:00:00Z"},
        {"--now", "2026-03-02T24:00:00Z"},
    };
    // Each case gets fresh options, so nothing carries over from the one before. The dates fail by
    // range as well as by form: 2026 is no leap year, so February 30 and even 29 do not exist.
    for (const auto& words : cases) {
        GameOptions options;
        const ParseOutcome outcome = Parse(words, options);
        EXPECT_TRUE(outcome.exit) << words.back();
        EXPECT_EQ(outcome.status, 2) << words.back();
    }
}

TEST(GameOptions, ReadsGoodInput) {
    const std::string file = (std::filesystem::temp_directory_path() / "lanefire-options-test.json").string();
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is parsed.
    std::ofstream(file) << "{}";
    GameOptions options;
    const ParseOutcome outcome =
        Parse({"--size", "600x1000", "--seed", "9", "--now", "2024-02-29T23:59:59Z", "--remote-config", file}, options);
    EXPECT_FALSE(outcome.exit);
    ASSERT_TRUE(options.size);
    EXPECT_EQ(*options.size, Vec2(600, 1000));
    EXPECT_EQ(options.seed, 9u);
    // One second before 2024-03-01T00:00:00Z, which is 1709251200 seconds since 1970, in
    // milliseconds.
    EXPECT_EQ(options.nowUtcMs, 1709251199000);
    EXPECT_EQ(options.remoteConfigFile, file);
    std::filesystem::remove(file);
}

TEST(GameOptions, TheGameDrawsANewSeedAtEveryStartAndTheDriverKeepsItsOwn) {
    GameOptions first, second, driver;
    ASSERT_FALSE(Parse({}, first, false).exit);
    ASSERT_FALSE(Parse({}, second, false).exit);
    EXPECT_NE(first.seed, second.seed);
    ASSERT_FALSE(Parse({}, driver).exit);
    EXPECT_EQ(driver.seed, 1u);
}

}  // namespace
}  // namespace lf
