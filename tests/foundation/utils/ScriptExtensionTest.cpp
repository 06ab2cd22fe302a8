/*
 * Checks the script helpers: padded level numbers, random picks, and the shake and scroll motions
 * of UI elements. The motions advance only when the engine runs a frame, so the tests step frames
 * of 1/60 s and look at the element in between. Timings are therefore worked out in frames, with
 * some slack where a motion is sampled midway.
 */
#include "foundation/utils/ScriptExtension.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <span>
#include <vector>

#include "engine/core/Failures.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace lf {
namespace {

TEST(ScriptExtension, LevelNumbersArePaddedButNeverCut) {
    // A positive number is filled up to the width. Zero and negative numbers get the full width of
    // zeros in front, so 0 at width 3 is "000" and "0", and -5 at width 2 is "00" and "-5".
    const std::tuple<int32_t, int32_t, const char*> cases[] = {
        {7, 3, "007"}, {123, 3, "123"}, {12345, 3, "12345"}, {0, 3, "0000"}, {-5, 2, "00-5"}, {42, 0, "42"},
    };
    for (auto [number, width, shown] : cases)
        EXPECT_EQ(ScriptExtension::ConvertToLevelFormat(number, width), shown) << number << " " << width;
}

TEST(ScriptExtension, RandomPicksEveryElementAndNothingElse) {
    Engine engine(7);
    const std::vector<int> list = {3, 5, 8};
    std::set<int> seen;
    // With even picks, the chance that 200 draws miss one of three elements is far below one in a
    // billion.
    for (int i = 0; i < 200; ++i) seen.insert(ScriptExtension::Random(list));
    EXPECT_EQ(seen, (std::set<int>{3, 5, 8}));
    const std::array<std::string, 2> array = {"a", "b"};
    std::set<std::string> seenTexts;
    for (int i = 0; i < 100; ++i) seenTexts.insert(ScriptExtension::Random(array));
    EXPECT_EQ(seenTexts.size(), 2u);

    // An empty list gives the element type's default value instead of failing.
    EXPECT_EQ(ScriptExtension::Random(std::vector<int>{}), 0);
    EXPECT_EQ(ScriptExtension::Random(std::span<const std::string>()), "");
}

// A world with one canvas for the UI motions.
class UiMotion : public ::testing::Test {
protected:
    // The cast is on a reference, so it throws if the object was made with another kind of
    // transform.
    static RectTransform& Node(const std::string& name, Transform& parent, Vec2 size) {
        auto& rect = dynamic_cast<RectTransform&>(SceneObject::CreateWith<RectTransform>(name, &parent).Tf());
        rect.SetSizeDelta(size);
        return rect;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(1.0 / 60);
    }

    // Members are made in the order they are declared: the engine must exist before the canvas,
    // and the canvas before the element inside it.
    Engine engine{5};
    Canvas& canvas = SceneObject::CreateWith<RectTransform>("Canvas").Add<Canvas>();
    RectTransform& element = Node("Element", canvas.RootRect(), {100, 100});
};

// Awaiting a cancelled shake throws here, and the flag lets the test see it. The flag is passed by
// pointer, so it must outlive the task.
Task<> AwaitShake(Task<> shake, bool* cancelled) {
    try {
        co_await shake;
    } catch (const OperationCanceled&) {
        *cancelled = true;
    }
}

TEST_F(UiMotion, AShakeStaysStillForItsDelayThenJumpsWithinTheAmplitudeAndEndsAtRest) {
    const Vec2 rest(5, 5);
    // Starts away from the rest position, so the next check shows that the shake moves the element
    // there at once.
    element.SetAnchoredPosition({40, 40});
    Task<> shake = ScriptExtension::Shake(element, 0.5f, 0.1f, 10.0f, rest);
    EXPECT_EQ(element.AnchoredPosition(), rest);
    Frames(6);  // 0.1 s: five physics steps, not yet past the delay
    EXPECT_EQ(element.AnchoredPosition(), rest);
    int moved = 0;
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        const Vec2 offset = element.AnchoredPosition() - rest;
        EXPECT_LE(glm::length(offset), 10.0f + 1e-4f);
        if (offset != Vec2(0.0f)) ++moved;
    }
    // The 20 frames cover a third of a second, all within the shake. The slack allows for the end
    // of the delay and for a jump that lands on the rest position.
    EXPECT_GT(moved, 15);
    // 36 frames in all are 0.6 s, the delay of 0.1 and the duration of 0.5 together.
    Frames(10);
    EXPECT_TRUE(shake.IsDone());
    EXPECT_EQ(element.AnchoredPosition(), rest);
}

TEST_F(UiMotion, AShakeEndsQuietlyWhenItsElementGoesAndThrowsWhenCancelled) {
    // Compared as a difference, because earlier tests may have raised the count. Nobody awaits the
    // forgotten shake, so a failure in it would show only here.
    const uint64_t failures = Failures::Count();
    ScriptExtension::Shake(element, 5.0f, 0.0f, 10.0f, {0, 0}).Forget();
    Frames(3);
    SceneObject::Destroy(&element.Owner());
    Frames(3);
    EXPECT_EQ(Failures::Count(), failures);

    RectTransform& other = Node("Other", canvas.RootRect(), {100, 100});
    CancellationSource source;
    bool cancelled = false;
    Task<> watch = AwaitShake(ScriptExtension::Shake(other, 5.0f, 0.0f, 10.0f, {0, 0}, source.Token()), &cancelled);
    Frames(3);
    source.Cancel();
    Frames(2);
    EXPECT_TRUE(watch.IsDone());
    EXPECT_TRUE(cancelled);
}

TEST_F(UiMotion, ScrollToReachesTheItemLinearlyOverTheDuration) {
    // The goal is 1 at the top and falls by the distance to the item's middle: 1 - (1000 + 50) /
    // 1500 = 0.3. In the next line the content size counts by its magnitude: 1 - 50 / 200 = 0.75.
    EXPECT_FLOAT_EQ(ScriptExtension::ScrollGoal(-1000, 100, 1500), 0.3f);
    EXPECT_FLOAT_EQ(ScriptExtension::ScrollGoal(0, 100, -200), 0.75f);

    RectTransform& content = Node("Content", element, {0, 1500});
    element.SetSizeDelta({500, 500});
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    RectTransform& item = Node("Item", content, {100, 100});
    item.SetAnchoredPosition({0, -1000});
    ScrollRect& scroll = element.Owner().Add<ScrollRect>();
    scroll.content = content;
    // Without inertia nothing but ScrollTo moves the content, so the position can be compared
    // closely.
    scroll.inertia = false;
    Frames(1);
    ASSERT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1);

    ScriptExtension::ScrollTo(scroll, item, 0.5f);
    Frames(16);  // the layout frame, then about half the duration
    // Halfway from 1 to 0.3 is 0.65; the bounds allow about four frames either way.
    const float halfway = scroll.VerticalNormalizedPosition();
    EXPECT_GT(halfway, 0.55f);
    EXPECT_LT(halfway, 0.75f);
    Frames(20);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.3f, 1e-5f);

    ScriptExtension::ScrollTo(scroll, nullptr, 0.5f);  // no target: nothing happens
    Frames(5);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.3f, 1e-5f);
}

}  // namespace
}  // namespace lf
