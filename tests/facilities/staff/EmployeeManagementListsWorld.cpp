// The staff-management lists' fixture bodies, compiled once for their tests.
#include "facilities/staff/EmployeeManagementListsWorld.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "data/assets/BuiltInTables.h"
#include "data/assets/GeneralTables.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/FeatureRecords.h"
#include "runtime/core/Clock.h"

namespace flowtest {

// Runs the base set-up first, then gives the clock a fixed start of 3600 s in ticks, so that the
// tests which step it by whole seconds begin from the same reading.
void EmployeeManagementListsTest::SetUp() {
  FlowWorld::SetUp();
  sys::Clock::RestartDevice(3600 * sys::Clock::TicksPerSecond);
}

// Fills two tables: the upgrade rows go in by employee id alone, the staff row by facility id. Two
// facilities whose posts share an id therefore share one upgrade row.
void EmployeeManagementListsTest::StaffRow(int32_t bId, const std::vector<Post>& posts) {
  auto row = std::make_shared<EmployeeConfig>();
  row->BId = bId;
  for (const Post& p : posts) {
    row->Employees.push_back(EmployeeInfo{p.id, p.type, 0, true});
    EmployeeUpgradeConfig up;
    up.EId = p.id;
    up.EType = p.type;
    up.NameKey = "name_" + std::to_string(p.id);
    // Level 2 is the last one, so an employee hired at 2 has nothing left to buy. Heads differ by
    // level, as in head_3_1 and head_3_2, which shows the level a list row was drawn for.
    for (int32_t lv = 1; lv <= 2; ++lv) {
      EmployeeUpgradeInfo info;
      info.Lv = lv;
      info.Head = "head_" + std::to_string(p.id) + "_" + std::to_string(lv);
      info.Consumption = {EmployeeUpgradeConsumption{PayType::Money, p.hireCoins}};
      up.Upgrades.push_back(info);
    }
    Assets().BuiltIn()._employeeUpgradeConfigDic.Set(p.id, std::make_shared<const EmployeeUpgradeConfig>(up));
  }
  Assets().General().EmployeeConfigDic.Set(bId, row);
}

void EmployeeManagementListsTest::LevelLimit(int32_t bId, int32_t limit) {
  BuildingOrderConfig row;
  row.Id = bId;
  row.LevelLimit = limit;
  Assets().BuiltIn()._buildingLvLimitConfigDic.Set(bId, std::make_shared<const BuildingOrderConfig>(row));
}

// Only the config row is written and no Building is made; the single level's CoinCost is the price
// of building it.
void EmployeeManagementListsTest::Unbuilt(int32_t bId, int32_t floor, int32_t coinCost) {
  BuildingConfig row;
  row.Id = bId;
  row.Floor = floor;
  row.BType = B::Restaurant;
  BuildingConfigLevel level;
  level.Level = 1;
  level.CoinCost = coinCost;
  row.LvInfos.push_back(level);
  Assets().BuiltIn().BuildingInfoDic.Set(bId, std::make_shared<const BuildingConfig>(row));
}

Building* EmployeeManagementListsTest::Built(int32_t bId, int32_t floor, BuildingTag tag) {
  return MakeBuilding(B::Restaurant, bId, floor, tag, Layout{0, 0, 0, 0, 0});
}

// Writes the save data directly: no coins are taken and no list is refreshed, so call it before
// the refresh under test.
void EmployeeManagementListsTest::Hire(Building* b, int32_t eId, EmployeeType type, int32_t lv) {
  auto e = std::make_shared<EmployeeSaveData>(type, eId);
  e->Lv = lv;
  b->BuildingEmployeeSaveData->EmployeeDatas.Set(eId, e);
}

std::vector<int32_t> EmployeeManagementListsTest::Order(int32_t floor) {
  std::vector<int32_t> ids;
  for (const auto& b : Floor(floor).BDetails) ids.push_back(b->BId);
  return ids;
}

// Throws when the floor has no such facility, so a missing row fails the test instead of giving an
// empty one.
EmployeeManagementBuildingDetail& EmployeeManagementListsTest::Row(int32_t floor, int32_t bId) {
  for (const auto& b : Floor(floor).BDetails)
    if (b->BId == bId) return *b;
  throw std::out_of_range("no row");
}

}  // namespace flowtest
