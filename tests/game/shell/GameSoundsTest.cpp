#include "templates/sounds/GameSounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/audio/AudioMixer.h"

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
        std::printf("%-14s %6.3f s peak %.3f rms %.3f\n", clip->Name().c_str(), clip->LengthSeconds(), clip->Peak(),
                    Rms(*clip));
    }
}

}  // namespace
}  // namespace lf
