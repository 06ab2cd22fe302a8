/*
 * Checks which reminders reach the host's notification list, and when. The rows of the
 * notification data pass through NotificationManager, which drops those due too soon, holds back
 * runs that follow closely on another, and respects the player's switch and the system permission.
 * Init has to come first, as it also makes the first permission request. The simulated host keeps
 * the scheduled notifications and counts the prompts, and world.Run moves the clock for the parts
 * that depend on time.
 */
#include "shell/notifications/NotificationManager.h"

#include <gtest/gtest.h>

#include "engine/data/Assets.h"
#include "engine/data/DateTime.h"
#include "engine/ui/Localization.h"
#include "game/shell/ShellWorld.h"
#include "shell/notifications/AndroidNotificationService.h"
#include "shell/notifications/NotificationData.h"

namespace lf {
namespace {

// 3,600,000 ms; the 64-bit type keeps sums with a UTC time in milliseconds from overflowing.
constexpr int64_t kHourMs = 3600 * 1000;

// Edits the loaded asset in place, and the manager sees the new rows on its next run, even when
// they change after Init. The hour goes into the title, so 3 becomes "after 3" and a test can tell
// which row was sent.
void SetRows(std::initializer_list<float> hours) {
    NotificationData& data = *Assets::Load<NotificationData>("Notification Data");
    data.contexts.clear();
    for (float hour : hours)
        data.contexts.push_back({.title = fmt::format("after {}", hour), .message = "come back", .hour = hour});
}

NotificationManager& InitNotifications() {
    NotificationManager& notifications = NotificationManager::Instance();
    notifications.Init();
    return notifications;
}

TEST(NotificationManager, SchedulesTheRowsMoreThanTwoHoursAhead) {
    ShellWorld world;
    // The rows of 1 and 2 hours are dropped; exactly two hours is not enough.
    SetRows({1, 3, 24, 2});
    NotificationManager& notifications = InitNotifications();
    // No frame runs between this reading and the scheduling, so the fire times can be compared
    // exactly.
    const int64_t now = world.host.UtcNowMilliseconds();
    notifications.CreateDailyNotifications();

    const auto& sent = world.host.Notifications();
    ASSERT_EQ(sent.size(), 2u);
    // The text id comes from the row's position in the data, not from the count of those sent: the
    // 3-hour row is at index 1, hence "1_1".
    EXPECT_EQ(sent[0].id, AndroidNotificationService::NumberOf("1_1"));
    EXPECT_EQ(sent[0].title, "after 3");
    EXPECT_EQ(sent[0].fireAtUtcMs, now + 3 * kHourMs);
    EXPECT_EQ(sent[1].id, AndroidNotificationService::NumberOf("2_2"));
    EXPECT_EQ(sent[1].fireAtUtcMs, now + 24 * kHourMs);
    EXPECT_EQ(sent[1].channel, "Plumstream_Notification");
    EXPECT_NE(sent[0].id, sent[1].id);
}

TEST(NotificationManager, ANotificationOfItsOwnIsClearedByItsTextId) {
    ShellWorld world;
    SetRows({24});
    NotificationManager& notifications = InitNotifications();
    notifications.CreateDailyNotifications();
    // One hour ahead is accepted here; the two-hour limit applies to the daily rows and not to a
    // notification pushed directly.
    const DateTime later = DateTime::FromUnixMilliseconds(world.host.UtcNowMilliseconds() + kHourMs).ToLocalTime();
    notifications.PushNotification("gift", "Your gift", "is ready", later);
    ASSERT_EQ(world.host.Notifications().size(), 2u);
    // "0_0" is the id of the single daily row, so the gift has to remain.
    notifications.Clear("0_0");
    ASSERT_EQ(world.host.Notifications().size(), 1u);
    EXPECT_EQ(world.host.Notifications()[0].title, "Your gift");
    notifications.ClearAll();
    EXPECT_TRUE(world.host.Notifications().empty());
}

TEST(NotificationManager, TheShippedScheduleHasRemindersToSend) {
    ShellWorld world;
    // SetRows is not called, so the rows come from the game's own data.
    InitNotifications().CreateDailyNotifications();
    EXPECT_GE(world.host.Notifications().size(), 3u);
    for (const ScheduledNotification& notification : world.host.Notifications()) {
        EXPECT_FALSE(notification.title.empty());
        EXPECT_FALSE(notification.body.empty());
    }
}

TEST(NotificationManager, TheRemindersSpeakTheSelectedLanguage) {
    ShellWorld world;
    Localization& localization = Localization::Current();
    localization.LoadFolder(Localization::DefaultFolder());
    // The language is selected before scheduling, because the notification handed to the host
    // already contains the finished text.
    localization.Select(localization.IndexOf("ja"));
    InitNotifications().CreateDailyNotifications();
    ASSERT_FALSE(world.host.Notifications().empty());
    EXPECT_EQ(world.host.Notifications()[0].title, "部隊の準備ができた！");
    EXPECT_EQ(world.host.Notifications()[0].body, "休息も補給も万全だ。前線へ戻れ、兵士！");
}

TEST(NotificationManager, ARunWithinTenSecondsOfTheLastKeepsTheSet) {
    ShellWorld world;
    SetRows({3});
    NotificationManager& notifications = InitNotifications();
    notifications.CreateDailyNotifications();
    // The extra row shows whether a run replaced the set: one notification means the old set, two
    // the new.
    SetRows({3, 5});

    world.Run(5);
    notifications.CreateDailyNotifications();
    EXPECT_EQ(world.host.Notifications().size(), 1u);
    // Ten seconds after the first run but five after the refused one, so a refused call must not
    // restart the interval.
    world.Run(5);
    notifications.CreateDailyNotifications();
    EXPECT_EQ(world.host.Notifications().size(), 2u);
}

TEST(NotificationManager, NothingIsScheduledWhileSwitchedOffOrWithoutThePermission) {
    struct Case {
        const char* name;
        int stored;
        int sdkLevel;
        bool permission;
        size_t scheduled;
        int prompts;
    };
    // `stored` is the player's switch, 0 for off and 1 for on. The permission counts from SDK
    // level 33; level 32 and the unknown level 0 schedule without it and do not prompt.
    const Case cases[] = {
        {"switched off", 0, 34, true, 0, 0},
        {"refused on Android 13", 1, 33, false, 0, 1},
        {"Android 12 needs no permission", 1, 32, false, 1, 0},
        {"unknown SDK level", 1, 0, false, 1, 0},
    };
    for (const Case& c : cases) {
        ShellWorld world;
        // The switch and the host's answers are set before the manager is initialised, as Init may
        // already prompt. A new world for each row keeps notifications and prompt counts apart.
        world.store->SetInt("Notification", c.stored);
        world.host.SetSdkLevel(c.sdkLevel);
        world.host.permission = c.permission;
        world.host.grantOnRequest = false;
        SetRows({3});
        InitNotifications().CreateDailyNotifications();
        EXPECT_EQ(world.host.Notifications().size(), c.scheduled) << c.name;
        EXPECT_EQ(world.host.permissionRequests, c.prompts) << c.name;
    }
}

TEST(NotificationManager, AsksForThePermissionOncePerInstallation) {
    ShellWorld world;
    world.host.permission = false;
    world.host.grantOnRequest = false;
    NotificationManager& notifications = InitNotifications();
    EXPECT_EQ(world.host.permissionRequests, 1);
    EXPECT_EQ(world.store->GetInt("RequestPermission"), 1);
    // The flag stored by Init stops this second request, although the permission is still missing.
    notifications.RequestPermission();
    EXPECT_EQ(world.host.permissionRequests, 1);

    // Switching on asks again, without the once-only flag; a grant schedules through the callback.
    int updates = 0;
    notifications.onPermissionUpdated = [&] {
        ++updates;
        notifications.CreateDailyNotifications();
    };
    // The host now grants the request, so the callback runs once and fills the list that was empty
    // until then.
    world.host.grantOnRequest = true;
    notifications.SetActive(true);
    EXPECT_EQ(world.host.permissionRequests, 2);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(world.host.Notifications().empty());
}

TEST(NotificationManager, AFailingPermissionRequestIsLoggedAndTheGameGoesOn) {
    ShellWorld world;
    world.host.permission = false;
    world.host.failRequests = true;
    EXPECT_NO_THROW(InitNotifications());
    EXPECT_EQ(world.errors.size(), 1u);
    // A failed request still counts as asked, so the flag is set.
    EXPECT_EQ(world.store->GetInt("RequestPermission"), 1);
}

TEST(NotificationManager, SwitchingOffAndOnSoonAfterARunEndsScheduled) {
    ShellWorld world;
    SetRows({3, 24});
    NotificationManager& notifications = InitNotifications();
    notifications.CreateDailyNotifications();
    // The scheduled run after switching on falls about 5 s after the first one, within the
    // ten-second interval. It must schedule all the same, or the player would be left without
    // reminders.
    world.Run(3);

    notifications.SetActive(false);
    EXPECT_TRUE(world.host.Notifications().empty());
    world.Run(1);
    notifications.SetActive(true);
    // 0.9 s stays just short of the delay, and the next 0.2 s passes it.
    world.Run(0.9);
    EXPECT_TRUE(world.host.Notifications().empty()) << "scheduled 1 s after switching on";
    world.Run(0.2);
    EXPECT_EQ(world.host.Notifications().size(), 2u);

    // The last switch decides: the run requested in the middle is still waiting when the switch
    // goes off again, and the 2 s below outlast its delay.
    notifications.SetActive(false);
    notifications.SetActive(true);
    notifications.SetActive(false);
    world.Run(2);
    EXPECT_TRUE(world.host.Notifications().empty()) << "switched off before the delayed run";
    EXPECT_EQ(world.store->GetInt("Notification", -1), -1) << "the settings option stores the switch";
}

}  // namespace
}  // namespace lf
