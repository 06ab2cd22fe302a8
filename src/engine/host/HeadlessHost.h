#pragma once
// The host of tests and of the driver: virtual time in frames of 1/60 s, a fixed seed, a screen of a chosen
// size, and no display until a picture is asked for.
#include <memory>
#include <string>

#include "engine/host/Host.h"

namespace lf {

class GlSurface;

class HeadlessHost : public Host {
public:
    struct Options {
        std::string dataFolder;
        Vec2 screenSize{540, 960};
        int64_t startUtcMs = 1772452800000;  // 2026-03-02T12:00:00Z
    };

    explicit HeadlessHost(Options options);
    ~HeadlessHost() override;

    int64_t UtcNowMilliseconds() const override;
    double RealSeconds() const override { return _elapsed; }
    bool PumpEvents(Engine& engine) override;
    double BeginFrame() override;

    Vec2 ScreenSize() const override { return _options.screenSize; }
    std::string DataFolder() const override { return _options.dataFolder; }
    // Frames are drawn only when a picture is asked for (DrawingSystem::DrawNow), into this surface.
    GlSurface* Surface() override { return _surface.get(); }
    // Opens an off-screen surface of the screen's size. Throws GlSurfaceError.
    void EnableDrawing();

    static constexpr double kFrameSeconds = 1.0 / 60.0;

    // Moves the wall clock only, forward or back.
    void MoveClock(double seconds) { _clockOffsetMs += static_cast<int64_t>(seconds * 1000.0); }
    void RequestQuit() { _quit = true; }

private:
    Options _options;
    double _elapsed = 0;
    int64_t _clockOffsetMs = 0;
    std::unique_ptr<GlSurface> _surface;
    bool _quit = false;
};

}  // namespace lf
