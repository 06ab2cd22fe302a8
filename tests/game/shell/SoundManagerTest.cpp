/*
 * Checks the sound manager against the audio device it owns and the key-value store that holds its
 * two switches. Each test declares its audio driver before the world, so the driver is set before
 * the engine exists and outlasts it. InitSound then brings the manager up, and the tests read the
 * results back from Output(), from the store and from the static switches.
 */
#include "shell/audio/SoundManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"
#include "game/shell/ShellWorld.h"
#include "shell/audio/SoundData.h"

namespace lf {
namespace {

// Init and the frame it waits for.
SoundManager& InitSound(ShellWorld& world) {
    // The task has to stay in a local while the frame runs, since its completion is checked
    // afterwards.
    SoundManager& sound = SoundManager::Instance();
    Task<> init = sound.Init();
    world.Run(HeadlessHost::kFrameSeconds);
    EXPECT_TRUE(init.IsDone());
    return sound;
}

// 480000 samples last seconds at usual sample rates, so a voice playing the clip does not run out
// while a test counts voices.
AudioClipPtr LongClip() { return std::make_shared<const AudioClip>("long", std::vector<float>(480000, 0.1f)); }

TEST(SoundManager, SwitchesReadOffUntilInitTakesThemFromTheStore) {
    // Nothing stored means on; otherwise only 1 does, so a stored 2 reads as off.
    const std::pair<std::optional<int>, bool> cases[] = {{std::nullopt, true}, {1, true}, {0, false}, {2, false}};
    test::AudioDriver silent("none");
    for (auto [stored, on] : cases) {
        ShellWorld world;
        if (stored) world.store->SetInt("Sound", *stored);
        if (stored) world.store->SetInt("Music", *stored);
        // Each pass builds a new world, so these checks also show that the switches and the
        // default data of the pass before are gone.
        EXPECT_FALSE(SoundManager::SfxEnable());
        EXPECT_FALSE(SoundManager::MusicEnable());
        EXPECT_EQ(SoundData::Default(), nullptr);

        SoundManager& sound = InitSound(world);
        EXPECT_EQ(SoundManager::SfxEnable(), on) << stored.value_or(-1);
        EXPECT_EQ(SoundManager::MusicEnable(), on) << stored.value_or(-1);
        ASSERT_TRUE(sound.IsReady());
        EXPECT_EQ(SoundData::Default(), sound.Data());
        EXPECT_EQ(SoundData::Default()->clickSFXs.size(), 3u);
        EXPECT_GE(SoundData::Default()->gameThemes.size(), 2u);
    }
}

TEST(SoundManager, PlayMusicLeavesAPlayingClipAloneAndSwitchesToAnother) {
    test::AudioDriver silent("none");
    ShellWorld world;
    SoundManager& sound = InitSound(world);
    const auto& themes = SoundData::Default()->gameThemes;
    AudioDevice& output = *sound.Output();

    sound.PlayMusic(themes[0], 0.8f);
    // The clip is already playing, so the call is ignored together with its volume: 0.8 stays, not
    // 0.3.
    sound.PlayMusic(themes[0], 0.3f);
    EXPECT_EQ(output.MusicClip(), themes[0]);
    EXPECT_TRUE(output.IsMusicPlaying());
    EXPECT_FLOAT_EQ(output.MusicVolume(), 0.8f);
    EXPECT_EQ(output.VoiceCount(), 0u) << "a restart would fade the old track out as a voice";

    // A different clip does replace the music. The volume stays at 0.8, and the old track goes on
    // as the one voice counted below while it fades.
    sound.PlayMusic(themes[1], SoundManager::kKeepVolume);
    EXPECT_EQ(output.MusicClip(), themes[1]);
    EXPECT_FLOAT_EQ(output.MusicVolume(), 0.8f);
    EXPECT_EQ(output.VoiceCount(), 1u);

    // A null clip changes nothing; clearing the music takes StopMusic.
    sound.PlayMusic(nullptr, 0.1f);
    EXPECT_EQ(output.MusicClip(), themes[1]);
    sound.StopMusic();
    EXPECT_FALSE(output.MusicClip());
}

TEST(SoundManager, MusicSwitchedOffKeepsTheClipUntilItIsSwitchedOn) {
    test::AudioDriver silent("none");
    ShellWorld world;
    world.store->SetInt("Music", 0);
    SoundManager& sound = InitSound(world);
    AudioDevice& output = *sound.Output();
    const AudioClipPtr theme = SoundData::Default()->gameThemes[0];

    // With the switch off, the clip and its volume are taken but not played. Switching on below
    // starts them without a second PlayMusic.
    sound.PlayMusic(theme, 0.5f);
    EXPECT_EQ(output.MusicClip(), theme);
    EXPECT_FALSE(output.IsMusicPlaying());

    SoundManager::SetMusicEnable(true);
    EXPECT_TRUE(output.IsMusicPlaying());
    EXPECT_EQ(output.MusicClip(), theme);
    EXPECT_FLOAT_EQ(output.MusicVolume(), 0.5f);
    EXPECT_EQ(world.store->GetInt("Music", -1), 1);

    SoundManager::SetMusicEnable(false);
    EXPECT_FALSE(output.IsMusicPlaying());
    EXPECT_EQ(world.store->GetInt("Music", -1), 0);
}

TEST(SoundManager, TheEffectSwitchIsAnnouncedBeforeItIsStored) {
    test::AudioDriver silent("none");
    ShellWorld world;
    InitSound(world);
    std::vector<std::pair<bool, int>> heard;  // the value, and what the store held then
    SoundManager::OnSoundChange().Connect([&](bool on) { heard.emplace_back(on, world.store->GetInt("Sound", -1)); });

    SoundManager::SetSfxEnable(true);  // already on: still announced and stored
    EXPECT_EQ(world.store->GetInt("Sound", -1), 1);
    SoundManager::SetSfxEnable(false);
    EXPECT_EQ(world.store->GetInt("Sound", -1), 0);
    EXPECT_FALSE(SoundManager::SfxEnable());
    // The first listener call finds nothing stored and reads the fallback -1; the second still
    // finds the 1 written by the first change. Storing before announcing would give 1 and 0
    // instead.
    EXPECT_EQ(heard, (std::vector<std::pair<bool, int>>{{true, -1}, {false, 1}}));
}

TEST(SoundManager, EffectsPlayOnlyWhileOnAndWithAClip) {
    test::AudioDriver dummy("dummy");
    ShellWorld world;
    SoundManager::Instance().PlayOneShot(LongClip(), 1.0f);  // before Init: nothing to play on
    SoundManager& sound = InitSound(world);
    AudioDevice& output = *sound.Output();
    // Without an open device a missing voice would prove nothing about the switch or the clip.
    ASSERT_TRUE(output.IsOpen());

    sound.PlayOneShot(LongClip(), 1.0f);
    EXPECT_EQ(output.VoiceCount(), 1u);
    sound.PlayOneShot(nullptr, 1.0f);
    SoundManager::SetSfxEnable(false);
    sound.PlayOneShot(LongClip(), 1.0f);
    // Still the one voice from the first effect: neither the null clip nor the clip played while
    // switched off added another.
    EXPECT_EQ(output.VoiceCount(), 1u);
}

TEST(SoundManager, MusicVolumeMovesOverOneSecondOfUnscaledTime) {
    test::AudioDriver silent("none");
    ShellWorld world;
    SoundManager& sound = InitSound(world);
    AudioDevice& output = *sound.Output();
    sound.PlayMusic(SoundData::Default()->gameThemes[0], 1.0f);
    Time::SetTimeScale(0);  // a video is showing

    // From 1.0 towards 0.2 over one second, so half a second gives 0.6 even though game time
    // stands still.
    sound.SetMusicVolume(0.2f);
    world.Run(0.5);
    EXPECT_NEAR(output.MusicVolume(), 0.6f, 0.03f);
    // The new move starts at 0.6 and takes a full second of its own: halfway to 1.0 is 0.8. The
    // 0.6 s after that run past its end, so the last value is exact.
    sound.SetMusicVolume(1.0f);  // takes over from where the first got to
    world.Run(0.5);
    EXPECT_NEAR(output.MusicVolume(), 0.8f, 0.03f);
    world.Run(0.6);
    EXPECT_FLOAT_EQ(output.MusicVolume(), 1.0f);
}

TEST(SoundManager, AfterAnAdARandomThemePlays) {
    test::AudioDriver silent("none");
    ShellWorld world;
    SoundManager& sound = InitSound(world);
    // Empties the music first, so the clip found below can only come from the reset. The choice is
    // random, so any theme of the list passes.
    sound.StopMusic();
    sound.ResetOnInterAdHidden();
    const auto& themes = SoundData::Default()->gameThemes;
    EXPECT_NE(std::find(themes.begin(), themes.end(), sound.Output()->MusicClip()), themes.end());
    EXPECT_TRUE(sound.Output()->IsMusicPlaying());
}

}  // namespace
}  // namespace lf
