#include "engine/host/GlSurface.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

#include <algorithm>
#include <cstring>

#if defined(LANEFIRE_ASAN)
// The software rasteriser and fontconfig each keep an allocation for the life of the process on purpose.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\nleak:libfontconfig.so\n"; }
#endif

namespace lf {
namespace {

SDL_Window* AsWindow(void* window) { return static_cast<SDL_Window*>(window); }

// The GL driver loads modules of its own and unloads them with the context. Pinning every module loaded so far
// keeps them mapped to the end of the process: a later context starts faster, and the leak checker can still see
// the driver's globals (it reports their allocations as lost once the module is gone).
int PinModule(dl_phdr_info* info, size_t, void*) {
    if (info->dlpi_name && info->dlpi_name[0]) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}

void SetContextAttributes(int samples) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
}

// Mesa's rasterisers that run on the CPU, where the cost of a frame grows with every sample of every pixel.
bool IsSoftwareRasteriser() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer && (std::strstr(renderer, "llvmpipe") || std::strstr(renderer, "softpipe"));
}

}  // namespace

GlSurface::GlSurface(const GlSurfaceOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw GlSurfaceError(fmt::format(
            "No display to open a window on ({}). Set SDL_VIDEODRIVER=offscreen to draw without one.", SDL_GetError()));
    }
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    for (int samples : {options.samples, 0}) {
        SetContextAttributes(samples);
        _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                   options.height, flags);
        if (_window) _context = SDL_GL_CreateContext(AsWindow(_window));
        // Before a context is given back, so that the driver's modules stay with their globals.
        if (_context) dl_iterate_phdr(PinModule, nullptr);
        // Multisampling on the CPU costs more than all the rest of a frame; the renderer smooths edges itself
        // when the screen has none.
        if (_context && samples > 1 && options.samplesInSoftware < samples && IsSoftwareRasteriser()) {
            SDL_GL_DeleteContext(_context);
            _context = nullptr;
        }
        if (_context) break;
        if (_window) SDL_DestroyWindow(AsWindow(_window));
        _window = nullptr;
        if (samples <= 1) break;
    }
    if (!_context) {
        std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw GlSurfaceError(fmt::format("No OpenGL ES 3.0 context on the '{}' video driver ({}).",
                                         SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none", reason));
    }
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    _samples = samples;
    Log::Info("GL surface: {}", Description());
}

GlSurface::~GlSurface() {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(AsWindow(_window));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 GlSurface::DrawableSize() const {
    glm::ivec2 size{0, 0};
    SDL_GL_GetDrawableSize(AsWindow(_window), &size.x, &size.y);
    return size;
}

std::string GlSurface::Description() const {
    auto text = [](GLenum name) {
        const auto* value = glGetString(name);
        return value ? reinterpret_cast<const char*>(value) : "?";
    };
    return fmt::format("{} on {}, {}x MSAA, video driver {}", text(GL_VERSION), text(GL_RENDERER), _samples,
                       SDL_GetCurrentVideoDriver());
}

void GlSurface::MakeCurrent() { SDL_GL_MakeCurrent(AsWindow(_window), _context); }

void GlSurface::Present() { SDL_GL_SwapWindow(AsWindow(_window)); }

void GlSurface::Finish() { glFinish(); }

void GlSurface::SetSize(int width, int height) { SDL_SetWindowSize(AsWindow(_window), width, height); }

Image GlSurface::ReadPixels() const {
    const auto size = DrawableSize();
    Image image(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL's rows run from the bottom up.
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(&image.At(0, y), &image.At(0, y) + size.x, &image.At(0, size.y - 1 - y));
    }
    return image;
}

PixelRect LetterboxRect(glm::ivec2 drawable, float maxAspect) {
    if (drawable.y <= 0 || drawable.x <= 0) return {};
    const float aspect = float(drawable.x) / float(drawable.y);
    if (aspect <= maxAspect) return {0, 0, drawable.x, drawable.y};
    const int width = std::max(1, RoundToInt(float(drawable.y) * maxAspect));
    return {(drawable.x - width) / 2, 0, width, drawable.y};
}

}  // namespace lf
