// A player who reads Japanese, through the screens of the first runs: every text met on the way is in Japanese,
// but for the Latin words that the Japanese table itself uses and the names of the other languages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "engine/data/Assets.h"
#include "engine/data/Json.h"
#include "engine/data/KeyValueStore.h"
#include "play/PlayWorld.h"

namespace lf {
namespace {

// The Latin words of a text, its markup left out.
std::set<std::string> LatinWords(const std::string& text) {
    static const std::regex markup("<[^>]*>"), word("[A-Za-z]{2,}");
    const std::string plain = std::regex_replace(text, markup, " ");
    std::set<std::string> words;
    for (auto it = std::sregex_iterator(plain.begin(), plain.end(), word); it != std::sregex_iterator(); ++it)
        words.insert(it->str());
    return words;
}

class JapanesePlayer : public test::PlayWorld {
protected:
    static constexpr int kJapanese = 3;  // its place in the language list

    void SetUp() override {
        GameFolderTest::SetUp();
        SeeStartLesson();
        {
            KeyValueStore store(folder);
            store.SetInt("Language", kJapanese);
            store.Flush();
        }
        for (const char* code : {"en", "es", "vi", "ja"}) {
            const Json file = Json::Parse(*Assets::ReadText(std::string("strings/") + code + ".json"));
            _allowed.merge(LatinWords(file.At("name").AsString()));
            if (std::string(code) == "ja")
                for (const auto& [key, value] : file.At("tables").At("LocalizationString").AsObject())
                    _allowed.merge(LatinWords(value.AsString()));
        }
        GameOptions options = Options();
        if (!remote.empty()) {
            options.remoteConfigFile = folder + "-remote.json";
            std::ofstream(options.remoteConfigFile) << remote;
        }
        StartGame(options);
    }
    void TearDown() override {
        PlayWorld::TearDown();
        if (!remote.empty()) std::filesystem::remove(folder + "-remote.json");
    }

    // Every text on the screen now; `where` names the screen in a failure.
    void ExpectJapanese(const std::string& where) {
        const Json texts = Json::Parse(Do("texts"));
        for (const Json& text : texts.At("texts").AsArray())
            for (const std::string& word : LatinWords(text.AsString()))
                EXPECT_TRUE(_allowed.contains(word)) << where << ": \"" << text.AsString() << "\"";
    }
    void Press(const std::string& name) {
        Tap(name);
        Step(0.8);
    }

    std::string remote;  // remote values as JSON, none when empty

private:
    std::set<std::string> _allowed;
};

TEST_F(JapanesePlayer, MeetsNoEnglishFromTheMainPanelToTheSecondLevel) {
    Step(kEnterGame);
    ExpectJapanese("main panel");
    Press("Settings");
    ExpectJapanese("settings");
    Press("Language");
    ExpectJapanese("language list");
    Press("Close");
    Press("Close");

    Tap("Start");
    Step(2);
    ExpectJapanese("run");
    Press("Pause");
    ExpectJapanese("pause");
    Press("Close");
    Do("pointer down 270 800");  // into the lane whose gate takes the squad
    Do("pointer move 520 800");
    ASSERT_TRUE(StepUntil([&] { return Reachable("Crate"); }, 120)) << Do("state");
    Do("pointer up 520 800");
    ExpectJapanese("crate");
    OpenTheSupplyCrate();
    ASSERT_TRUE(StepUntil([&] { return PanelShown("prefab-ui-levelfail"); }, 10)) << Do("state");
    Step(0.8);
    ExpectJapanese("fail screen");
    Press("Replay");
    ASSERT_TRUE(StepUntil([&] { return Reachable("Start"); }, 15)) << Do("state");

    ASSERT_EQ(Json::Parse(Do("play 150")).At("outcome").AsString(), "won");
    ASSERT_TRUE(StepUntil([&] { return Reachable("Next"); }, 20)) << Do("state");
    Step(0.8);  // the end screen has popped in
    ExpectJapanese("win screen");
    Tap("Next");
    ASSERT_TRUE(StepUntil([&] { return PanelShown("prefab-ui-dailyreward"); }, 20)) << Do("state");
    Step(0.8);
    ExpectJapanese("daily gift");
    EXPECT_EQ(Failures(), 0);
}

// Endless mode open from the first level on, as the remote values may have it: its hint, its lessons and its
// result.
class JapaneseEndlessPlayer : public JapanesePlayer {
protected:
    JapaneseEndlessPlayer() { remote = R"({"EndlessMode_LevelUnlock": "0"})"; }
};

TEST_F(JapaneseEndlessPlayer, MeetsNoEnglishThroughTheFirstEndlessRun) {
    Step(kEnterGame);
    ASSERT_TRUE(StepUntil([&] { return Reachable("Endless"); }, 10)) << Do("buttons");
    Step(4);  // the hint has said its lines
    ExpectJapanese("endless hint");
    Tap("Endless");
    ASSERT_TRUE(StepUntil([&] { return State().At("endless").AsBool(); }, 15)) << Do("state");
    Step(4);  // the endless intro talks, holding the panel
    ExpectJapanese("endless intro");
    ASSERT_TRUE(StepUntil([&] { return Reachable("Start"); }, 15)) << Do("state");
    ExpectJapanese("endless panel");
    Tap("Start");
    // The first endless run stops for the weapon lesson; each stop is read, then closed.
    int stops = 0;
    const auto resultOrLessonStop = [&] {
        for (const char* close : {"Close", "LockWeapon"})
            if (Reachable(close)) {
                Step(3);
                ExpectJapanese("weapon lesson");
                Do(std::string("tap ") + close);
                ++stops;
            }
        return PanelShown("prefab-ui-endgame-endless");
    };
    ASSERT_TRUE(StepUntil(resultOrLessonStop, 240)) << Do("state");
    EXPECT_GT(stops, 0);
    ASSERT_TRUE(StepUntil([&] { return Reachable("Next"); }, 6)) << Do("buttons");
    ExpectJapanese("endless result");
    EXPECT_EQ(Failures(), 0);
}

}  // namespace
}  // namespace lf
