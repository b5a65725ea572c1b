// Fuel regeneration while closed and while running, the voyage's fuel cost, the time until the
// tank is full and the notifications the library records.
#include <gtest/gtest.h>

#include "common/time/TimeSystem.h"
#include "data/assets/CollectionTables.h"
#include "data/config/records/RoleConfigRecords.h"
#include "data/records/CollectionRecords.h"
#include "online/cloudsave/RemoteGameSavingManager.h"
#include "runtime/core/Clock.h"
#include "voyage/VoyageFixture.h"

namespace voyagetest {
namespace {

class StaminaManagerTest : public VoyageTest {
 protected:
  // Fuel, tank and the refill time `agoSeconds` before now, with the given regeneration.
  void Tank(int32_t oil, int32_t maxOil, double agoSeconds, int32_t interval, int32_t value) {
    settings->StaminaRecoverInterval = interval;
    settings->StaminaRecoverValue = value;
    auto& p = *Model().PropertySaveData;
    p.Oil = oil;
    p.MaxOil = maxOil;
    // The stamp is taken first and the clock moved afterwards, which puts the refill time
    // agoSeconds in the past. In the other order no time would have passed.
    p.SetStaminaDT();
    sys::Clock::AdvanceSeconds(agoSeconds);
  }
};

TEST_F(StaminaManagerTest, ClosedTimeAddsWholeStepsUpToTheTank) {
  struct Case {
    const char* name;
    int32_t oil, maxOil;
    double closed;
    int32_t interval, value;
    int32_t expected;
  };
  // Only whole steps count: 1000 / 300 gives 3 steps, and 3 x 3 = 9 fuel. From 45 the same 9 would
  // make 54 and is cut to 50. One year of 31,536,000 s holds 105,120 steps of 300 s. An interval
  // of 0 must be caught before it is used as a divisor.
  const Case cases[] = {
      {"1,000 s at 3 per 300 s", 0, 50, 1000, 300, 3, 9},
      {"capped at the tank", 45, 50, 1000, 300, 3, 50},
      {"two years count as one", 0, 1'000'000, 2 * 31'536'000.0, 300, 1, 105'120},
      {"an unfinished step adds nothing", 0, 50, 299, 300, 3, 0},
      {"no interval, no refill", 0, 50, 1000, 0, 3, 0},
      {"no regeneration", 0, 50, 1000, 300, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    Tank(c.oil, c.maxOil, c.closed, c.interval, c.value);
    Stamina().CalcOfflineStamina();
    EXPECT_EQ(Model().GetOil(), c.expected);
  }
}

// The three whole steps use up 900 of the 1000 s, and the remaining 100 s are not carried over.
TEST_F(StaminaManagerTest, TheUnfinishedStepOfClosedTimeIsDropped) {
  Start();
  Tank(0, 50, 1000, 300, 3);
  Stamina().CalcOfflineStamina();
  // The refill time is now: the next step comes a whole interval later, not after 200 s.
  EXPECT_EQ(Model().PropertySaveData->GetStaminaDT(), TimeSystem::GetLocalTime());
}

TEST_F(StaminaManagerTest, ARefillTimeInTheFutureAddsNothing) {
  Start();
  Tank(0, 50, 0, 300, 3);
  // Moving the clock back after the stamp makes the elapsed time negative. It must count as
  // nothing, neither adding fuel nor taking it away.
  sys::Clock::JumpWallClock(-static_cast<int64_t>(3600) * 10'000'000);
  Stamina().CalcOfflineStamina();
  EXPECT_EQ(Model().GetOil(), 0);
}

// Unlike the refill for closed time, a running step is added in full: 49 + 3 = 52 in a tank of 50.
TEST_F(StaminaManagerTest, TheRunningStepPassesTheTankAndCountsDown) {
  Start();
  Tank(49, 50, 0, 300, 3);
  Stamina().Start();
  std::vector<std::string> published;
  Stamina().ListenRecoverTimeChanged({this, "counter"}, [&](const std::string& t) { published.push_back(t); });
  sys::Clock::AdvanceSeconds(1);
  Stamina().Update(0.1f);
  EXPECT_TRUE(published.empty()) << "refreshed at most five times a second";
  // The two updates together reach 0.2 s, which allows one refresh. The text follows the clock,
  // which moved by a whole second, and not the sum of the update steps: 300 - 1 = 299 s, shown as
  // 04:59.
  Stamina().Update(0.1f);
  ASSERT_EQ(published.size(), 1u);
  EXPECT_EQ(published.back(), "04:59");
  // With the second from before this completes the 300 s step, so the next update adds the fuel.
  sys::Clock::AdvanceSeconds(299);
  Stamina().Update(0.2f);
  EXPECT_EQ(Model().GetOil(), 52) << "one missing, three added: two above the tank";
  Stamina().Update(0.2f);
  EXPECT_EQ(published.size(), 2u) << "a full tank stops the countdown";
}

// The 600 s that have passed are two whole steps, worth 6 fuel if nothing held them back. Each
// update is long enough to pass the refresh limit, so only the flags can keep the tank empty.
TEST_F(StaminaManagerTest, NothingRegeneratesBeforeLoadReadyOrDuringALogout) {
  Start();
  Tank(0, 50, 600, 300, 3);
  MaroviaManager::I().LoadReady = false;
  Stamina().Update(1.0f);
  // Set again before the logout is tried, so that InLogout is the only thing left to stop the
  // refill.
  MaroviaManager::I().LoadReady = true;
  Get<RemoteGameSavingManager>().InLogout = true;
  Stamina().Update(1.0f);
  EXPECT_EQ(Model().GetOil(), 0);
}

TEST_F(StaminaManagerTest, TheVoyageCostsThePortsFuelLessTheSkinsShare) {
  Start();
  AddPort(PortType::Boston, 1, 10, 10);
  EXPECT_EQ(Stamina().CalcSailCost(PortType::Boston), 10);
  EXPECT_EQ(Stamina().CalcSailCost(PortType::Venice), 0) << "a port without a row costs nothing";
  MaroviaSkinConfig skin;
  // The row must carry the id of the skin in use, as the reduction is looked up by it. Until the
  // row exists the port's full 10 is charged; with it the cost is 10 x 0.85 = 8.5.
  skin.Id = Model().MaroviaSkinSaveData->CurSkin;
  skin.StaminaDeratePer = 15;
  scope->assets->Collections()._maroviaSkinConfigDic.Set(skin.Id, std::make_shared<const MaroviaSkinConfig>(skin));
  EXPECT_EQ(Stamina().CalcSailCost(PortType::Boston), 9) << "8.5 rounded up";
}

// 9 fuel are missing at 3 per step, which takes three steps. The first is already running with 250
// s left and the other two take 300 s each: 250 + 2 x 300 = 850.
TEST_F(StaminaManagerTest, TheTankIsFullAfterTheStepAndTheWholeStepsMissing) {
  Start();
  Tank(41, 50, 0, 300, 3);
  Stamina().Start();
  sys::Clock::AdvanceSeconds(50);
  Stamina().Update(0.2f);  // 250 s left in the step
  EXPECT_DOUBLE_EQ(Stamina().RepletionSeconds(), 850.0);
  Model().PropertySaveData->Oil = 50;
  EXPECT_DOUBLE_EQ(Stamina().RepletionSeconds(), 0.0);
}

TEST_F(StaminaManagerTest, TheLibraryRecordsTheRecallAndTheFuelFullNotifications) {
  Start();
  Tank(47, 50, 0, 600, 3);  // one step short
  Stamina().Start();
  auto scheduled = Scheduled();
  ASSERT_EQ(scheduled.size(), 2u);
  // The closed-time refill schedules the fuel-full notice, then the recall follows.
  EXPECT_EQ(scheduled[0].tag, "fuel");
  // The single missing step would take 600 s, which is raised to the minimum of 3600.
  EXPECT_EQ(scheduled[0].delaySeconds, 3600) << "never sooner than an hour";
  EXPECT_EQ(scheduled[0].title, "My Marovia");
  EXPECT_TRUE(scheduled[0].cancelPrevious);
  EXPECT_EQ(scheduled[1].tag, "oneDay");
  EXPECT_EQ(scheduled[1].delaySeconds, 86400);
  // Every fuel change schedules it again: 10 steps of 600 s.
  Model().ReduceOil(27);
  EXPECT_EQ(Scheduled().back().tag, "fuel");
  // 47 - 27 leaves 20 in the tank, so 30 are missing at 3 per step. The resulting 6000 s are above
  // the minimum and are used as they are.
  EXPECT_EQ(Scheduled().back().delaySeconds, 6000);
  // A full tank schedules nothing.
  const size_t before = Scheduled().size();
  // Adding 100 to 20 takes the fuel past the tank of 50, so there is no moment of filling left to
  // announce and the number of recorded notices must not change.
  Model().AddOil(100, MaroviaCommon::AddPropertyType::None, false, "", false);
  EXPECT_EQ(Scheduled().size(), before);
}

}  // namespace
}  // namespace voyagetest
