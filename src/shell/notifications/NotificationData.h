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

    // The rows of one type, in list order; the schedule itself goes by the hours alone.
    std::vector<const NotificationContext*> GetContexts(NotificationContextType type) const;
    // A row of that type chosen at random from the world's random source, or null.
    const NotificationContext* GetContext(NotificationContextType type) const;

    // Reads {"contexts": [{"type": 1 or "Morning", "title": ..., "message": ..., "hour": 24}, ...]}. Throws
    // JsonError for anything else.
    static NotificationData FromJson(const Json& json);
    static NotificationData FromJsonText(std::string_view text);
};

}  // namespace lf
