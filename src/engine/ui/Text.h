#pragma once
// A text of the UI: markup (see RichText), a font size or a range to fit in, alignment, wrapping, overflow,
// colour and outline. White with a navy outline unless told otherwise. Without a font of its own it uses the
// font of the selected locale. After changing a field that changes the text's size inside a layout, call
// RectTf().MarkLayoutDirty(); the setters do it themselves.
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextBlock.h"

namespace lf {

class IFontMetrics;
struct SpriteSheet;

class Text : public Graphic, public ILayoutElement {
public:
    static constexpr Color DefaultOutline = Color::Rgb(0x1B2A4A);

    Text();

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    float FontSize() const { return _settings.fontSize; }
    void SetFontSize(float size);
    // Null: the selected locale's font.
    const std::shared_ptr<IFontMetrics>& Font() const { return _font; }
    void SetFont(std::shared_ptr<IFontMetrics> font);
    IFontMetrics& EffectiveFont() const;

    Alignment alignment = Alignment::MiddleCenter;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    bool autoSize = false;
    float minSize = 20, maxSize = 60;
    float lineSpacing = 1;
    float letterSpacing = 0;
    bool richText = true;
    Color outlineColor = DefaultOutline;
    float outlineWidth = 0.15f;  // ems; 0 draws none
    // Null: the UI's default sheet (coin 0, gem 1, ...).
    std::shared_ptr<const SpriteSheet> spriteSheet;

    // The text laid out in the current rectangle; recomputed when anything it depends on changed.
    const TextBlock& Block() const;
    float DrawnFontSize() const { return Block().fontSize; }
    // Whether the text, as drawn, does not fit its rectangle or lost characters.
    bool Overflows() const { return Block().overflows; }
    bool Truncated() const { return Block().truncated; }

    void Emit(UiDrawList& list, const UiDrawState& state) const override;
    LayoutSizes SizesAlong(RectTransform::Axis axis) override;

private:
    struct Key {
        std::string text;
        IFontMetrics* font = nullptr;
        const SpriteSheet* sprites = nullptr;
        TextSettings settings;
        bool richText = true;
        Vec2 box{0.0f};
        friend bool operator==(const Key&, const Key&) = default;
    };

    TextSettings Settings() const;
    const SpriteSheet* Sprites() const;
    const std::vector<RichSpan>& Spans() const;

    std::string _text;
    std::shared_ptr<IFontMetrics> _font;
    TextSettings _settings;
    mutable Key _key, _spansKey;
    mutable std::vector<RichSpan> _spans;
    mutable TextBlock _block;
    mutable bool _hasBlock = false, _hasSpans = false;
};

}  // namespace lf
