/*
 * Checks the geometry and the draw commands that UiBatch records, without drawing anything. Each
 * test adds shapes and then reads back Vertices or Commands; Clear lets one batch serve several
 * cases. Extent reduces the vertices to their bounding rectangle where the exact triangles do not
 * matter.
 */
#include "engine/render/Texture.h"
#include "engine/render/UiBatch.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lf {
namespace {

// The bounds start inside out, so the first vertex sets all four. With no vertices the result has
// a negative size.
UiRect Extent(const UiBatch& batch, size_t firstVertex = 0) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (size_t i = firstVertex; i < batch.Vertices().size(); ++i) {
        const Vec2 p = batch.Vertices()[i].position;
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

TEST(UiBatch, MergesDrawsUntilTheTextureOrClipChanges) {
    const auto icon = Texture::FromImage(Image(4, 4, {255, 255, 255, 255}));
    UiBatch batch;
    batch.Quad({0, 0, 10, 10}, {});
    batch.RoundedRect({0, 0, 10, 10}, 3, {});
    batch.Quad({0, 0, 10, 10}, {}, icon.get());
    batch.PushClip({0, 0, 50, 50});
    batch.PushClip({25, 25, 50, 50});
    batch.Quad({0, 0, 10, 10}, {}, icon.get());
    batch.PopClip();
    batch.PopClip();
    batch.Quad({0, 0, 10, 10}, {}, icon.get());
    const auto& commands = batch.Commands();
    // The two untextured shapes merge into one command of 6 + 6 indices. The last quad has the
    // same texture and clip state as the second command, yet it starts a new one because the
    // clipped quad lies between them.
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].indexCount, 12u);
    EXPECT_EQ(commands[1].texture, icon.get());
    EXPECT_TRUE(commands[2].clipped);
    // The inner clip reaches from 25 to 75 and the outer one ends at 50, so 25 units remain each
    // way.
    EXPECT_EQ(commands[2].clip, (UiRect{25, 25, 25, 25})) << "nested clips intersect";
    EXPECT_FALSE(commands[3].clipped);
}

TEST(UiBatch, SlicedImagesKeepCornersAndShrinkThemWhenSmall) {
    const auto frame = Texture::FromImage(Image(32, 32, {255, 255, 255, 255}));
    const Vec4 border{8, 8, 8, 8};
    UiBatch batch;
    batch.Sliced({0, 0, 200, 100}, *frame, border, {}, 2);
    ASSERT_EQ(batch.Vertices().size(), 9u * 4);
    // Vertex 2 is the far corner of the first of nine patches, so it gives the corner's size. Its
    // texture coordinate is 8 / 32 = 0.25.
    EXPECT_EQ(batch.Vertices()[2].position, Vec2(16, 16)) << "a corner is 8 pixels at 2 units a pixel";
    EXPECT_EQ(batch.Vertices()[2].uv, Vec2(0.25f, 0.25f));
    batch.Clear();
    batch.Sliced({0, 0, 20, 100}, *frame, border, {}, 2);
    // Two corners of 16 need 32 units but the width is 20, so each gets 10. The height of 100 has
    // room, and the corners stay 16 high.
    EXPECT_EQ(batch.Vertices()[2].position, Vec2(10, 16)) << "corners share a rectangle narrower than both";
}

TEST(UiBatch, FilledImagesCoverTheirAmount) {
    UiBatch batch;
    batch.Filled({0, 0, 100, 40}, {}, FillMethod::Horizontal, 0.25f);
    EXPECT_EQ(Extent(batch), (UiRect{0, 0, 25, 40}));
    batch.Clear();
    batch.Filled({0, 0, 100, 40}, {}, FillMethod::Vertical, 0.5f);
    // Half of 40 is 20, and y grows downwards, so the filled part starts at y = 20.
    EXPECT_EQ(Extent(batch), (UiRect{0, 20, 100, 20})) << "from the bottom";
    batch.Clear();
    batch.Filled({0, 0, 100, 100}, {}, FillMethod::Radial, 0.5f);
    const UiRect half = Extent(batch);
    EXPECT_NEAR(half.x, 50, 1e-3f) << "clockwise from the top: the right half";
    EXPECT_NEAR(half.width, 50, 1e-3f);
    batch.Clear();
    batch.Filled({0, 0, 100, 100}, {}, FillMethod::Radial, 0);
    EXPECT_TRUE(batch.Vertices().empty());
}

TEST(UiBatch, TransformsPlaceWhatFollows) {
    UiBatch batch;
    glm::mat3 pressed(1.0f);
    pressed[0][0] = pressed[1][1] = 0.5f;
    // The third column holds the translation. A corner at -10 goes to -10 * 0.5 + 50 = 45 and one
    // at 10 goes to 55.
    pressed[2] = {50, 50, 1};
    batch.SetTransform(pressed);
    batch.Quad({-10, -10, 20, 20}, {});
    EXPECT_EQ(Extent(batch), (UiRect{45, 45, 10, 10}));
}

}  // namespace
}  // namespace lf
