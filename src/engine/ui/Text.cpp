/*
 * Lays out a label's text and adds it to the draw list through two caches: Spans holds the parsed
 * markup, and Block the glyphs laid out from it. Each compares a key of its inputs when asked, so
 * the setters clear nothing and a changed field such as alignment takes effect at the next use.
 * Emit asks Block, which asks Spans when it has to lay out anew.
 */
#include "engine/ui/Text.h"

#include "engine/ui/LayoutPass.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiSystem.h"

namespace lf {

Text::Text() {
    raycastTarget = false;  // labels let taps through to what they label
    color = Color{1, 1, 1, 1};
}

void Text::SetText(std::string text) {
    // Setting the same text again asks for no layout pass.
    if (text == _text) return;
    _text = std::move(text);
    if (LayoutPass::TakesPartInLayout(RectTf())) RectTf().MarkLayoutDirty();
}

void Text::SetFontSize(float size) {
    if (size == _settings.fontSize) return;
    _settings.fontSize = size;
    if (LayoutPass::TakesPartInLayout(RectTf())) RectTf().MarkLayoutDirty();
}

void Text::SetFont(std::shared_ptr<IFontMetrics> font) {
    _font = std::move(font);
    if (LayoutPass::TakesPartInLayout(RectTf())) RectTf().MarkLayoutDirty();
}

// Resolved on each call, so a label without a font of its own follows a change of the locale's
// font.
IFontMetrics& Text::EffectiveFont() const {
    if (_font) return *_font;
    UiSystem& ui = UiSystem::Current();
    if (const auto& font = Localization::Current().CurrentFont()) return *font;
    return ui.DefaultFont();
}

TextSettings Text::Settings() const {
    // The label's own fields replace their counterparts in the copy; the font size comes from
    // _settings.
    TextSettings settings = _settings;
    settings.alignment = alignment;
    settings.wrap = wrap;
    settings.overflow = overflow;
    settings.autoSize = autoSize;
    settings.minSize = minSize;
    settings.maxSize = maxSize;
    settings.lineSpacing = lineSpacing;
    settings.letterSpacing = letterSpacing;
    return settings;
}

const SpriteSheet* Text::Sprites() const {
    return spriteSheet ? spriteSheet.get() : UiSystem::Current().DefaultSpriteSheet().get();
}

const std::vector<RichSpan>& Text::Spans() const {
    // Only the inputs of parsing are filled in; the rest keep their defaults and compare equal, so
    // a new box or alignment does not parse the markup again.
    Key key;
    key.text = _text;
    key.richText = richText;
    key.settings.fontSize = Settings().NominalSize();
    if (!_hasSpans || !(key == _spansKey)) {
        _spans = richText ? ParseRichText(_text, key.settings.fontSize) : PlainSpans(_text);
        _spansKey = std::move(key);
        _hasSpans = true;
    }
    return _spans;
}

// The reference is to the cache itself, which a later call with changed inputs overwrites.
const TextBlock& Text::Block() const {
    Key key{_text, &EffectiveFont(), Sprites(), Settings(), richText, RectTf().Size()};
    if (!_hasBlock || !(key == _key)) {
        _block = LayOutText(*key.font, Spans(), key.settings, key.box, key.sprites);
        _key = std::move(key);
        _hasBlock = true;
    }
    return _block;
}

// Measures at the nominal size with a layout of its own, leaving the cached block alone. The width
// is taken unwrapped; the height wraps at the present width if wrapping is on, so the width must
// be settled first.
LayoutSizes Text::SizesAlong(RectTransform::Axis axis) {
    TextSettings settings = Settings();
    settings.autoSize = false;
    settings.fontSize = settings.NominalSize();
    settings.overflow = TextOverflow::Overflow;
    Vec2 box = RectTf().Size();
    if (axis == RectTransform::Horizontal) settings.wrap = false;
    const TextBlock block = LayOutText(EffectiveFont(), Spans(), settings, box, Sprites());
    return {0, block.size[axis], 0};
}

void Text::Emit(UiDrawList& list, const UiDrawState& state) const {
    const TextBlock& block = Block();
    if (block.glyphs.empty()) return;
    UiDrawItem text = MakeItem(UiDrawItem::Kind::Text, state);
    if (text.color.a <= 0) return;
    text.font = &EffectiveFont();
    text.glyphs = block.glyphs;
    text.outlineColor = outlineColor;
    // Lets the outline fade with the text: 0.5 on a text at 0.5 becomes 0.25.
    text.outlineColor.a *= text.color.a;
    text.outlineWidth = outlineWidth;
    list.Add(text);
    const SpriteSheet* sheet = Sprites();
    for (const TextGlyph& glyph : block.glyphs) {
        if (glyph.sprite < 0) continue;
        // Copied from the text item to keep what MakeItem took from the state.
        UiDrawItem quad = text;
        quad.kind = UiDrawItem::Kind::Quad;
        quad.glyphs = {};
        quad.font = nullptr;
        quad.rect = {text.rect.x + glyph.position.x, text.rect.y + glyph.position.y, glyph.spriteSize.x,
                     glyph.spriteSize.y};
        // White with only the label's alpha, so that pictures keep their own colours but fade
        // along.
        quad.color = {1, 1, 1, text.color.a};
        if (const Sprite* sprite = sheet ? sheet->At(glyph.sprite) : nullptr) {
            quad.texture = sprite->texture.get();
            quad.uv = sprite->uv;
        }
        list.Add(quad);
    }
}

}  // namespace lf
