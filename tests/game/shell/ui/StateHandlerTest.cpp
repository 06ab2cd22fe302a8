/*
 * Checks how a state number becomes a sprite, a colour or one shown object, and how the screen's
 * safe rectangle becomes anchors. Each test builds a small scene in its fixture's engine, calls
 * the handler directly and reads the outcome back from the image, the object or the rect. Handlers
 * can pass a state on to handlers below them, so some tests place a second handler on a child and
 * watch what reaches it. The safe area tests answer whether ads are on through a hook and announce
 * their removal through an event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "shell/ui/UiHooks.h"
#include "shell/ui/panels/SafeAreaHandler.h"
#include "shell/ui/states/ImageStateHandler.h"
#include "shell/ui/states/ObjectStateHandler.h"

namespace lf {
namespace {

SpritePtr MakeSprite(const char* name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    // The repeat test expects an image's rect to take exactly this size from the sprite.
    sprite->pixelSize = {40, 20};
    return sprite;
}

class StateHandlers : public ::testing::Test {
protected:
    // Declared first: the members below create scene objects in their initialisers, which run in
    // declaration order.
    Engine engine{13};
    SceneObject& root = SceneObject::CreateWith<RectTransform>("Cell");
    UiImage& image = root.Add<UiImage>();
    SpritePtr done = MakeSprite("done"), today = MakeSprite("today");
};

TEST_F(StateHandlers, AnImageTakesTheSpriteAndColourOfItsState) {
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    struct Case {
        bool hideBeyond;
        int state;
        const char* sprite;  // expected after the state
        bool enabled;
        Color color;
    };
    const Case cases[] = {
        {false, 0, "done", true, red},
        {false, 1, "today", true, green},  // no third colour: the colour stays
        {false, 2, "today", true, green},  // beyond the sprites: the previous sprite stays
        {true, 2, "today", false, green},
    };
    for (const Case& c : cases) {
        SceneObject& cell = SceneObject::CreateWith<RectTransform>("Cell");
        auto& cellImage = cell.Add<UiImage>();
        auto& handler = cell.Add<ImageStateHandler>(std::vector<SpritePtr>{done, today}, std::vector<Color>{red, green},
                                                    false, c.hideBeyond);
        // Walks up from state 0, because what a state past the lists leaves behind depends on the
        // one before it. In the last row state 1 sets "today" and green, then state 2 only
        // disables the image.
        for (int state = 0; state <= c.state; ++state) handler.SetState(state);
        EXPECT_EQ(cellImage.GetSprite()->name, c.sprite) << c.state;
        EXPECT_EQ(cellImage.Enabled(), c.enabled) << c.state;
        EXPECT_EQ(cellImage.color, c.color) << c.state;
    }
}

TEST_F(StateHandlers, TheFirstStateAppliesAndARepeatChangesNothingBelowEither) {
    auto& handler =
        root.Add<ImageStateHandler>(std::vector<SpritePtr>{done, today}, std::vector<Color>{}, true, false, true);
    SceneObject& child = SceneObject::CreateWith<RectTransform>("Mark", &root.Tf());
    child.SetActive(false);
    auto& other = child.Add<ObjectStateHandler>();
    other.group = 5;
    // No state is held before the first call, so state 0 counts as a change and not as a repeat.
    EXPECT_EQ(handler.CurrentState(), StateHandler::NoState);
    handler.SetState(0);
    EXPECT_EQ(image.GetSprite(), done);
    EXPECT_EQ(image.RectTf().SizeDelta(), Vec2(40, 20));
    EXPECT_EQ(other.CurrentState(), 0);  // inactive and of another group, still reached
    // Marks both handlers' results with values that state 0 would not give. If the repeat were
    // applied again, the image would go back to "done" and the child to 0.
    other.SetCurrentState(3);
    image.SetSprite(today);
    handler.SetState(0);
    EXPECT_EQ(image.GetSprite(), today);
    EXPECT_EQ(other.CurrentState(), 3);
}

TEST_F(StateHandlers, AnObjectHandlerShowsOneObjectAndPassesItsStateWithinItsGroup) {
    std::vector<Ref<SceneObject>> objects;
    for (const char* name : {"Off", "On"}) objects.emplace_back(SceneObject::Create(name, &root.Tf()));
    // The list has a gap in the middle, so state 2 shows "On", which is objects[1] here, and state
    // 1 names nothing.
    auto& handler = root.Add<ObjectStateHandler>(std::vector<Ref<SceneObject>>{objects[0], nullptr, objects[1]}, true);
    handler.group = 1;
    SceneObject& below = SceneObject::Create("Below", &root.Tf());
    auto& sameGroup = below.Add<ObjectStateHandler>();
    sameGroup.group = 1;
    // Sits on the same object as the first one, so only the group number can explain why one is
    // reached and the other is not.
    auto& otherGroup = below.Add<ObjectStateHandler>();
    otherGroup.group = 2;

    handler.SetState(2);
    EXPECT_FALSE(objects[0]->ActiveSelf());
    EXPECT_TRUE(objects[1]->ActiveSelf());
    EXPECT_EQ(sameGroup.CurrentState(), 2);
    EXPECT_EQ(otherGroup.CurrentState(), StateHandler::NoState);
    handler.SetState(1);  // a missing entry: all hidden
    handler.SetState(7);  // beyond the list: all hidden
    EXPECT_FALSE(objects[0]->ActiveSelf());
    EXPECT_FALSE(objects[1]->ActiveSelf());
}

class SafeArea : public ::testing::Test {
protected:
    SafeArea() { engine.SetScreenSize({540, 960}); }

    // Builds a new object for each call, so no case sees the anchors of another. The flags are set
    // after the handler is added, and SetView then works out the anchors from them.
    RectTransform& Fit(bool offsetForAd, bool lockMaxY) {
        SceneObject& object = SceneObject::CreateWith<RectTransform>("Safe", &canvas.RootRect());
        auto& handler = object.Add<SafeAreaHandler>();
        handler.offsetForAd = offsetForAd;
        handler.lockMaxY = lockMaxY;
        engine.Frame(1.0 / 60);
        handler.SetView();
        return static_cast<RectTransform&>(object.Tf());
    }

    Engine engine{14};
    Canvas& canvas = SceneObject::CreateWith<RectTransform>("Canvas").Add<Canvas>();
};

TEST_F(SafeArea, AnchorsFollowTheSafeAreaAndLeaveRoomForTheBanner) {
    // A notch of 48 pixels at the top and 24 at the bottom, seen from the top left.
    UiSystem::Current().SetSafeArea(Rect2{0, 48, 540, 888});
    engine.Frame(1.0 / 60);
    const float k = canvas.ScaleFactor();  // 0.5 pixels a unit
    struct Case {
        bool adsOn, offsetForAd, lockMaxY;
        float bottom, top;
    };
    // The safe area ends at 48 + 888 = 936, which leaves 24 pixels below it. Counted from the
    // bottom the anchors are 24 / 960 = 0.025 and 912 / 960 = 0.95. The banner adds 200 units *
    // 0.5 = 100 pixels, so the first row's bottom is 124 / 960, about 0.129. The last row has ads
    // on but asks for no offset, and its locked top stays at 1.
    const Case cases[] = {
        {true, true, false, 24.0f / 960 + 200 * k / 960, 912.0f / 960},
        {false, true, false, 24.0f / 960, 912.0f / 960},
        {true, false, true, 24.0f / 960, 1},
    };
    for (const Case& c : cases) {
        // Captured by value, as the hook stays in place after this round of the loop.
        UiHooks::Current().isAd = [adsOn = c.adsOn] { return adsOn; };
        RectTransform& rect = Fit(c.offsetForAd, c.lockMaxY);
        EXPECT_FLOAT_EQ(rect.AnchorMin().x, 0);
        EXPECT_FLOAT_EQ(rect.AnchorMin().y, c.bottom);
        EXPECT_FLOAT_EQ(rect.AnchorMax().x, 1);
        EXPECT_FLOAT_EQ(rect.AnchorMax().y, c.top);
    }
}

TEST_F(SafeArea, RemovingAdsDropsTheBannerRoom) {
    bool adsOn = true;
    // Captured by reference, so that the change further down alters the hook's answer.
    UiHooks::Current().isAd = [&] { return adsOn; };
    RectTransform& rect = Fit(true, false);
    EXPECT_GT(rect.AnchorMin().y, 0);
    adsOn = false;
    // The event alone must bring the anchor down: neither SetView nor a frame follows it.
    UiHooks::Current().adRemoved.Invoke();
    EXPECT_FLOAT_EQ(rect.AnchorMin().y, 0);
}

}  // namespace
}  // namespace lf
