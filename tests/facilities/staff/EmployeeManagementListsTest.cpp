// The staff-management lists: when coin changes refresh them, the order of a floor's facilities and
// the flags of facilities not built yet (the rows' red dots and the HUD tip:
// EmployeeManagementRowsTest.cpp).
#include <gtest/gtest.h>

#include "common/time/TimeSystem.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/FeatureRecords.h"
#include "facilities/staff/EmployeeManagementListsWorld.h"
#include "runtime/core/Clock.h"
#include "ui/hud/MainPanelMsg.h"

namespace {

using namespace flowtest;

TEST_F(EmployeeManagementListsTest, CoinChangesRefreshAtMostEveryTwoSeconds) {
  StaffRow(101001, {{1, EmployeeType::Waiter, 10}});
  Built(101001, 1);
  Model().AddCoin(5, mc::AddPropertyType::Bubble, false, "");
  EXPECT_EQ(Refreshes(), 1);  // the first change always counts
  sys::Clock::AdvanceSeconds(1);
  Model().AddCoin(5, mc::AddPropertyType::Bubble, false, "");
  EXPECT_EQ(Refreshes(), 1);
  Model().AddDiamond(5, mc::AddPropertyType::Bubble, false, "");
  EXPECT_EQ(Refreshes(), 1);  // only coins count
  sys::Clock::AdvanceSeconds(1);  // 2 s after the counted change
  Model().ReduceCoin(BigNum(1));
  EXPECT_EQ(Refreshes(), 2);
}

TEST_F(EmployeeManagementListsTest, AFloorKeepsTableOrderUntilAFacilityOnItIsNotBuilt) {
  for (int32_t id : {101003, 101001, 101004, 101002, 102002, 102001}) StaffRow(id, {{id % 100, EmployeeType::Waiter, 10}});
  LevelLimit(101003, 2);
  LevelLimit(102002, 2);
  Built(101003, 1);
  Built(101001, 1);
  Unbuilt(101004, 1, 100);
  Built(101002, 1);
  Built(102002, 2);
  Built(102001, 2);
  bm().RefreshEmployeeManagementInfo(false);
  EXPECT_EQ(Order(1), (std::vector<int32_t>{101003, 101001, 101004, 101002}));  // no order outside the panel
  bm().RefreshEmployeeManagementInfo(true);
  EXPECT_EQ(Order(1), (std::vector<int32_t>{101001, 101002, 101003, 101004}));  // built first, then limit and id
  EXPECT_EQ(Order(2), (std::vector<int32_t>{102002, 102001}));                  // all built: table order
  EXPECT_TRUE(Row(1, 101001).IsShowBuilding);
  EXPECT_FALSE(Row(1, 101004).IsBuildingUnlock);
}

TEST_F(EmployeeManagementListsTest, AFacilityNotBuiltOffersItsTipOnlyWhenTheLevelAllowsAndThePlayerCanPay) {
  struct Case {
    const char* what;
    int32_t limit, coinCost, coins;
    bool site;  // a construction site with 90 s left (2 diamonds at one a minute)
    int32_t diamonds;
    bool canUnlock, tips;
  };
  const Case cases[] = {
      {"level too low, affordable", 2, 50, 100, false, 0, false, false},
      {"level reached, affordable", 1, 50, 100, false, 0, true, true},
      {"level reached, too dear", 1, 150, 100, false, 0, true, false},
      {"site, diamonds reach the speed-up", 1, 50, 0, true, 2, true, true},
      {"site, one diamond short", 1, 50, 1000, true, 1, true, false},
  };
  scope->settings->Settings->BuildSpeedUpMinute = 1;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    // A fresh manager per case, so that the rows are made again from the table.
    bm().Init(nullptr, scope.get(), nullptr);
    const int32_t bId = 101001 + static_cast<int32_t>(i);
    StaffRow(bId, {{1, EmployeeType::Waiter, 10}});
    LevelLimit(bId, c.limit);
    Unbuilt(bId, 1, c.coinCost);
    if (c.site) {
      Building* b = Built(bId, 1);
      b->Data->CompleteBuild = false;
      b->Data->BuildingState = BuildingState::Building;
      b->Data->SetBuildDT(TimeSystem::GetLocalTime(), 90);
    }
    Coins(c.coins);
    Model().PropertySaveData->Diamond = c.diamonds;
    bm().RefreshEmployeeManagementInfo(true);
    EXPECT_EQ(Row(1, bId).CanUnlockBuilding, c.canUnlock);
    EXPECT_EQ(Row(1, bId).UnlockBuildingTips, c.tips);
    EXPECT_FALSE(Row(1, bId).IsBuildingUnlock);
  }
}

}  // namespace
