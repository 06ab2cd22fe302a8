#pragma once
// Schedules the game's reminder notifications: each scheduling run cancels what is scheduled and sends one
// notification for each row of "Notification Data", that row's hours from now. It asks once per
// installation for the permission that Android 13 and later require.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/DelayedCall.h"
#include "foundation/singletons/MonoSingleton.h"

namespace lf {

class DateTime;
class NotiService;
struct NotificationData;

class NotificationManager : public MonoSingleton<NotificationManager> {
public:
    static constexpr std::string_view PERMISSION = "android.permission.POST_NOTIFICATIONS";
    static constexpr std::string_view REQUEST_KEY = "RequestPermission";
    static constexpr std::string_view NOTIFICATION = "Notification";
    // Runs closer together than this, in seconds of game time, keep the set already scheduled.
    static constexpr double kMinSecondsBetweenRuns = 10;
    // Rows this near, in hours, would fire before the player has left the game.
    static constexpr float kMinHoursAhead = 2;

    NotificationManager();
    ~NotificationManager() override;

    // Starts the service, loads the schedule, asks for the permission at the first start and reads the
    // switch. Throws when "Notification Data" is missing.
    void Init();

    void CreateDailyNotifications();

    bool Active() const { return _active; }
    // Cancels everything; on, it asks for a missing permission and schedules 1 s later. The settings option
    // stores "Notification" itself.
    void SetActive(bool value);

    bool HasUserAuthorizedPermission() const;
    // Shows the prompt at most once per installation.
    void RequestPermission();
    // Shows the prompt now, where the permission is required and missing.
    void RequestNotificationPermission();
    // The Android SDK level is above 32; false when the host does not know it.
    static bool IsAndroid13Plus();

    // Straight to the service, for a notification of the caller's own; nothing without a service.
    void PushNotification(const std::string& id, const std::string& title, const std::string& message,
                          const DateTime& time);
    void Clear(const std::string& id);
    void ClearAll();

    // Called on the main thread when the user grants the permission.
    std::function<void()> onPermissionUpdated;

protected:
    void OnStart() override;

private:
    static constexpr double kNeverCreated = -100000000;

    std::unique_ptr<NotiService> _service;
    const NotificationData* _data = nullptr;
    bool _active = true;
    double _lastCreated = kNeverCreated;
    DelayedCall _pendingRun;
};

}  // namespace lf
