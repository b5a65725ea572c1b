/*
 * Tests the notification bridge for its permission answers, its scheduling arguments and its
 * off-device form. Permission requests depend on the simulated API level: below 33 the app's
 * notification switch decides, and from 33 on the permission dialog does. Either way the caller
 * hears only after a frame has been stepped, never inside the call. Scheduling is checked through
 * the records the simulator keeps.
 */
#include "common/bridges/BridgeTest.h"
#include "common/bridges/Notifications.h"
#include "runtime/core/StaticState.h"
#include "platform/android/Device.h"
#include "platform/android/Permission.h"
#include "platform/sim/NotificationsSim.h"

namespace Brisel::Notifications {
namespace {

using platform::NotificationsSim;
using platform::Permission;
using platform::PermissionOutcome;

class NotificationsTest : public bridgetest::BridgeTest {};

TEST_F(NotificationsTest, PermissionAnswerByApiLevelArrivesOneFrameLater) {
  struct Case {
    const char* name;
    int32_t api;
    PermissionOutcome outcome;
    bool appSwitch;
    bool expected;
    bool dialog;
  };
  // The first two rows set the permission outcome against the switch, so only the switch can
  // explain their result: at level 32, Denied with the switch on still answers true.
  std::vector<Case> cases = {
      {"below 33: whether enabled", 32, PermissionOutcome::Denied, true, true, false},
      {"below 33: switched off", 32, PermissionOutcome::Granted, false, false, false},
      {"33 granted", 33, PermissionOutcome::Granted, true, true, true},
      {"33 denied", 33, PermissionOutcome::Denied, true, false, true},
      {"34 denied for good", 34, PermissionOutcome::DeniedAndDontAskAgain, true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    sys::StaticState::ResetAll();
    engine::Debug::SetEcho(false);
    // The row's level, outcome and switch are set after the reset and before the request, so the
    // request sees this row's values and not those of the row before.
    platform::Device::SetSdkInt(c.api);
    Permission::SetOutcome(Permission::PostNotifications, c.outcome);
    NotificationsSim::Get().Data().appNotificationsOn = c.appSwitch;
    std::optional<bool> answer;
    Notifications::Instance()->RequestAuthorization([&](bool v) { answer = v; });
    int frames = 0;
    // Counts the frames until the answer arrives. The limit of 10 turns a missing answer into a
    // failed expectation instead of an endless loop.
    while (!answer && frames < 10) {
      Frames(1);
      ++frames;
    }
    EXPECT_EQ(answer, c.expected);
    EXPECT_EQ(Permission::DialogsShown().empty(), !c.dialog);
    // The implementation answers at once below 33 and after the dialog's frame from 33 on; the
    // caller hears one frame after that.
    EXPECT_EQ(frames, c.dialog ? 2 : 1);
  }
}

TEST_F(NotificationsTest, ScheduleSendsTheLibrarysArgumentOrder) {
  auto* n = Notifications::Instance();
  n->ScheduleLocalNotification("Come back", 3600, std::string("Offline"), std::nullopt, true, false);
  n->ScheduleLocalNotification("Fuel", 60, std::nullopt, std::string("My Marovia"), false, true);
  // Held by reference, so the effect of Cancel further down shows in the same records.
  auto& scheduled = NotificationsSim::Get().Data().scheduled;
  ASSERT_EQ(scheduled.size(), 2u);
  EXPECT_EQ(scheduled[0].body, "Come back");
  EXPECT_EQ(scheduled[0].title, "");
  EXPECT_EQ(scheduled[0].delaySeconds, 3600);
  // The third argument of the call becomes the tag, and an absent tag is stored as an empty text,
  // as the second record shows. Cancel finds its notification by this tag.
  EXPECT_EQ(scheduled[0].tag, "Offline");
  EXPECT_TRUE(scheduled[0].cancelPrevious);
  EXPECT_EQ(scheduled[1].tag, "");
  EXPECT_TRUE(scheduled[1].canShowInForeground);
  n->Cancel("Offline");
  EXPECT_TRUE(scheduled[0].cancelled);
  n->SetIsPaidUser();
  n->OpenNotificationSettings();
  EXPECT_TRUE(NotificationsSim::Get().Data().paidUser);
  EXPECT_EQ(NotificationsSim::Get().Data().settingsOpened, 1);
}

TEST(NotificationsOffDeviceTest, TheInertFormAnswersTrueOneFrameLater) {
  testsupport::ResetWorld();
  engine::Debug::SetEcho(false);
  platform::Device::SetAndroid(false);
  auto* n = Notifications::Instance();
  EXPECT_NE(dynamic_cast<DummyNotifications*>(&n->Impl()), nullptr);
  EXPECT_TRUE(n->IsNotificationEnabled());
  std::optional<bool> answer;
  n->RequestAuthorization([&](bool v) { answer = v; });
  // Tests that the optional is empty, not that the answer is false: the callback must not run
  // inside the request.
  EXPECT_FALSE(answer);
  engine::Engine::Step(1.0f / 30.0f);
  EXPECT_EQ(answer, true);
  testsupport::ResetWorld();
}

}  // namespace
}  // namespace Brisel::Notifications
