// The staff card of the building panel: hired at the last level, hired below it, and a vacant
// seat; a tap asks the panel for that employee's staff panel.
#include "ui/building/DiyEmpItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/assets/BuiltInTables.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "facilities/core/BuildingScopeWorld.h"
#include "runtime/core/Clock.h"
#include "ui/building/DiyUIMsg.h"

namespace {

using namespace Marovia;
using B = MaroviaCommon::BuildingType;

class DiyEmpItemTest : public buildingtest::BuildingScopeWorld {
 protected:
  static constexpr int32_t kEmployee = 300101;

  void SetUp() override {
    BuildingScopeWorld::SetUp();
    auto config = std::make_shared<EmployeeUpgradeConfig>();
    config->EId = kEmployee;
    config->NameKey = "Staff_name_waiter";
    // Three levels make 3 the last one, which is why the test expects "Max" for level 3 and "Lv1"
    // for level 1.
    for (int32_t lv = 1; lv <= 3; ++lv) {
      EmployeeUpgradeInfo info;
      info.Lv = lv;
      info.Head = "head_" + std::to_string(lv);
      config->Upgrades.push_back(info);
    }
    assets->BuiltIn()._employeeUpgradeConfigDic.Set(kEmployee, config);
    AddRow(101001, B::Restaurant, 3, 60);
    building = Make(101001, B::Restaurant, true);
    // The staff record starts with nobody hired; a test adds an employee to it when it needs one.
    building->BuildingEmployeeSaveData = std::make_shared<BuildingEmployeeSaveData>(101001);

    auto* go = engine::GameObject::Create("DiyEmpItem");
    item = go->AddComponent<DiyEmpItem>();
    item->SetLifeScope(scope.get());
    item->empBg = engine::GameObject::Create("bg", go->transform())->AddComponent<engine::Image>();
    item->empIcon = engine::GameObject::Create("icon", go->transform())->AddComponent<engine::Image>();
    item->empName = engine::GameObject::Create("name", go->transform())->AddComponent<engine::Text>();
    item->empLv = engine::GameObject::Create("lv", go->transform())->AddComponent<engine::Text>();
    item->itemBtn = go->AddComponent<engine::Button>();
  }

  Building* building = nullptr;
  DiyEmpItem* item = nullptr;
};

// One card is set up again for each case, so the cases also check that a new Init replaces the
// text and head left by the case before. The vacant case comes last, after two in which the head
// was shown, and so needs Init to hide it.
TEST_F(DiyEmpItemTest, TheCardShowsTheHiredLevelOrTheVacantSeat) {
  struct Case {
    const char* name;
    int32_t level;  // 0: not hired
    const char* levelText;
  };
  const Case cases[] = {
      {"last level", 3, "<color=#BC3400>Max</color>"},
      {"below the last level", 1, "<color=#13A814>Lv1</color>"},
      {"vacant", 0, "<color=#523C23>Vacant</color>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The building is shared by the cases. Without this the vacant case would still find the level
    // 1 waiter from the case before it.
    building->BuildingEmployeeSaveData->EmployeeDatas.Clear();
    // Level 0 stands for a vacant seat by adding no record at all, not by adding a record whose
    // level is 0.
    if (c.level > 0) {
      auto record = std::make_shared<EmployeeSaveData>(EmployeeType::Waiter, kEmployee);
      record->Lv = c.level;
      building->BuildingEmployeeSaveData->EmployeeDatas.Set(kEmployee, record);
    }
    EmployeeInfo info;
    info.EId = kEmployee;
    item->Init(info, building);
    EXPECT_EQ(item->empLv->text(), c.levelText);
    EXPECT_EQ(item->empIcon->gameObject()->activeSelf(), c.level > 0) << "the head only when hired";
  }
}

TEST_F(DiyEmpItemTest, ATapOpensTheStaffPanelForTheEmployee) {
  EmployeeInfo info;
  info.EId = kEmployee;
  item->Init(info, building);
  item->Init(info, building);  // a second set-up binds the tap once
  sys::Clock::AdvanceSeconds(1);  // past the click throttle
  item->itemBtn->onClick().Invoke();
  // Two set-ups and one tap must give exactly one message; a handler bound twice would give two.
  // The check is an ASSERT because the lines below index the first message.
  ASSERT_EQ(diy->messages.size(), 1u);
  EXPECT_EQ(diy->messages[0].id, static_cast<int32_t>(DiyUIMsg::UpgradeEmployee));
  // For this message the recorded bId holds the employee's id, 300101, and not the id of the
  // building, 101001.
  EXPECT_EQ(diy->messages[0].bId, kEmployee);
}

}  // namespace
