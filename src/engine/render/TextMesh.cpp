/*
 * Lists a text in the current registry only while enabled.
 */
#include "engine/render/TextMesh.h"

namespace lf {

void TextMesh::OnEnable() { RenderRegistry::Current().texts.Add(this); }

void TextMesh::OnDisable() { RenderRegistry::Current().texts.Remove(this); }

}  // namespace lf
