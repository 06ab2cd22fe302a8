#include "engine/render/Renderer.h"

#include "engine/render/EffectPass.h"
#include "engine/render/GpuResources.h"
#include "engine/render/MeshPass.h"
#include "engine/render/Shaders.h"
#include "engine/render/Texture.h"
#include "engine/render/UiBatch.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <tuple>
#include <utility>
#include <vector>

namespace lf {

struct Renderer::Impl {
    GpuResources gpu;
    MeshPass meshes;
    EffectPass effects;
    GlProgram uiProgram{shaders::UiVertex, shaders::UiFragment};
    uint32_t uiArray = 0, uiVertices = 0, uiIndices = 0;
    Font* defaultFont = nullptr;
    RenderStats stats;
    std::vector<size_t> order;
    // On a screen without multisampling the screen's cameras draw into a picture of their own, whose edges are
    // smoothed on the way to the screen; the canvas then draws straight onto the screen, sharp.
    bool smoothEdges = false;
    GlProgram smoothProgram{shaders::ScreenVertex, shaders::FinishFragment};
    // The finishing pass's outlines, as the last camera that left outline keys set them: on, key range (m),
    // width in pixels at 1 m, fog.
    Vec4 finishOutline{0.0f};
    const RenderSettings* finishSettings = nullptr;
    // Effects of the cameras whose picture is finished: particles, trails, sprites and world texts go into a
    // picture of their own, tested against the world's depth, which the finishing pass lays over the smoothed
    // world. So nothing soft in front of a figure moves its outline, and no depth is copied to the screen.
    struct DeferredEffects {
        size_t camera;
        PixelRect viewport;  // in the finished picture
    };
    std::vector<DeferredEffects> deferredEffects;
    uint32_t smoothFramebuffer = 0, smoothColor = 0, smoothDepth = 0, emptyArray = 0;
    uint32_t effectsFramebuffer = 0, effectsColor = 0;
    glm::ivec2 smoothSize{0, 0};
    bool releaseIdle = false;

    Impl();
    ~Impl();
    void DrawCamera(const CameraView& camera, const RenderFrame& frame, uint32_t screenFramebuffer, PixelRect screen,
                    bool outlineKeys);
    void BeginSmoothTarget(glm::ivec2 size);
    void SmoothOntoScreen(PixelRect screen);
    void DrawDeferredEffects(const RenderFrame& frame);
    void DrawUi(const UiBatch& ui, PixelRect screen);
};

Renderer::Impl::Impl() {
    glGenVertexArrays(1, &uiArray);
    glGenBuffers(1, &uiVertices);
    glGenBuffers(1, &uiIndices);
    glBindVertexArray(uiArray);
    glBindBuffer(GL_ARRAY_BUFFER, uiVertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIndices);
    const auto stride = GLsizei(sizeof(UiVertex));
    auto attribute = [&](GLuint location, GLint count, GLenum type, GLboolean normalized, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, count, type, normalized, stride, reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, position));
    attribute(1, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, uv));
    attribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(UiVertex, color));
    attribute(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(UiVertex, outline));
    attribute(4, 4, GL_FLOAT, GL_FALSE, offsetof(UiVertex, params));
    glBindVertexArray(0);
    glGenVertexArrays(1, &emptyArray);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    smoothEdges = samples <= 1;
}

Renderer::Impl::~Impl() {
    glDeleteVertexArrays(1, &uiArray);
    glDeleteBuffers(1, &uiVertices);
    glDeleteBuffers(1, &uiIndices);
    glDeleteVertexArrays(1, &emptyArray);
    glDeleteFramebuffers(1, &smoothFramebuffer);
    glDeleteFramebuffers(1, &effectsFramebuffer);
    glDeleteTextures(1, &smoothColor);
    glDeleteTextures(1, &effectsColor);
    glDeleteRenderbuffers(1, &smoothDepth);
}

namespace {

// A picture of the screen's size, read pixel for pixel by the finishing pass.
void AllocatePicture(uint32_t texture, glm::ivec2 size) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void AttachPicture(uint32_t framebuffer, uint32_t color, uint32_t depth) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
}

}  // namespace

void Renderer::Impl::BeginSmoothTarget(glm::ivec2 size) {
    if (!smoothFramebuffer) {
        glGenFramebuffers(1, &smoothFramebuffer);
        glGenFramebuffers(1, &effectsFramebuffer);
        glGenTextures(1, &smoothColor);
        glGenTextures(1, &effectsColor);
        glGenRenderbuffers(1, &smoothDepth);
    }
    if (size != smoothSize) {
        smoothSize = size;
        AllocatePicture(smoothColor, size);
        AllocatePicture(effectsColor, size);
        glBindRenderbuffer(GL_RENDERBUFFER, smoothDepth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
        // The effects share the world's depth, so that what stands in front of them hides them.
        AttachPicture(smoothFramebuffer, smoothColor, smoothDepth);
        AttachPicture(effectsFramebuffer, effectsColor, smoothDepth);
    }
    // What no camera covers shows black, as on the screen.
    glBindFramebuffer(GL_FRAMEBUFFER, smoothFramebuffer);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, size.x, size.y);
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Renderer::Impl::SmoothOntoScreen(PixelRect screen) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(screen.x, screen.y, screen.width, screen.height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    SetBlend(BlendMode::Opaque);
    smoothProgram.Use();
    smoothProgram.Set("uScene", 0);
    smoothProgram.Set("uOutline", finishOutline);
    if (finishSettings) {
        const FogSettings& fog = finishSettings->fog;
        smoothProgram.Set("uOutlineColor", finishSettings->outlineColor);
        smoothProgram.Set("uFog", Vec4(fog.start, fog.end, 0.0f, 0.0f));
        smoothProgram.Set("uFogColor", Vec3(fog.color.r, fog.color.g, fog.color.b));
    }
    smoothProgram.Set("uEffects", 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, effectsColor);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, smoothColor);
    glBindVertexArray(emptyArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    ++stats.drawCalls;  // its one triangle is no part of the scene, and is left out of the count of them
    glBindVertexArray(0);
}

void Renderer::Impl::DrawCamera(const CameraView& camera, const RenderFrame& frame, uint32_t screenFramebuffer,
                                PixelRect screen, bool outlineKeys) {
    PixelRect area = screen;
    GLuint framebuffer = screenFramebuffer;
    if (camera.target) {
        const GpuTexture& target = gpu.Texture(*camera.target);
        framebuffer = target.framebuffer;
        area = {0, 0, target.size.x, target.size.y};
        outlineKeys = false;
    }
    const ViewRect& v = camera.viewport;
    const PixelRect viewport{
        area.x + RoundToInt(v.x * float(area.width)), area.y + RoundToInt(v.y * float(area.height)),
        std::max(1, RoundToInt(v.width * float(area.width))), std::max(1, RoundToInt(v.height * float(area.height)))};
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    GLbitfield clear = 0;
    if (uint8_t(camera.clear) & uint8_t(ClearFlags::Color)) {
        const Color c = camera.clearColor;
        glClearColor(c.r, c.g, c.b, outlineKeys ? 0.0f : c.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (uint8_t(camera.clear) & uint8_t(ClearFlags::Depth)) clear |= GL_DEPTH_BUFFER_BIT;
    glDepthMask(GL_TRUE);
    if (clear) glClear(clear);
    CameraContext context(camera, frame.settings, viewport);
    context.outlineKeys = outlineKeys;
    meshes.DrawOpaque(context, frame.meshes, gpu, stats);
    meshes.DrawTransparent(context, frame.meshes, gpu, stats);
    if (outlineKeys)
        deferredEffects.push_back({size_t(&camera - frame.cameras.data()), viewport});
    else
        effects.Draw(context, frame, defaultFont, gpu, stats);
    glDisable(GL_SCISSOR_TEST);
    if (outlineKeys) {
        const RenderSettings& settings = frame.settings;
        const float tanHalf = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
        const float pixelsPerMetre = camera.orthographic ? float(viewport.height) * 0.5f / camera.orthographicSize
                                                         : float(viewport.height) * 0.5f / tanHalf;
        finishOutline = Vec4(1.0f, settings.outlineDistance + OutlineKeyMargin, settings.outlineWidth * pixelsPerMetre,
                             settings.fog.enabled ? 1.0f : 0.0f);
        finishSettings = &settings;
    }
    ++stats.cameras;
}

// Into a picture cleared to nothing, whose colour is premultiplied by how much it covers: the blend modes of
// effects (over and adding) keep it so. With several cameras they are tested against the last one's depth.
void Renderer::Impl::DrawDeferredEffects(const RenderFrame& frame) {
    glBindFramebuffer(GL_FRAMEBUFFER, effectsFramebuffer);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, smoothSize.x, smoothSize.y);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    for (const DeferredEffects& deferred : deferredEffects) {
        const PixelRect viewport = deferred.viewport;
        glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
        glEnable(GL_SCISSOR_TEST);
        glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
        const CameraContext context(frame.cameras[deferred.camera], frame.settings, viewport);
        effects.Draw(context, frame, defaultFont, gpu, stats);
        glDisable(GL_SCISSOR_TEST);
    }
    deferredEffects.clear();
}

void Renderer::Impl::DrawUi(const UiBatch& ui, PixelRect screen) {
    if (ui.Commands().empty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(screen.x, screen.y, screen.width, screen.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    SetBlend(BlendMode::Alpha);
    uiProgram.Use();
    const Vec2 canvas = glm::max(ui.CanvasSize(), Vec2(1.0f));
    uiProgram.Set("uCanvasSize", canvas);
    uiProgram.Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(uiArray);
    glBindBuffer(GL_ARRAY_BUFFER, uiVertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(ui.Vertices().size() * sizeof(UiVertex)), ui.Vertices().data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(ui.Indices().size() * sizeof(uint32_t)), ui.Indices().data(),
                 GL_STREAM_DRAW);
    const Vec2 scale = Vec2(float(screen.width), float(screen.height)) / canvas;
    for (const UiCommand& command : ui.Commands()) {
        if (command.indexCount == 0) continue;
        if (command.clipped) {
            const int x0 = screen.x + RoundToInt(command.clip.x * scale.x);
            const int x1 = screen.x + RoundToInt(command.clip.Right() * scale.x);
            const int y0 = screen.y + RoundToInt((canvas.y - command.clip.Bottom()) * scale.y);
            const int y1 = screen.y + RoundToInt((canvas.y - command.clip.y) * scale.y);
            glEnable(GL_SCISSOR_TEST);
            glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        if (command.hole >= 0) {
            const HoleOverlay& hole = ui.Holes()[size_t(command.hole)];
            uiProgram.Set("uHoleCenter", hole.center);
            uiProgram.Set("uHoleAxisX", hole.axisX);
            uiProgram.Set("uHoleAxisY", hole.axisY);
            uiProgram.Set("uHoleShape", Vec2(hole.darkness, hole.softness));
            uiProgram.Set("uHoleOn", hole.useHole ? 1.0f : 0.0f);
        }
        glBindTexture(GL_TEXTURE_2D, command.texture ? gpu.Texture(*command.texture).texture : gpu.WhiteTexture());
        DrawIndexed(stats, GL_TRIANGLES, int(command.indexCount),
                    reinterpret_cast<const void*>(size_t(command.firstIndex) * sizeof(uint32_t)));
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    SetBlend(BlendMode::Opaque);
}

Renderer::Renderer() : _impl(std::make_unique<Impl>()) {}

Renderer::~Renderer() = default;

void Renderer::SetDefaultFont(Font* font) { _impl->defaultFont = font; }

const RenderStats& Renderer::Stats() const { return _impl->stats; }

void Renderer::Draw(const RenderFrame& frame, glm::ivec2 drawableSize, PixelRect screen) {
    Impl& impl = *_impl;
    impl.stats = {};
    glFrontFace(GL_CW);  // the world is left-handed: a front face runs clockwise on screen
    glDisable(GL_DITHER);
    // Bars beside a letterboxed screen, and a frame that no camera fills (the first, before any scene), would
    // otherwise show whatever the buffer held.
    const bool screenCamera = std::any_of(frame.cameras.begin(), frame.cameras.end(),
                                          [](const CameraView& camera) { return camera.target == nullptr; });
    if (!screenCamera || screen.x != 0 || screen.y != 0 || screen.width != drawableSize.x ||
        screen.height != drawableSize.y) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, drawableSize.x, drawableSize.y);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Cameras that draw into textures go first, so that a later camera or the canvas can show their pictures.
    impl.order.resize(frame.cameras.size());
    std::iota(impl.order.begin(), impl.order.end(), size_t(0));
    std::sort(impl.order.begin(), impl.order.end(), [&](size_t a, size_t b) {
        const CameraView &ca = frame.cameras[a], &cb = frame.cameras[b];
        return std::tuple(ca.target == nullptr, ca.depth, a) < std::tuple(cb.target == nullptr, cb.depth, b);
    });
    impl.meshes.Prepare(frame, impl.gpu);
    const bool smooth = impl.smoothEdges && screen.width > 0 && screen.height > 0 && screenCamera;
    if (smooth) impl.BeginSmoothTarget({screen.width, screen.height});
    const PixelRect smoothArea{0, 0, screen.width, screen.height};
    // Where the picture is finished on the way to the screen, that pass draws the outlines: no figure is drawn
    // twice for them.
    const bool outlineKeys = smooth && frame.settings.outlines;
    impl.finishOutline = Vec4(0.0f);
    impl.finishSettings = nullptr;
    impl.deferredEffects.clear();
    for (size_t index : impl.order) {
        impl.DrawCamera(frame.cameras[index], frame, smooth ? impl.smoothFramebuffer : 0, smooth ? smoothArea : screen,
                        outlineKeys);
    }
    if (smooth) {
        impl.DrawDeferredEffects(frame);
        impl.SmoothOntoScreen(screen);
    }
    if (frame.ui) impl.DrawUi(*frame.ui, screen);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (std::exchange(impl.releaseIdle, false))
        impl.gpu.EndFrame(1);  // only what this frame drew stays
    else
        impl.gpu.EndFrame();
}

void Renderer::ReleaseIdleAfterNextDraw() { _impl->releaseIdle = true; }

}  // namespace lf
