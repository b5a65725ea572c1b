// The merge auto-production pop-up: progress of the merge activity's building towards its next
// batch, one slot per staff member by kind and level, and where a slot's tap leads.
#include "ui/hud/common/MergeAutoPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "data/assets/ActivityTables.h"
#include "data/assets/BuiltInTables.h"
#include "data/assets/GeneralTables.h"
#include "data/config/records/ActivityConfigRecords.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/templates/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/BuildingScopeWorld.h"
#include "support/BundledTemplate.h"
#include "ui/building/DiyUIMsg.h"

namespace {

using namespace Marovia;
using B = MaroviaCommon::BuildingType;

// The cases sit on both sides of each cashier step: level 4 has the first picture, 5 to 9 the
// second, 10 the third. A chef still has the first picture at level 12, and a kind without a
// picture gives an empty name.
TEST(MergeAutoPanelParts, HeadPictureByKindAndLevel) {
  struct Case {
    EmployeeType type;
    int32_t level;
    const char* head;
  };
  const Case cases[] = {
      {EmployeeType::Cashier, 4, "employee_head_cashier1"},  {EmployeeType::Cashier, 5, "employee_head_cashier2"},
      {EmployeeType::Cashier, 9, "employee_head_cashier2"},  {EmployeeType::Cashier, 10, "employee_head_cashier3"},
      {EmployeeType::Chef, 12, "employee_head_cooker1"},     {EmployeeType::Waiter, 1, "employee_head_emalewaiter1"},
      {EmployeeType::Cleaner, 1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(MergeAutoPanel::HeadName(c.type, c.level), c.head) << c.level;
}

// A full bar is 672 wide, so 3 of 6 gives 336. A target of zero must give zero rather than a
// division by it. At the top level the label drops the number.
TEST(MergeAutoPanelParts, ProgressBarOfTheBatch) {
  EXPECT_FLOAT_EQ(MergeAutoPanel::ProgressWidth(3, 6), 336.0f);
  EXPECT_FLOAT_EQ(MergeAutoPanel::ProgressWidth(6, 6), 672.0f);
  EXPECT_FLOAT_EQ(MergeAutoPanel::ProgressWidth(2, 0), 0.0f) << "no target, no bar";
  EXPECT_EQ(MergeAutoPanel::LevelLabel(7, false), "Lv7");
  EXPECT_EQ(MergeAutoPanel::LevelLabel(3, true), "Max");
}

// Sets up one building with two staff members, one below the top level and one at it, and opens
// the real bundled pop-up on them.
class MergeAutoPanelTest : public buildingtest::BuildingScopeWorld {
 protected:
  static constexpr int32_t kBuilding = 104001;
  static constexpr int32_t kCashier = 310101, kChef = 310102;

  void SetUp() override {
    BuildingScopeWorld::SetUp();
    auto prop = std::make_shared<ActivityPropConfig>();
    prop->ActivityId = MaroviaCommon::ActivityId::MergeActivity;
    prop->BuildId = kBuilding;
    // Each pair is the first round a row covers and the amount it asks for: 6 from round 1, 10
    // from round 3.
    for (auto [start, count] : {std::pair{1, 6}, std::pair{3, 10}}) {
      ActivityPropInfo info;
      info.Start = start;
      info.Count = count;
      prop->Infos.push_back(info);
    }
    assets->Activities().ActivityPropConfigDic.Set(MaroviaCommon::ActivityId::MergeActivity, prop);
    auto staff = std::make_shared<EmployeeConfig>();
    staff->BId = kBuilding;
    // The order here decides the slots: the cashier is slot 0, the chef slot 1.
    for (auto [eId, type] : {std::pair{kCashier, EmployeeType::Cashier}, std::pair{kChef, EmployeeType::Chef}}) {
      EmployeeInfo info;
      info.EId = eId;
      info.EType = type;
      staff->Employees.push_back(info);
    }
    assets->General().EmployeeConfigDic.Set(kBuilding, staff);
    // The number of upgrade rows sets the top level. The cashier, hired at 7 of 10, can still
    // rise; the chef, hired at 3 of 3, cannot.
    Upgrades(kCashier, 10);
    Upgrades(kChef, 3);
    AddRow(kBuilding, B::Restaurant, 3, 60);
    // Still being built: the pop-up takes it all the same.
    building = Make(kBuilding, B::Restaurant, false);
    // Two finished batches make the current one the third, which picks the row asking for 10; the
    // 4 collected count towards it.
    building->Data->MergePropCollect = 4;
    building->Data->MergeCompleteCount = 2;
    // Has to exist before Hire, which writes into its employee table.
    building->BuildingEmployeeSaveData = std::make_shared<BuildingEmployeeSaveData>(kBuilding);
    Hire(kCashier, EmployeeType::Cashier, 7);
    Hire(kChef, EmployeeType::Chef, 3);

    tpl = testsupport::BundledTemplate("MaroviaCore/UIPanelsSync/MergeAutoPanel.prefab");
    // A fatal failure here ends SetUp, and the test body is then skipped, so the tests can use the
    // panel without checking it.
    ASSERT_TRUE(tpl);
    panel = tpl->Instantiate()->GetComponent<MergeAutoPanel>();
    ASSERT_TRUE(panel);
    // The panel made from the template is given its scope by hand, before Open first fills it.
    panel->ThisScope = scope.get();
  }
  // Writes one row for each level from 1 up to the given number, which makes the last one the top.
  void Upgrades(int32_t eId, int32_t levels) {
    auto config = std::make_shared<EmployeeUpgradeConfig>();
    config->EId = eId;
    for (int32_t lv = 1; lv <= levels; ++lv) {
      EmployeeUpgradeInfo info;
      info.Lv = lv;
      config->Upgrades.push_back(info);
    }
    assets->BuiltIn()._employeeUpgradeConfigDic.Set(eId, config);
  }
  void Hire(int32_t eId, EmployeeType type, int32_t level) {
    auto record = std::make_shared<EmployeeSaveData>(type, eId);
    record->Lv = level;
    building->BuildingEmployeeSaveData->EmployeeDatas.Set(eId, record);
  }
  // Fills the panel before showing it. Tests that alter the tables must do so before this call.
  void Open() {
    panel->UpdatePanel();
    panel->Show({});
  }
  engine::Transform* Slot(int32_t i) const { return panel->staffCon->GetChild(i); }
  std::string Label(int32_t i) const { return Slot(i)->Find("lv")->gameObject()->GetComponent<engine::Text>()->text(); }
  static void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
  }

  Building* building = nullptr;
  std::unique_ptr<engine::Template> tpl;
  MergeAutoPanel* panel = nullptr;
};

// With 4 of 10 collected the bar is 0.4 of 672, or 268.8 wide.
TEST_F(MergeAutoPanelTest, ShowsTheBatchProgressAndOneSlotPerStaffMember) {
  Open();
  // Two batches done: the row starting at round 3 asks for 10.
  EXPECT_EQ(panel->progressText->text(), "4/10");
  EXPECT_FLOAT_EQ(panel->progressBar->sizeDelta().x, 0.4f * 672.0f);
  EXPECT_EQ(Label(0), "Lv7");
  EXPECT_EQ(Label(1), "Max");
  EXPECT_TRUE(Slot(0)->gameObject()->activeSelf());
  EXPECT_FALSE(Slot(2)->gameObject()->activeSelf()) << "a slot without a staff member stays hidden";
  EXPECT_FALSE(panel->maxTip->gameObject()->activeSelf());
}

TEST_F(MergeAutoPanelTest, ASlotBelowTheTopLeadsToThatUpgradeAndATopSlotShowsTheTip) {
  Open();
  panel->OnSlotClick(1);  // the chef, at the top
  EXPECT_TRUE(panel->maxTip->gameObject()->activeSelf());
  // A slot at the top only explains itself; no upgrade request may go out.
  EXPECT_TRUE(diy->messages.empty());
  // Forwards takes 0.3 + 0.5 = 0.8 s and backwards the same, 1.6 s together, so 1.7 s is just past
  // the end.
  Run(1.7f);  // in 0.3 s, held 0.5 s, then the whole sequence backwards
  EXPECT_FALSE(panel->maxTip->gameObject()->activeSelf());

  panel->OnSlotClick(0);  // the cashier, below the top
  EXPECT_EQ(diy->ShowCount(), 1);
  using M = buildingtest::RecordingDiy::Message;
  // Order matters: the building's upgrade view is entered first, then the employee is picked in
  // it, by employee id rather than by slot.
  EXPECT_EQ(diy->messages, (std::vector<M>{{static_cast<int32_t>(DiyUIMsg::EnterUpgrade), kBuilding, -1},
                                           {static_cast<int32_t>(DiyUIMsg::UpgradeEmployee), kCashier, -1}}));
}

// The activity row also names the building, so without it the panel finds no staff either,
// although the staff and hiring records are still there. The tap checks that a slot with nobody
// behind it sends no message.
TEST_F(MergeAutoPanelTest, WithoutTheActivityRowNothingIsOwedAndNoSlotShows) {
  assets->Activities().ActivityPropConfigDic.Clear();
  Open();
  EXPECT_EQ(panel->progressText->text(), "0/0");
  EXPECT_FLOAT_EQ(panel->progressBar->sizeDelta().x, 0.0f);
  for (int32_t i = 0; i < panel->staffCon->childCount(); ++i) EXPECT_FALSE(Slot(i)->gameObject()->activeSelf());
  panel->OnSlotClick(0);
  EXPECT_TRUE(diy->messages.empty());
}

}  // namespace
