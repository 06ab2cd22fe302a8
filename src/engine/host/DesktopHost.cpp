/*
 * Connects an SDL window to the engine: each frame PumpEvents passes on input and window changes,
 * BeginFrame waits for the frame's due time and measures the step, and EndFrame presents the
 * picture. Pointer positions and the reported screen size both come from the same letterbox
 * rectangle, so they agree about where the game's screen lies. Frame pacing and real time run on
 * the steady clock, while dates use the system clock.
 */
#include "engine/host/DesktopHost.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

#include "engine/core/Input.h"
#include "engine/host/GlSurface.h"
#include "engine/net/NetworkReachability.h"
#include "engine/scene/Engine.h"

namespace lf {
DesktopHost::DesktopHost(Options options) : _options(std::move(options)) {
    GlSurfaceOptions surface;
    surface.width = static_cast<int>(_options.windowSize.x);
    surface.height = static_cast<int>(_options.windowSize.y);
    // Created first because it can throw and because the size and pointer methods all go through
    // it.
    _surface = std::make_unique<GlSurface>(surface);
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    // One shared instant, so the first frame is due at once and its step is counted from here.
    _start = _lastFrame = _nextFrame = std::chrono::steady_clock::now();
    // Both times are the moment of this start, so they differ from run to run.
    _device.installTimeMs = UtcNowMilliseconds();
    _device.updateTimeMs = _device.installTimeMs;
    _device.systemMemoryMb = SDL_GetSystemRAM();
    if (const char* language = std::getenv("LANG"); language && *language) {
        std::string locale(language);
        // Cuts the encoding and swaps the separator: "en_US.UTF-8" becomes "en-US". With no point
        // in the text, find gives npos and the whole string stays.
        locale = locale.substr(0, locale.find('.'));
        std::replace(locale.begin(), locale.end(), '_', '-');
        if (locale != "C" && locale != "POSIX") _device.locale = locale;
    }
}

// Defined here, where GlSurface is a complete type, as its unique_ptr needs.
DesktopHost::~DesktopHost() = default;

int64_t DesktopHost::UtcNowMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

double DesktopHost::RealSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

// Goes from window units to drawable pixels, then to the letterboxed screen's corner. With a
// 1000x1000 window on a 2000x2000 drawable the screen is 1500 wide and starts at x 250, so (500,
// 500) becomes (750, 1000). Points over the side bars come out below zero or beyond the width.
Vec2 DesktopHost::ToScreen(float windowX, float windowY) const {
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(static_cast<SDL_Window*>(_surface->NativeWindow()), &windowW, &windowH);
    const glm::ivec2 drawable = _surface->DrawableSize();
    const float scaleX = static_cast<float>(drawable.x) / std::max(windowW, 1);
    const float scaleY = static_cast<float>(drawable.y) / std::max(windowH, 1);
    const PixelRect screen = LetterboxRect(drawable, kWidestScreenAspect);
    return {windowX * scaleX - screen.x, windowY * scaleY - screen.y};
}

Vec2 DesktopHost::ScreenSize() const {
    const PixelRect screen = LetterboxRect(_surface->DrawableSize(), kWidestScreenAspect);
    return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

float DesktopHost::RefreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(static_cast<SDL_Window*>(_surface->NativeWindow()));
    // SDL reports a rate of 0 when it does not know it; that and any failed query fall back to 60.
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return static_cast<float>(mode.refresh_rate);
    return 60;
}

Reachability DesktopHost::NetworkReachability() const { return CurrentNetworkReachability(); }

void DesktopHost::SetResolution(int width, int height, bool fullScreen) {
    // A request for full screen fills the window the player chose; the canvas scales to it.
}

bool DesktopHost::PumpEvents(Engine& engine) {
    Input& input = engine.Pointer();
    SDL_Event event;
    bool keepRunning = true;
    // Empties the queue even after a quit event, so the events behind it still reach the engine.
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                keepRunning = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT)
                    input.Push({PointerEvent::Kind::Down, ToScreen(event.button.x, event.button.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT)
                    input.Push({PointerEvent::Kind::Up, ToScreen(event.button.x, event.button.y)});
                break;
            case SDL_MOUSEMOTION:
                // Sent whether or not a button is held.
                input.Push({PointerEvent::Kind::Move, ToScreen(event.motion.x, event.motion.y)});
                break;
            case SDL_KEYDOWN:
                input.PushKey({event.key.keysym.sym, true});
                break;
            case SDL_KEYUP:
                input.PushKey({event.key.keysym.sym, false});
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        engine.SendFocus(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        engine.SendFocus(false);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        _minimised = true;
                        engine.SendPause(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        // SDL also sends this event when a maximised window returns to normal
                        // size, so the flag makes sure that a resume only follows a pause.
                        if (_minimised) engine.SendPause(false);
                        _minimised = false;
                        break;
                    default:
                        break;
                }
                break;
            case SDL_APP_LOWMEMORY:
                engine.SendLowMemory();
                break;
            default:
                break;
        }
    }
    // Set once the queue is empty, so a resize takes effect in the same frame.
    engine.SetScreenSize(ScreenSize());
    return keepRunning;
}

double DesktopHost::BeginFrame() {
    using namespace std::chrono;
    // Keeps the division below away from zero and negative rates.
    const int rate = std::max(TargetFrameRate(), 1);
    const auto period = duration_cast<steady_clock::duration>(duration<double>(1.0 / rate));
    auto now = steady_clock::now();
    if (now < _nextFrame) {
        std::this_thread::sleep_until(_nextFrame);
        now = steady_clock::now();
    }
    // Normally steps by one period, which keeps an even beat even if the sleep overruns a little.
    // After a long frame it restarts from now, so lost frames are not made up in a burst: due at
    // 100 ms with a 16 ms period but reached at 150, the next is due at 150, not 116.
    _nextFrame = std::max(_nextFrame + period, now);
    // Unclipped: the engine caps a long frame's game time, and unscaled and real time must stay true.
    const double seconds = duration<double>(now - _lastFrame).count();
    _lastFrame = now;
    return seconds;
}

void DesktopHost::EndFrame() { _surface->Present(); }

}  // namespace lf
