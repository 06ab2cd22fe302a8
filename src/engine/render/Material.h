#pragma once
// How a surface looks: its colour, whether the sun lights it, whether it blends. Materials are shared by many
// objects; what differs per object goes into a PropertyBlock, which keeps objects of one material in one draw.
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>

namespace lf {

enum class BlendMode : uint8_t { Opaque, Alpha, Additive, Multiply };

struct Material {
    Color color;  // multiplies the vertex colours
    bool useVertexColor = true;
    bool lit = true;  // lit by the sun and the ambient light; unlit shows the colour as it is
    BlendMode blend = BlendMode::Opaque;
    float emission = 0;  // part of the colour that shows regardless of light: glows, signs
    bool doubleSided = false;
    bool fog = true;
    // Among transparent surfaces at about the same depth, the higher queue draws later.
    int queue = 0;

    bool Transparent() const { return blend != BlendMode::Opaque; }
};

using MaterialRef = std::shared_ptr<const Material>;

}  // namespace lf
