#include "engine/render/FlatPictures.h"

#include "engine/render/Shaders.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace lf {
namespace {

constexpr int kAtlasSize = 2048;
constexpr int kCellSize = 64;  // pixels a side: some 35 a metre for a figure, what it covers at 24 m
constexpr int kCellsPerRow = kAtlasSize / kCellSize;
constexpr int kCellCount = kCellsPerRow * kCellsPerRow;
// The pictures are taken from this far above the horizontal, as the camera high behind the squad sees the crowd
// some 30 m away.
constexpr float kElevationDegrees = 14;
// Frames of a figure's clip: a stride far away needs no more.
constexpr int kFramesPerClip = 8;
// Posed figures reach beyond their rest pose, as the mesh pass allows for too.
constexpr float kFigureReach = 1.5f;

Vec3 Rgb(Color c) { return {c.r, c.g, c.b}; }

}  // namespace

FlatPictures::FlatPictures() : _program(shaders::FlatVertex, shaders::FlatFragment) {
    glGenTextures(1, &_atlas);
    glBindTexture(GL_TEXTURE_2D, _atlas);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kAtlasSize, kAtlasSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, kAtlasSize, kAtlasSize);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _atlas, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    for (uint32_t k = 0; k < 3; ++k) _squares.Attribute(1 + k, 4, GL_FLOAT, false, k * sizeof(Vec4));
}

FlatPictures::~FlatPictures() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_atlas);
    glDeleteRenderbuffers(1, &_depth);
}

// The frame of the clip nearest to the pose, without lean or kick; a still mesh has the one picture.
FigurePose FlatPictures::FramePose(const FigurePose& pose) {
    const float cycle = pose.clip == FigureClip::Fall ? std::clamp(pose.phase, 0.0f, 1.0f) * float(kFramesPerClip - 1)
                                                      : (pose.phase - std::floor(pose.phase)) * float(kFramesPerClip);
    const int frame = std::min(int(cycle + 0.5f), kFramesPerClip - (pose.clip == FigureClip::Fall ? 1 : 0));
    const float phase = pose.clip == FigureClip::Fall ? float(frame) / float(kFramesPerClip - 1)
                                                      : float(frame % kFramesPerClip) / float(kFramesPerClip);
    return {pose.clip, phase, 0, 0};
}

FlatPictures::Key FlatPictures::KeyOf(const Mesh& mesh, const Material& material, const FigurePose& pose) {
    const Color c = material.color;
    const FigurePose frame = mesh.isFigure ? FramePose(pose) : FigurePose{};
    return {mesh.Id(),
            mesh.Revision(),
            c.r,
            c.g,
            c.b,
            c.a,
            material.useVertexColor,
            material.lit,
            material.emission,
            frame.clip,
            int(frame.phase * float(kFramesPerClip) + 0.5f)};
}

// A picture has one colour a pixel and no depth of its own: it stands for an opaque, fogged surface that is
// whole (not breaking away).
bool FlatPictures::MayBeFlat(const MeshDraw& draw) {
    return draw.flatWhenFar && draw.mesh && draw.material && !draw.material->Transparent() && draw.material->fog &&
           draw.properties.progress <= 0 && draw.mesh->LocalBounds().radius > 0;
}

const FlatPictures::Picture* FlatPictures::Find(const Mesh& mesh, const Material& material,
                                                const FigurePose& pose) const {
    const auto found = _pictures.find(KeyOf(mesh, material, pose));
    return found == _pictures.end() ? nullptr : &found->second;
}

void FlatPictures::StartOver() {
    _pictures.clear();
    _nextCell = 0;
}

void FlatPictures::Prepare(const RenderFrame& frame, const Painter& paint) {
    const RenderSettings& settings = frame.settings;
    const Light light{glm::normalize(settings.sunDirection), Rgb(settings.sunColor) * settings.sunIntensity,
                      Rgb(settings.ambient)};
    if (!(light == _light)) {
        _light = light;
        StartOver();
    }
    // A crowd faces the camera, which looks along +z: the mesh stands turned half round, and so is its light.
    const Vec3 sun(-light.sun.x, light.sun.y, -light.sun.z);
    bool bound = false;
    for (const MeshDraw& draw : frame.meshes) {
        if (!MayBeFlat(draw)) continue;
        // Flat only far away, where a figure draws its coarse mesh.
        const Mesh& mesh = draw.farMesh ? *draw.farMesh : *draw.mesh;
        if (Find(mesh, *draw.material, draw.pose)) continue;
        // A full atlas starts over with what is in view now; the rest follows as it comes into view.
        if (_nextCell == kCellCount) StartOver();
        if (!bound) {
            bound = true;
            glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
            glEnable(GL_SCISSOR_TEST);
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
            SetBlend(BlendMode::Opaque);
        }
        TakePicture(mesh, *draw.material, draw.pose, sun, paint);
    }
    if (bound) {
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
}

void FlatPictures::TakePicture(const Mesh& mesh, const Material& material, const FigurePose& pose, Vec3 sunDirection,
                               const Painter& paint) {
    const int cell = _nextCell++;
    const int x = (cell % kCellsPerRow) * kCellSize, y = (cell / kCellsPerRow) * kCellSize;
    glViewport(x, y, kCellSize, kCellSize);
    glScissor(x, y, kCellSize, kCellSize);
    glClearColor(0, 0, 0, 0);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Bounds bounds = mesh.LocalBounds();
    if (mesh.isFigure) bounds.radius *= kFigureReach;
    const float elevation = glm::radians(kElevationDegrees);
    CameraView camera;
    camera.orthographic = true;
    camera.orthographicSize = bounds.radius;
    camera.nearClip = 0.01f;
    camera.farClip = 2 * bounds.radius + 2;
    camera.rotation = EulerToQuat({kElevationDegrees, 180, 0});
    camera.position = bounds.center + Vec3(0, std::sin(elevation), std::cos(elevation)) * (bounds.radius + 1);
    paint(mesh, material, FramePose(pose), camera.ProjectionMatrix(1) * camera.ViewMatrix(), sunDirection);
    const float texel = 1.0f / float(kAtlasSize);
    _pictures[KeyOf(mesh, material, pose)] = {
        Vec4(float(x), float(y), float(x + kCellSize), float(y + kCellSize)) * texel, bounds.center, bounds.radius};
}

void FlatPictures::Add(const MeshDraw& draw, const Picture& picture, float scale) {
    const Vec3 center(draw.transform * Vec4(picture.center, 1.0f));
    const Color tint = draw.properties.tint;
    _instances.push_back({Vec4(center, picture.radius * scale), picture.uv,
                          Vec4(tint.r, tint.g, tint.b, draw.material->emission + draw.properties.emission)});
}

void FlatPictures::Draw(const CameraContext& context, RenderStats& stats) {
    if (_instances.empty()) return;
    _program.Use();
    context.Apply(_program);
    _program.Set("uCameraRight", context.right);
    _program.Set("uCameraUp", context.up);
    _program.Set("uOutlineKeys", context.outlineKeys ? 1.0f : 0.0f);
    _program.Set("uPictures", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _atlas);
    // Near ones first: those behind them then fail the depth test before their picture is read.
    std::sort(_instances.begin(), _instances.end(), [&](const Instance& a, const Instance& b) {
        return context.Depth(Vec3(a.place)) < context.Depth(Vec3(b.place));
    });
    _squares.Upload(_instances);
    glDisable(GL_CULL_FACE);
    SetBlend(BlendMode::Opaque);
    _squares.Draw(stats, 0, _instances.size());
    stats.meshes += int(_instances.size());
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace lf
