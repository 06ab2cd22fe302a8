#pragma once
// The platform's local notifications as the notification manager uses them: one channel, notifications
// sent for a local date and time, and cancelling one or all of them.
#include <string>

namespace lf {

class DateTime;

class NotiService {
public:
    virtual ~NotiService() = default;

    virtual void Init() = 0;
    virtual void CreateNotification(const std::string& id, const std::string& title, const std::string& message,
                                    const DateTime& fireTime) = 0;
    virtual void CancelNotification(const std::string& id) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace lf
