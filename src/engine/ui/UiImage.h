#pragma once
// A sprite or a plain colour filling its rectangle: whole, sliced in nine, or filled in part (bars, timers).
// A plain image may round its corners (cards). A material with named properties gives it a special look.
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiMaterial.h"

namespace lf {

class UiImage : public Graphic, public ILayoutElement {
public:
    enum class Type : uint8_t { Simple, Sliced, Filled };
    enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };
    // Where a fill starts: the left or bottom edge (or the top, for radial fills), else the opposite one.
    enum class FillOrigin : uint8_t { Start, End };

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Start;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;
    float cornerRadius = 0;  // canvas units; plain images only
    UiMaterialPtr material;

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite);
    // Shown instead of the sprite while set (a button's pressed look).
    void SetOverrideSprite(SpritePtr sprite) { _overrideSprite = std::move(sprite); }
    const Sprite* ActiveSprite() const { return _overrideSprite ? _overrideSprite.get() : _sprite.get(); }
    // Sizes the rectangle to the sprite's own size.
    void SetNativeSize();

    void Emit(UiDrawList& list, const UiDrawState& state) const override;
    LayoutSizes SizesAlong(RectTransform::Axis axis) override;

private:
    void EmitFilled(UiDrawList& list, UiDrawItem item) const;

    SpritePtr _sprite, _overrideSprite;
};

}  // namespace lf
