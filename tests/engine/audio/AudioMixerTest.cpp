/*
 * Renders the mixer directly into memory, without a device or a thread, so that single output
 * samples can be compared with numbers worked out by hand. Small helpers build clips whose samples
 * are known: a flat level shows gain, a ramp shows position, a sine shows the limiter at work.
 * Output is interleaved stereo, so frame n is at index 2 * n on the left and 2 * n + 1 on the
 * right. Mixer state carries over from one render to the next, which makes the order and the frame
 * counts of the calls part of each expectation.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace lf {
namespace {

// A flat clip makes the rendered value equal to the summed gain times the level. Passing another
// sample rate tests resampling without changing the expected level.
AudioClipPtr Constant(float level, std::size_t frames, int sampleRate = kAudioSampleRate) {
    return std::make_shared<const AudioClip>("constant", std::vector<float>(frames, level), 1, sampleRate);
}

AudioClipPtr Sine(float hz, float amplitude, std::size_t frames) {
    std::vector<float> samples(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        samples[i] = amplitude * std::sin(2.0f * std::numbers::pi_v<float> * hz * i / kAudioSampleRate);
    }
    return std::make_shared<const AudioClip>("sine", std::move(samples));
}

// Samples 0, 1, 2, ... scaled small, so that a rendered value tells the position it came from.
AudioClipPtr Ramp(std::size_t frames) {
    std::vector<float> samples(frames);
    for (std::size_t i = 0; i < frames; ++i) samples[i] = static_cast<float>(i) * 1e-4f;
    return std::make_shared<const AudioClip>("ramp", std::move(samples));
}

// Advances the mixer by exactly this many frames, so a call whose result is dropped still moves
// every playing voice on.
std::vector<float> Render(AudioMixer& mixer, std::size_t frames) {
    std::vector<float> out(frames * AudioMixer::kChannels);
    mixer.Render(out.data(), frames);
    return out;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

TEST(AudioMixer, ManySoundsAtOnceStayBelowFullScale) {
    AudioMixer mixer;
    // Forty full-scale sines from 220 to 610 Hz would reach far above 1 if they were simply added,
    // which forces the limiter to act.
    for (int i = 0; i < 40; ++i) mixer.PlayOneShot(Sine(220.0f + 10.0f * i, 1.0f, 24000), 1.0f);
    const std::vector<float> out = Render(mixer, 24000);
    EXPECT_LE(Peak(out), SoftLimiter::kCeiling);
    EXPECT_GT(Peak(out), SoftLimiter::kKnee) << "loud stays loud";
    // A hard clip would flatten every crest; the limiter's gain holds after a peak, so few samples touch the top.
    const auto atCeiling = std::count_if(out.begin(), out.end(), [](float s) { return std::fabs(s) > 0.94f; });
    // The buffer holds 48000 samples, so fewer than 480 of them may lie above 0.94.
    EXPECT_LT(atCeiling, static_cast<long>(out.size() / 100)) << atCeiling;
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return std::isfinite(s); }));
}

TEST(AudioMixer, QuietSoundsPassUnchanged) {
    AudioMixer mixer;
    const AudioClipPtr sine = Sine(440.0f, 0.3f, 4800);
    mixer.PlayOneShot(sine, 1.0f);
    const std::vector<float> out = Render(mixer, 4800);
    for (std::size_t i = 0; i < 4800; ++i) {
        // Exact equality is meant: at volume 1 and below the limiter's knee, the samples must come
        // through bit for bit, the same on both sides.
        ASSERT_EQ(out[2 * i], sine->Samples()[i]) << i;
        ASSERT_EQ(out[2 * i + 1], sine->Samples()[i]) << i;
    }
}

TEST(AudioMixer, VolumesMultiplyAndMutesSilence) {
    const std::tuple<const char*, float, float, bool, bool, float> cases[] = {
        // name, volume, sound master, muted, paused, level heard
        {"as played", 1.0f, 1.0f, false, false, 0.5f},
        {"half volume", 0.5f, 1.0f, false, false, 0.25f},
        {"half volume, half master", 0.5f, 0.5f, false, false, 0.125f},
        {"volume above 1 is 1", 3.0f, 1.0f, false, false, 0.5f},
        {"muted", 1.0f, 1.0f, true, false, 0.0f},
        {"paused", 1.0f, 1.0f, false, true, 0.0f},
    };
    // Volumes multiply, so a clip of 0.5 at volume 0.5 under a master of 0.5 is heard at 0.5 * 0.5
    // * 0.5 = 0.125. A volume of 3 is clamped to 1 and gives 0.5.
    for (const auto& [name, volume, master, muted, paused, level] : cases) {
        AudioMixer mixer;
        mixer.SetSoundMasterVolume(master);
        mixer.SetSoundMuted(muted);
        mixer.SetPaused(paused);
        Render(mixer, 64);  // the bus gains glide to new settings within one render
        mixer.PlayOneShot(Constant(0.5f, 1000), volume);
        const std::vector<float> out = Render(mixer, 100);
        EXPECT_FLOAT_EQ(out[0], level) << name;
        // Index 199 is the right sample of frame 99, the last one rendered, so the level must hold
        // across the block and on both channels.
        EXPECT_FLOAT_EQ(out[199], level) << name;
    }
}

TEST(AudioMixer, OneShotsEndAndPauseWithoutLosingTheirPlace) {
    AudioMixer mixer;
    mixer.PlayOneShot(Ramp(1000), 1.0f);
    Render(mixer, 400);
    mixer.SetPaused(true);
    // These 400 silent frames must not use up the clip, or the ramp would go on from frame 800.
    EXPECT_EQ(Peak(Render(mixer, 400)), 0.0f);
    mixer.SetPaused(false);
    EXPECT_FLOAT_EQ(Render(mixer, 1)[0], 400 * 1e-4f) << "goes on from frame 400";
    EXPECT_EQ(mixer.VoiceCount(), 1u);
    const std::vector<float> rest = Render(mixer, 700);
    // 401 frames have been played by now, so index 598 of this block is clip frame 401 + 598 =
    // 999, the last of 1000.
    EXPECT_FLOAT_EQ(rest[2 * 598], 999 * 1e-4f);
    EXPECT_EQ(rest[2 * 599], 0.0f) << "ends after its last frame";
    EXPECT_EQ(mixer.VoiceCount(), 0u);
}

TEST(AudioMixer, ClipsOfAnotherRatePlayAtTheirOwnSpeed) {
    AudioMixer mixer;
    // 240 frames at half the mixer's rate last 480 output frames. Frame 478 is still inside the
    // clip and frame 481 is past its end.
    mixer.PlayOneShot(Constant(0.25f, 240, kAudioSampleRate / 2), 1.0f);
    const std::vector<float> out = Render(mixer, 600);
    EXPECT_FLOAT_EQ(out[2 * 478], 0.25f);
    EXPECT_EQ(out[2 * 481], 0.0f);
}

TEST(AudioMixer, TheOldestEffectGivesWayPastTheVoiceLimit) {
    AudioMixer mixer(kAudioSampleRate, 4);
    for (int i = 0; i < 6; ++i) mixer.PlayOneShot(Constant(0.1f, 1000), 1.0f);
    EXPECT_EQ(mixer.VoiceCount(), 4u);
    // Four voices of 0.1 remain of the six started, and the replaced ones add nothing to the very
    // first frame.
    EXPECT_NEAR(Render(mixer, 1)[0], 0.4f, 1e-6f);
}

TEST(AudioMixer, OneClipRepeatedFasterThanItEndsSoundsAtMostTwiceAtOnce) {
    AudioMixer mixer;
    const AudioClipPtr coin = Constant(0.1f, 4800), other = Constant(0.1f, 4800);
    for (int i = 0; i < 5; ++i) mixer.PlayOneShot(coin, 1.0f);
    mixer.PlayOneShot(other, 1.0f);
    // The two extra frames allow for the rounding down of the fade length, so that the sample at
    // this index comes after the fade.
    const auto fade = static_cast<std::size_t>(AudioMixer::kStealFadeSeconds * kAudioSampleRate) + 2;
    const std::vector<float> out = Render(mixer, fade + 10);
    EXPECT_GT(out[0], 0.3f) << "the given-way voices fade rather than stop dead";
    EXPECT_NEAR(out[2 * fade], 0.3f, 1e-6f) << "two of the coin and the other clip";
    // The limit counts per clip object: coin and other hold equal samples, yet other keeps its own
    // voice beside the two of coin.
    EXPECT_EQ(mixer.VoiceCount(), 3u);
}

TEST(AudioMixer, MusicLoopsPausesAndSwitches) {
    AudioMixer mixer;
    const AudioClipPtr first = Ramp(1000), second = Constant(0.05f, 1000);
    mixer.PlayMusic(first, 1.0f);
    EXPECT_TRUE(mixer.IsMusicPlaying());
    EXPECT_EQ(mixer.MusicClip(), first);
    // Three passes of a 1000-frame loop begin here: frame 2100 is position 100, and the render
    // stops at position 500.
    std::vector<float> out = Render(mixer, 2500);
    EXPECT_FLOAT_EQ(out[2 * 2100], 100 * 1e-4f) << "loops back to its start";

    mixer.PauseMusic();
    EXPECT_FALSE(mixer.IsMusicPlaying());
    // Only 50 of these 100 frames are rendered before the music resumes. The other 50 are over
    // long before frame 1200, where the music is measured.
    mixer.PlayOneShot(Constant(0.2f, 100), 1.0f);
    out = Render(mixer, 50);
    EXPECT_FLOAT_EQ(out[0], 0.2f) << "effects go on while music is paused";

    mixer.ResumeMusic();
    out = Render(mixer, 2000);
    // From position 500, 1200 more frames lead to 1700, which wraps to 700.
    EXPECT_NEAR(out[2 * 1200], 700 * 1e-4f, 1e-6f) << "music resumes where it paused, at frame 500";

    mixer.PlayMusic(second, 0.5f);
    EXPECT_EQ(mixer.MusicClip(), second);
    // The outgoing track counts as a voice but the current music does not, so the count returns to
    // 0 after the fade while the second track plays on.
    EXPECT_EQ(mixer.VoiceCount(), 1u) << "the old track fades out";
    Render(mixer, static_cast<std::size_t>(AudioMixer::kMusicFadeOutSeconds * kAudioSampleRate) + 10);
    EXPECT_EQ(mixer.VoiceCount(), 0u);
    EXPECT_FLOAT_EQ(Render(mixer, 1)[0], 0.025f);

    mixer.SetMusicMuted(true);
    // The mute takes effect as a glide over this render, so silence is checked only in the next
    // one.
    Render(mixer, 10);
    EXPECT_EQ(Render(mixer, 1)[0], 0.0f);
    EXPECT_TRUE(mixer.IsMusicPlaying()) << "muting keeps the place";

    mixer.StopMusic();
    EXPECT_FALSE(mixer.IsMusicPlaying());
    EXPECT_EQ(mixer.MusicClip(), nullptr);
}

TEST(AudioMixer, LoadedMusicWaitsForResume) {
    AudioMixer mixer;
    mixer.LoadMusic(Constant(0.3f, 100), 1.0f);
    EXPECT_FALSE(mixer.IsMusicPlaying());
    EXPECT_EQ(Peak(Render(mixer, 100)), 0.0f);
    mixer.ResumeMusic();
    // The clip has just 100 frames, so sound at frame 1500 also shows that loaded music loops.
    EXPECT_FLOAT_EQ(Render(mixer, 2000)[2 * 1500], 0.3f);
}

}  // namespace
}  // namespace lf
