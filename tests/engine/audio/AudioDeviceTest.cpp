/*
 * Runs the audio device against drivers chosen by name, with the AudioDriver object made before
 * the device in every test. On the dummy driver playback advances on another thread, so the test
 * polls against a deadline. With an unknown driver name the device stays closed but still takes
 * calls and keeps its settings.
 */
#include "engine/audio/AudioDevice.h"
#include "support/AudioDriver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace lf {
namespace {

using namespace std::chrono_literals;

using AudioDriver = test::AudioDriver;

AudioClipPtr Beep(std::size_t frames) {
    return std::make_shared<const AudioClip>("beep", std::vector<float>(frames, 0.1f));
}

TEST(AudioDevice, PlaysOnTheDummyDriver) {
    AudioDriver driver("dummy");
    AudioDevice device;
    ASSERT_TRUE(device.IsOpen());
    device.PlayMusic(Beep(48000), 0.5f);
    for (int i = 0; i < 10; ++i) device.PlayOneShot(Beep(2400), 1.0f);
    EXPECT_EQ(device.VoiceCount(), 10u);

    // The device's thread consumes the stream in real time; the effects last 50 ms.
    const auto limit = std::chrono::steady_clock::now() + 5s;
    // Ends once both conditions are met, or after 5 s, so a stalled stream fails the checks below
    // instead of hanging.
    while ((device.VoiceCount() > 0 || device.FramesPlayed() < 4800) && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(device.VoiceCount(), 0u);
    EXPECT_GE(device.FramesPlayed(), 4800u);
    EXPECT_TRUE(device.IsMusicPlaying());

    AudioDevice second;
    EXPECT_FALSE(second.IsOpen()) << "one output per process";
}

TEST(AudioDevice, RunsSilentWithoutADevice) {
    AudioDriver driver("no-such-driver");
    AudioDevice device;
    EXPECT_FALSE(device.IsOpen());
    // With no output an effect leaves no voice behind, while the music, volume and pause requests
    // are still remembered.
    device.PlayOneShot(Beep(100), 1.0f);
    EXPECT_EQ(device.VoiceCount(), 0u);
    device.PlayMusic(Beep(100), 0.5f);
    EXPECT_TRUE(device.IsMusicPlaying());
    device.SetMusicVolume(0.25f);
    EXPECT_EQ(device.MusicVolume(), 0.25f);
    device.SetPaused(true);
    EXPECT_TRUE(device.Paused());
    EXPECT_EQ(device.FramesPlayed(), 0u);
}

TEST(AudioDevice, OpensAgainAfterTheFirstIsGone) {
    AudioDriver driver("dummy");
    {
        // The scope must close before the next device is built, since two at once do not both
        // open.
        AudioDevice first;
    }
    AudioDevice again;
    EXPECT_TRUE(again.IsOpen());
}

}  // namespace
}  // namespace lf
