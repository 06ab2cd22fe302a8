#pragma once
// One row of the reminder schedule "Notification Data": a text to show a number of hours after the moment
// of scheduling. The type only labels the row.
#include <string>

namespace lf {

enum class NotificationContextType {
    LifeRestore = 0,
    Morning = 1,
    Noon = 2,
    Evenning = 3,
    Midnight = 4,
    AfterTime = 5
};

struct NotificationContext {
    NotificationContextType type = NotificationContextType::LifeRestore;
    std::string title;
    std::string message;
    float hour = 0;  // hours after scheduling
};

}  // namespace lf
