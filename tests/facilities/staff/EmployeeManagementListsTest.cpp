// The staff-management lists: when coin changes refresh them, the order of a floor's facilities,
// the flags of facilities not built yet, employee and lobby-manager red dots, and the HUD tip.
#include <gtest/gtest.h>

#include "common/time/TimeSystem.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/FeatureRecords.h"
#include "facilities/core/FlowWorld.h"
#include "runtime/core/Clock.h"
#include "ui/hud/MainPanelMsg.h"

namespace {

using namespace flowtest;

constexpr int32_t kTipMsg = static_cast<int32_t>(MainPanelMsg::RefreshEmployeeManagementTips);

struct Post {
  int32_t id;
  EmployeeType type;
  int32_t hireCoins;  // the first level's cost
};

class EmployeeManagementListsTest : public FlowWorld {
 protected:
  void SetUp() override {
    FlowWorld::SetUp();
    sys::Clock::RestartDevice(3600 * sys::Clock::TicksPerSecond);
  }
  BuildingManager& bm() { return BuildingManager::I(); }

  // The staff and upgrade rows of a facility; every post needs recruiting, so nobody is hired
  // until a test says so. Each upgrade row has two levels costing `hireCoins` each.
  void StaffRow(int32_t bId, const std::vector<Post>& posts) {
    auto row = std::make_shared<EmployeeConfig>();
    row->BId = bId;
    for (const Post& p : posts) {
      row->Employees.push_back(EmployeeInfo{p.id, p.type, 0, true});
      EmployeeUpgradeConfig up;
      up.EId = p.id;
      up.EType = p.type;
      up.NameKey = "name_" + std::to_string(p.id);
      for (int32_t lv = 1; lv <= 2; ++lv) {
        EmployeeUpgradeInfo info;
        info.Lv = lv;
        info.Head = "head_" + std::to_string(p.id) + "_" + std::to_string(lv);
        info.Consumption = {EmployeeUpgradeConsumption{PayType::Money, p.hireCoins}};
        up.Upgrades.push_back(info);
      }
      Assets()._employeeUpgradeConfigDic.Set(p.id, std::make_shared<const EmployeeUpgradeConfig>(up));
    }
    Assets().EmployeeConfigDic.Set(bId, row);
  }
  void LevelLimit(int32_t bId, int32_t limit) {
    BuildingOrderConfig row;
    row.Id = bId;
    row.LevelLimit = limit;
    Assets()._buildingLvLimitConfigDic.Set(bId, std::make_shared<const BuildingOrderConfig>(row));
  }
  // A facility the staff table lists but that is not placed.
  void Unbuilt(int32_t bId, int32_t floor, int32_t coinCost) {
    BuildingConfig row;
    row.Id = bId;
    row.Floor = floor;
    row.BType = B::Restaurant;
    BuildingConfigLevel level;
    level.Level = 1;
    level.CoinCost = coinCost;
    row.LvInfos.push_back(level);
    Assets().BuildingInfoDic.Set(bId, std::make_shared<const BuildingConfig>(row));
  }
  Building* Built(int32_t bId, int32_t floor, BuildingTag tag = BuildingTag::ConsumptionPlace) {
    return MakeBuilding(B::Restaurant, bId, floor, tag, Layout{0, 0, 0, 0, 0});
  }
  static void Hire(Building* b, int32_t eId, EmployeeType type, int32_t lv) {
    auto e = std::make_shared<EmployeeSaveData>(type, eId);
    e->Lv = lv;
    b->BuildingEmployeeSaveData->EmployeeDatas.Set(eId, e);
  }
  void Coins(int32_t n) { Model().PropertySaveData->Coin = BigNum(n); }
  EmployeeManagementFloorDetail& Floor(int32_t id) { return *bm().EmployeeManagementDetailDic[id]; }
  std::vector<int32_t> Order(int32_t floor) {
    std::vector<int32_t> ids;
    for (const auto& b : Floor(floor).BDetails) ids.push_back(b->BId);
    return ids;
  }
  EmployeeManagementBuildingDetail& Row(int32_t floor, int32_t bId) {
    for (const auto& b : Floor(floor).BDetails)
      if (b->BId == bId) return *b;
    throw std::out_of_range("no row");
  }
  int32_t Refreshes() const { return scope->hud->Count(kTipMsg); }
  bool LastTip() const { return sys::ArgAt<bool>(scope->hud->lastArgs.at(kTipMsg), 0); }
};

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

TEST_F(EmployeeManagementListsTest, EmployeeRowsGiveRedDotsAndComeManagerFirstThenHiredThenHireable) {
  StaffRow(101001, {{5, EmployeeType::Chef, 10},
                    {1, EmployeeType::Manager, 10},
                    {2, EmployeeType::Waiter, 10},
                    {3, EmployeeType::Waiter, 10},
                    {4, EmployeeType::Cashier, 500}});
  Building* b = Built(101001, 1);
  Hire(b, 2, EmployeeType::Waiter, 2);  // at the maximum level
  Hire(b, 3, EmployeeType::Waiter, 1);
  Coins(100);
  bm().RefreshEmployeeManagementInfo(true);
  const auto& rows = Row(1, 101001).EDetails;
  std::vector<int32_t> ids;
  for (const auto& e : rows) ids.push_back(e->EId);
  EXPECT_EQ(ids, (std::vector<int32_t>{1, 3, 2, 5, 4}));
  EXPECT_EQ(Row(1, 101001).RecruitedEmployeeCount, 2);
  struct Want {
    bool redDot, enough, maxLv;
    int32_t lv;
    const char* head;
  };
  const Want want[] = {{true, false, false, 0, "head_1_1"},   // an unhired manager counts in the panel
                       {false, true, false, 1, "head_3_2"},   // hired, next level affordable
                       {false, false, true, 2, "head_2_2"},   // hired at the maximum
                       {true, false, false, 0, "head_5_1"},   // hireable and affordable
                       {false, false, false, 0, "head_4_1"}}; // too dear
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i]->EId);
    EXPECT_EQ(rows[i]->RedDot, want[i].redDot);
    EXPECT_EQ(rows[i]->EnoughUpdate, want[i].enough);
    EXPECT_EQ(rows[i]->IsMaxLv, want[i].maxLv);
    EXPECT_EQ(rows[i]->Lv, want[i].lv);
    EXPECT_EQ(rows[i]->HeadSpName, want[i].head);
  }
  EXPECT_TRUE(rows[0]->IsManager);
  EXPECT_EQ(rows[3]->Name, "name_5");
  EXPECT_TRUE(Floor(1).RedDot);
}

TEST_F(EmployeeManagementListsTest, TheHudTipIgnoresAnUnhiredManagerAndWaitsForHintMarks) {
  StaffRow(101001, {{1, EmployeeType::Manager, 10}, {2, EmployeeType::Waiter, 500}});
  Built(101001, 1);
  Coins(100);
  scope->missions->canShowRedTips = true;
  bm().RefreshEmployeeManagementInfo(false);
  EXPECT_FALSE(Floor(1).RedDot);
  EXPECT_FALSE(LastTip());
  EXPECT_TRUE(Row(1, 101001).EDetails.empty());  // no rows outside the panel
  Coins(1000);  // now the waiter can be hired
  bm().RefreshEmployeeManagementInfo(false);
  EXPECT_TRUE(Floor(1).RedDot);
  EXPECT_TRUE(LastTip());
  scope->missions->canShowRedTips = false;
  bm().RefreshEmployeeManagementInfo(false);
  EXPECT_FALSE(LastTip());
}

TEST_F(EmployeeManagementListsTest, TheLowerHoldIsNeverListed) {
  StaffRow(101001, {{1, EmployeeType::Waiter, 10}});
  StaffRow(109001, {{2, EmployeeType::Waiter, 10}});
  Built(101001, 1);
  Built(109001, -1);
  Coins(0);
  scope->missions->canShowRedTips = true;
  bm().RefreshEmployeeManagementInfo(false);
  Coins(100);
  bm().RefreshEmployeeManagementInfo(true);
  EXPECT_TRUE(Floor(1).RedDot);
  EXPECT_FALSE(Floor(-1).RedDot);
  EXPECT_FALSE(Row(-1, 109001).Building);  // never looked at
  EXPECT_TRUE(Row(-1, 109001).EDetails.empty());
}

class LobbyManagerRowTest : public EmployeeManagementListsTest {
 protected:
  void SetUp() override {
    EmployeeManagementListsTest::SetUp();
    StaffRow(101050, {{50, EmployeeType::Manager, 0}});
    Built(101050, 1, BuildingTag::ServiceCounter);
    LobbyManagerConfig row;
    row.Id = 1;
    row.Level = 3;
    row.Infos = {LobbyManagerUpgrade{1, PayType::EmployeeCertificate, 5, 10},
                 LobbyManagerUpgrade{2, PayType::EmployeeCertificate, 8, 20},
                 LobbyManagerUpgrade{3, PayType::EmployeeCertificate, 0, 30}};
    Assets().LobbyManagerConfigDic.Set(1, std::make_shared<const LobbyManagerConfig>(row));
  }
  LobbyMgrSaveData& Mgr() { return *Model().LobbyMgrListData->LobbyMgrDic[1]; }
  std::vector<std::shared_ptr<EmployeeManagementEmployeeDetail>>& Rows() { return Row(1, 101050).EDetails; }
};

TEST_F(LobbyManagerRowTest, BelowItsLevelTheLobbyManagerIsLeftOut) {
  Model().PropertySaveData->Lv = 2;
  bm().RefreshEmployeeManagementInfo(true);
  EXPECT_TRUE(Rows().empty());
  EXPECT_FALSE(Floor(1).RedDot);
  EXPECT_FALSE(Row(1, 101050).IsShowBuilding);
}

TEST_F(LobbyManagerRowTest, AnUnusedFreeTrialAlwaysGivesARedDotThenCertificatesDecideTheUpgrade) {
  Model().PropertySaveData->Lv = 3;
  Mgr().UseFree = false;
  bm().RefreshEmployeeManagementInfo(true);
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_TRUE(Rows()[0]->RedDot);
  EXPECT_TRUE(Rows()[0]->IsManager);
  EXPECT_EQ(Rows()[0]->HeadSpName, "employee_head_roomManager");
  EXPECT_TRUE(Floor(1).RedDot);

  Mgr().UseFree = true;
  Mgr().State = LobbyMgrState::Owned;
  Mgr().Lv = 1;
  struct Case {
    int32_t certificates, lv;
    LobbyMgrState state;
    bool enough, maxLv;
  };
  const Case cases[] = {{8, 1, LobbyMgrState::Owned, true, false},
                        {7, 1, LobbyMgrState::Owned, false, false},
                        {8, 1, LobbyMgrState::AD, false, false},
                        {100, 3, LobbyMgrState::Owned, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.certificates * 10 + c.lv);
    Model().PropertySaveData->EmployeeCertificate = c.certificates;
    Mgr().Lv = c.lv;
    Mgr().State = c.state;
    bm().RefreshEmployeeManagementInfo(true);
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_FALSE(Rows()[0]->RedDot);
    EXPECT_EQ(Rows()[0]->EnoughUpdate, c.enough);
    EXPECT_EQ(Rows()[0]->IsMaxLv, c.maxLv);
    EXPECT_TRUE(Rows()[0]->IsRecruited);
    EXPECT_EQ(Row(1, 101050).RecruitedEmployeeCount, 1);
  }
}

TEST_F(EmployeeManagementListsTest, UpgradeCostsNameTheFirstOneNotMet) {
  Coins(100);
  Model().PropertySaveData->Diamond = 10;
  Model().PropertySaveData->EmployeeCertificate = 3;
  using C = EmployeeUpgradeConsumption;
  struct Case {
    std::vector<C> costs;
    bool enough;
    PayType missing;
  };
  const Case cases[] = {
      {{}, true, PayType::None},
      {{C{PayType::Money, 100}, C{PayType::Diamond, 10}, C{PayType::EmployeeCertificate, 3}}, true, PayType::None},
      {{C{PayType::Money, 101}, C{PayType::Diamond, 11}}, false, PayType::Money},
      {{C{PayType::Money, 1}, C{PayType::EmployeeCertificate, 4}}, false, PayType::EmployeeCertificate},
      {{C{PayType::video, 1000}, C{PayType::Diamond, 11}}, false, PayType::Diamond},  // adverts are not compared
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    auto [enough, missing] = bm().IsEmployeeUpgradeResEnough(cases[i].costs);
    EXPECT_EQ(enough, cases[i].enough);
    EXPECT_EQ(missing, cases[i].missing);
  }
}

}  // namespace
