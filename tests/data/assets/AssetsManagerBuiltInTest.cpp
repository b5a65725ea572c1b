/*
 * Drives the built-in table loads of AssetsManager one by one and reads the result back, both from
 * the containers in BuiltIn() and through the getters. One load fills several containers, so the
 * checks hold them against each other: ids, counts per kind, totals per floor and lists per area
 * have to agree about the same rows. A repeated key and absent tables are covered too, and there
 * the log is part of the expected result.
 */
#include <gtest/gtest.h>

#include "data/assets/BuiltInTables.h"
#include "data/assets/ConfigWorld.h"

namespace cfgtest {
namespace {

using Marovia::AssetsManager;
namespace mc = MaroviaCommon;
using B = mc::BuildingType;

class AssetsManagerBuiltInTest : public ConfigWorld {
 protected:
  AssetsManager m;
};

TEST_F(AssetsManagerBuiltInTest, TheBuildingTableFillsItsDerivedContainers) {
  m.LoadBuildingConfig();
  EXPECT_EQ(m.BuiltIn().BuildingInfoDic.Count(), 7u);
  EXPECT_EQ(m.GetBuildingCount(B::GuestRoomLv1), 2);
  EXPECT_EQ(m.GetBuildingCount(B::Restaurant), 3);
  // Floor 0 in the file is floor 1, in the record and in the totals.
  EXPECT_EQ(m.GetBuildingInfo(3)->Floor, 1);
  EXPECT_EQ(m.GetBuildingInfo(3)->BName, "");
  EXPECT_EQ(m.GetFloorBuildingTotal(1), 2);
  // The totals 2 and 5 add up to the 7 rows counted above, so a row belongs to one floor total.
  EXPECT_EQ(m.GetFloorBuildingTotal(2), 5);
  EXPECT_EQ(m.GetFloorBuildingTotal(0), 0);
  // Consumption kinds of a floor once each, in order of first occurrence; other tags never.
  EXPECT_EQ(m.BuiltIn().ConsumptionPlaceDic.At(2), (std::vector<B>{B::Restaurant, B::Cinema}));
  EXPECT_EQ(m.BuiltIn().ConsumptionPlaceDic.At(1), (std::vector<B>{B::Restaurant}));
  // Only areas above 0 list their buildings.
  EXPECT_EQ(m.BuiltIn()._buildingShadowInfos.Keys().ToVector(), (std::vector<int32_t>{4}));
  EXPECT_EQ(m.BuiltIn()._buildingShadowInfos.At(4), (std::vector<int32_t>{3, 4}));
  EXPECT_EQ(m.BuiltIn().BuildingTypeIdsDic.At(B::Restaurant), (std::vector<int32_t>{3, 4, 6}));
  // Ends the test if the list has another size, since index 1 below could then read past its end.
  ASSERT_EQ(m.BuiltIn().BuildingTypeInfosDic.At(B::GuestRoomLv1).size(), 2u);
  EXPECT_EQ(m.BuiltIn().BuildingTypeInfosDic.At(B::GuestRoomLv1)[1]->Id, 2);
}

TEST_F(AssetsManagerBuiltInTest, OrderVisitorAndEmployeeTables) {
  m.LoadBuildingOrderConfig();
  EXPECT_EQ(m.BuiltIn()._buildingOrderConfigList.size(), 2u);
  EXPECT_EQ(m.GetBuildingLvLimitConfig(1), 3);
  m.LoadVisitorConfig();
  using R = mc::RoleType;
  EXPECT_EQ(m.BuiltIn().SpecialRoleTypes, (std::vector<R>{R::Foodie, R::Model}));
  EXPECT_EQ(m.BuiltIn().NormalRoleTypes, (std::vector<R>{R::Normal2, R::Normal1}));
  m.LoadEmployeeUpgradeConfig();
  EXPECT_EQ(m.GetEmployeeUpgradeConfig(1).MaxLv(), 2);
  EXPECT_EQ(m.GetEmployeeUpgradeConfig(4).EType, Marovia::EmployeeType::Manager);
}

TEST_F(AssetsManagerBuiltInTest, ADuplicateOrAMissingBuiltInTableIsReported) {
  engine::LogCapture log;
  // The second row repeats Id 1 with another floor and kind. Two rows name kind 3, yet Cinema and
  // floor 2 both end at 1, so a refused row must not touch the derived containers.
  m.ParseBuildingConfig(R"([{"Id":1,"Floor":1,"BType":1},{"Id":1,"Floor":2,"BType":3},{"Id":2,"Floor":2,"BType":3}])");
  EXPECT_EQ(m.GetBuildingInfo(1)->BType, B::Restaurant);
  EXPECT_EQ(m.GetBuildingCount(B::Cinema), 1);  // the refused row counts nowhere
  EXPECT_EQ(m.GetFloorBuildingTotal(2), 1);
  EXPECT_TRUE(log.Contains("Config table \"BuildingConfig\": duplicate key 1 in BuildingInfoDic"));

  UseAssets(TempDir());
  // A new manager is needed because m already holds rows, which would hide what the failed loads
  // leave behind.
  AssetsManager none;
  none.LoadBuildingConfig();
  none.LoadVisitorConfig();
  EXPECT_TRUE(log.Contains("\"Config/BuildingConfig\" is missing", engine::LogType::Error));
  EXPECT_TRUE(log.Contains("The building table has no building", engine::LogType::Error));
  EXPECT_TRUE(none.BuiltIn().BuildingInfoDic.Empty());
  EXPECT_TRUE(none.BuiltIn().NormalRoleTypes.empty());
}

}  // namespace
}  // namespace cfgtest
