#pragma once
// A picture on the GPU: either made from an Image (icons, glyph atlases, generated sprites) or a render target
// that a camera draws into and the UI shows. The renderer uploads it when first used and after each Touch().
#include "engine/render/Image.h"
#include "engine/render/ResourceId.h"

#include <glm/vec2.hpp>

#include <memory>

namespace lf {

class Texture {
public:
    static std::shared_ptr<Texture> FromImage(Image image, bool smooth = true);
    static std::shared_ptr<Texture> RenderTarget(int width, int height);

    // Pixels of an image texture; change them, then Touch().
    Image image;

    glm::ivec2 Size() const { return _size; }
    bool IsRenderTarget() const { return _renderTarget; }
    bool Smooth() const { return _smooth; }
    // Render targets keep their rows bottom-up, as GL draws them; whoever shows one flips it.
    bool FlippedY() const { return _renderTarget; }
    void Resize(int width, int height);
    void Touch() {
        _size = _renderTarget ? _size : glm::ivec2(image.width, image.height);
        ++_revision;
    }
    uint32_t Revision() const { return _revision; }
    uint64_t Id() const { return _id.Value(); }

private:
    ResourceId _id;
    glm::ivec2 _size{0, 0};
    uint32_t _revision = 0;
    bool _renderTarget = false;
    bool _smooth = true;
};

using TextureRef = std::shared_ptr<const Texture>;

}  // namespace lf
