/*
 * Checks which graphic a point hits, how presses, moves and releases become clicks or drags, and
 * which buttons a tap would reach. Points start out in canvas units, with y up, or as screen
 * pixels from CenterOf(); HitAt() converts the former through Screen(). Push() hands in single
 * events that a following Frame() works through, while Tap() has delivered its click by the time
 * it returns. Buttons from MakeButton() all add to one counter, so the tests check running totals.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace lf::test {
namespace {

class Pointer : public UiFixture {
protected:
    UiImage& Picture(const std::string& name, Transform& parent, Vec2 size, Vec2 position = {0, 0}) {
        RectTransform& rect = Node(name, parent, size);
        rect.SetAnchoredPosition(position);
        return rect.Owner().Add<UiImage>();
    }
    Button& MakeButton(const std::string& name, Transform& parent, Vec2 size, Vec2 position = {0, 0}) {
        UiImage& image = Picture(name, parent, size, position);
        auto& button = image.Owner().Add<Button>();
        // The handler keeps a pointer to the fixture, so the button must not be clicked after the
        // fixture is gone.
        button.onClick.Connect([this] { ++clicks; });
        return button;
    }
    // Returns the object that owns the graphic hit, or null when the ray meets none, so results
    // can be compared by address.
    const Object* HitAt(Vec2 canvasPoint) {
        Graphic* hit = UiSystem::Current().Pointer().Raycast(Screen(canvasPoint));
        return hit ? &hit->Owner() : nullptr;
    }

    int clicks = 0;
};

TEST_F(Pointer, HitsTheTopmostTargetThroughGroupsMasksAndInactiveObjects) {
    UiImage& background = Picture("Background", root, {1080, 1920});
    Button& button = MakeButton("Start", root, {400, 150});
    const Vec2 centre{540, 960};
    EXPECT_EQ(HitAt(centre), &button.Owner());
    // A label over the button lets the tap through; it is no raycast target.
    Node("Label", button.Tf(), {400, 150}).Owner().Add<Text>().SetText("Start");
    EXPECT_EQ(HitAt(centre), &button.Owner());

    // Added last, so it lies above the button and takes the hit until its group stops blocking.
    UiImage& cover = Picture("Cover", root, {1080, 1920});
    auto& group = cover.Owner().Add<CanvasGroup>();
    EXPECT_EQ(HitAt(centre), &cover.Owner());
    group.blocksRaycasts = false;
    EXPECT_EQ(HitAt(centre), &button.Owner());
    group.blocksRaycasts = true;
    cover.Owner().SetActive(false);
    EXPECT_EQ(HitAt(centre), &button.Owner());
    // Cleared while the cover is inactive and left off for the rest of the test; otherwise the
    // cover would take the hits meant for the background and button below.
    cover.raycastTarget = false;
    cover.Owner().SetActive(true);
    EXPECT_EQ(HitAt(centre), &button.Owner());

    // A row that sticks out of a masked viewport is hit only inside the viewport.
    RectTransform& viewport = Node("Viewport", root, {400, 400});
    viewport.SetAnchoredPosition({0, 600});  // centre (540, 1560), 1360 .. 1760 high
    viewport.Owner().Add<RectMask>();
    UiImage& row = Picture("Row", viewport, {400, 600});
    EXPECT_EQ(HitAt({540, 1700}), &row.Owner());
    // The row spans 1260 to 1860, so 1300 lies on it but below the viewport's edge at 1360; the
    // hit falls through to the background.
    EXPECT_EQ(HitAt({540, 1300}), &background.Owner());

    // The canvas of the higher sort order is above.
    Canvas& popup = MakeCanvas("Popup", 5);
    UiImage& dim = Picture("Dim", popup.RootRect(), {1080, 1920});
    EXPECT_EQ(HitAt(centre), &dim.Owner());
    // Rises above the popup's 5, so the same point now finds the button instead of Dim.
    canvas.SetSortOrder(10);
    Frame();
    EXPECT_EQ(HitAt(centre), &button.Owner());
}

TEST_F(Pointer, AClickThroughTheFrameReachesTheButtonsSignal) {
    Picture("Background", root, {1080, 1920});
    Button& button = MakeButton("Start", root, {400, 150});
    Frame();
    const Vec2 at = CenterOf(button.RectTf());
    Tap(at);
    EXPECT_EQ(clicks, 1);

    // Press in one frame, release in the next.
    Push(PointerEvent::Kind::Down, at);
    Frame();
    EXPECT_EQ(button.CurrentState(), Button::State::Pressed);
    // A release a few pixels away but still on the button counts as a click.
    Push(PointerEvent::Kind::Up, at + Vec2(5, 0));
    Frame();
    EXPECT_EQ(clicks, 2);

    // Released elsewhere: no click.
    Push(PointerEvent::Kind::Down, at);
    // All three events are handled in one frame, in the order pushed. The release lands near the
    // screen's corner, far from the button's centre.
    Push(PointerEvent::Kind::Move, {10, 10});
    Push(PointerEvent::Kind::Up, {10, 10});
    Frame();
    EXPECT_EQ(clicks, 2);

    // Not interactable, by itself or by a group above: no click.
    button.SetInteractable(false);
    Tap(at);
    // Switched back on first, so that the group alone can stop the next tap. The unchanged 2 below
    // covers both refused taps.
    button.SetInteractable(true);
    auto& group = root.Owner().Add<CanvasGroup>();
    group.interactable = false;
    Tap(at);
    EXPECT_EQ(clicks, 2);
    group.interactable = true;
    // Shows that the button still works, so the refusals came from the flags.
    Tap(at);
    EXPECT_EQ(clicks, 3);
}

TEST_F(Pointer, ListsTheButtonsATapWouldReach) {
    MakeButton("Pause", root, {120, 120}, {-400, 800});
    Button& hidden = MakeButton("Home", root, {300, 150}, {0, -200});
    MakeButton("Claim", root, {300, 150}, {0, 200});
    Button& off = MakeButton("Close", root, {120, 120}, {400, 800});
    off.SetInteractable(false);
    // Spans 610 to 910 and so hides Home at 685 to 835, but stays clear of Claim, which starts at
    // 1085.
    UiImage& cover = Picture("Cover", root, {1080, 300}, {0, -200});  // lies over Home
    Frame();
    auto names = [] {
        std::vector<std::string> out;
        for (const ReachableButton& b : UiSystem::Current().ReachableButtons()) out.push_back(b.name);
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Pause", "Claim"}));
    const auto buttons = UiSystem::Current().ReachableButtons();
    // Screen y runs down: (1920 - 1760) / 2 = 80, and x is 140 / 2 = 70.
    EXPECT_EQ(buttons[0].position, Vec2(70, 80));  // canvas (140, 1760) at half a pixel a unit

    // Home is listed again without a Frame() in between, in its place by hierarchy and not at the
    // end.
    cover.Owner().SetActive(false);
    EXPECT_EQ(names(), (std::vector<std::string>{"Pause", "Home", "Claim"}));
    Tap(CenterOf(hidden.RectTf()));
    EXPECT_EQ(clicks, 1);
}

class PressRecorder : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    // Must be set before the first event, since the handlers use it unchecked, and the vector must
    // outlive those events.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(const PointerEventData&) override { log->push_back("down"); }
    void OnPointerUp(const PointerEventData&) override { log->push_back("up"); }
};

class DragRecorder : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    std::vector<std::string>* log = nullptr;
    void OnBeginDrag(const PointerEventData&) override { log->push_back("begin"); }
    void OnDrag(const PointerEventData&) override { log->push_back("drag"); }
    void OnEndDrag(const PointerEventData&) override { log->push_back("end"); }
};

// The row has no drag handler, so the drag goes to the list above it. Crossing the threshold first
// releases the pressed row and then begins the drag, which puts "up" before "begin".
TEST_F(Pointer, ADragThatStartsOnAButtonMovesTheListAndClicksNothing) {
    std::vector<std::string> log;
    UiImage& list = Picture("List", root, {800, 800});
    list.Owner().Add<DragRecorder>().log = &log;
    Button& row = MakeButton("Row", list.Tf(), {800, 200});
    row.Owner().Add<PressRecorder>().log = &log;  // beside the button, on the same object: both hear the press
    Frame();
    const Vec2 at = CenterOf(row.RectTf());
    Push(PointerEvent::Kind::Down, at);
    Push(PointerEvent::Kind::Move, at + Vec2(0, 5));  // within the threshold of 10 px at this size
    // This one move logs "up", "begin" and "drag"; the move of 5 before it logs nothing. The final
    // release adds "end" but no second "up" and no click.
    Push(PointerEvent::Kind::Move, at + Vec2(0, 40));
    Push(PointerEvent::Kind::Up, at + Vec2(0, 40));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "begin", "drag", "end"}));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(row.CurrentState(), Button::State::Normal);
}

}  // namespace
}  // namespace lf::test
