#pragma once
// One style of a typeface, known by its name: how a text of that face is outlined. Each language may need its
// own values of the same style, because its glyphs are denser or carry stacked marks.
#include <string>

#include "engine/core/Math.h"

namespace lf {

class Text;

struct FontMaterial {
    std::string name;
    Color outlineColor = Color::Rgb(0x1B2A4A);
    float outlineWidth = 0.15f;  // ems; 0 draws none

    void ApplyTo(Text& text) const;
};

}  // namespace lf
