#include "shell/notifications/AndroidNotificationService.h"

#include <cstdint>

#include "engine/data/DateTime.h"
#include "engine/host/Host.h"

namespace lf {

void AndroidNotificationService::Init() {
    // The host keeps no channel registry: each notification names its channel.
}

void AndroidNotificationService::CreateNotification(const std::string& id, const std::string& title,
                                                    const std::string& message, const DateTime& fireTime) {
    ScheduledNotification notification;
    notification.id = NumberOf(id);
    notification.title = title;
    notification.body = message;
    notification.channel = std::string(channelID);
    notification.fireAtUtcMs = fireTime.ToUniversalTime().ToUnixMilliseconds();
    Host::Current().ScheduleNotification(notification);
}

void AndroidNotificationService::CancelNotification(const std::string& id) {
    Host::Current().CancelNotification(NumberOf(id));
}

void AndroidNotificationService::CancelAll() { Host::Current().CancelAllNotifications(); }

int AndroidNotificationService::NumberOf(std::string_view id) {
    // FNV-1a: std::hash may differ between builds, and a number must survive an update of the game.
    uint32_t hash = 2166136261u;
    for (unsigned char c : id) hash = (hash ^ c) * 16777619u;
    const auto number = static_cast<int>(hash & 0x7fffffffu);
    return number != 0 ? number : 1;
}

}  // namespace lf
