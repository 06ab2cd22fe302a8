#pragma once
// The notification service on the host's notifications: every notification goes on the game's one channel,
// numbered by a hash of its text id, so that the host, which replaces a notification whose number it already
// holds, keeps one of each id.
#include <string>
#include <string_view>

#include "shell/notifications/NotiService.h"

namespace lf {

class AndroidNotificationService : public NotiService {
public:
    static constexpr std::string_view channelID = "Plumstream_Notification";

    void Init() override;
    void CreateNotification(const std::string& id, const std::string& title, const std::string& message,
                            const DateTime& fireTime) override;
    // The notification sent under the same text id, found by its number.
    void CancelNotification(const std::string& id) override;
    void CancelAll() override;

    // The host's number for a text id: positive, the same in every run.
    static int NumberOf(std::string_view id);
};

}  // namespace lf
