// The lessons' panels at the three screen shapes the game holds, in each language: every line a soldier says
// fits his speech card, and the pictures of each step go to $LANEFIRE_SHOT_DIR.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "game/screens/ScreenWorld.h"
#include "meta/tutorials/TutorialRewardPanel.h"
#include "meta/tutorials/TutorialRewardPanel_v2.h"
#include "meta/tutorials/TutorialRewardShowPanel.h"
#include "meta/tutorials/TutorialUnlockWeaponPanel.h"
#include "screens/PanelKeys.h"
#include "shell/language/LocalizationManager.h"

namespace lf::test {
namespace {

// One screen to test: the name goes into the picture file names, the size into the ScreenWorld.
struct Shape {
    const char* name;
    Vec2 pixels;
};

constexpr Shape kShapes[] = {{"9x21", {540, 1260}}, {"9x16", {540, 960}}, {"3x4", {720, 960}}};
const char* const kLanguages[] = {"en", "es", "vi", "ja"};

// A line and where it is said.
struct Line {
    // The text element is given with a localization key and not with the words, so the same list
    // serves whichever language is current.
    Ref<Text> text;
    std::string key;
};

// Every line that does not fit where it is said, in the current language.
std::vector<std::string> UnfitLines(ScreenWorld& world, const std::vector<Line>& lines) {
    // Holds the words themselves, so a failed comparison with the empty list prints the sentences
    // that do not fit.
    std::vector<std::string> unfit;
    for (const Line& line : lines) {
        line.text->SetText(Localization::Current().Lookup(line.key));
        // A frame runs between setting the words and measuring them, so that the layout has taken
        // them in.
        world.Frames(1);
        if (line.text->Overflows() || line.text->Truncated()) unfit.push_back(line.text->GetText());
        // Several lines can share one text element, so it is emptied before the next. The panel's
        // own words are gone afterwards, which is why the test takes its picture before it checks
        // the lines.
        line.text->SetText("");
    }
    return unfit;
}

TEST(LessonPictures, EveryLineFitsItsCardAtEveryShapeInEveryLanguage) {
    for (const Shape& shape : kShapes) {
        for (const char* language : kLanguages) {
            // Keeps the pictures of each combination apart, as in "-9x21-en".
            const std::string suffix = std::string("-") + shape.name + "-" + language;
            ScreenWorld world(shape.pixels, true);
            // Without drawing there is nothing to measure or picture. The skip returns from the
            // whole test, not just from this combination.
            if (!world.draw) GTEST_SKIP();
            // Set before any panel is created, so the panels come up in this language.
            LocalizationManager::Instance().SetLanguage(Localization::Current().IndexOf(language));

            Ref<TutorialRewardPanel> backup = world.Create<TutorialRewardPanel>(PanelKeys::TutorialReward);
            // SetUp is not waited for: its steps play out while the world runs the seconds below.
            backup->SetUp().Forget();
            world.Seconds(8.2);
            world.Shot("lesson-backup" + suffix);
            EXPECT_EQ(UnfitLines(world, {{backup->soldierText, backup->startText},
                                         {backup->soldierText, backup->introText},
                                         {backup->soldier2Text, backup->endText}}),
                      std::vector<std::string>{})
                << suffix;
            backup->Close();

            Ref<TutorialRewardPanel_v2> supply = world.Create<TutorialRewardPanel_v2>(PanelKeys::TutorialRewardV3);
            supply->SetUp().Forget();
            world.Seconds(0.4);
            world.Shot("lesson-supply-drop" + suffix);
            // Makes 2 s since SetUp; the picture above was taken at 0.4 s, with the entrance still
            // under way.
            world.Seconds(1.6);
            world.Shot("lesson-supply" + suffix);
            EXPECT_EQ(UnfitLines(world, {{supply->soldierText, supply->introText},
                                         {supply->soldierText, supply->claimedText}}),
                      std::vector<std::string>{})
                << suffix;
            supply->OnOpenButtonClicked();
            world.Seconds(0.5);
            world.Shot("lesson-supply-open" + suffix);
            world.Seconds(1.2);
            world.Shot("lesson-reward" + suffix);
            // Closes whatever the opened supply has brought up, so that the weapon panels start on
            // an empty screen.
            world.manager->CloseAll();
            world.Seconds(0.5);

            // The same panel serves both stops: SetUp with firstText, then SetUp2 with lockText.
            // Each pass creates it anew.
            for (bool second : {false, true}) {
                auto stop = world.Create<TutorialUnlockWeaponPanel>(PanelKeys::TutorialUnlockWeapon);
                (second ? stop->SetUp2() : stop->SetUp()).Forget();
                world.Seconds(2.5);
                world.Shot(std::string("lesson-weapon-") + (second ? "lock" : "first") + suffix);
                EXPECT_EQ(UnfitLines(world, {{stop->content, second ? stop->lockText : stop->firstText}}),
                          std::vector<std::string>{})
                    << suffix;
                stop->Close();
                world.Seconds(0.5);
            }
            world.Seconds(1);
            // Checked once per combination, after a last second in which late steps of the closed
            // panels can still report an error.
            EXPECT_EQ(Failures::Count(), 0u) << testing::PrintToString(world.errors);
        }
    }
}

}  // namespace
}  // namespace lf::test
