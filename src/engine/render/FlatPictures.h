#pragma once
// Far meshes drawn as flat pictures of themselves. Each mesh and material that may be flat is pictured once into
// a shared atlas, from its front and a little above, lit as the frame lights it, and a figure once for each of a
// few frames of its clip; every far object of it is then one camera-facing square, all of them in one instanced
// draw. Used only inside the renderer, by the mesh pass.
#include "engine/render/CameraContext.h"
#include "engine/render/Mesh.h"

#include <functional>
#include <map>
#include <tuple>
#include <vector>

namespace lf {

class FlatPictures {
public:
    // Where one mesh's picture lies in the atlas, and the square of the mesh's space that it shows.
    struct Picture {
        Vec4 uv;  // u0, v0, u1, v1
        Vec3 center;
        float radius;  // half the square's side
    };
    // Draws the mesh, a figure in that pose, into the current target through `viewProjection`, with the sun's
    // light travelling along `sunDirection` (in the mesh's space) and no fog.
    using Painter = std::function<void(const Mesh&, const Material&, const FigurePose&, const Mat4& viewProjection,
                                       Vec3 sunDirection)>;

    FlatPictures();
    ~FlatPictures();
    FlatPictures(const FlatPictures&) = delete;
    FlatPictures& operator=(const FlatPictures&) = delete;

    // Pictures the frame's meshes that may be flat and have no picture yet, and all of them again when the light
    // has changed. Switches framebuffers, so it runs before any camera draws.
    void Prepare(const RenderFrame& frame, const Painter& paint);
    const Picture* Find(const Mesh& mesh, const Material& material, const FigurePose& pose) const;

    // One camera's far objects: gathered, then drawn at once.
    void Clear() { _instances.clear(); }
    void Add(const MeshDraw& draw, const Picture& picture, float scale);
    void Draw(const CameraContext& context, RenderStats& stats);

private:
    using Key = std::tuple<uint64_t, uint32_t, float, float, float, float, bool, bool, float, FigureClip, int>;
    struct Instance {
        Vec4 place;  // centre, half side (m)
        Vec4 uv;
        Vec4 tint;  // tint, emission
    };
    struct Light {
        Vec3 sun{0.0f}, sunColor{0.0f}, ambient{0.0f};
        friend bool operator==(const Light&, const Light&) = default;
    };

    static Key KeyOf(const Mesh& mesh, const Material& material, const FigurePose& pose);
    static FigurePose FramePose(const FigurePose& pose);
    static bool MayBeFlat(const MeshDraw& draw);
    void TakePicture(const Mesh& mesh, const Material& material, const FigurePose& pose, Vec3 sunDirection,
                     const Painter& paint);
    void StartOver();

    GlProgram _program;
    uint32_t _atlas = 0, _depth = 0, _framebuffer = 0;
    SquareBatch _squares{sizeof(Instance)};
    std::map<Key, Picture> _pictures;
    int _nextCell = 0;
    Light _light;
    std::vector<Instance> _instances;
};

}  // namespace lf
