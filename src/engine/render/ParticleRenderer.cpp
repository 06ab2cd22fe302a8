/*
 * Adds the component to the current registry's particle list on enable, removes it on disable.
 */
#include "engine/render/ParticleRenderer.h"

namespace lf {

void ParticleRenderer::OnEnable() { RenderRegistry::Current().particles.Add(this); }

void ParticleRenderer::OnDisable() { RenderRegistry::Current().particles.Remove(this); }

}  // namespace lf
