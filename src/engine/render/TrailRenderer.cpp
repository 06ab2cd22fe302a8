/*
 * Keeps a trail in the current render registry only while it is enabled.
 */
#include "engine/render/TrailRenderer.h"

namespace lf {

void TrailRenderer::OnEnable() { RenderRegistry::Current().trails.Add(this); }

void TrailRenderer::OnDisable() { RenderRegistry::Current().trails.Remove(this); }

}  // namespace lf
