/*
 * These tests drive a real NotificationManager inside a small scope and read what it scheduled
 * from the notification simulator. The simulator keeps its data outside the scope, so it still
 * holds earlier entries after the scope is rebuilt with Start. Reminder times depend on the test
 * clock, which At moves forward before a call. The final test watches the attribution simulator
 * instead, because the push token is passed on while the scope starts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/core/FirebaseCore.h"
#include "backend/core/IFakeFirebase.h"
#include "platform/sim/AdjustSim.h"
#include "framework/storage/StorageSystem.h"
#include "framework/support/ScopeFixtures.h"
#include "online/notification/NotificationManager.h"
#include "platform/android/Permission.h"
#include "platform/sim/NotificationsSim.h"
#include "platform/sim/SimRuntime.h"
#include "runtime/core/Clock.h"
#include "runtime/time/TimeSpan.h"
#include "support/WorldTest.h"

namespace Marovia {
namespace {

namespace mc = MaroviaCommon;
using platform::NotificationsSim;

constexpr int64_t kDay = sys::TimeSpan::TicksPerDay;
constexpr int64_t kSecond = sys::TimeSpan::TicksPerSecond;
// Midnight (UTC, the clock's zone here) of the fixed test day.
constexpr int64_t kMidnight = testsupport::kFixedUtcTicks - testsupport::kFixedUtcTicks % kDay;

class NotificationManagerTest : public testsupport::WorldTest {
 protected:
  // The permission is granted before Start, so the manager already finds it when its scope comes
  // up.
  void SetUp() override {
    WorldTest::SetUp();
    platform::Permission::SetGranted(platform::Permission::PostNotifications, true);
    Start();
  }
  // The scope goes first, while the simulated runtime still exists; leftover threads are joined
  // before the base fixture takes the world down.
  void TearDown() override {
    if (scope) scope->Dispose();
    scope.reset();
    platform::SimRuntime::I().JoinThreads();
    WorldTest::TearDown();
  }
  // Works as an app restart when called again: the old scope is disposed and a new manager is
  // built. `notes` is a raw pointer into the current scope, so it is fetched anew each time and
  // any older copy must not be used.
  void Start() {
    if (scope) scope->Dispose();
    scope = vosktest::Build<vosktest::RootScope>(nullptr, "Game", [](vosktest::RootScope& s) {
      s.Register(std::make_shared<Vosk::StorageSystem>()).As<Vosk::ISystem>();
      s.Register(std::make_shared<NotificationManager>()).As<Vosk::IExecutor>();
    });
    notes = scope->Get<NotificationManager>(false);
  }
  // Moves the clock forward to this long after the fixed day's midnight.
  static void At(int64_t ticksAfterMidnight) {
    // The target is absolute, so the step is whatever remains from the current time. A target in
    // the past fails the assertion, which returns from At only: the clock stays put and the
    // calling test carries on.
    const int64_t step = kMidnight + ticksAfterMidnight - sys::Clock::UtcNowTicks();
    ASSERT_GE(step, 0) << "the clock only moves forward";
    sys::Clock::Advance(step);
  }
  static std::vector<platform::ScheduledNotification> Scheduled() {
    return NotificationsSim::Get().Data().scheduled;
  }
  // Joins tag and delay into one string, such as "oneDay 3600", so a single comparison covers the
  // number, order and timing of the notices.
  static std::vector<std::string> Tags() {
    std::vector<std::string> tags;
    for (const auto& n : Scheduled()) tags.push_back(n.tag + " " + std::to_string(n.delaySeconds));
    return tags;
  }
  // Clears the simulator's list only; what the manager has recorded, such as the advert morning,
  // stays.
  static void Forget() { NotificationsSim::Get().Data().scheduled.clear(); }

  std::shared_ptr<vosktest::RootScope> scope;
  NotificationManager* notes = nullptr;
};

// The simulator's `scheduled` list keeps both calls, while Pending applies the replacement: 86400
// and then 3600 under one tag leave a single notice at 3600.
TEST_F(NotificationManagerTest, AScheduleReplacesItsTagUnderTheGamesTitle) {
  notes->OneDayNoti(86400);
  notes->OneDayNoti(3600);
  auto all = Scheduled();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].tag, "oneDay");
  EXPECT_EQ(all[1].title, "My Marovia");
  EXPECT_TRUE(all[1].cancelPrevious);
  EXPECT_FALSE(all[1].canShowInForeground);
  ASSERT_EQ(NotificationsSim::Get().Pending().size(), 1u);
  EXPECT_EQ(NotificationsSim::Get().Pending()[0].delaySeconds, 3600);
}

// Zero and negative delays are tried while notifications are still on, so those two calls can only
// be dropped because of their delay.
TEST_F(NotificationManagerTest, NothingIsScheduledWithoutADelayOrWhileDisabled) {
  notes->PortRevenueNoti(0);
  notes->FuelMaxNoti(-5);
  NotificationsSim::Get().Data().appNotificationsOn = false;
  notes->OneDayNoti(86400);
  EXPECT_TRUE(Scheduled().empty());
}

TEST_F(NotificationManagerTest, TheDailyMissionReminderFallsAtMidnight) {
  struct Case {
    int64_t now;  // after midnight
    std::vector<std::string> tags;
  };
  // The times rise from case to case because At cannot go back, and they lie on the day after the
  // fixed one. Exactly at midnight a whole day remains (86400), at noon 43200 seconds, and half a
  // second before midnight rounds down to zero, so nothing is scheduled.
  const Case cases[] = {
      {kDay, {"dailyMission 86400"}},
      {kDay + 12 * 3600 * kSecond, {"dailyMission 43200"}},
      {kDay + (23 * 3600 + 59 * 60 + 30) * kSecond, {"dailyMission 30"}},
      {kDay + (23 * 3600 + 59 * 60 + 59) * kSecond + kSecond / 2, {}},  // less than a whole second left
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.now / kSecond);
    Forget();
    At(c.now);
    notes->DailyMissionNoti();
    EXPECT_EQ(Tags(), c.tags);
  }
}

// The target is 07:00 on the day after the current one. At 20:00 that is 11 hours off, 39600
// seconds; at 01:00 the next day it is 30 hours off, 108000 seconds. A repeated call for a morning
// already taken adds nothing, even after a restart.
TEST_F(NotificationManagerTest, TheAdvertReminderIsScheduledOncePerMorning) {
  At(20 * 3600 * kSecond);
  notes->AdCountResetNoti();
  notes->AdCountResetNoti();
  EXPECT_EQ(Tags(), (std::vector<std::string>{"adCount 39600"}));  // 11 hours to 07:00
  Start();  // the morning is kept in the record
  notes->AdCountResetNoti();
  EXPECT_EQ(Scheduled().size(), 1u);
  At(kDay + 3600 * kSecond);  // after midnight: the following morning
  notes->AdCountResetNoti();
  EXPECT_EQ(Tags(), (std::vector<std::string>{"adCount 39600", "adCount 108000"}));
}

// The morning is recorded even when the notice itself is suppressed, so switching notifications
// back on does not bring it back. Called at 09:00 on the day after the fixed one, the record holds
// 07:00 two days after the fixed midnight.
TEST_F(NotificationManagerTest, ADisabledReminderStillTakesItsMorning) {
  At(kDay + 9 * 3600 * kSecond);
  NotificationsSim::Get().Data().appNotificationsOn = false;
  notes->AdCountResetNoti();
  NotificationsSim::Get().Data().appNotificationsOn = true;
  notes->AdCountResetNoti();
  EXPECT_TRUE(Scheduled().empty());
  EXPECT_EQ(notes->Data()->AdCountDT->DateTime().Ticks(), kMidnight + 2 * kDay + 7 * 3600 * kSecond);
}

TEST_F(NotificationManagerTest, ActivityNoticesByActivityAndStatus) {
  struct Case {
    mc::ActivityId id;
    mc::ActivityDetailStatus status;
    const char* tag;  // null: nothing
  };
  // Close maps to the suffix "End". PuzzleMatch gives "Match" while JigsawPuzzle gives "Puzzle",
  // two pairs that are easily swapped. Finish and the None activity have no notice.
  const Case cases[] = {
      {mc::ActivityId::MergeActivity, mc::ActivityDetailStatus::Open, "Activity_Merge_Open"},
      {mc::ActivityId::GridBasedGame, mc::ActivityDetailStatus::Preview, "Activity_Grid_Preview"},
      {mc::ActivityId::PuzzleMatch, mc::ActivityDetailStatus::Close, "Activity_Match_End"},
      {mc::ActivityId::Leaderboard, mc::ActivityDetailStatus::Open, "Activity_Rank_Open"},
      {mc::ActivityId::JigsawPuzzle, mc::ActivityDetailStatus::Close, "Activity_Puzzle_End"},
      {mc::ActivityId::JigsawPuzzle, mc::ActivityDetailStatus::Finish, nullptr},
      {mc::ActivityId::None, mc::ActivityDetailStatus::Open, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(sys::EnumToString(c.id) + " " + sys::EnumToString(c.status));
    Forget();
    // The delay is positive, so an empty result comes from the activity or status and not from the
    // delay check.
    notes->ActivityNoti(c.id, c.status, 600);
    if (!c.tag) {
      EXPECT_TRUE(Scheduled().empty());
      continue;
    }
    ASSERT_EQ(Scheduled().size(), 1u);
    EXPECT_EQ(Scheduled()[0].tag, c.tag);
  }
}

// Six notices are pending, three for each of two activities. Closing one must leave the other's
// three in their order, and closing None must remove nothing.
TEST_F(NotificationManagerTest, ClosingAnActivityCancelsItsThreeNotices) {
  for (auto status : {mc::ActivityDetailStatus::Preview, mc::ActivityDetailStatus::Open, mc::ActivityDetailStatus::Close}) {
    notes->ActivityNoti(mc::ActivityId::MergeActivity, status, 600);
    notes->ActivityNoti(mc::ActivityId::GridBasedGame, status, 600);
  }
  notes->CloseActivityNoti(mc::ActivityId::MergeActivity);
  notes->CloseActivityNoti(mc::ActivityId::None);
  std::vector<std::string> pending;
  for (const auto& n : NotificationsSim::Get().Pending()) pending.push_back(n.tag);
  EXPECT_EQ(pending, (std::vector<std::string>{"Activity_Grid_Preview", "Activity_Grid_Open", "Activity_Grid_End"}));
}

// Answers the message token request with a fixed string, which may be empty.
class TokenFirebase : public FirebaseExt::NullFakeFirebase {
 public:
  explicit TokenFirebase(std::string token) : token_(std::move(token)) {}
  std::optional<std::string> OnRequestFirebaseMessageToken() override { return token_; }

 private:
  std::string token_;
};

TEST_F(NotificationManagerTest, ThePushTokenGoesToTheAttributionSdkWhenThereIsOne) {
  struct Case {
    const char* token;
    int calls;
  };
  const Case cases[] = {{"", 0}, {"tok-123", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.token);
    // The counter adds up across starts, including the one in SetUp, so each case sets it back to
    // zero.
    platform::AdjustSim::Get().Data().pushTokenCalls = 0;
    // The fake has to be in place before Start, since the token is requested while the new scope
    // comes up. An empty token is not forwarded.
    FirebaseExt::FirebaseCore::SetFake(std::make_shared<TokenFirebase>(c.token));
    Start();
    EXPECT_EQ(platform::AdjustSim::Get().Data().pushTokenCalls, c.calls);
    if (c.calls) {
      EXPECT_EQ(platform::AdjustSim::Get().Data().pushToken, c.token);
    }
  }
}

}  // namespace
}  // namespace Marovia
