/*
 * Overwrites a text's outline colour and width with the style's.
 */
#include "shell/language/FontMaterial.h"

#include "engine/ui/Text.h"

namespace lf {

void FontMaterial::ApplyTo(Text& text) const {
    text.outlineColor = outlineColor;
    text.outlineWidth = outlineWidth;
}

}  // namespace lf
