#include "templates/sounds/GameSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "templates/run/WeaponShots.h"

namespace lf {
namespace {

float Rms(const AudioClip& clip) {
    double sum = 0;
    for (float sample : clip.Samples()) sum += double(sample) * sample;
    return clip.Samples().empty() ? 0.0f : static_cast<float>(std::sqrt(sum / clip.Samples().size()));
}

TEST(GameSounds, EveryClipIsAudibleAndLeavesHeadroom) {
    std::set<std::string> names;
    for (const AudioClipPtr& clip : GameSounds::All()) {
        ASSERT_TRUE(clip);
        EXPECT_TRUE(names.insert(clip->Name()).second) << "two clips named " << clip->Name();
        EXPECT_GT(clip->FrameCount(), 0u) << clip->Name();
        EXPECT_LE(clip->Peak(), 0.6f + 1e-5f) << clip->Name();
        EXPECT_GT(Rms(*clip), 0.01f) << clip->Name();
    }
}

TEST(GameSounds, VolleysEndBeforeTheNextOfFiveASecond) {
    EXPECT_LT(GameSounds::Shot()->LengthSeconds(), 0.2);
    EXPECT_LT(GameSounds::GateHit()->LengthSeconds(), 0.1) << "one gate hit per 100 ms";
}

// One sound of the busiest moment: `clip` at `volume`, from `first` seconds on every `every` seconds, `count` times.
struct Cue {
    AudioClipPtr clip;
    float first, every;
    int count;
    float volume = 1.0f;
};

// Plays the cues through the game's mixer over `theme` at full music volume, in blocks of one frame as the
// sound card asks for them, and returns the loudest summed sample before the limiter and after it.
std::pair<float, float> RenderThroughMixer(const AudioClipPtr& theme, const std::vector<Cue>& cues, float seconds) {
    constexpr std::size_t kBlock = kAudioSampleRate / 60;
    AudioMixer mixer;
    mixer.PlayMusic(theme, 1.0f);
    std::vector<std::pair<std::size_t, const Cue*>> starts;
    for (const Cue& cue : cues)
        for (int i = 0; i < cue.count; ++i)
            starts.emplace_back(static_cast<std::size_t>((cue.first + cue.every * i) * kAudioSampleRate), &cue);
    std::vector<float> block(kBlock * AudioMixer::kChannels);
    float outPeak = 0.0f;
    for (std::size_t at = 0; at < static_cast<std::size_t>(seconds * kAudioSampleRate); at += kBlock) {
        for (auto [start, cue] : starts)
            if (start >= at && start < at + kBlock) mixer.PlayOneShot(cue->clip, cue->volume);
        mixer.Render(block.data(), kBlock);
        for (float sample : block) outPeak = std::max(outPeak, std::fabs(sample));
    }
    return {mixer.InputPeak(), outPeak};
}

TEST(GameSounds, TheBusiestMomentDoesNotDriveTheMixerIntoClipping) {
    // The largest squad at the top fire rate (twenty volleys a second) shooting through a gate, a crowd falling
    // as fast as its feedback allows (at its volume of 0.6) while its coins fly in, towers bursting, soldiers
    // lost and gained, a boss's wind-up, strike and fall, all over each tune at full volume, with the volleys of
    // each weapon in turn: the output never clips.
    std::vector<AudioClipPtr> volleys = WeaponShots();
    volleys.insert(volleys.begin(), GameSounds::Shot());
    for (const AudioClipPtr& volley : volleys) {
        const std::vector<Cue> cues = {
            {volley, 0.0f, 0.05f, 60},
            {GameSounds::GateHit(), 0.0f, 0.1f, 30},
            {GameSounds::EnemyDie(), 0.02f, 0.05f, 58, 0.6f},
            {GameSounds::Coin(), 0.3f, 0.08f, 20},
            {GameSounds::EnemyAmbience()[0].sound, 0.1f, 1.0f, 3},
            {GameSounds::Burst(), 0.7f, 1.1f, 2},
            {GameSounds::PodBurst(), 1.3f, 1.0f, 1},
            {GameSounds::SoldierLoss(), 1.0f, 0.6f, 3},
            {GameSounds::SoldierGain(), 0.4f, 0.9f, 2},
            {GameSounds::ChangeWeapon(), 1.9f, 1.0f, 1},
            {GameSounds::BossWindUp(), 0.5f, 1.2f, 2},
            {GameSounds::BossStrike(), 1.0f, 1.2f, 2},
            {GameSounds::BossDie(), 2.2f, 1.0f, 1},
        };
        for (const AudioClipPtr& theme : GameSounds::Themes()) {
            const auto [inPeak, outPeak] = RenderThroughMixer(theme, cues, 3.0f);
            std::printf("busiest moment with %s over %s: peak %.3f into the limiter, %.3f out\n",
                        volley->Name().c_str(), theme->Name().c_str(), inPeak, outPeak);
            // The heavier weapons' longer volleys, two at once at this rate, may lean on the limiter; the pistol's
            // may not.
            if (volley == volleys.front())
                EXPECT_LT(inPeak, 1.0f) << theme->Name() << ": the mix clips without the limiter";
            EXPECT_LE(outPeak, SoftLimiter::kCeiling) << volley->Name() << " over " << theme->Name();
        }
    }
}

}  // namespace
}  // namespace lf
