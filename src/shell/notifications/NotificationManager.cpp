/*
 * Keeps the set of reminders in step with the schedule, the player's switch and the system
 * permission. Init must run first, since it creates the service and loads the rows; until then the
 * scheduling and cancelling calls send nothing. CreateDailyNotifications does the scheduling
 * itself, and SetActive leads back to it through a delayed call.
 */
#include "shell/notifications/NotificationManager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "engine/data/DateTime.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "engine/host/Host.h"
#include "engine/ui/Localization.h"
#include "shell/notifications/AndroidNotificationService.h"
#include "shell/notifications/NotificationData.h"

namespace lf {
namespace {

constexpr const char* kDataKey = "Notification Data";
constexpr int kAndroid12Sdk = 32;  // the last level without the notification permission
constexpr auto kScheduleDelay = 1s;

// A switch that was never stored counts as on, because the default is 1.
bool StoredSwitch() { return Prefs::Store().GetInt(NotificationManager::NOTIFICATION, 1) == 1; }

}  // namespace

NotificationManager::NotificationManager() = default;
NotificationManager::~NotificationManager() = default;

void NotificationManager::OnStart() {
    MonoSingleton::OnStart();
    Owner().KeepAcrossLoads();
}

void NotificationManager::Init() {
    _service = std::make_unique<AndroidNotificationService>();
    _service->Init();
    _data = Assets::Load<NotificationData>(kDataKey);
    if (!_data) throw std::runtime_error("NotificationManager: no asset \"Notification Data\"");
    RequestPermission();
    _active = StoredSwitch();
}

// A run goes ahead with a service, rows, the permission, the switch on and enough time since the
// last one. After a run at 100 s, a call at 105 s is ignored and one at 110 s goes through. A
// refused call leaves `_lastCreated` alone, so it does not push the next run back.
void NotificationManager::CreateDailyNotifications() {
    if (!_service || !_data || !HasUserAuthorizedPermission()) return;
    const double now = Time::TimeSinceStart();
    if (now - _lastCreated < kMinSecondsBetweenRuns || !_active) return;
    _lastCreated = now;
    _service->CancelAll();

    // Taken once, so that the fire times of one run count from the same moment.
    const DateTime localNow = DateTime::FromUnixMilliseconds(Host::Current().UtcNowMilliseconds()).ToLocalTime();
    for (size_t i = 0; i < _data->contexts.size(); ++i) {
        const NotificationContext& row = _data->contexts[i];
        // A row of exactly 2 hours is left out too; 2.5 is sent.
        if (row.hour <= kMinHoursAhead) continue;
        // The rows hold the English texts, which are the keys of the string table.
        const Localization& texts = Localization::Current();
        // The id comes from the row's index, "3_3" for the fourth row, so rows with equal texts
        // still get different ids.
        _service->CreateNotification(fmt::format("{0}_{1}", i, i), texts.Lookup(row.title), texts.Lookup(row.message),
                                     localNow.AddHours(row.hour));
    }
}

void NotificationManager::SetActive(bool value) {
    _active = value;
    if (_service) _service->CancelAll();
    // The set is gone, so the next run must not count as a repeat of the last one: switching off and on
    // again within a few seconds would otherwise end with nothing scheduled.
    _lastCreated = kNeverCreated;
    if (!value) return;
    if (!HasUserAuthorizedPermission()) RequestNotificationPermission();
    // The delayed run checks the switch and the permission again, so it schedules nothing if
    // either is missing by then.
    _pendingRun.Schedule(kScheduleDelay, Clock::Unscaled, [this] { CreateDailyNotifications(); });
}

// Without a host IsAndroid13Plus is false, so the right side, which needs a host, is not reached.
bool NotificationManager::HasUserAuthorizedPermission() const {
    return !IsAndroid13Plus() || Host::Current().HasNotificationPermission();
}

void NotificationManager::RequestPermission() {
    KeyValueStore& store = Prefs::Store();
    if (HasUserAuthorizedPermission() || store.GetInt(REQUEST_KEY, 0) != 0) return;
    RequestNotificationPermission();
    // Stored whatever the user answers, which is what keeps later starts from prompting again.
    store.SetInt(REQUEST_KEY, 1);
}

void NotificationManager::RequestNotificationPermission() {
    if (!IsAndroid13Plus() || HasUserAuthorizedPermission()) return;
    try {
        // The answer can come after the manager is gone, so the callback looks it up through the
        // Ref and checks for null.
        Ref<NotificationManager> self(this);
        Host::Current().RequestNotificationPermission([self](bool granted) {
            NotificationManager* manager = self.Get();
            if (granted && manager && manager->onPermissionUpdated) manager->onPermissionUpdated();
        });
    } catch (const std::exception& error) {
        Log::Error("NotificationManager: the permission request failed: {}", error.what());
    }
}

void NotificationManager::PushNotification(const std::string& id, const std::string& title, const std::string& message,
                                           const DateTime& time) {
    if (_service) _service->CreateNotification(id, title, message, time);
}

void NotificationManager::Clear(const std::string& id) {
    if (_service) _service->CancelNotification(id);
}

void NotificationManager::ClearAll() {
    if (_service) _service->CancelAll();
}

bool NotificationManager::IsAndroid13Plus() {
    return Host::HasCurrent() && Host::Current().Device().sdkLevel > kAndroid12Sdk;
}

}  // namespace lf
