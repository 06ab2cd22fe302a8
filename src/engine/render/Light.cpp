/*
 * Keeps the light in the current registry while it is enabled.
 */
#include "engine/render/Light.h"

namespace lf {

void Light::OnEnable() { RenderRegistry::Current().lights.Add(this); }

void Light::OnDisable() { RenderRegistry::Current().lights.Remove(this); }

}  // namespace lf
