#include "engine/host/GlSurface.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace lf {
namespace {

TEST(LetterboxRect, KeepsPortraitAndCentresAColumnInWiderAreas) {
    const std::pair<glm::ivec2, PixelRect> cases[] = {
        {{540, 960}, {0, 0, 540, 960}},       // 9:16 is portrait already
        {{900, 2100}, {0, 0, 900, 2100}},     // so is 9:21
        {{1920, 1080}, {555, 0, 810, 1080}},  // landscape gets a 3:4 column
        {{0, 100}, {0, 0, 0, 0}},
    };
    for (auto [drawable, expected] : cases) EXPECT_EQ(LetterboxRect(drawable, 0.75f), expected) << drawable.x;
}

// A fresh process, so that this one's video subsystem is not already up.
TEST(GlSurfaceDeathTest, SaysWhyWhenThereIsNoDisplay) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
            try {
                GlSurface surface;
            } catch (const GlSurfaceError& error) {
                std::fputs(error.what(), stderr);
                std::exit(std::strstr(error.what(), "SDL_VIDEODRIVER=offscreen") ? 3 : 4);
            }
            std::exit(5);
        },
        ::testing::ExitedWithCode(3), "No display");
}

}  // namespace
}  // namespace lf
