/*
 * Replays a draw list as calls on the 2D batch, canvas by canvas and item by item in list order.
 * Fill clears the batch and sets clip and transform around each item, AddItem picks the batch call
 * for the item's kind, and AddText groups glyphs into runs of one colour. Connect hands the
 * drawing system a callback that refills one shared batch from the current UI each time it is
 * called.
 */
#include "engine/ui/UiBatchFeed.h"

#include "engine/render/DrawingSystem.h"
#include "engine/render/Font.h"
#include "engine/render/UiBatch.h"
#include "engine/ui/RendererFont.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiMaterial.h"
#include "engine/ui/UiSystem.h"

namespace lf {
namespace {

UiRect ToBatch(const Rect2& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

// The property's presence makes an overlay, not its value; with a value of 0 the item still goes
// to Hole, with useHole false.
bool IsHoleOverlay(const UiMaterial* material) { return material && material->HasProperty("_UseHoleRect"); }

HoleOverlay HoleOf(const UiMaterial& material) {
    HoleOverlay hole;
    hole.center = Vec2(material.GetVector("_HoleCenter"));
    hole.axisX = Vec2(material.GetVector("_HoleAxisX"));
    hole.axisY = Vec2(material.GetVector("_HoleAxisY"));
    hole.darkness = material.GetFloat("_Darkness");
    hole.softness = material.GetFloat("_Softness");
    hole.useHole = material.GetFloat("_UseHoleRect") > 0.5f;
    return hole;
}

// Runs of glyphs of one colour, each one call of the batch.
void AddText(UiBatch& batch, const UiDrawItem& item, Font& font) {
    const auto& glyphs = item.glyphs;
    for (size_t start = 0; start < glyphs.size();) {
        const TextGlyph& first = glyphs[start];
        TextLayout run;
        // The first glyph matches itself, so a run takes in at least one glyph and the outer loop
        // moves on.
        size_t end = start;
        for (; end < glyphs.size(); ++end) {
            const TextGlyph& glyph = glyphs[end];
            if (glyph.hasColor != first.hasColor || (glyph.hasColor && !(glyph.color == first.color))) break;
            if (glyph.sprite >= 0) continue;  // drawn as quads of their own
            const GlyphInfo& info = font.Glyph(glyph.codepoint);
            if (info.page < 0) continue;
            run.glyphs.push_back(
                {glyph.position + info.offset * glyph.size, info.size * glyph.size, info.uv, info.page, info.color});
        }
        Color color = item.color;
        // A glyph's own colour still fades with the text: alpha 0.5 in an item of alpha 0.5 draws
        // at 0.25.
        if (first.hasColor) color = {first.color.r, first.color.g, first.color.b, first.color.a * item.color.a};
        batch.Text(font, run, item.rect.Min(), color, item.outlineColor, item.outlineWidth);
        start = end;
    }
}

void AddItem(UiBatch& batch, const UiDrawItem& item, Font* fallback) {
    const UiRect rect = ToBatch(item.rect);
    switch (item.kind) {
        case UiDrawItem::Kind::Quad: {
            if (IsHoleOverlay(item.material)) return batch.Hole(rect, item.color, HoleOf(*item.material));
            Vec4 uv = item.uv;
            if (item.flipY) std::swap(uv.y, uv.w);
            return batch.Quad(rect, item.color, item.texture, uv);
        }
        case UiDrawItem::Kind::RoundedRect:
            return batch.RoundedRect(rect, item.radius, item.color);
        case UiDrawItem::Kind::Sliced:
            if (!item.texture) return batch.Quad(rect, item.color);
            return batch.Sliced(rect, *item.texture, item.border, item.color, item.borderScale);
        case UiDrawItem::Kind::RadialFill:
            // The batch fills clockwise only.
            return batch.Filled(rect, item.color, FillMethod::Radial, item.fillAmount, item.texture, item.uv);
        case UiDrawItem::Kind::Text: {
            // A null font or one of another class gives null here, which leaves the fallback.
            auto* own = dynamic_cast<RendererFont*>(item.font);
            Font* font = own ? &own->Face() : fallback;
            if (font) AddText(batch, item, *font);
            return;
        }
    }
}

}  // namespace

void UiBatchFeed::Fill(const UiDrawList& list, UiBatch& batch, Font* fallback) {
    batch.Clear();
    if (list.Canvases().empty()) return;
    batch.SetCanvasSize(list.Canvases().front().size);
    for (const UiCanvasDraw& canvas : list.Canvases()) {
        for (const UiDrawItem& item : canvas.items) {
            // The clip is in canvas space, so it is pushed before the item's transform is set. It
            // is already the intersection of the nested clips, so one push is enough.
            if (item.clipped) batch.PushClip(ToBatch(item.clip));
            batch.SetTransform(item.transform);
            AddItem(batch, item, fallback);
            batch.ResetTransform();
            if (item.clipped) batch.PopClip();
        }
    }
}

void UiBatchFeed::Connect(DrawingSystem& drawing, Font* fallback) {
    // The callback shares ownership of the batch, so the pointer it returns stays valid while the
    // callback lives. The fallback is captured as a plain pointer and must outlive it.
    auto batch = std::make_shared<UiBatch>();
    drawing.SetUiSource([batch, fallback]() -> const UiBatch* {
        Fill(UiSystem::Current().DrawList(), *batch, fallback);
        return batch.get();
    });
}

}  // namespace lf
