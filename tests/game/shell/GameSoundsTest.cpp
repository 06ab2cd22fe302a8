#include "templates/sounds/GameSounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/audio/SoundBuilder.h"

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

TEST(GameSounds, ABusyMomentStaysBelowFullScaleWithoutTheLimiter) {
    // Two seconds of a theme at full volume under volleys five a second, a gate hit every 100 ms, coins, enemies
    // falling as fast as their feedback allows (at their volume of 0.6) and a burst, summed without limiting.
    SoundBuilder moment("busy");
    moment.Add(*GameSounds::Themes()[0]).Length(2.0f);
    for (int i = 0; i < 10; ++i) moment.Add(*GameSounds::Shot(), 0.2f * i);
    for (int i = 0; i < 20; ++i) moment.Add(*GameSounds::GateHit(), 0.1f * i);
    for (int i = 0; i < 6; ++i) moment.Add(*GameSounds::Coin(), 0.3f * i + 0.05f);
    for (int i = 0; i < 40; ++i) moment.Add(*GameSounds::EnemyDie(), 0.05f * i, 0.6f);
    moment.Add(*GameSounds::Burst(), 0.7f);
    EXPECT_LT(moment.Build()->Peak(), 1.0f);
}

}  // namespace
}  // namespace lf
