#include "engine/host/Host.h"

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
void Host::SetCurrent(Host* host) { t_host = host; }

void Host::Vibrate(const std::vector<int64_t>& patternMs, const std::vector<int>& amplitudes, int repeat) {
    if (_vibrations.size() >= kKeptVibrations) _vibrations.erase(_vibrations.begin());
    _vibrations.push_back({patternMs, amplitudes});
}

void Host::VibrateDefault() { Vibrate({0, 400}, {0, 255}, -1); }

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
