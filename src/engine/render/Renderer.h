#pragma once
// Draws a RenderFrame with OpenGL ES 3.0: each camera in turn into the screen or its render target, then the UI
// canvas over the screen. Objects of one mesh and material go out in one instanced draw, figures are posed in
// the vertex shader, and nothing in the frame is changed. Needs a current GL context for its whole life.
#include "engine/render/RenderFrame.h"

#include <memory>

namespace lf {

class Font;

struct RenderStats {
    int drawCalls = 0;
    int64_t triangles = 0;
    int meshes = 0;  // mesh objects drawn, outlines not counted again
    int cameras = 0;

    friend bool operator==(const RenderStats&, const RenderStats&) = default;
};

class Renderer {
public:
    // Compiles the programs; throws std::runtime_error when the driver refuses one.
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The face of world texts that name none.
    void SetDefaultFont(Font* font);
    // Draws into the default framebuffer of `drawableSize` pixels; `screen` is the part that shows the game (the
    // rest is black) and cameras without a target share it.
    void Draw(const RenderFrame& frame, glm::ivec2 drawableSize, PixelRect screen);
    void Draw(const RenderFrame& frame, glm::ivec2 drawableSize) {
        Draw(frame, drawableSize, {0, 0, drawableSize.x, drawableSize.y});
    }
    // What the last Draw did.
    const RenderStats& Stats() const;
    // The end of the next Draw frees every GPU copy that it did not use, rather than those idle for a while.
    void ReleaseIdleAfterNextDraw();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace lf
