/*
 * Keeps the current host as a per-thread pointer and supplies default platform answers, a
 * vibration log and a notification list for concrete hosts. Vibrations and notifications are only
 * recorded in memory here, and Vibrations() and Notifications() read them back.
 */
#include "engine/host/Host.h"

#include <ctime>
#include <stdexcept>

namespace lf {
namespace {
thread_local Host* t_host = nullptr;
constexpr size_t kKeptVibrations = 64;
}  // namespace

Host& Host::Current() {
    if (!t_host) throw std::logic_error("no host on this thread");
    return *t_host;
}

bool Host::HasCurrent() { return t_host != nullptr; }
// Stores the pointer without owning it, for the calling thread alone; other threads keep their
// own, null at first.
void Host::SetCurrent(Host* host) { t_host = host; }

std::optional<std::string> PlatformRuntime::StaticTextField(std::string_view className, std::string_view field) const {
    if (className == "android.os.Build" && field == "BRAND") return _facts.manufacturer;
    if (className == "android.os.Build" && field == "MODEL") return _facts.model;
    // A release the platform did not give cannot be read; an empty one would read as "Android ".
    if (className == "android.os.Build$VERSION" && field == "RELEASE" && !_facts.osVersion.empty())
        return _facts.osVersion;
    return std::nullopt;
}

int64_t PlatformRuntime::TimeZoneOffsetMilliseconds(int64_t utcMs) const {
    std::time_t seconds = static_cast<std::time_t>(utcMs / 1000);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return 0;
    // tm_gmtoff counts seconds east of UTC, so a zone two hours ahead gives 7200 and a result of
    // 7,200,000.
    return static_cast<int64_t>(local.tm_gmtoff) * 1000;
}

void Host::Vibrate(const std::vector<int64_t>& patternMs, const std::vector<int>& amplitudes, int repeat) {
    // Drops the oldest record once 64 are held, so the log stays bounded.
    if (_vibrations.size() >= kKeptVibrations) _vibrations.erase(_vibrations.begin());
    _vibrations.push_back({patternMs, amplitudes});
}

void Host::VibrateDefault() { Vibrate({0, 400}, {0, 255}, -1); }

void Host::CancelNotification(int id) {
    std::erase_if(_notifications, [id](const ScheduledNotification& notification) { return notification.id == id; });
}

// The id is the key: scheduling an id already held replaces that entry in place.
void Host::ScheduleNotification(const ScheduledNotification& notification) {
    for (auto& existing : _notifications) {
        if (existing.id == notification.id) {
            existing = notification;
            return;
        }
    }
    _notifications.push_back(notification);
}

}  // namespace lf
