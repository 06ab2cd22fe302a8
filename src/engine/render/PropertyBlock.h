#pragma once
// Values that one object adds to its shared material without breaking the batch: a tint, a progress for
// effects that dissolve a surface, extra emission. Shader properties are also reachable by their names.
#include "engine/core/Math.h"

#include <string_view>

namespace lf {

struct PropertyBlock {
    Color tint;          // multiplies the material's colour; its alpha fades the surface of blending materials
    float progress = 0;  // 0..1: how much of the surface has broken away
    float emission = 0;  // added to the material's emission

    // "_Color", "_BaseColor", "_Tint", "_HColor", "_SColor" set the tint; false for a name this block lacks.
    bool SetColor(std::string_view name, Color value);
    // "_Progress" and "_Emission"; false for a name this block lacks.
    bool SetFloat(std::string_view name, float value);
    void Clear() { *this = {}; }

    friend bool operator==(const PropertyBlock&, const PropertyBlock&) = default;
};

}  // namespace lf
