// The staff-management lists' rows: employee and lobby-manager red dots and order, the HUD tip,
// the lower hold left out, and the upgrade costs.
#include <gtest/gtest.h>

#include "common/time/TimeSystem.h"
#include "data/assets/GeneralTables.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/FeatureRecords.h"
#include "facilities/staff/EmployeeManagementListsWorld.h"
#include "runtime/core/Clock.h"
#include "ui/hud/MainPanelMsg.h"

namespace {

using namespace flowtest;

// The order has five steps here: the manager (1), the hired one who can be upgraded (3), the hired
// one at the maximum (2), the affordable recruit (5) and the one too dear (4).
TEST_F(EmployeeManagementListsTest, EmployeeRowsGiveRedDotsAndComeManagerFirstThenHiredThenHireable) {
  // The table order 5, 1, 2, 3, 4 differs from the expected one, so rows left unsorted would fail.
  StaffRow(101001, {{5, EmployeeType::Chef, 10},
                    {1, EmployeeType::Manager, 10},
                    {2, EmployeeType::Waiter, 10},
                    {3, EmployeeType::Waiter, 10},
                    {4, EmployeeType::Cashier, 500}});
  Building* b = Built(101001, 1);
  Hire(b, 2, EmployeeType::Waiter, 2);  // at the maximum level
  Hire(b, 3, EmployeeType::Waiter, 1);
  // 100 coins cover each cost of 10 but not the cashier's 500, which is what separates employee 5
  // from employee 4.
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
  // Entries follow the sorted ids above, not the table. RedDot speaks for people still to be hired
  // and EnoughUpdate for those already hired: employee 5 can be paid for, yet only its RedDot is
  // set. An unhired employee has level 0 but shows the level 1 head.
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

// The manager costs 10 and 100 coins are there, yet outside the panel that gives no dot; the
// waiter at 500 is the one who decides. In the panel the same kind of manager does give a dot, as
// the test above shows.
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
  // Switching the hint marks off silences only the HUD message. The coins still cover the waiter,
  // so the tip is false because of the marks and not because of the cost.
  scope->missions->canShowRedTips = false;
  bm().RefreshEmployeeManagementInfo(false);
  EXPECT_FALSE(LastTip());
}

// Both floors get an equally cheap waiter, so the floor alone explains the difference. The refresh
// runs once outside the panel without coins and once inside it with 100, and floor -1 must stay
// untouched by both.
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

// Adds a service counter whose one post is the lobby manager. That manager's row comes from its
// own config and save data, not from the hired employees: it appears from player level 3 and is
// upgraded with certificates.
class LobbyManagerRowTest : public EmployeeManagementListsTest {
 protected:
  void SetUp() override {
    EmployeeManagementListsTest::SetUp();
    StaffRow(101050, {{50, EmployeeType::Manager, 0}});
    Built(101050, 1, BuildingTag::ServiceCounter);
    LobbyManagerConfig row;
    row.Id = 1;
    row.Level = 3;
    // The third number is the certificate cost. The cost of going from level 1 to 2 is the 8 in
    // the second row, not the 5 in the first, and level 3 is the last.
    row.Infos = {LobbyManagerUpgrade{1, PayType::EmployeeCertificate, 5, 10},
                 LobbyManagerUpgrade{2, PayType::EmployeeCertificate, 8, 20},
                 LobbyManagerUpgrade{3, PayType::EmployeeCertificate, 0, 30}};
    Assets().General().LobbyManagerConfigDic.Set(1, std::make_shared<const LobbyManagerConfig>(row));
  }
  // Key 1 has to match the config row's Id. Changes made through this reference show in the rows
  // only after the next refresh.
  LobbyMgrSaveData& Mgr() { return *Model().LobbyMgrListData->LobbyMgrDic[1]; }
  std::vector<std::shared_ptr<EmployeeManagementEmployeeDetail>>& Rows() { return Row(1, 101050).EDetails; }
};

// Level 2 is one short of the configured 3, so the facility is hidden and gives the floor no dot,
// although its post costs nothing.
TEST_F(LobbyManagerRowTest, BelowItsLevelTheLobbyManagerIsLeftOut) {
  Model().PropertySaveData->Lv = 2;
  bm().RefreshEmployeeManagementInfo(true);
  EXPECT_TRUE(Rows().empty());
  EXPECT_FALSE(Floor(1).RedDot);
  EXPECT_FALSE(Row(1, 101050).IsShowBuilding);
}

// Level 3 is exactly the configured level, so the limit is inclusive. While the free trial is
// unused the row carries a red dot; once it is used the dot stays off and only EnoughUpdate reacts
// to the certificates.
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
  // With 8 certificates the step to level 2 is covered and with 7 it is not. In the AD state the
  // same 8 do not count, though the manager still counts as recruited. At level 3 even 100 buy
  // nothing, as no level is left.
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

// A cost equal to what the player holds is met. When several are not met, the earliest in the list
// is named: with 101 coins and 11 diamonds asked of 100 and 10, the answer is Money. An empty list
// counts as met and names None.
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
