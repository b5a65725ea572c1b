// Missions about a facility: an upgrade mission follows the building's level and its upgrade, and
// waits while the building is not placed.
#include <gtest/gtest.h>

#include "data/assets/BuiltInTables.h"
#include "data/records/BuildingRecords.h"
#include "facilities/core/BuildingScopeWorld.h"
#include "progression/missions/MissionManager.h"
#include "data/config/records/MissionConfigRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/config/records/StaffConfigRecords.h"

namespace progressiontest {
namespace {

using namespace Marovia;
using B = MaroviaCommon::BuildingType;

class MissionBuildingTest : public buildingtest::BuildingScopeWorld {
 protected:
  // The scope is given the fixture's own instance, so what the tests do through real acts on the
  // same manager that the scope holds.
  void MoreServices(vosktest::RootScope& s) override {
    s.Register<MissionManager>(real).As<Vosk::IExecutor>();
  }
  // The level row and both task tables must be in place before Launch, which builds the mission
  // items from them. No building is placed yet, so the returned item shows the waiting state until
  // a test makes one and refreshes it.
  MissionItemInfo& Launched() {
    auto& row = AddRow(101001, B::Restaurant, 5, 300);
    // LvInfos is zero-based, so index 4 is level 5, the level the mission asks for. 3725 seconds
    // are 1 hour, 2 minutes and 5 seconds, and the item shows them as "1h2m" without the seconds.
    row.LvInfos[4].UpgradeTime = 3725;
    row.LvInfos[4].CoinCost = 100;
    assets->ParseTable("TaskData", R"([{"Id":900002,"ChapterId":1,"Type":9,"Value":5,"BId":101001}])");
    assets->ParseTable("TaskDailyData", "[]");
    real->Launch();
    return *real->GetMainMissionItemInfo(900002);
  }
  std::shared_ptr<MissionManager> real = std::make_shared<MissionManager>();
};

TEST_F(MissionBuildingTest, AnUpgradeMissionFollowsTheLevelAndTheUpgradeOfItsPlacedBuilding) {
  MissionItemInfo& item = Launched();
  EXPECT_EQ(item.Time, "1h2m");  // the fifth level's upgrade time
  EXPECT_EQ(item.CurValue.ToDouble(), 0);
  EXPECT_FALSE(item.ShowRedDot);
  EXPECT_EQ(item.ItemState, MissionItemState::NotStarted);

  auto* restaurant = Make(101001, B::Restaurant, true);
  restaurant->Data->Level = 4;
  restaurant->Data->BuildingState = BuildingState::Upgrading;
  // The test edits the building's data directly, so the item has to be refreshed after each change
  // before its fields are read.
  real->RefreshMissionItem(item);
  EXPECT_EQ(item.CurValue.ToDouble(), 4);
  EXPECT_EQ(item.ItemState, MissionItemState::UnderWay);
  EXPECT_FALSE(item.ShowRedDot);
  // While the upgrade runs, progress follows the upgrade itself and not the level ratio of 4 out
  // of 5.
  EXPECT_EQ(item.CurProgress, restaurant->Data->UpgradeProgress());
  // This lookup goes by building id and not by mission id.
  EXPECT_EQ(real->FindBuildLevelMissionConfig(101001)->Value, 5);

  restaurant->Data->BuildingState = BuildingState::None;  // the upgrade ended
  restaurant->Data->Level = 5;
  real->RefreshMissionItem(item);
  EXPECT_EQ(item.ItemState, MissionItemState::Completed);
  EXPECT_TRUE(item.ShowRedDot);
  // Level 5 meets the target of 5, so progress is full even though no upgrade is running any more.
  EXPECT_EQ(item.CurProgress, 1.0f);
}

TEST_F(MissionBuildingTest, AnUpgradeMissionPastTheLevelTableShowsNoTimeOrRedDot) {
  AddRow(101001, B::Restaurant, 3, 300);
  assets->ParseTable("TaskData", R"([{"Id":900002,"ChapterId":1,"Type":9,"Value":5,"BId":101001}])");
  assets->ParseTable("TaskDailyData", "[]");
  // Plenty of coins rules out an unaffordable upgrade as the reason for the missing red dot. What
  // remains is the level table, which ends at 3 while the mission asks for 5.
  save->PropertySaveData->Coin = BigNum(1'000'000);
  Make(101001, B::Restaurant, true)->Data->Level = 3;
  real->Launch();
  MissionItemInfo& item = *real->GetMainMissionItemInfo(900002);
  EXPECT_EQ(item.Time, "");
  EXPECT_FALSE(item.ShowRedDot);
  EXPECT_EQ(item.CurValue.ToDouble(), 3);
}

// A hire mission for a member of staff of the placed restaurant (first level 100 coins): its red
// dot tells whether the player can pay for the hire now.
TEST_F(MissionBuildingTest, AHireMissionsRedDotFollowsWhetherTheFirstLevelIsAffordable) {
  AddRow(101001, B::Restaurant, 3, 300);
  EmployeeUpgradeConfig staff;
  staff.EId = 300002;
  EmployeeUpgradeInfo first;
  first.Lv = 1;
  // The cost of level 1 is the price of the hire that the red dot is checked against.
  first.Consumption.push_back({PayType::Money, 100});
  staff.Upgrades.push_back(first);
  assets->BuiltIn()._employeeUpgradeConfigDic.Set(300002, std::make_shared<const EmployeeUpgradeConfig>(staff));
  assets->ParseTable("TaskData", R"([{"Id":900003,"ChapterId":1,"Type":3,"Value":1,"BId":101001,"EId":300002}])");
  assets->ParseTable("TaskDailyData", "[]");
  Make(101001, B::Restaurant, true);
  real->Launch();
  MissionItemInfo& item = *real->GetMainMissionItemInfo(900003);
  // The same item goes through all three amounts: exactly 100 coins is enough, and falling to 20
  // must switch the dot off again.
  for (const auto& [coins, redDot] : {std::pair{50, false}, std::pair{100, true}, std::pair{20, false}}) {
    SCOPED_TRACE(coins);
    save->PropertySaveData->Coin = BigNum(coins);
    real->RefreshMissionItem(item);
    EXPECT_EQ(item.ShowRedDot, redDot);
    EXPECT_EQ(item.CurValue.ToDouble(), 0) << "not hired yet";
  }
}

}  // namespace
}  // namespace progressiontest
