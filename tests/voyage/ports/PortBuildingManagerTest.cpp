// Timed port builds and port investments on the trusted clock: their states, texts, progress,
// the pause rule, levels, reward boxes, returns, messages and the catch-up after a closed game.
#include <gtest/gtest.h>

#include "data/config/records/PortConfigRecords.h"
#include "runtime/core/Clock.h"
#include "voyage/VoyageFixture.h"

namespace voyagetest {
namespace {

// Each test opens a game with Boston as the one port given a row, moves the simulated clock and
// runs the manager's update by hand, then reads the save records and the call log.
class PortBuildingManagerTest : public VoyageTest {
 protected:
  MaroviaSaveModel& Open() {
    auto& model = Start();
    PortInfo step;
    step.UpgradeTime = 100;
    // Two build steps of 100 seconds each, which serve levels 1 and 2; from level 3 on there is no
    // next step.
    AddPort(PortType::Boston, 1, 10, 5, 0, {step, step});
    // The basic reward of 1,000 is the base of the investment returns expected below.
    SetLevelRow(1, 1000);
    // The start-up defaults: every port has a level and an idle investment.
    Sailing().InitSailingData();
    // Drops what the defaults logged, so a test's first action starts an empty log.
    calls.clear();
    return model;
  }
  // These accessors dereference without a check, so the port must already have a record: an
  // investment comes from the defaults, a build from StartPortBuildTime.
  PortInvestDate& Invest(PortType p = PortType::Boston) { return **Model().PortBuildingData->PortInvestTime.Find(p); }
  PortBuildInfo& Build(PortType p = PortType::Boston) { return **Model().PortBuildingData->PortBuildData.Find(p); }
  int32_t Level(PortType p = PortType::Boston) { return *Model().PortBuildingData->PortLevelDic.Find(p); }
  static PortInvertInfo Option(int32_t cd, float returnAmount) {
    PortInvertInfo o;
    o.Level = 1;
    o.CDTime = cd;
    o.ReturnAmount = returnAmount;
    return o;
  }
  // However long the jump, one update follows. Remaining time comes from the clock, and the 1.0
  // passed in just meets the once-a-second rule, so Pass(300) is a single pass and logs one set of
  // messages.
  void Pass(double seconds) {
    sys::Clock::AdvanceSeconds(seconds);
    Building().Update(1.0f);
  }
};

TEST_F(PortBuildingManagerTest, AnInvestmentCoolsDownThenWaitsToBeCollected) {
  Open();
  Building().StartPortInvestTime(PortType::Boston, Option(600, 0.5f), 1);
  auto& invest = Invest();
  EXPECT_EQ(invest.PortInvestState, PortInvestState::BeginCD);
  EXPECT_TRUE(invest.IsBeginCD && invest.IsShowBtn && invest.IsCardAnima);
  EXPECT_FALSE(invest.IsReceive || invest.IsRedTip);
  EXPECT_DOUBLE_EQ(invest.InvestReward.ToDouble(), 1500.0) << "0.5 x 1,000 + 1,000";
  // Starting sends the full time twice to each panel, while a later pass sends it once.
  EXPECT_EQ(Only("Invest"), (Calls{"Invest 0 Boston 00:10:00", "Invest 0 Boston 00:10:00"}));
  EXPECT_EQ(Only("Build 2"), (Calls{"Build 2 Boston 00:10:00", "Build 2 Boston 00:10:00"}));
  ASSERT_FALSE(Scheduled().empty());
  EXPECT_EQ(Scheduled().back().tag, "portRevenue");
  // The notification is due when the cooldown ends, 600 seconds from now.
  EXPECT_EQ(Scheduled().back().delaySeconds, 600);
  calls.clear();
  Pass(300);
  EXPECT_EQ(Only("Invest"), Calls{"Invest 0 Boston 00:05:00"});
  calls.clear();
  Pass(300);
  EXPECT_EQ(invest.PortInvestState, PortInvestState::Receive);
  EXPECT_TRUE(invest.IsReceive && invest.IsRedTip && invest.IsShowBtn);
  EXPECT_FALSE(invest.IsBeginCD);
  // Compared with the whole log, so the order counts too: the HUD first, then the two panels with
  // no time left.
  EXPECT_EQ(calls, (Calls{"HUD 50", "Invest 0 Boston 00:00:00", "Build 2 Boston 00:00:00"}));
  // The collect button grants the coins, then resets the port and adds to its sum.
  Building().ReceivePortInvest(PortType::Boston);
  EXPECT_EQ(invest.PortInvestState, PortInvestState::Invest);
  EXPECT_EQ(invest.level, 1);
  EXPECT_FALSE(invest.IsShowBtn || invest.IsReceive || invest.IsRedTip || invest.IsCardAnima);
  EXPECT_DOUBLE_EQ(invest.InvestNum.ToDouble(), 0.0) << "only PortInvestNum adds to the sum";
  // The sum is a separate step: collecting left it at 0, and this call adds the 1,500.
  Building().PortInvestNum(PortType::Boston, BigNum(1500));
  EXPECT_DOUBLE_EQ(invest.InvestNum.ToDouble(), 1500.0);
}

TEST_F(PortBuildingManagerTest, WithoutAReturnAmountTheReturnIsTheBasicReward) {
  Open();
  Building().StartPortInvestTime(PortType::Boston, Option(60, 0.0f), 1);
  EXPECT_DOUBLE_EQ(Invest().InvestReward.ToDouble(), 1000.0);
}

TEST_F(PortBuildingManagerTest, TheRemainingTimeTakesAThirdHourDigitFromOneHundredHours) {
  // 359999 is one second short of 100 hours and still has two hour digits; 3661 is one hour, one
  // minute and one second. A negative rest shows as zero.
  const std::pair<int64_t, const char*> cases[] = {
      {359999, "99:59:59"}, {360000, "100:00:00"}, {3661, "01:01:01"}, {0, "00:00:00"}, {-5, "00:00:00"}};
  for (const auto& [s, text] : cases)
    EXPECT_EQ(PortBuildingManager::TimeText(sys::TimeSpan::FromSeconds(static_cast<double>(s))), text) << s;
}

TEST_F(PortBuildingManagerTest, ABuildProgressesFromTwentyToOneHundredAndTen) {
  Open();
  // Progress runs as 20 + 90 x elapsed / 100: 20 at the start, 65 after 50 seconds and 110 at the
  // end.
  Building().StartPortBuildTime(PortType::Boston, 2);
  EXPECT_TRUE(Building().IsBeginPortBuild(PortType::Boston));
  EXPECT_FLOAT_EQ(Building().progree, 20.0f);
  EXPECT_EQ(Build().MaxTime, 100);
  Pass(50);
  EXPECT_FLOAT_EQ(Building().progree, 65.0f);
  calls.clear();
  Pass(50);
  EXPECT_FLOAT_EQ(Building().progree, 110.0f);
  EXPECT_EQ(calls, (Calls{"HUD 50", "Build 9 Boston 00:00:00 110.000000"}));
  EXPECT_FALSE(Building().IsBeginPortBuild(PortType::Boston));
  // A finished build leaves the smoke animation pending until PlaySmokingAnima marks it as played.
  EXPECT_TRUE(Building().IsPlaySmokingAnima(PortType::Boston));
  Building().PlaySmokingAnima(PortType::Boston);
  EXPECT_FALSE(Building().IsPlaySmokingAnima(PortType::Boston));
  EXPECT_FALSE(Building().IsBeginPortBuild(PortType::Venice)) << "no build record: false";
}

TEST_F(PortBuildingManagerTest, ThePauseHoldsABuildButNotAnInvestment) {
  Open();
  Building().StartPortInvestTime(PortType::Boston, Option(60, 0.5f), 1);
  Building().StartPortBuildTime(PortType::Boston, 2);
  MaroviaManager::I().PauseMark = true;
  // 200 seconds is past both the 60 of the investment and the 100 of the build, so the pause alone
  // explains the difference.
  Pass(200);
  EXPECT_EQ(Invest().PortInvestState, PortInvestState::Receive);
  EXPECT_TRUE(Build().IsBeginCD) << "a due build waits for the pause to end";
  Building().EndPortBuildTime(PortType::Boston);
  EXPECT_TRUE(Build().IsPlayAnima) << "ended at once, paused or not";
}

TEST_F(PortBuildingManagerTest, ADueBuildEndsAtTheFirstPassAfterThePause) {
  Open();
  Building().StartPortBuildTime(PortType::Boston, 2);
  MaroviaManager::I().PauseMark = true;
  Pass(200);
  MaroviaManager::I().PauseMark = false;
  // The clock stands still here and the build is long due; two halves must add up to a full second
  // before it is looked at.
  Building().Update(0.5f);
  EXPECT_TRUE(Build().IsBeginCD) << "once a second";
  Building().Update(0.5f);
  EXPECT_TRUE(Build().IsPlayAnima);
}

TEST_F(PortBuildingManagerTest, TheLevelRisesByOneUpToFive) {
  Open();
  // Five rises from level 1 would give 6, so the last one meets the limit.
  for (int i = 0; i < 5; ++i) Building().PortUpLevel(PortType::Boston);
  EXPECT_EQ(Level(), 5);
  // Removes the level that the defaults gave Venice, to reach the case of a port without one.
  Model().PortBuildingData->PortLevelDic.Remove(PortType::Venice);
  Building().PortUpLevel(PortType::Venice);
  EXPECT_EQ(Level(PortType::Venice), 2) << "a port without a level starts from 1";
}

TEST_F(PortBuildingManagerTest, PayingForFourBuildsTakesThePortToFive) {
  Open();
  // Ids 2 to 5 each raise the level by one, from 1 to 5. The limit would hide a rise from the
  // second 5, so the list check below shows that the id was not stored again.
  for (int32_t id : {2, 3, 4, 5, 5}) Model().SavePortBuildingData(PortType::Boston, id);
  EXPECT_EQ(Level(), 5) << "a known id raises nothing";
  EXPECT_EQ(*Model().PortBuildingData->UnLockPortLevelDic.Find(PortType::Boston), (std::vector<int32_t>{1, 2, 3, 4, 5}));
}

TEST_F(PortBuildingManagerTest, ABuildWithoutANextStepIsRefused) {
  Open();
  Model().PortBuildingData->PortLevelDic.Set(PortType::Boston, 3);  // two steps: levels 1 and 2
  // At level 3 the two steps are used up, so the call logs an error and creates no running build.
  Building().StartPortBuildTime(PortType::Boston, 4);
  EXPECT_FALSE(Building().IsBeginPortBuild(PortType::Boston));
  EXPECT_TRUE(engine::Debug::CapturedContains("no next build step", engine::LogType::Error));
  Building().StartPortBuildTime(PortType::Venice, 2);  // no port row
  EXPECT_FALSE(Building().IsBeginPortBuild(PortType::Venice));
}

TEST_F(PortBuildingManagerTest, ARewardBoxIsChangedInPlaceOrAppended) {
  Open();
  Building().SaveUnLockPortRawardData(PortType::Boston, 3, UnLockPortRawardState::Claimable);
  // The same box id again: its state changes and the list keeps one entry.
  Building().SaveUnLockPortRawardData(PortType::Boston, 3, UnLockPortRawardState::UnClaimable);
  Building().SaveUnLockPortRawardData(PortType::Venice, 2, UnLockPortRawardState::Claimable);
  const auto& boxes = *Model().PortBuildingData->UnLockPortRawardDic.Find(PortType::Boston);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->RawardState, UnLockPortRawardState::UnClaimable);
  EXPECT_EQ(Model().PortBuildingData->UnLockPortRawardDic.Find(PortType::Venice)->size(), 1u)
      << "a port without a list gets one";
}

TEST_F(PortBuildingManagerTest, AClosedGameCatchesUpAtTheFirstPassAfterLoadReady) {
  Open();
  Building().StartPortInvestTime(PortType::Boston, Option(10, 0.5f), 1);
  // The game is closed and started again an hour later.
  sys::Clock::AdvanceSeconds(3600);
  Start();
  // Start has just set the flag, so it is lowered again to act out the time before loading ends.
  MaroviaManager::I().LoadReady = false;
  Building().Update(1.0f);
  EXPECT_EQ(Invest().PortInvestState, PortInvestState::BeginCD) << "nothing before load-ready";
  MaroviaManager::I().LoadReady = true;
  Building().Update(1.0f);
  EXPECT_EQ(Invest().PortInvestState, PortInvestState::Receive);
  // Start emptied the log, and the pass before load-ready added nothing. The missed hour gives a
  // single set of messages, with the overdue time shown as zero.
  EXPECT_EQ(calls, (Calls{"HUD 50", "Invest 0 Boston 00:00:00", "Build 2 Boston 00:00:00"}));
}

}  // namespace
}  // namespace voyagetest
