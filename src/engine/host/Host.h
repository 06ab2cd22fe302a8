#pragma once
// How the game sees the machine: clocks, the screen, the pointer, device facts, haptics, notifications,
// permissions, reachability and the data folder. The desktop host answers from SDL and the operating system;
// the headless host runs in virtual time for tests and the driver.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace lf {

class Engine;
class GlSurface;

enum class Reachability { NotReachable, Carrier, LocalNetwork };

// Facts an Android device would report; the desktop answers from what it knows.
struct DeviceFacts {
    std::string manufacturer = "Desktop";
    std::string model = "Desktop";
    std::string osVersion;
    int sdkLevel = 34;
    std::string locale = "en-US";  // language and region
    int64_t installTimeMs = 0;     // first install, Unix milliseconds
    int64_t updateTimeMs = 0;      // last update, Unix milliseconds
    std::string appVersion;
    int screenWidthDp = 360;
    float dpi = 160;
    int systemMemoryMb = 0;  // 0 when the platform does not say
};

struct ScheduledNotification {
    int id = 0;
    std::string title, body, channel;
    int64_t fireAtUtcMs = 0;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

class Host {
public:
    virtual ~Host() = default;

    // The host of the world that runs on this thread.
    static Host& Current();
    static bool HasCurrent();
    static void SetCurrent(Host* host);

    // Clocks. The wall clock is UTC, in Unix milliseconds; local time follows the C library's zone.
    virtual int64_t UtcNowMilliseconds() const = 0;
    // Seconds since the host started, on a monotonic clock (the world's real time).
    virtual double RealSeconds() const = 0;

    // Feeds this frame's input and device callbacks to the engine; false once the game is to quit.
    virtual bool PumpEvents(Engine& engine) = 0;
    // Waits for the frame's turn at the target rate; the unscaled seconds since the previous frame.
    virtual double BeginFrame() = 0;
    // Shows what was drawn.
    virtual void EndFrame() {}

    // Screen, in pixels.
    virtual Vec2 ScreenSize() const = 0;
    virtual Rect SafeArea() const { return {0, 0, ScreenSize().x, ScreenSize().y}; }
    virtual float RefreshRate() const { return 60; }
    virtual void SetResolution(int width, int height, bool fullScreen) {}
    virtual void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    int TargetFrameRate() const { return _targetFrameRate; }
    virtual void SetMultiTouch(bool enabled) {}
    // Whether pictures can be drawn now (the headless host draws only once asked for a picture).
    virtual bool CanDraw() const { return false; }
    // The surface that frames are drawn into; null while drawing is off.
    virtual GlSurface* Surface() { return nullptr; }

    virtual const DeviceFacts& Device() const { return _device; }
    virtual Reachability NetworkReachability() const { return Reachability::LocalNetwork; }
    virtual std::string DataFolder() const = 0;

    // Haptics: a pattern of off/on durations in milliseconds with amplitudes 0..255; -1 repeats nothing.
    virtual void Vibrate(const std::vector<int64_t>& patternMs, const std::vector<int>& amplitudes, int repeat);
    virtual void VibrateDefault();
    virtual void CancelVibration() {}
    struct VibrationRecord {
        std::vector<int64_t> patternMs;
        std::vector<int> amplitudes;
    };
    const std::vector<VibrationRecord>& Vibrations() const { return _vibrations; }

    // Local notifications and the permission to post them.
    virtual void ScheduleNotification(const ScheduledNotification& notification);
    virtual void CancelAllNotifications() { _notifications.clear(); }
    const std::vector<ScheduledNotification>& Notifications() const { return _notifications; }
    virtual bool HasNotificationPermission() const { return true; }
    virtual void RequestNotificationPermission(std::function<void(bool granted)> done) { done(true); }

    // The platform's reports: start-up fully drawn, memory low; freeing unused assets on request.
    virtual void ReportFullyDrawn() {}

protected:
    DeviceFacts _device;
    int _targetFrameRate = 60;
    std::vector<VibrationRecord> _vibrations;
    std::vector<ScheduledNotification> _notifications;
};

}  // namespace lf
