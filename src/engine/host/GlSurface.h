#pragma once
// The window that the game draws into: an SDL window in portrait with an OpenGL ES 3.0 context. It also works
// with no display (SDL_VIDEODRIVER=offscreen), and reads the drawn frame back for pictures and tests.
#include "engine/render/Image.h"
#include "engine/render/RenderFrame.h"

#include <glm/vec2.hpp>

#include <stdexcept>
#include <string>

namespace lf {

// Thrown when no window or no OpenGL ES 3.0 context can be had; what() says which and why.
class GlSurfaceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct GlSurfaceOptions {
    std::string title = "Lanefire";
    int width = 540;
    int height = 960;
    int samples = 4;  // multisampling for smooth edges; falls back to none when the driver refuses
    // The most samples taken when the GL runs on the CPU; above it such a surface has none.
    int samplesInSoftware = 0;
    bool resizable = true;
    bool vsync = false;
};

class GlSurface {
public:
    explicit GlSurface(const GlSurfaceOptions& options = {});
    ~GlSurface();
    GlSurface(const GlSurface&) = delete;
    GlSurface& operator=(const GlSurface&) = delete;

    // The drawable size in pixels, which may differ from the window size on dense screens.
    glm::ivec2 DrawableSize() const;
    int Samples() const { return _samples; }
    // The driver and renderer, for the log.
    std::string Description() const;

    void MakeCurrent();
    void Present();
    // Waits until the GPU has drawn everything asked of it; for timing.
    void Finish();
    void SetSize(int width, int height);

    // The frame as drawn so far, top row first, RGBA.
    Image ReadPixels() const;
    // The SDL window, for the host's event handling; opaque so that this header stays free of SDL.
    void* NativeWindow() const { return _window; }

private:
    void* _window = nullptr;
    void* _context = nullptr;
    int _samples = 0;
};

// The part of a drawable area that shows the portrait screen: all of it unless it is wider than `maxAspect`
// (width over height), in which case a centred column of that aspect.
PixelRect LetterboxRect(glm::ivec2 drawable, float maxAspect);

// The widest screen the game's canvas holds; a wider window shows it letterboxed.
inline constexpr float kWidestScreenAspect = 3.0f / 4.0f;

}  // namespace lf
