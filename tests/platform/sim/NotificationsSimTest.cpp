/*
 * Checks how the notification simulator keeps pending notifications by tag, drops them once shown
 * or cancelled, and decides whether notifications are enabled. Calls go through the Java class,
 * while the pending list and the app's switch are reached on the simulator directly. Time moves by
 * advancing the clock, not by stepping frames.
 */
#include "platform/PlatformTest.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/Device.h"
#include "platform/android/Permission.h"
#include "platform/sim/NotificationsSim.h"
#include "runtime/core/BoxRead.h"
#include "runtime/core/Clock.h"

namespace platform {
namespace {

class NotificationsSimTest : public platformtest::PlatformTest {
 protected:
  // The text comes before the title. The delay is int64_t because the Java method takes a long,
  // and an int32_t there makes the call throw.
  int32_t Schedule(const char* tag, int64_t delay, bool cancelPrevious = true) {
    return Notifications().CallStatic<int32_t>("scheduleNotification", "Come back", "My Marovia", delay, cancelPrevious,
                                               tag, false);
  }
  // Made after the fixture's reset, so that it reaches the library of this test's registry.
  static AndroidJavaClass Notifications() { return AndroidJavaClass(NotificationsSim::ClassName); }
};

TEST_F(NotificationsSimTest, ScheduledNotificationsAreReplacedCancelledAndShown) {
  Schedule("Offline", 3600);
  Schedule("Offline", 7200);  // replaces the first
  Schedule("Fuel", 60);
  auto pending = NotificationsSim::Get().Pending();
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[0].delaySeconds, 7200);
  EXPECT_EQ(pending[0].title, "My Marovia");

  // 61 seconds pass the 60 of Fuel but not the 7200 of Offline, so one notification stays pending.
  sys::Clock::AdvanceSeconds(61);  // the fuel reminder has been shown
  EXPECT_EQ(NotificationsSim::Get().Pending().size(), 1u);
  Notifications().CallStatic("cancel", "Offline");
  EXPECT_TRUE(NotificationsSim::Get().Pending().empty());
  EXPECT_THROW(Notifications().CallStatic("scheduleNotification", "b", "t", int32_t(5), true, "x", false),
               AndroidJavaException);  // the delay is a long
  EXPECT_EQ(sys::TakeBoxFaults().size(), 1u) << "the int read as a long is reported";
}

TEST_F(NotificationsSimTest, EnabledFollowsThePermissionFromApiLevel33) {
  struct Case {
    int32_t api;
    bool granted;
    bool appSwitch;
    bool enabled;
  };
  // On API 32 the missing permission does not matter; on 33 it alone turns notifications off. The
  // last case shows that a granted permission does not outweigh the app's own switch.
  for (auto c : {Case{32, false, true, true}, Case{33, false, true, false}, Case{33, true, true, true},
                 Case{34, true, false, false}}) {
    Device::SetSdkInt(c.api);
    Permission::SetGranted(Permission::PostNotifications, c.granted);
    NotificationsSim::Get().Data().appNotificationsOn = c.appSwitch;
    EXPECT_EQ(Notifications().CallStatic<bool>("areNotificationsEnabled"), c.enabled) << "api " << c.api;
  }
}

}  // namespace
}  // namespace platform
