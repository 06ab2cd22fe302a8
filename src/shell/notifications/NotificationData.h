#pragma once
// The configuration asset "Notification Data": the reminder rows that every scheduling run turns into
// notifications.
#include <string_view>
#include <vector>

#include "shell/notifications/NotificationContext.h"

namespace lf {

class Json;

struct NotificationData {
    std::vector<NotificationContext> contexts;

    // Reads {"contexts": [{"type": 1 or "Morning", "title": ..., "message": ..., "hour": 24}, ...]}. Throws
    // JsonError for anything else.
    static NotificationData FromJson(const Json& json);
    static NotificationData FromJsonText(std::string_view text);
};

}  // namespace lf
