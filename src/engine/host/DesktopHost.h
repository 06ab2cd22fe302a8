#pragma once
// The host of the real game on a desktop: a resizable portrait window (letterboxed when wider than
// portrait), the mouse as the one pointer, frames limited to the target rate, and the window's focus,
// minimising and closing (also SIGINT and SIGTERM) as the focus, pause and quit callbacks.
#include <chrono>
#include <memory>
#include <string>

#include "engine/host/Host.h"

namespace lf {

class GlSurface;

class DesktopHost : public Host {
public:
    struct Options {
        std::string dataFolder;
        Vec2 windowSize{540, 960};
    };

    // Throws GlSurfaceError, saying why, when there is no display or no OpenGL ES 3.0.
    explicit DesktopHost(Options options);
    ~DesktopHost() override;

    int64_t UtcNowMilliseconds() const override;
    double RealSeconds() const override;
    bool PumpEvents(Engine& engine) override;
    double BeginFrame() override;
    void EndFrame() override;

    Vec2 ScreenSize() const override;
    float RefreshRate() const override;
    void SetResolution(int width, int height, bool fullScreen) override;
    bool CanDraw() const override { return true; }
    Reachability NetworkReachability() const override;
    std::string DataFolder() const override { return _options.dataFolder; }

    GlSurface* Surface() override { return _surface.get(); }

private:
    Vec2 ToScreen(float windowX, float windowY) const;

    Options _options;
    std::unique_ptr<GlSurface> _surface;
    std::chrono::steady_clock::time_point _start, _lastFrame, _nextFrame;
    bool _minimised = false;
};

}  // namespace lf
