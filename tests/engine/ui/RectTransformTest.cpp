/*
 * Checks where nodes end up on the canvas for given anchors, pivots, offsets, scales and screen
 * shapes. Each test builds a small tree under the fixture's root and compares canvas-space
 * rectangles, whose y runs up from the bottom edge, with values worked out by hand. The fixture
 * starts at 540 x 960 pixels, which gives a canvas of 1080 x 1920 units, and tests that need
 * another screen set it and run a frame before adding nodes. Layout is read straight after a
 * change, so bounds must be up to date without a frame in between.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/SafeAreaFitter.h"

namespace lf::test {
namespace {

// The tolerance of a hundredth of a unit absorbs rounding from scale factors such as 900 / 1080.
// The label tells which rectangle failed, since several are compared in one test.
void ExpectRect(const Rect2& actual, const Rect2& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

// The rectangles are in canvas units as x, y of the lower left corner, then width and height; only
// the screen is in pixels.
struct AspectCase {
    const char* name;
    Vec2 screen;
    Vec2 canvasSize;
    float scale;
    Rect2 topBar, card, cardBody, cornerButton;
};

using RectPlacement = UiFixture;

class AnchoredRects : public UiFixture, public ::testing::WithParamInterface<AspectCase> {};

// A top bar, a centred card with a stretched body and a button in the lower right corner, worked out by hand:
// the canvas keeps the reference width on tall screens and the reference height on wide ones.
TEST_P(AnchoredRects, FollowTheCanvasAtEachAspectRatio) {
    const AspectCase& c = GetParam();
    // Replaces the fixture's default screen before any node exists, so the expected values depend
    // on this case alone.
    engine.SetScreenSize(c.screen);
    Frame();
    EXPECT_NEAR(canvas.Size().x, c.canvasSize.x, 0.01f);
    EXPECT_NEAR(canvas.Size().y, c.canvasSize.y, 0.01f);
    EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4f);

    RectTransform& bar = Node("Bar", root);
    // Anchored to both top corners, the bar takes its width from the parent: 1080 - 40 = 1040. Its
    // pivot on the top edge puts that edge 20 below the canvas top, so on the tall screen it
    // starts at 2520 - 20 - 200 = 2300.
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetSizeDelta({-40, 200});
    bar.SetAnchoredPosition({0, -20});

    RectTransform& card = Node("Card", root, {800, 600});
    // The card relies on centred default anchors and pivot. On the tall canvas its centre is (540,
    // 1260 + 100), which gives a corner at (140, 1060).
    card.SetAnchoredPosition({0, 100});
    RectTransform& body = Node("Body", card);
    // The second offset is measured from the upper right corner, so insets there are negative: 800
    // - 20 - 20 = 760 wide and 600 - 20 - 80 = 500 high.
    body.Stretch({20, 20}, {-20, -80});

    RectTransform& corner = Node("Corner", root, {300, 120});
    corner.SetAnchors({1, 0}, {1, 0});
    corner.SetPivot({1, 0});
    corner.SetAnchoredPosition({-30, 40});

    ExpectRect(bar.CanvasBounds(), c.topBar, "top bar");
    ExpectRect(card.CanvasBounds(), c.card, "card");
    ExpectRect(body.CanvasBounds(), c.cardBody, "card body");
    ExpectRect(corner.CanvasBounds(), c.cornerButton, "corner button");
    // The offsets must read back as they were given, whatever size the canvas has.
    EXPECT_EQ(body.OffsetMin(), Vec2(20, 20));
    EXPECT_EQ(body.OffsetMax(), Vec2(-20, -80));
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// hold only letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Screens, AnchoredRects,
                         ::testing::Values(AspectCase{"Tall_9x21",
                                                      {900, 2100},
                                                      {1080, 2520},
                                                      900.0f / 1080,
                                                      {20, 2300, 1040, 200},
                                                      {140, 1060, 800, 600},
                                                      {160, 1080, 760, 500},
                                                      {750, 40, 300, 120}},
                                           AspectCase{"Reference_9x16",
                                                      {540, 960},
                                                      {1080, 1920},
                                                      0.5f,
                                                      {20, 1700, 1040, 200},
                                                      {140, 760, 800, 600},
                                                      {160, 780, 760, 500},
                                                      {750, 40, 300, 120}},
                                           AspectCase{"Wide_3x4",
                                                      {1440, 1920},
                                                      {1440, 1920},
                                                      1,
                                                      {20, 1700, 1400, 200},
                                                      {320, 760, 800, 600},
                                                      {340, 780, 760, 500},
                                                      {1110, 40, 300, 120}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RectPlacement, ChildrenFollowAResizedOrReparentedParent) {
    RectTransform& panel = Node("Panel", root, {400, 400});
    RectTransform& fill = Node("Fill", panel);
    fill.Stretch();
    panel.SetSizeDelta({600, 200});
    // Centred at (540, 960), a 600 x 200 panel starts at (240, 860), and the stretched child takes
    // the same rectangle.
    ExpectRect(fill.CanvasBounds(), {240, 860, 600, 200}, "after resize");

    RectTransform& other = Node("Other", root, {100, 100});
    other.SetAnchors({0, 0}, {0, 0});
    other.SetPivot({0, 0});
    // With false the child keeps its local layout values instead of its place on the canvas, so it
    // stretches over the new parent.
    fill.SetParent(&other, false);
    ExpectRect(fill.CanvasBounds(), {0, 0, 100, 100}, "after reparenting");
}

TEST_F(RectPlacement, ScreenAndCanvasPointsConvertBothWays) {
    // 540 x 960 pixels: half a pixel per unit; the screen's y runs down.
    EXPECT_EQ(canvas.ScreenToCanvas({270, 430}), Vec2(540, 1060));
    // Both directions flip y: (960 - 430) pixels at two units each is 1060, and back again.
    EXPECT_EQ(canvas.CanvasToScreen({540, 1060}), Vec2(270, 430));
    RectTransform& card = Node("Card", root, {200, 100});
    card.SetLocalScale({0.5f, 0.5f, 1});
    ExpectRect(card.CanvasBounds(), {490, 935, 100, 50}, "scaled about its pivot");
    // Hits are tested against the scaled rectangle, x from 490 to 590. The point at 600 would
    // still lie inside the unscaled card, which reaches 640.
    EXPECT_TRUE(card.ContainsCanvasPoint({580, 950}));
    EXPECT_FALSE(card.ContainsCanvasPoint({600, 950}));
}

TEST_F(RectPlacement, SafeAreaFitterKeepsClearOfTheNotchAndTheBanner) {
    engine.SetScreenSize({1080, 2340});
    // The safe area is in screen pixels with y down. It ends at 80 + 2200 = 2280 of 2340, so 60
    // units stay free at the bottom of a canvas with scale 1.
    UiSystem::Current().SetSafeArea(Rect2{0, 80, 1080, 2200});  // 80 px notch on top, 60 px bar below
    Frame();
    RectTransform& area = Node("Safe", root);
    auto& fitter = area.Owner().Add<SafeAreaFitter>();
    ExpectRect(area.CanvasBounds(), {0, 60, 1080, 2200}, "safe area");

    fitter.bottomReserve = 200;
    fitter.lockTop = true;
    // Plain field changes take effect through this call. The bottom moves to 60 + 200 = 260 and
    // the locked top ignores the notch, which leaves 2340 - 260 = 2080.
    fitter.Refresh();
    ExpectRect(area.CanvasBounds(), {0, 260, 1080, 2080}, "banner room, up to the top");

    UiSystem::Current().SetSafeArea(std::nullopt);
    Frame();
    // Without a safe area the whole screen counts, but the reserve still applies: 2340 - 200 =
    // 2140. This change is picked up by the frame, with no explicit refresh.
    ExpectRect(area.CanvasBounds(), {0, 200, 1080, 2140}, "desktop: no safe area");
}

}  // namespace
}  // namespace lf::test
