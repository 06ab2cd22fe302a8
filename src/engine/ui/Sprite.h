#pragma once
// A picture for the UI: a part of a texture with its size in pixels and, for sliced drawing, the borders that
// keep their size. A sprite sheet numbers the sprites that texts show inline ("<sprite=0>" is the coin).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace lf {

class Texture;

struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;  // none: drawn as plain colour
    Vec4 uv{0, 0, 1, 1};                     // u0, v0, u1, v1; v runs down the texture
    Vec2 pixelSize{0.0f};
    Vec4 border{0.0f};  // left, top, right, bottom, in pixels
    float pixelsPerUnit = 1;

    // The size in canvas units when shown at its own size.
    Vec2 NativeSize() const { return pixelSize / pixelsPerUnit; }
    float Aspect() const { return pixelSize.y > 0 ? pixelSize.x / pixelSize.y : 1.0f; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

struct SpriteSheet {
    std::vector<SpritePtr> sprites;

    const Sprite* At(int index) const {
        return index >= 0 && size_t(index) < sprites.size() ? sprites[size_t(index)].get() : nullptr;
    }
};

}  // namespace lf
