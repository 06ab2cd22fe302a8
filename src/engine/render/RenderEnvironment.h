#pragma once
// The world's light and air, as the backgrounds set them: fog, ambient light, the outline switch and distances.
// One per engine; the sun's direction and colour come from the Light component.
#include "engine/render/RenderFrame.h"

namespace lf {

struct RenderEnvironment {
    FogSettings fog;
    Color ambient = RenderSettings{}.ambient;
    bool outlines = true;
    Color outlineColor = RenderSettings{}.outlineColor;
    float outlineWidth = RenderSettings{}.outlineWidth;
    float outlineDistance = RenderSettings{}.outlineDistance;
    float lodDistance = RenderSettings{}.lodDistance;
    float flatDistance = RenderSettings{}.flatDistance;
    float shadowOpacity = RenderSettings{}.shadowOpacity;

    // The environment of the current engine.
    static RenderEnvironment& Current();
};

}  // namespace lf
