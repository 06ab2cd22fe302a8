/*
 * A new texture leaves either factory at revision 1, with its size already set.
 */
#include "engine/render/Texture.h"

#include <algorithm>

namespace lf {

std::shared_ptr<Texture> Texture::FromImage(Image image, bool smooth) {
    auto texture = std::make_shared<Texture>();
    texture->image = std::move(image);
    texture->_smooth = smooth;
    texture->Touch();
    return texture;
}

std::shared_ptr<Texture> Texture::RenderTarget(int width, int height) {
    auto texture = std::make_shared<Texture>();
    texture->_renderTarget = true;
    texture->Resize(width, height);
    return texture;
}

// Sizes below 1 become 1, so 0 by 720 gives 1 by 720; the revision rises even for an unchanged
// size.
void Texture::Resize(int width, int height) {
    _size = {std::max(width, 1), std::max(height, 1)};
    ++_revision;
}

}  // namespace lf
