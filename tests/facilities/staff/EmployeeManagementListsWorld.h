#pragma once
// The staff-management lists' fixture: staff and upgrade rows of facilities, built and unbuilt
// facilities, hires, coins, and the floors' rows the building manager keeps.
#include <cstdint>
#include <vector>

#include "facilities/core/FlowWorld.h"
#include "ui/hud/MainPanelMsg.h"

namespace flowtest {

constexpr int32_t kTipMsg = static_cast<int32_t>(MainPanelMsg::RefreshEmployeeManagementTips);

struct Post {
  int32_t id;
  EmployeeType type;
  int32_t hireCoins;  // the first level's cost
};

class EmployeeManagementListsTest : public FlowWorld {
 protected:
  void SetUp() override;
  BuildingManager& bm() { return BuildingManager::I(); }

  // The staff and upgrade rows of a facility; every post needs recruiting, so nobody is hired
  // until a test says so. Each upgrade row has two levels costing `hireCoins` each.
  void StaffRow(int32_t bId, const std::vector<Post>& posts);
  void LevelLimit(int32_t bId, int32_t limit);
  // A facility the staff table lists but that is not placed.
  void Unbuilt(int32_t bId, int32_t floor, int32_t coinCost);
  Building* Built(int32_t bId, int32_t floor, BuildingTag tag = BuildingTag::ConsumptionPlace);
  static void Hire(Building* b, int32_t eId, EmployeeType type, int32_t lv);
  void Coins(int32_t n) { Model().PropertySaveData->Coin = BigNum(n); }
  EmployeeManagementFloorDetail& Floor(int32_t id) { return *bm().EmployeeManagementDetailDic[id]; }
  std::vector<int32_t> Order(int32_t floor);
  EmployeeManagementBuildingDetail& Row(int32_t floor, int32_t bId);
  int32_t Refreshes() const { return scope->hud->Count(kTipMsg); }
  bool LastTip() const { return sys::ArgAt<bool>(scope->hud->lastArgs.at(kTipMsg), 0); }
};

}  // namespace flowtest
