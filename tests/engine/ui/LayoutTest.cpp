/*
 * Checks how layout groups, fitters and text settle their sizes and places together when a frame
 * runs. Each test builds a small tree, calls Frame() so that the layout pass runs, and then
 * compares sizes and upper-left offsets with sums done by hand. After a change another Frame() is
 * needed before the new geometry can be read. The last test counts size queries to show that
 * frames without a change do no layout work.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/Text.h"

namespace lf::test {
namespace {

// Counts how often the layout pass asks it for its sizes.
class CountingElement : public Component, public ILayoutElement {
public:
    // Grows with each query, whichever axis is asked for, and is never reset, so tests compare it
    // with an earlier reading.
    int asked = 0;
    LayoutSizes SizesAlong(RectTransform::Axis) override {
        ++asked;
        return {0, 50, 0};
    }
};

class Layout : public UiFixture {
protected:
    // A child of `parent` that reports the given sizes along both axes.
    RectTransform& Sized(Transform& parent, float preferred, float flexible = 0, float min = 0) {
        RectTransform& child = Node("Child", parent);
        // One set of figures serves both axes, so the same helper suits rows and columns.
        auto& element = child.Owner().Add<LayoutElement>();
        element.preferredWidth = element.preferredHeight = preferred;
        element.flexibleWidth = element.flexibleHeight = flexible;
        element.minWidth = element.minHeight = min;
        return child;
    }
    // Distance of a child's edges from its parent's upper left, in canvas units, y down.
    static Vec2 TopLeftIn(const RectTransform& parent, const RectTransform& child) {
        // CanvasBounds() has y running up, with y as the lower edge, so the upper edge is y +
        // height. A parent from 0 to 100 and a child from 60 to 90 give 100 - 90 = 10 down.
        const Rect2 p = parent.CanvasBounds(), c = child.CanvasBounds();
        return {c.x - p.x, (p.y + p.height) - (c.y + c.height)};
    }
};

TEST_F(Layout, AColumnStacksChildrenAndItsFitterHugsThem) {
    // The height of 10 is a throwaway: the fitter replaces it with the column's preferred height.
    RectTransform& list = Node("List", root, {500, 10});
    auto& column = list.Owner().Add<VerticalLayoutGroup>();
    column.padding = {20, 20, 20, 20};
    column.spacing = 10;
    column.controlChildWidth = column.controlChildHeight = true;
    column.expandChildWidth = true;
    list.Owner().Add<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    RectTransform& a = Sized(list, 100);
    RectTransform& b = Sized(list, 50);
    RectTransform& c = Sized(list, 100);
    Frame();
    EXPECT_FLOAT_EQ(list.Size().y, 20 + 100 + 10 + 50 + 10 + 100 + 20);
    EXPECT_EQ(TopLeftIn(list, a), Vec2(20, 20));
    // Padding 20, first child 100 and spacing 10 make 130; the third child follows at 130 + 50 +
    // 10 = 190.
    EXPECT_EQ(TopLeftIn(list, b), Vec2(20, 130));
    EXPECT_EQ(TopLeftIn(list, c), Vec2(20, 190));
    // The inner width is 500 less 20 of padding on each side.
    EXPECT_FLOAT_EQ(b.Size().x, 460);  // preferred 50, but expanded to the column's inner width
    column.expandChildWidth = false;
    // The flag is set by a bare assignment, so the layout is marked dirty by hand; a frame with
    // nothing marked would leave the old widths.
    list.MarkLayoutDirty();
    Frame();
    EXPECT_FLOAT_EQ(b.Size().x, 50);
    // Hiding a row closes the gap in the next frame's layout.
    b.Owner().SetActive(false);
    Frame();
    // The hidden row takes its spacing with it: c moves up to 20 + 100 + 10 = 130, and the list
    // shrinks to 20 + 100 + 10 + 100 + 20 = 250. No explicit marking is needed after SetActive().
    EXPECT_EQ(TopLeftIn(list, c), Vec2(20, 130));
    EXPECT_FLOAT_EQ(list.Size().y, 250);
}

TEST_F(Layout, ARowSharesRoomByMinimumPreferredAndFlexibleSizes) {
    struct Case {
        float width;
        std::vector<LayoutSizes> children;  // min, preferred, flexible
        // Both run parallel to children and are read by the child's index, so each needs one entry
        // per child.
        std::vector<float> sizes, positions;
    };
    const Case cases[] = {
        // Ample room: preferred sizes, then the rest by flexible shares (600 split 1 : 3).
        {1000, {{0, 200, 0}, {0, 100, 1}, {0, 100, 3}}, {200, 250, 550}, {0, 200, 450}},
        // Short of room: halfway between minimum (200 in all) and preferred (400).
        {300, {{100, 200, 0}, {100, 200, 0}}, {150, 150}, {0, 150}},
        // Below the minimum: minimum sizes, overflowing.
        {100, {{100, 200, 0}, {100, 200, 0}}, {100, 100}, {0, 100}},
    };
    for (const Case& c : cases) {
        RectTransform& row = Node("Row", root, {c.width, 100});
        auto& group = row.Owner().Add<HorizontalLayoutGroup>();
        group.controlChildWidth = true;
        std::vector<RectTransform*> children;
        // LayoutSizes lists the minimum first, while Sized() takes preferred, flexible, minimum;
        // the fields are passed by name to keep them from being mixed up.
        for (const LayoutSizes& sizes : c.children)
            children.push_back(&Sized(row, sizes.preferred, sizes.flexible, sizes.min));
        Frame();
        // For the first case 1000 - 400 leaves 600, shared as 150 and 450 on top of 100 each. For
        // the second, (300 - 200) / (400 - 200) = 0.5, so each child gets 100 + 0.5 * 100 = 150.
        for (size_t i = 0; i < children.size(); ++i) {
            EXPECT_FLOAT_EQ(children[i]->Size().x, c.sizes[i]) << c.width << " child " << i;
            EXPECT_FLOAT_EQ(TopLeftIn(row, *children[i]).x, c.positions[i]) << c.width << " child " << i;
        }
        // Each case starts without the row of the case before it.
        SceneObject::Destroy(&row.Owner());
        Frame();
    }
}

TEST_F(Layout, ChildrenWhoseSizeIsTheirOwnArePlacedByTheAlignment) {
    RectTransform& row = Node("Row", root, {500, 300});
    auto& group = row.Owner().Add<HorizontalLayoutGroup>();
    group.childAlignment = Alignment::MiddleCenter;
    group.spacing = 20;
    RectTransform& a = Node("A", row, {100, 100});
    RectTransform& b = Node("B", row, {100, 60});
    Frame();
    EXPECT_EQ(TopLeftIn(row, a), Vec2(140, 100));  // (500 - 220) / 2 before; (300 - 100) / 2 above
    // Across, 140 + 100 + 20 = 260; down, (300 - 60) / 2 = 120, since each child is centred by its
    // own height.
    EXPECT_EQ(TopLeftIn(row, b), Vec2(260, 120));
    EXPECT_EQ(b.Size(), Vec2(100, 60));
}

TEST_F(Layout, WrappedTextGivesItsColumnItsHeight) {
    RectTransform& list = Node("List", root, {100, 10});
    auto& column = list.Owner().Add<VerticalLayoutGroup>();
    column.controlChildWidth = column.controlChildHeight = true;
    list.Owner().Add<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    RectTransform& label = Node("Label", list);
    auto& text = label.Owner().Add<Text>();
    text.SetFontSize(40);
    text.SetText("aaaa aaaa");  // 170 units wide on one line; two lines of 48 in a width of 100
    Frame();
    // Width has to be settled before height is asked for: at its preferred 170 the text would need
    // one line, and the list would come out at 48 instead of 96.
    EXPECT_FLOAT_EQ(label.Size().x, 100);
    EXPECT_FLOAT_EQ(list.Size().y, 96);
    // Four letters fit in the width of 100, so one line of 48 remains. SetText() brings about the
    // new layout without any marking here.
    text.SetText("aaaa");
    Frame();
    EXPECT_FLOAT_EQ(list.Size().y, 48);
}

TEST_F(Layout, AGridFillsRowsOfAsManyCellsAsTheWidthHolds) {
    RectTransform& grid = Node("Grid", root, {350, 10});
    auto& cells = grid.Owner().Add<GridLayoutGroup>();
    cells.cellSize = {100, 100};
    cells.spacing = {10, 10};
    grid.Owner().Add<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    std::vector<RectTransform*> children;
    for (int i = 0; i < 5; ++i) children.push_back(&Node("Cell", grid, {30, 30}));
    Frame();
    // Three cells need 3 * 100 + 2 * 10 = 320 of the 350, and a fourth would need 430. Five cells
    // thus take two rows: 2 * 100 + 10 = 210.
    EXPECT_FLOAT_EQ(grid.Size().y, 210);
    EXPECT_EQ(TopLeftIn(grid, *children[2]), Vec2(220, 0));
    EXPECT_EQ(TopLeftIn(grid, *children[3]), Vec2(0, 110));
    // The cell size overrides the 30 by 30 that the child was made with.
    EXPECT_EQ(children[4]->Size(), Vec2(100, 100));
}

TEST_F(Layout, RunsOnlyInFramesAfterSomethingChanged) {
    RectTransform& row = Node("Row", root, {500, 100});
    row.Owner().Add<HorizontalLayoutGroup>().controlChildWidth = true;
    auto& counter = Node("Counted", row).Owner().Add<CountingElement>();
    RectTransform& label = Node("Label", row);
    auto& text = label.Owner().Add<Text>();
    Frame();
    // How many queries one pass makes is left open; what matters is whether the count moves
    // afterwards.
    const int afterFirst = counter.asked;
    EXPECT_GT(afterFirst, 0);
    Frame();
    Frame();
    EXPECT_EQ(counter.asked, afterFirst);
    // The label is a sibling of the counter, so a new text makes the row ask all its children
    // again.
    text.SetText("longer");
    Frame();
    EXPECT_GT(counter.asked, afterFirst);
    const int afterText = counter.asked;
    row.SetAnchoredPosition({10, 0});  // a move changes no size
    Frame();
    EXPECT_EQ(counter.asked, afterText);
}

}  // namespace
}  // namespace lf::test
