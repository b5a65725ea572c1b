// The voyage's earnings: away from port and up to the int range, an unlocked port's flag, offline
// sailing and the assistants' coins.
#include <gtest/gtest.h>

#include "data/assets/BuiltInTables.h"
#include "data/assets/GeneralTables.h"
#include "data/assets/OfferTables.h"
#include "data/config/records/ActivityConfigRecords.h"
#include "data/config/records/EventConfigRecords.h"
#include "runtime/core/Clock.h"
#include "voyage/sailing/SailingFixture.h"
#include "people/visitors/VisitorManager.h"
#include "voyage/offline/OfflineIAPManager.h"

namespace voyagetest {
namespace {

namespace mc = MaroviaCommon;

// Earnings are ignored at port and count from the moment the sail mark is set, before the ship has
// left the wharf.
TEST_F(SailingManagerTest, EarningsCountAwayFromPortAndStopAtTheIntRange) {
  Start();
  Sailing().AddConsumeEarning(50);
  EXPECT_EQ(Voyage().ConsumeEarning, 0) << "at port nothing counts";
  Sailing().SetSailMark(true);
  Sailing().AddConsumeEarning(50);
  Sailing().AddRentEarning(20);
  EXPECT_EQ(Voyage().ConsumeEarning, 50) << "departing counts for the coming voyage";
  Sailing().ExitWharf();
  // 20 is already recorded, so a plain sum would overflow; the total stays at the maximum instead.
  Sailing().AddRentEarning(std::numeric_limits<int32_t>::max());
  EXPECT_EQ(Voyage().RentEarning, std::numeric_limits<int32_t>::max());
}

TEST_F(SailingManagerTest, AnUnlockedPortOnlyChangesItsFlag) {
  Start();
  Sailing().AddPort(PortType::Boston, true);
  EXPECT_EQ(calls, Calls{"HUD 50"});
  // Emptied so that the last check sees only what the second call does: it rewrites the stored
  // flag and tells the HUD nothing.
  calls.clear();
  Sailing().AddPort(PortType::Boston, false);
  EXPECT_FALSE(*Voyage().UnLockPortDic.Find(PortType::Boston));
  EXPECT_TRUE(calls.empty());
}

// Time away counts in whole minutes: 1,000 s gives 16 minutes, so the timer moves by 960 s. If the
// voyage ends first, the timer stops at its full length and the minutes are those left, rounded
// up: 125.5 s gives 3, exactly 120 s gives 2.
TEST_F(SailingManagerTest, TimeAwayAdvancesTheVoyageInWholeMinutes) {
  struct Case {
    const char* name;
    bool atSea;
    float left, away;
    float timerAfter;  // seconds sailed afterwards
    int32_t minutes;
  };
  const Case cases[] = {
      {"3,000 s left, 1,000 s away", true, 3000.0f, 1000.0f, 600.0f + 960.0f, 16},
      {"125.5 s left", true, 125.5f, 400.0f, 3600.0f, 3},
      {"exactly 120 s left", true, 120.0f, 400.0f, 3600.0f, 2},
      {"at port", false, 0.0f, 1000.0f, 0.0f, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    if (c.atSea) {
      AtSea(c.left);
    } else {  // the save folder keeps the last case's voyage
      Voyage().IsAtWharf = true;
      Voyage().SailingTotalTimer = 0.0f;
    }
    Away(c.away);
    // No case expects -1, so even the 0 at port must have been written by the call.
    Sailing().OfflineRevenueMin = -1;
    Sailing().HandleSailingOfflineData(true);
    EXPECT_FLOAT_EQ(Voyage().SailingTotalTimer, c.timerAfter);
    EXPECT_EQ(Sailing().OfflineRevenueMin, c.minutes);
  }
  // The voyage that ended while away arrives at the next update.
  struct CountingVisitors : VisitorManager {
    void CalcOfflineRevenue() override { ++calcs; }
    int32_t calcs = 0;
  };
  auto visitors = std::make_shared<CountingVisitors>();
  // Replaced before the start, so the call under test reaches the counter.
  sys::Singleton<VisitorManager>::Replace(visitors);
  Start();
  AtSea(125.5f);
  Away(400.0f);
  Sailing().HandleSailingOfflineData(false);
  EXPECT_EQ(visitors->calcs, 1) << "a regained focus computes the coins now";
  // The timer already stands at its full length, so even this tiny step brings the arrival.
  Sailing().Tick(0.02f);
  EXPECT_TRUE(Voyage().IsAtWharf);
}

// The coins added are multiplied by the assistant's coefficient, and the time worked is the
// shorter of the time away and the row's duration: 120 minutes away against 60 gives 60.
TEST_F(SailingManagerTest, AssistantsEarnScaledCoinsForTheTimeTheyWorked) {
  Start();
  for (auto [type, minutes, coefficient] : {std::tuple{OfflineRoleType::VisitorName_400046, 60, 1.5f},
                                            std::tuple{OfflineRoleType::VisitorName_400047, 120, 2.0f}}) {
    OfflineLvUpConfig row;
    row.AssistantId = type;
    row.Duration = minutes;
    row.Coefficient = coefficient;
    scope->assets->Offers().OfflineLvUpConfigs.Set(type, std::make_shared<const OfflineLvUpConfig>(row));
  }
  OfflineIAPManager::I().InitManager(scope.get());
  Away(2 * 3600.0f);
  Sailing().ResetOfflineInfo();
  Sailing().AddOfflineRevenueCoin(OfflineRoleType::VisitorName_400046, 101);
  // Adding nothing must leave the earlier amount as it is.
  Sailing().AddOfflineRevenueCoin(OfflineRoleType::VisitorName_400046, 0);
  auto first = Sailing().QueryOfflineRevenue(OfflineRoleType::VisitorName_400046);
  EXPECT_EQ(first->Coin, 151) << "101 x 1.5, truncated";
  EXPECT_DOUBLE_EQ(first->TimeSpan.TotalMinutes(), 60.0) << "worked its 60 minutes of the two hours";
  EXPECT_DOUBLE_EQ(Sailing().QueryOfflineRevenue(OfflineRoleType::VisitorName_400047)->TimeSpan.TotalMinutes(), 0.0)
      << "not owned";
  EXPECT_TRUE(Sailing().HaveOfflineRevenue());
  // Recording copies the current coins into the "last" amounts. Clearing then removes both, which
  // is why the recorded value is read before the clear.
  Sailing().RecordAllLastOfflineCoin();
  EXPECT_EQ(Sailing().QueryLastOfflineCoin(OfflineRoleType::VisitorName_400046), 151);
  Sailing().ClearOfflineRevenue(OfflineRoleType::VisitorName_400046);
  EXPECT_FALSE(Sailing().HaveOfflineRevenue());
  // The pointer was fetched before the clear and still sees the change, so a query hands out the
  // shared entry itself.
  EXPECT_TRUE(first->HaveReceived);
  EXPECT_EQ(Sailing().QueryLastOfflineCoin(OfflineRoleType::VisitorName_400046), 0);
  EXPECT_EQ(Only("HUD 46").size(), 1u);
  // Without passenger places the share is 0, not a division by zero.
  EXPECT_EQ(Sailing().BuyAssistantExtraCoin(OfflineRoleType::VisitorName_400047), 0);
}

// Each passenger's benefit is multiplied by the earning per place and by a weighted time, then the
// products are added up.
TEST_F(SailingManagerTest, AnAssistantBringsEachPassengersShareOfTheLevelsEarning) {
  Start();
  OfflineLvUpConfig row;
  row.AssistantId = OfflineRoleType::VisitorName_400047;
  row.Duration = 120;
  scope->assets->Offers().OfflineLvUpConfigs.Set(row.AssistantId, std::make_shared<const OfflineLvUpConfig>(row));
  MaroviaLvInfo level;
  level.Level = 1;
  level.PeopleUnlock = 10;
  level.UnderlyingEarning = 1000;
  scope->assets->General()._maroviaLvInfoDic.Set(1, std::make_shared<const MaroviaLvInfo>(level));
  for (auto [role, benefits] : {std::pair{mc::RoleType::Model, 2.0f}, std::pair{mc::RoleType::Xiaotou, 0.0f}}) {
    VisitorConfig config;
    config.RoleType = role;
    config.AdditionalBenefits = benefits;
    scope->assets->BuiltIn()._visitorConfigDic.Set(role, std::make_shared<const VisitorConfig>(config));
  }
  // Id 3 must be skipped: the list of ids may name a visitor without a record.
  Model().VisitorIdSaveData->AllIds = {1, 2, 3};  // 3 has no saved record
  Model().SaveVisitorInfo(std::make_shared<VisitorInfo>(1, mc::RoleType::Model, mc::BuildingType::None, -1, "", false, 0));
  Model().SaveVisitorInfo(std::make_shared<VisitorInfo>(2, mc::RoleType::Xiaotou, mc::BuildingType::None, -1, "", false, 0));
  // These are the offline minutes, weighted by 0.7; the row's duration of 120 is weighted by 0.2.
  // The sum is 24 + 7 = 31, times 100 per place, times 2.
  Sailing().OfflineRevenueMin = 10;
  // 2 x (1,000 / 10 places x (120 x 0.2 + 10 x 0.7)); the role without benefits adds nothing.
  EXPECT_EQ(Sailing().BuyAssistantExtraCoin(row.AssistantId), 6200);
  // Buying also stores the amount as the assistant's last coins, without a separate recording
  // step.
  EXPECT_EQ(Sailing().QueryLastOfflineCoin(row.AssistantId), 6200);
}

}  // namespace
}  // namespace voyagetest
