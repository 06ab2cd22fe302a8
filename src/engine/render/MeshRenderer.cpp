/*
 * Adds the component to the current registry's meshes on enable, removes it on disable.
 */
#include "engine/render/MeshRenderer.h"

namespace lf {

void MeshRenderer::OnEnable() { RenderRegistry::Current().meshes.Add(this); }

void MeshRenderer::OnDisable() { RenderRegistry::Current().meshes.Remove(this); }

}  // namespace lf
