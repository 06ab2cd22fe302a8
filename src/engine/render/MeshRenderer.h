#pragma once
// Shows a mesh at its object's place: shared mesh and material, the object's own property block, and for
// figures the pose that the animation writes each frame. Drawn while enabled on an active object.
#include "engine/render/FigurePose.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/RenderRegistry.h"
#include "engine/scene/Component.h"

namespace lf {

class MeshRenderer : public Component {
public:
    MeshRef mesh;
    MeshRef farMesh;  // beyond the environment's level-of-detail distance, when set
    MaterialRef material;
    PropertyBlock properties;
    FigurePose pose;
    bool outline = false;
    bool shadow = false;
    float shadowRadius = 0.45f;
    bool flatWhenFar = false;  // see MeshDraw

    const MaterialRef& SharedMaterial() const { return material; }
    void SetSharedMaterial(MaterialRef value) { material = std::move(value); }
    void SetPropertyBlock(const PropertyBlock& block) { properties = block; }
    void ClearPropertyBlock() { properties.Clear(); }

private:
    friend class RegisteredList<MeshRenderer>;

    void OnEnable() override;
    void OnDisable() override;

    int32_t registryIndex = -1;
};

}  // namespace lf
