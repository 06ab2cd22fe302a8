/*
 * Checks which pulses the vibrator asks of a test host that records them, and how preset lists are
 * read. Vibrate looks a preset type up in the current config, which comes from the local presets,
 * ApplyConfig or remote JSON; Play takes the values directly. Power from 0 to 1 becomes an
 * amplitude up to 255, and seconds become whole milliseconds. Each test builds its own world, so
 * the recorded pulses and the stored switch start empty.
 */
#include "shell/haptics/Vibrator.h"

#include <gtest/gtest.h>

#include "engine/core/Failures.h"
#include "engine/data/Json.h"
#include "game/shell/ShellWorld.h"

namespace lf {
namespace {

using Preset = VibrationConfig::VirationConfigPreset;
using Record = Host::VibrationRecord;

// No frame is run here: Init must be done by the time it returns, and the tests use the presets
// right after it.
Vibrator& InitVibrator() {
    Vibrator& vibrator = Vibrator::Instance();
    Task<> init = vibrator.Init();
    EXPECT_TRUE(init.IsDone()) << "completes at once";
    return vibrator;
}

// What the host was asked to play: the pattern's one pulse and its amplitude.
std::vector<std::pair<int64_t, int>> Pulses(const TestHost& host) {
    std::vector<std::pair<int64_t, int>> pulses;
    // Reads the second entry of each list. With at(), a record that has fewer entries throws
    // instead of being read past its end.
    for (const Record& record : host.Vibrations()) pulses.emplace_back(record.patternMs.at(1), record.amplitudes.at(1));
    return pulses;
}

TEST(Vibrator, PlaysTheLocalPresetsWhileSwitchedOn) {
    ShellWorld world;
    Vibrator::Vibrate(VibrationPresetType::Light);  // before Init: no presets yet
    EXPECT_TRUE(world.host.Vibrations().empty());

    Vibrator& vibrator = InitVibrator();
    for (auto type : {VibrationPresetType::EnemyDes, VibrationPresetType::TireDes, VibrationPresetType::Light,
                      VibrationPresetType::Medium})
        EXPECT_NE(vibrator.Config()->GetPreset(type), nullptr) << VibrationPresetTypeName(type);

    // The expected pulse is worked out from the preset itself, so the test holds when the shipped
    // values are tuned.
    const Preset& medium = *vibrator.Config()->GetPreset(VibrationPresetType::Medium);
    Vibrator::Vibrate(VibrationPresetType::Medium);
    ASSERT_EQ(Pulses(world.host).size(), 1u);
    EXPECT_EQ(Pulses(world.host)[0].first, std::lround(medium.duration * 1000));
    EXPECT_EQ(Pulses(world.host)[0].second, std::lround(medium.power * 255));
}

TEST(Vibrator, TheStoredSwitchIsReadAndSwitchingOnPlaysLightOnce) {
    ShellWorld world;
    world.store->SetInt("Vibration", 0);
    Vibrator& vibrator = InitVibrator();
    EXPECT_FALSE(vibrator.Active());
    Vibrator::Vibrate(VibrationPresetType::Medium);
    // Switching off plays nothing; only switching on answers with a pulse.
    vibrator.SetActive(false);
    EXPECT_TRUE(world.host.Vibrations().empty());

    // Known values for the expected pulse: 0.01 s is 10 ms, and 0.2 * 255 is 51.
    vibrator.ApplyConfig(VibrationConfig({{.preset = VibrationPresetType::Light, .power = 0.2f, .duration = 0.01f}}));
    vibrator.SetActive(true);
    EXPECT_EQ(Pulses(world.host), (std::vector<std::pair<int64_t, int>>{{10, 51}}));
    EXPECT_EQ(world.store->GetInt("Vibration", -1), 0) << "the settings option stores the switch";
}

TEST(Vibrator, AMissingPresetIsLoggedAndItsCallerGoesOn) {
    ShellWorld world;
    Vibrator& vibrator = InitVibrator();
    vibrator.ApplyConfig(VibrationConfig({{.preset = VibrationPresetType::Light, .power = 0.5f, .duration = 0.02f}}));
    // Taken before the call, to show that a missing preset ends up as one logged error and not as
    // a counted failure.
    const uint64_t failures = Failures::Count();

    EXPECT_NO_THROW(Vibrator::Vibrate(VibrationPresetType::Medium));
    EXPECT_TRUE(world.host.Vibrations().empty());
    ASSERT_EQ(world.errors.size(), 1u);
    EXPECT_NE(world.errors[0].find("Missing vibration preset: Medium"), std::string::npos) << world.errors[0];

    // The miss leaves the vibrator usable: the next known preset plays.
    Vibrator::Vibrate(VibrationPresetType::Light);
    EXPECT_EQ(world.host.Vibrations().size(), 1u);
    EXPECT_EQ(Failures::Count(), failures);
}

TEST(Vibrator, DevicesWithoutAdvancedHapticsPlayTheStrongestPatternForTheLegacyDuration) {
    struct Case {
        int sdkLevel;
        float legacySeconds;
        std::vector<std::pair<int64_t, int>> pulses;
    };
    // 0.5 * 255 is 127.5 and rounds to 128. At level 28 the pulse has full amplitude and the
    // legacy duration, 30 ms for 0.03 s, and a legacy duration of 0 plays nothing.
    const Case cases[] = {
        {34, 0.03f, {{40, 128}}},  // amplitude 0.5 for 0.04 s
        {31, 0.0f, {{40, 128}}},  {28, 0.03f, {{30, 255}}},
        {28, 0.0f, {}},           {24, 0.03f, {}},  // too old for patterns at all
    };
    for (const Case& c : cases) {
        // A new world for each case, so each starts with no recorded pulses and the level is set
        // before the vibrator is made.
        ShellWorld world;
        world.host.SetSdkLevel(c.sdkLevel);
        Vibrator& vibrator = InitVibrator();
        // The second argument, 0.4, leaves no trace in any of the expected pulses.
        vibrator.Play(0.5f, 0.4f, 0.04f, c.legacySeconds);
        EXPECT_EQ(Pulses(world.host), c.pulses) << "SDK " << c.sdkLevel << ", legacy " << c.legacySeconds;
    }
}

TEST(Vibrator, TroubleOfTheDeviceIsDroppedAndFocusLossStopsIt) {
    ShellWorld world;
    Vibrator& vibrator = InitVibrator();
    // From here on the host throws on each vibration; the caller must not notice, and no failure
    // is counted.
    world.host.failVibration = true;
    const uint64_t failures = Failures::Count();
    EXPECT_NO_THROW(Vibrator::Vibrate(VibrationPresetType::Light));
    EXPECT_EQ(Failures::Count(), failures);

    vibrator.ProcessApplicationFocus(false);
    // Getting the focus back cancels nothing, so the count stays at 1.
    vibrator.ProcessApplicationFocus(true);
    EXPECT_EQ(world.host.cancelledVibrations, 1);
}

TEST(Vibrator, RemotePresetsReplaceTheLocalOnesWhole) {
    ShellWorld world;
    Vibrator& vibrator = InitVibrator();
    vibrator.ApplyRemoteConfig("");
    EXPECT_NE(vibrator.Config()->GetPreset(VibrationPresetType::Medium), nullptr) << "empty keeps the local presets";
    // The text breaks off in the middle. Parsing has to fail before the config is touched, since
    // the old presets must still be there afterwards.
    EXPECT_THROW(vibrator.ApplyRemoteConfig("{\"presets\":"), JsonError);
    EXPECT_NE(vibrator.Config()->GetPreset(VibrationPresetType::Medium), nullptr);

    vibrator.ApplyRemoteConfig(R"({"presets":[{"preset":"Light","power":0.4,"duration":0.02}]})");
    EXPECT_EQ(vibrator.Config()->Presets().size(), 1u);
    // The new list holds only Light, so Medium plays nothing. The one pulse is Light's: 0.02 s is
    // 20 ms and 0.4 * 255 is 102.
    Vibrator::Vibrate(VibrationPresetType::Medium);  // the remote list must hold every type the game uses
    Vibrator::Vibrate(VibrationPresetType::Light);
    EXPECT_EQ(Pulses(world.host), (std::vector<std::pair<int64_t, int>>{{20, 102}}));
}

TEST(VibrationConfig, RemotePresetsReadNamesOrNumbersAndTheFirstRowOfATypeWins) {
    // The second row repeats Light by its number, 3, with other values, which must lose to the
    // first row. The third row is Medium as number 4 and gives only its power, so its duration
    // reads as 0.
    const VibrationConfig config = VibrationConfig::FromJsonText(
        R"({"presets":[{"preset":"Light","power":0.25,"freqency":0.5,"duration":0.02,"duration_legacy":0.01},)"
        R"({"preset":3,"power":0.9,"freqency":0.1,"duration":0.5,"duration_legacy":0.5},)"
        R"({"preset":4,"power":0.6}]})");
    const Preset* light = config.GetPreset(VibrationPresetType::Light);
    ASSERT_NE(light, nullptr);
    EXPECT_FLOAT_EQ(light->power, 0.25f);
    EXPECT_FLOAT_EQ(light->freqency, 0.5f);
    EXPECT_FLOAT_EQ(light->duration_legacy, 0.01f);
    ASSERT_NE(config.GetPreset(VibrationPresetType::Medium), nullptr);
    EXPECT_FLOAT_EQ(config.GetPreset(VibrationPresetType::Medium)->duration, 0.0f);
    // A type without a row yields null, so callers have to check the pointer.
    EXPECT_EQ(config.GetPreset(VibrationPresetType::Heavy), nullptr);

    // Works on a copy. SetPresets must renew the lookup along with the rows, or Light would still
    // be found.
    VibrationConfig edited = config;
    edited.SetPresets({{.preset = VibrationPresetType::Heavy, .power = 1.0f}});
    EXPECT_EQ(edited.GetPreset(VibrationPresetType::Light), nullptr) << "the lookup follows the new rows";
    EXPECT_NE(edited.GetPreset(VibrationPresetType::Heavy), nullptr);
}

TEST(VibrationConfig, TextThatIsNoPresetListIsRefused) {
    // Each text fails at a different depth: the syntax, the root, the list, a row, a preset name,
    // a preset number and a field's type. All of them surface as JsonError.
    const char* texts[] = {
        "not json",
        "[]",
        R"({"presets":{}})",
        R"({"presets":[3]})",
        R"({"presets":[{"preset":"Strong"}]})",
        R"({"presets":[{"preset":9}]})",
        R"({"presets":[{"preset":"Light","power":"x"}]})",
    };
    for (const char* text : texts) EXPECT_THROW(VibrationConfig::FromJsonText(text), JsonError) << text;
    // A null list is accepted and gives no presets, unlike the object in its place above.
    EXPECT_TRUE(VibrationConfig::FromJsonText(R"({"presets":null})").Presets().empty());
}

}  // namespace
}  // namespace lf
