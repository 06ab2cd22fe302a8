/*
 * Drives a scroll view with pointer events and checks the content's offset, its normalised
 * position and its velocity. Events are queued in screen pixels and take effect when a frame runs,
 * so each helper pushes first and then steps the engine by a sixtieth of a second. The content can
 * travel 1500 - 500 = 1000 units, from offset 0 at the top to 1000 at the bottom, while the
 * normalised position runs the other way, from 1 to 0.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiImage.h"

namespace lf::test {
namespace {

// A 500 x 500 viewport in the middle of the screen over content 1500 high, its top at the viewport's top. At
// 540 x 960 pixels a pixel is two canvas units.
class Scrolling : public UiFixture {
protected:
    Scrolling() {
        viewport.Owner().Add<UiImage>();
        viewport.Owner().Add<RectMask>();
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        content.SetSizeDelta({0, 1500});
        scroll.content = content;
        Frame();
    }

    float ContentY() const { return content.AnchoredPosition().y; }
    // Leaves the pointer down, so a further move continues the same drag until Release ends it.
    void Drag(Vec2 from, Vec2 to) {
        Push(PointerEvent::Kind::Down, from);
        Push(PointerEvent::Kind::Move, to);
        Frame();
    }
    void Release(Vec2 at) {
        Push(PointerEvent::Kind::Up, at);
        Frame();
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) Frame();
    }

    const Vec2 middle{270, 480};
    // The declaration order matters: the content is made under the viewport, and the constructor
    // body uses all three references.
    RectTransform& viewport = Node("Viewport", root, {500, 500});
    RectTransform& content = Node("Content", viewport);
    ScrollRect& scroll = viewport.Owner().Add<ScrollRect>();
};

TEST_F(Scrolling, TheContentFollowsTheFingerAndSpringsBackFromAnEnd) {
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1);
    // 100 pixels up is 200 units, which leaves 1 - 200 / 1000 = 0.8.
    Drag(middle, middle - Vec2(0, 100));
    EXPECT_FLOAT_EQ(ContentY(), 200);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.8f);

    // Pulled 300 units past the top, it gives way by less: 500 (1 - 1 / (300 * 0.55 / 500 + 1)).
    Push(PointerEvent::Kind::Move, middle + Vec2(0, 150));
    Frame();
    // The pull counts from where the pointer went down, not from the last move: 150 pixels below
    // it is 300 units, and the offset turns negative past the top.
    EXPECT_NEAR(ContentY(), -124.06f, 0.01f);
    Release(middle + Vec2(0, 150));
    Run(60);
    EXPECT_NEAR(ContentY(), 0, 0.5f);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1, 0.001f);
}

TEST_F(Scrolling, AClampedViewStopsAtBothEnds) {
    scroll.movement = ScrollRect::Movement::Clamped;
    // Without inertia a release leaves the content where the drag put it, so the second drag
    // starts from exactly 0.
    scroll.inertia = false;
    Drag(middle, middle + Vec2(0, 150));
    EXPECT_FLOAT_EQ(ContentY(), 0);
    Release(middle + Vec2(0, 150));
    // Asks for 1400 units, more than the 1000 available, and the pointer ends above the screen's
    // edge at y = -220; the drag still counts.
    Drag(middle, middle - Vec2(0, 700));
    EXPECT_FLOAT_EQ(ContentY(), 1000);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0);
    Release(middle - Vec2(0, 700));
}

TEST_F(Scrolling, AFlickCoastsOnAndComesToRestInside) {
    Push(PointerEvent::Kind::Down, middle);
    Frame();
    // One move per frame gives a steady 40 units a frame, from which a velocity can be measured; a
    // single jump would not resemble a flick.
    for (int i = 1; i <= 5; ++i) {
        Push(PointerEvent::Kind::Move, middle - Vec2(0, 20.0f * float(i)));
        Frame();
    }
    EXPECT_FLOAT_EQ(ContentY(), 200);
    EXPECT_GT(scroll.Velocity().y, 0);
    // Released where the last move ended, so any further travel comes from inertia and not from
    // the pointer.
    Release(middle - Vec2(0, 100));
    const float released = ContentY();
    EXPECT_GT(released, 200);  // it coasts from the frame of the release on
    Frame();
    EXPECT_GT(ContentY(), released);
    // Ten seconds are enough for the velocity to reach exactly zero. The half unit above 1000
    // allows for a spring that has not quite closed.
    Run(600);
    EXPECT_EQ(scroll.Velocity(), Vec2(0.0f));
    EXPECT_GT(ContentY(), 300);
    EXPECT_LE(ContentY(), 1000.5f);
}

TEST_F(Scrolling, TheNormalisedPositionPlacesTheContent) {
    int changes = 0;
    scroll.onValueChanged.Connect([&](Vec2) { ++changes; });
    scroll.SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(ContentY(), 1000);
    scroll.SetVerticalNormalizedPosition(0.25f);
    // The offset is (1 - 0.25) * 1000 = 750, and each of the two calls has reported one change.
    EXPECT_FLOAT_EQ(ContentY(), 750);
    EXPECT_EQ(changes, 2);
    // Content shorter than the view rests at the top.
    content.SetSizeDelta({0, 300});
    scroll.SetVerticalNormalizedPosition(0.5f);
    Run(60);
    EXPECT_NEAR(ContentY(), 0, 0.5f);
}

}  // namespace
}  // namespace lf::test
