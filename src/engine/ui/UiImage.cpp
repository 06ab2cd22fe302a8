/*
 * Turns an image's settings into at most one draw item. Emit starts from a quad, shrinks it to the
 * sprite's aspect if asked, then hands filled images to EmitFilled or switches the kind to sliced
 * or rounded. An override sprite takes the place of the image's own for drawing and for size
 * alike.
 */
#include "engine/ui/UiImage.h"

#include "engine/ui/LayoutPass.h"
#include "engine/ui/RectTransform.h"

namespace lf {

void UiImage::SetSprite(SpritePtr sprite) {
    if (sprite == _sprite) return;
    _sprite = std::move(sprite);
    if (LayoutPass::TakesPartInLayout(RectTf())) RectTf().MarkLayoutDirty();
}

void UiImage::SetNativeSize() {
    if (const Sprite* sprite = ActiveSprite()) {
        RectTransform& rect = RectTf();
        // With both anchors at one point the size delta is the full size, with no stretch added.
        rect.SetAnchors(rect.AnchorMin(), rect.AnchorMin());
        rect.SetSizeDelta(sprite->NativeSize());
    }
}

LayoutSizes UiImage::SizesAlong(RectTransform::Axis axis) {
    const Sprite* sprite = ActiveSprite();
    return {0, sprite ? sprite->NativeSize()[axis] : 0.0f, 0};
}

void UiImage::Emit(UiDrawList& list, const UiDrawState& state) const {
    const Sprite* sprite = ActiveSprite();
    UiDrawItem item = MakeItem(UiDrawItem::Kind::Quad, state);
    if (item.color.a <= 0 || item.rect.Empty()) return;
    item.material = material.get();
    if (sprite) {
        item.texture = sprite->texture.get();
        item.uv = sprite->uv;
    }
    if (sprite && preserveAspect && type != Type::Sliced) {
        // Shrink the drawn box to the sprite's aspect, centred in the rectangle.
        const float aspect = sprite->Aspect();
        Rect2& r = item.rect;
        // A square sprite in a 200 by 100 rectangle is drawn 100 wide, moved 50 to the right.
        if (r.width / r.height > aspect) {
            const float width = r.height * aspect;
            r.x += (r.width - width) * 0.5f;
            r.width = width;
        } else {
            const float height = r.width / aspect;
            r.y += (r.height - height) * 0.5f;
            r.height = height;
        }
    }
    if (type == Type::Filled) return EmitFilled(list, item);
    if (type == Type::Sliced && sprite && sprite->border != Vec4(0.0f)) {
        item.kind = UiDrawItem::Kind::Sliced;
        item.border = sprite->border;
        // Turns texture pixels into canvas units: a border of 20 at 2 pixels per unit is 10 wide.
        item.borderScale = 1.0f / sprite->pixelsPerUnit;
    } else if (!sprite && cornerRadius > 0) {
        item.kind = UiDrawItem::Kind::RoundedRect;
        // Opposite corners must not overlap, so a 100 by 40 card holds its radius to 20.
        item.radius = std::min(cornerRadius, std::min(item.rect.width, item.rect.height) * 0.5f);
    }
    list.Add(item);
}

void UiImage::EmitFilled(UiDrawList& list, UiDrawItem item) const {
    const float amount = Clamp01(fillAmount);
    if (amount <= 0) return;
    if (fillMethod == FillMethod::Radial360) {
        // A full circle is the whole quad, so it stays a plain one.
        if (amount < 1) {
            item.kind = UiDrawItem::Kind::RadialFill;
            item.fillAmount = amount;
            item.clockwise = fillClockwise;
        }
        return list.Add(item);
    }
    // A linear fill is the quad cut short, with its texture cut alike. The rectangle runs y down.
    Rect2& r = item.rect;
    Vec4& uv = item.uv;
    const bool fromStart = fillOrigin == FillOrigin::Start;
    if (fillMethod == FillMethod::Horizontal) {
        const float cut = r.width * amount, uvCut = (uv.z - uv.x) * amount;
        if (fromStart) {
            uv.z = uv.x + uvCut;
        } else {
            // From the far end, a quarter of a bar 200 wide is 50 wide, starts 150 further right
            // and shows the last quarter of the texture.
            r.x += r.width - cut;
            uv.x = uv.z - uvCut;
        }
        r.width = cut;
    } else {
        const float cut = r.height * amount, uvCut = (uv.w - uv.y) * amount;
        if (fromStart) {  // from the bottom
            r.y += r.height - cut;
            uv.y = uv.w - uvCut;
        } else {
            uv.w = uv.y + uvCut;
        }
        r.height = cut;
    }
    list.Add(item);
}

}  // namespace lf
