#pragma once
// The GLSL sources of the renderer's programs. Mesh programs are compiled in variants by defines: FIGURE poses
// the vertices by bone, OUTLINE draws the inflated hull.
namespace lf::shaders {

extern const char* const MeshVertex;
extern const char* const MeshFragment;
extern const char* const FlatVertex;
extern const char* const FlatFragment;
extern const char* const BlobVertex;
extern const char* const BlobFragment;
extern const char* const ParticleVertex;
extern const char* const QuadVertex;
extern const char* const QuadFragment;
extern const char* const UiVertex;
extern const char* const UiFragment;
extern const char* const ScreenVertex;
extern const char* const FinishFragment;

}  // namespace lf::shaders
