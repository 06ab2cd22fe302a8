/*
 * Builds small scenes of images and checks the draw list made from them, down to the renderer's
 * batch. BuildDrawList() turns the live tree into one entry per canvas, each with its items in
 * drawing order, and DrawList() hands back the list built last. Expected rectangles are worked out
 * by hand from the 1080 by 1920 root canvas, on which a picture sits centred unless it is given a
 * position. Most scenes go through Frame() first, while the image test changes fields and calls
 * BuildDrawList() again straight away.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/UiBatch.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiBatchFeed.h"
#include "engine/ui/UiImage.h"

namespace lf::test {
namespace {

class Drawing : public UiFixture {
protected:
    UiImage& Picture(const std::string& name, Transform& parent, Vec2 size, Vec2 position = {0, 0}) {
        RectTransform& rect = Node(name, parent, size);
        rect.SetAnchoredPosition(position);
        return rect.Owner().Add<UiImage>();
    }
    // Names are read through each item's source at the time of the call, so the drawn objects must
    // still be alive. Comparing the whole vector checks the order and also that nothing extra was
    // drawn.
    std::vector<std::string> Sources(const UiCanvasDraw& draw) {
        std::vector<std::string> names;
        for (const UiDrawItem& item : draw.items) names.push_back(item.source->Owner().Name());
        return names;
    }
};

TEST_F(Drawing, CanvasesDrawInSortOrderAndTreesInHierarchyOrder) {
    // Made first but with sort order 3, so it comes second only if canvases are ordered by that
    // number and not by creation.
    Canvas& top = MakeCanvas("Top", 3);
    Picture("Dialog", top.RootRect(), {600, 400});
    UiImage& back = Picture("Back", root, {1080, 1920});
    UiImage& card = Picture("Card", back.Tf(), {500, 500});
    Picture("Badge", card.Tf(), {50, 50});
    // A sibling of Back: its last place shows that Back's whole subtree is drawn, depth first,
    // before the next sibling.
    Picture("Later", root, {10, 10});
    Frame();
    const auto& canvases = UiSystem::Current().BuildDrawList().Canvases();
    ASSERT_EQ(canvases.size(), 2u);
    EXPECT_EQ(Sources(canvases[0]), (std::vector<std::string>{"Back", "Card", "Badge", "Later"}));
    EXPECT_EQ(Sources(canvases[1]), (std::vector<std::string>{"Dialog"}));
    EXPECT_EQ(canvases[0].size, Vec2(1080, 1920));
    EXPECT_EQ(canvases[0].scale, 0.5f);
    // y runs down in the draw list: the card's upper left is at (290, 710).
    EXPECT_EQ(canvases[0].items[1].rect, (Rect2{290, 710, 500, 500}));
    EXPECT_EQ(canvases[0].items[1].transform, glm::mat3(1.0f));
}

TEST_F(Drawing, MasksClipGroupsFadeAndHiddenThingsAreLeftOut) {
    RectTransform& viewport = Node("Viewport", root, {400, 400});
    viewport.Owner().Add<RectMask>();
    Picture("Inside", viewport, {400, 800});
    // The viewport reaches 200 from its centre and this picture spans 550 to 650, so no part of it
    // can show and it gets no item. Inside sticks out too but overlaps the viewport, so it is kept
    // and clipped.
    Picture("Outside", viewport, {100, 100}, {0, 600});
    UiImage& faded = Picture("Faded", root, {100, 100});
    faded.color = Color::Rgb(0xFF4D5A, 0.8f);
    // The group's alpha multiplies the image's own: 0.8 * 0.5 = 0.4, as checked below.
    faded.Owner().Add<CanvasGroup>().alpha = 0.5f;
    UiImage& gone = Picture("Gone", root, {100, 100});
    gone.Owner().Add<CanvasGroup>().alpha = 0;
    Picture("Inactive", root, {100, 100}).Owner().SetActive(false);
    Picture("Disabled", root, {100, 100}).SetEnabled(false);
    Frame();
    const auto& items = UiSystem::Current().BuildDrawList().Canvases().at(0).items;
    EXPECT_EQ(Sources(UiSystem::Current().DrawList().Canvases()[0]), (std::vector<std::string>{"Inside", "Faded"}));
    EXPECT_TRUE(items[0].clipped);
    // The clip is the viewport's rectangle, not the picture's: (1080 - 400) / 2 = 340 and (1920 -
    // 400) / 2 = 760.
    EXPECT_EQ(items[0].clip, (Rect2{340, 760, 400, 400}));
    EXPECT_FALSE(items[1].clipped);
    EXPECT_FLOAT_EQ(items[1].color.a, 0.4f);
}

TEST_F(Drawing, ImagesFillSliceRoundAndCarryTheirLook) {
    auto sprite = std::make_shared<Sprite>(Sprite{"bar", nullptr, {0, 0, 1, 1}, {200, 40}, {8, 8, 8, 8}});
    UiImage& bar = Picture("Bar", root, {400, 40});
    bar.SetSprite(sprite);
    bar.type = UiImage::Type::Filled;
    // The whole bar lies at (340, 940) and measures 400 by 40. A quarter from the end starts at
    // 340 + 300 = 640; a vertical quarter from the start is the bottom 10 units, at 940 + 30 =
    // 970. The uv holds two corners, not a corner and a size, so the picture is cut off and not
    // squeezed.
    const std::tuple<UiImage::FillMethod, UiImage::FillOrigin, Rect2, Vec4> cases[] = {
        {UiImage::FillMethod::Horizontal, UiImage::FillOrigin::Start, {340, 940, 100, 40}, {0, 0, 0.25f, 1}},
        {UiImage::FillMethod::Horizontal, UiImage::FillOrigin::End, {640, 940, 100, 40}, {0.75f, 0, 1, 1}},
        {UiImage::FillMethod::Vertical, UiImage::FillOrigin::Start, {340, 970, 400, 10}, {0, 0.75f, 1, 1}},
    };
    bar.fillAmount = 0.25f;
    for (const auto& [method, origin, rect, uv] : cases) {
        bar.fillMethod = method;
        bar.fillOrigin = origin;
        const UiDrawItem item = UiSystem::Current().BuildDrawList().Canvases()[0].items.at(0);
        EXPECT_EQ(item.rect, rect) << int(method) << int(origin);
        EXPECT_EQ(item.uv, uv) << int(method) << int(origin);
    }
    bar.fillMethod = UiImage::FillMethod::Radial360;
    EXPECT_EQ(UiSystem::Current().BuildDrawList().Canvases()[0].items.at(0).kind, UiDrawItem::Kind::RadialFill);
    // An empty fill yields no item at all, not one of zero width.
    bar.fillAmount = 0;
    EXPECT_TRUE(UiSystem::Current().BuildDrawList().Canvases()[0].items.empty());

    // fillAmount is still 0 here, yet an item is expected: the amount counts for the Filled type
    // and not for Sliced.
    bar.type = UiImage::Type::Sliced;
    auto overlay = std::make_shared<UiMaterial>("HoleOverlay");
    overlay->SetFloat("_UseHoleRect", 1);
    bar.material = overlay;
    UiDrawItem sliced = UiSystem::Current().BuildDrawList().Canvases()[0].items.at(0);
    EXPECT_EQ(sliced.kind, UiDrawItem::Kind::Sliced);
    EXPECT_EQ(sliced.border, Vec4(8));
    // The item must point at the very material set on the image. This is an ASSERT because the
    // next line dereferences the pointer.
    ASSERT_EQ(sliced.material, overlay.get());
    EXPECT_TRUE(sliced.material->HasProperty("_UseHoleRect"));

    UiImage& card = Picture("Card", root, {300, 200});
    card.cornerRadius = 500;  // no more than half the shorter side
    card.Tf().SetLocalEulerAngles({0, 0, 90});
    const UiDrawItem rounded = UiSystem::Current().BuildDrawList().Canvases()[0].items.at(1);
    EXPECT_EQ(rounded.kind, UiDrawItem::Kind::RoundedRect);
    // Half the shorter side is min(300, 200) / 2 = 100, which replaces the 500 asked for.
    EXPECT_FLOAT_EQ(rounded.radius, 100);
    const Rect2 turned = rounded.CanvasBounds();  // a quarter turn about the centre (540, 960)
    // The quarter turn swaps width and height in the bounds; the tolerance absorbs the rounding of
    // the rotation.
    EXPECT_NEAR(turned.width, 200, 1e-3f);
    EXPECT_NEAR(turned.height, 300, 1e-3f);
    EXPECT_NEAR(turned.Center().x, 540, 1e-3f);
    EXPECT_NEAR(turned.Center().y, 960, 1e-3f);
}

TEST_F(Drawing, TheFeedGivesTheRenderersBatchClipsAndHoles) {
    RectTransform& viewport = Node("Viewport", root, {400, 400});
    viewport.Owner().Add<RectMask>();
    Picture("Row", viewport, {400, 800});
    UiImage& overlay = Picture("Overlay", root, {1080, 1920});
    auto material = std::make_shared<UiMaterial>("HoleOverlay");
    material->SetFloat("_UseHoleRect", 1);
    material->SetFloat("_Darkness", 0.7f);
    material->SetVector("_HoleCenter", {0.5f, 0.25f, 0, 0});
    overlay.material = material;
    Frame();
    UiBatch batch;
    // The list is not rebuilt here: the feed reads the one that Frame() left behind.
    UiBatchFeed::Fill(UiSystem::Current().DrawList(), batch);
    ASSERT_EQ(batch.Commands().size(), 2u);
    EXPECT_TRUE(batch.Commands()[0].clipped);
    EXPECT_EQ(batch.Commands()[0].clip, (UiRect{340, 760, 400, 400}));
    // An index into Holes(), where the material's hole properties end up. Of _HoleCenter, x and y
    // become the centre.
    EXPECT_EQ(batch.Commands()[1].hole, 0);
    ASSERT_EQ(batch.Holes().size(), 1u);
    EXPECT_EQ(batch.Holes()[0].center, Vec2(0.5f, 0.25f));
    EXPECT_FLOAT_EQ(batch.Holes()[0].darkness, 0.7f);
}

}  // namespace
}  // namespace lf::test
