/*
 * Keeps a sprite in the current registry's list only while enabled.
 */
#include "engine/render/SpriteRenderer.h"

namespace lf {

void SpriteRenderer::OnEnable() { RenderRegistry::Current().sprites.Add(this); }

void SpriteRenderer::OnDisable() { RenderRegistry::Current().sprites.Remove(this); }

}  // namespace lf
