/*
 * Checks the steps from a level number to a parsed level: wrapping the number into the list,
 * choosing between debug override, remote string and list, and replacing a string that does not
 * read. List level n starts with n soldiers, so the squad size read back tells which string was
 * played. Each Random has a fixed seed, so the same replacements are drawn on every run.
 */
#include "level/builder/LevelChoice.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "level/codec/LevelConvert.h"

namespace lf {
namespace {

// A level whose squad size names it, so that a test can tell which one was read.
std::string LevelText(int amountStart) {
    // Doubled braces are fmt's escape for a literal one; the lone pair takes the count. The five
    // arrays are written even though empty, because a text without bossDatas is among those
    // refused below.
    return fmt::format(R"({{"playerData": {{"amountStart": {}}}, "mapData": {{"tireTowerDatas": [],
        "barrelDatas": [], "gateDatas": [], "gateMultiDatas": [], "bossDatas": []}}}})",
                       amountStart);
}
std::string LevelString(int amountStart) {
    return LevelConvert::Encode(LevelText(amountStart), LevelConvert::PassPhrase());
}
std::string Encoded(const std::string& text) { return LevelConvert::Encode(text, LevelConvert::PassPhrase()); }

// Level n of the list starts with n soldiers.
LevelDataInfo NumberedList(int count) {
    LevelDataInfo list;
    for (int n = 1; n <= count; ++n) list.levelDatas.push_back(LevelString(n));
    return list;
}

// No level gives -1, a size no list level has, so a failed load fails the comparison instead of
// reading an empty optional.
int Played(const std::optional<LevelDataSO>& level) { return level ? level->playerData.amountStart : -1; }

TEST(LevelChoice, WrapsLevelsPastTheEndOfTheList) {
    // Rows with a non-empty list fit (level - 1) % count + 1: 60 of 30 gives 59 % 30 + 1 = 30,
    // where a plain remainder would give 0. A count of 0 leaves the level unchanged.
    const struct {
        int level, count, played;
    } cases[] = {{31, 30, 1}, {60, 30, 30}, {30, 30, 30}, {51, 50, 1}, {100, 50, 50}, {7, 1, 1}, {5, 0, 5}};
    for (auto c : cases) EXPECT_EQ(WrapLevelNumber(c.level, c.count), c.played) << c.level << " of " << c.count;
}

TEST(LevelChoice, DrawsReplacementsFromEarlierLevelsOnly) {
    Random random(3);
    std::set<int> drawn;
    for (int i = 0; i < 400; ++i) drawn.insert(DrawReplacementLevel(7, 30, random));
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 5, 6}));
    // Past the end of the list the range stops at the list's last level but one.
    drawn.clear();
    for (int i = 0; i < 400; ++i) drawn.insert(DrawReplacementLevel(9, 4, random));
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(DrawReplacementLevel(1, 30, random), 1);
    EXPECT_EQ(DrawReplacementLevel(5, 1, random), 1);
}

TEST(LevelChoice, TakesTheDebugOverrideThenTheRemoteStringThenTheList) {
    const LevelDataInfo list = NumberedList(10);
    Random random(1);
    EXPECT_EQ(Played(LoadLevel(4, {LevelString(40), LevelString(41), &list}, random)), 40);
    EXPECT_EQ(Played(LoadLevel(4, {"", LevelString(41), &list}, random)), 41);
    EXPECT_EQ(Played(LoadLevel(4, {"", std::string(), &list}, random)), 4);
    EXPECT_EQ(Played(LoadLevel(4, {"", std::nullopt, &list}, random)), 4);
}

TEST(LevelChoice, ReplacesHostileAndMalformedStringsByAnEarlierListLevel) {
    const LevelDataInfo list = NumberedList(10);
    // The strings fail in different ways: some are no encoded text, some decode to JSON of the
    // wrong shape or type, one nests 5000 arrays deep, and one uses another pass phrase. The text
    // cut to 40 characters ends inside a key, at "mapD.
    const std::string hostile[] = {
        "not a level string at all",
        "AAAA",
        std::string(64, '-'),
        Encoded("null"),
        Encoded("{}"),
        Encoded("[1, 2, 3]"),
        Encoded(R"({"playerData": {"amountStart": 3}})"),
        Encoded(R"({"mapData": {"tireTowerDatas": [], "barrelDatas": [], "gateDatas": [], "gateMultiDatas": [],
                    "bossDatas": []}})"),
        Encoded(R"({"playerData": {}, "mapData": {"tireTowerDatas": [], "barrelDatas": [], "gateDatas": [],
                    "gateMultiDatas": []}})"),
        Encoded(R"({"playerData": {}, "mapData": {"tireTowerDatas": [], "barrelDatas": [], "gateDatas": [{}],
                    "gateMultiDatas": [], "bossDatas": []}})"),
        Encoded(std::string(5000, '[') + std::string(5000, ']')),
        Encoded(R"({"playerData": {"amountStart": "many"}})"),
        Encoded(LevelText(5).substr(0, 40)),
        LevelConvert::Encode(LevelText(5), "another phrase"),
    };
    Random random(5);
    for (const std::string& levelString : hostile) {
        const int played = Played(LoadLevel(7, {"", levelString, &list}, random));
        // A result of -1 would mean that no level was found, and 7 that the list's own level was
        // used; a replacement for level 7 lies in 1 to 6.
        EXPECT_GE(played, 1) << levelString.substr(0, 60);
        EXPECT_LE(played, 6) << levelString.substr(0, 60);
        // The debug override is replaced the same way.
        EXPECT_LE(Played(LoadLevel(7, {levelString, std::nullopt, &list}, random)), 6);
    }
    // Level 1 has no earlier level, so its replacement is the list's own level 1.
    EXPECT_EQ(Played(LoadLevel(1, {"", hostile[0], &list}, random)), 1);
}

TEST(LevelChoice, EndsItsSearchForAReplacementWhateverTheListHolds) {
    Random random(9);
    LevelDataInfo broken;
    for (int n = 1; n <= 30; ++n) broken.levelDatas.push_back(n == 27 ? LevelString(27) : "broken");
    // Every earlier level is broken: the search goes on through the list and finds the one that reads.
    EXPECT_EQ(Played(LoadLevel(20, {"", "broken", &broken}, random)), 27);

    LevelDataInfo allBroken;
    allBroken.levelDatas.assign(30, Encoded("null"));
    EXPECT_EQ(LoadLevel(12, {"", std::nullopt, &allBroken}, random), std::nullopt);

    const LevelDataInfo empty;
    // A readable override does not help here: with an empty list the result is no level.
    EXPECT_EQ(LoadLevel(1, {LevelString(3), std::nullopt, &empty}, random), std::nullopt);
}

}  // namespace
}  // namespace lf
