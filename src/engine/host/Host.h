#pragma once
// How the game sees the machine: clocks, the screen, the pointer, device facts, haptics, notifications,
// permissions, reachability and the data folder. The desktop host answers from SDL and the operating system;
// the headless host runs in virtual time for tests and the driver.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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
    std::string appId = "com.lanefire.game";  // the package name
    int screenWidthDp = 360;
    float dpi = 160;
    int systemMemoryMb = 0;  // 0 when the platform does not say
};

// The platform's runtime as a background thread reaches it (an Android device's build fields, locale, screen
// class, time zone, install time and older shared preferences). It is shared, so that a reader made on the
// main thread may outlive the host; the desktop answers from the facts it was given.
class PlatformRuntime {
public:
    struct Preference {
        std::string key, className, text;  // the value's runtime class and its text form
    };

    explicit PlatformRuntime(DeviceFacts facts) : _facts(std::move(facts)) {}
    virtual ~PlatformRuntime() = default;

    // Attaches the calling thread for one read; false when the platform refuses.
    virtual bool AttachThread() { return true; }
    virtual void DetachThread() {}
    // A static text field of a runtime class ("android.os.Build", "MODEL"); absent when it cannot be read.
    virtual std::optional<std::string> StaticTextField(std::string_view className, std::string_view field) const;
    virtual std::string DefaultLanguageTag() const { return _facts.locale; }
    virtual int SmallestScreenWidthDp() const { return _facts.screenWidthDp; }
    // The default time zone's offset from UTC at that instant, daylight saving included.
    virtual int64_t TimeZoneOffsetMilliseconds(int64_t utcMs) const;
    virtual int64_t FirstInstallTimeMs() const { return _facts.installTimeMs; }
    // The entries of a named shared-preferences file; the desktop has none.
    virtual std::vector<Preference> SharedPreferences(std::string_view name) const { return {}; }

protected:
    DeviceFacts _facts;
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
    // The runtime that background threads read; by default one that answers from Device().
    virtual std::shared_ptr<PlatformRuntime> Runtime() const { return std::make_shared<PlatformRuntime>(Device()); }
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
    virtual void CancelNotification(int id);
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
