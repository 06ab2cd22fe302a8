#pragma once
// Shows the particles that a particle system keeps on the same object; the system writes `particles` in world
// space each frame and this draws them as one batch.
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

#include <vector>

namespace lf {

class ParticleRenderer : public Component {
public:
    std::vector<Particle> particles;
    TextureRef texture;  // none: a soft round dot
    BlendMode blend = BlendMode::Additive;

private:
    friend class RegisteredList<ParticleRenderer>;

    void OnEnable() override;
    void OnDisable() override;

    int32_t registryIndex = -1;
};

}  // namespace lf
