#pragma once
// A texture shown as it is, typically a render target that a camera draws into.
#include <memory>

#include "engine/ui/Graphic.h"

namespace lf {

class Texture;

class RawImage : public Graphic {
public:
    std::shared_ptr<const Texture> texture;
    Vec4 uvRect{0, 0, 1, 1};  // u0, v0, u1, v1
    bool flipY = false;       // set for a render target, whose rows run bottom-up

    void Emit(UiDrawList& list, const UiDrawState& state) const override;
};

}  // namespace lf
