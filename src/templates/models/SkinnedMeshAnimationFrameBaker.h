#pragma once
// Bakes one frame of a figure's animation into a still mesh: the figure posed on the processor as the drawing
// code poses it, so that far enemies can show a stride without being posed every frame. A tool of the
// templates, used while they are made.
#include <string>

#include "engine/render/FigurePose.h"
#include "engine/render/Mesh.h"

namespace lf {

class SkinnedMeshAnimationFrameBaker {
public:
    FigurePose pose{FigureClip::Walk, 0.2f, 0, 0};  // the frame: a clip and how far through its cycle
    std::string meshName = "Baked_Enemy_Frame";     // what the tool calls its result

    // `figure` posed at `pose`, as a mesh without bones; a mesh that is not a figure comes back as it is.
    MeshRef Bake(const MeshRef& figure) const;
};

}  // namespace lf
