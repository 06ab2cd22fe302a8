/*
 * Pins the number rules of endless mode: speed by distance, weapon by pickup level, and the random
 * choice of maps and chunk packs. The first two are plain functions checked against tables. The
 * random ones run on fixed seeds and collect their results in sets, so one comparison shows both
 * that no forbidden index came up and that each allowed one did. MapsPlayable and PacksOf build
 * the small records those choices are made from.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "level/endless/ChunkPackBags.h"
#include "level/endless/EndlessModeSpawner.h"
#include "level/endless/EndlessPace.h"
#include "level/records/EndlessModeDefineSO.h"

namespace lf {
namespace {

TEST(EndlessPace, RampsTheSpeedThenStepsItEveryFourMetres) {
    // The speed climbs from 3 to 4 over the first 80 m, then gains 0.01 for each full 4 m: 180 m
    // is 25 steps past 80, hence 4.25. A negative distance counts as 0.
    const std::pair<float, float> cases[] = {{0, 3},      {40, 3.5f},   {79.9f, 3.99875f}, {80, 4}, {83.9f, 4},
                                             {84, 4.01f}, {180, 4.25f}, {480, 5},          {-5, 3}};
    for (auto [metres, speed] : cases) EXPECT_FLOAT_EQ(EndlessMoveSpeedAt(metres), speed) << metres;
    EXPECT_EQ(EndlessMetres(41.99f), 41);
    EXPECT_EQ(EndlessMetres(-3), 0);
}

TEST(EndlessPace, GivesPickupWeaponsCountedFromZero) {
    // Levels 1 to 8 give weapons 0 to 7; a level outside that range is held to the nearest end.
    const std::pair<int, int> cases[] = {{-4, 0}, {0, 0}, {1, 0}, {2, 1}, {8, 7}, {9, 7}, {1000, 7}};
    for (auto [level, weapon] : cases) EXPECT_EQ(EndlessModeSpawner::GetWeaponIndex(level), weapon) << level;
}

EndlessModeDefineSO MapsPlayable(std::set<int> playable, int count) {
    EndlessModeDefineSO define;
    define.endlessLevels.resize(static_cast<size_t>(count));
    // One empty chunk is enough to make a map playable. Each index must be below count.
    for (int i : playable) define.endlessLevels[static_cast<size_t>(i)].loopChunks.push_back({});
    return define;
}

std::set<int> Picks(const EndlessModeDefineSO& define, std::vector<int32_t> recent) {
    Random random(4);
    std::set<int> picked;
    for (int i = 0; i < 200; ++i) picked.insert(define.PickLevelIndex(recent, random));
    return picked;
}

TEST(EndlessMapChoice, AvoidsTheLastTwoMapsAsFarAsThePlayableMapsAllow) {
    EXPECT_EQ(Picks(MapsPlayable({2, 5, 7}, 8), {2, 5}), std::set<int>{7});
    // With both playable maps recent, the older one, 2, comes back rather than the latest.
    EXPECT_EQ(Picks(MapsPlayable({2, 5}, 8), {2, 5}), std::set<int>{2});
    EXPECT_EQ(Picks(MapsPlayable({5}, 8), {2, 5}), std::set<int>{5});
    EXPECT_EQ(Picks(MapsPlayable({0, 1, 2}, 3), {1, 1, 0}), (std::set<int>{2}));  // only the last two count
    EXPECT_EQ(Picks(MapsPlayable({0, 1, 2}, 3), {}), (std::set<int>{0, 1, 2}));
    EXPECT_EQ(Picks(MapsPlayable({}, 3), {}), std::set<int>{-1});
}

ChunkDataInfo PacksOf(std::vector<std::vector<std::string>> gatePacks) {
    ChunkDataInfo info;
    // The enemy pack takes index 0, so gate packs start at 1; Draw answers with an index into this
    // mixed list.
    info.chunkDataPacks.push_back({ChunkPackType::Enemy, {"an enemy chunk"}});
    for (auto& datas : gatePacks) info.chunkDataPacks.push_back({ChunkPackType::Gate, std::move(datas)});
    return info;
}

TEST(ChunkPackBags, DrawsEveryPackOnceACycleAndNeverOneTwiceRunning) {
    const ChunkDataInfo info = PacksOf({{"a"}, {"b"}, {"c"}, {"d"}});
    Random random(21);
    ChunkPackBags bags;
    // Kept across cycles, so that the last draw of one cycle is also compared with the first of
    // the next.
    int previous = -1;
    for (int cycle = 0; cycle < 50; ++cycle) {
        std::set<int> seen;
        for (int i = 0; i < 4; ++i) {
            const int pack = bags.Draw(info, ChunkPackType::Gate, random);
            EXPECT_NE(pack, previous);
            EXPECT_NE(pack, 0);  // the enemy pack
            seen.insert(pack);
            previous = pack;
        }
        EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
    }
}

TEST(ChunkPackBags, NeverDrawsAPackWithABlankString) {
    const ChunkDataInfo info = PacksOf({{"a", " \t"}, {"b"}, {}});
    EXPECT_FALSE(ChunkPackBags::IsUsable(info.chunkDataPacks[1]));
    EXPECT_FALSE(ChunkPackBags::IsUsable(info.chunkDataPacks[3]));
    Random random(2);
    ChunkPackBags bags;
    // One blank string spoils pack 1, and pack 3 has no strings, so pack 2 is the only one left
    // and may repeat.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(bags.Draw(info, ChunkPackType::Gate, random), 2);
}

}  // namespace
}  // namespace lf
