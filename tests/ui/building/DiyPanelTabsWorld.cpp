/*
 * Sets up and takes down the world in which the building panel's tabs are tested, and records what
 * the panel sends out. SetUp writes the config row, staff and building before it instantiates the
 * panel's template, then gives the panel its scope. The two pop-up doubles keep the steps and the
 * closing action they receive, for a test to read or run later.
 */
#include "ui/building/DiyPanelTabsWorld.h"

#include <gtest/gtest.h>

#include "game/state/MaroviaManager.h"
#include "store/shop/AllNotEnoughPanelMsg.h"
#include "support/BundledTemplate.h"

namespace diytabs {

DiyPanelTabsTest::DiyPanelTabsTest() = default;
DiyPanelTabsTest::~DiyPanelTabsTest() = default;

DiyPanelTabsTest::Overlay::~Overlay() = default;
void DiyPanelTabsTest::Overlay::Invoke(int32_t msgID, const sys::Args& args) {
  steps.push_back({msgID, sys::ArgAt<mc::TutMode>(args, 0)});
}

DiyPanelTabsTest::NoCoins::~NoCoins() = default;
void DiyPanelTabsTest::NoCoins::Invoke(int32_t msgID, const sys::Args& args) {
  // Other messages are ignored, and a later TweenAction replaces the action kept from an earlier
  // one.
  if (msgID == static_cast<int32_t>(Marovia::AllNotEnoughPanelMsg::TweenAction)) onClose = sys::ArgAt<std::function<void()>>(args, 0);
}

void DiyPanelTabsTest::SetUp() {
  BuildingScopeWorld::SetUp();
  AddUnlocks(B::Restaurant, 3);
  auto& row = AddRow(kBId, B::Restaurant, 3, 60);
  row.BName = "restaurant";
  row.BNumber = 2;
  row.LvInfos[1].CoinCost = 1000;
  staff.BId = kBId;
  staff.Employees = {{kManager, EmployeeType::Manager, 0, true},
                     {kWaiter, EmployeeType::Waiter, 0, true},
                     {kCashier, EmployeeType::Cashier, 0, true}};
  building = Make(kBId, B::Restaurant, true);
  building->EmployeeConfig = &staff;
  building->BuildingEmployeeSaveData = std::make_shared<BuildingEmployeeSaveData>(kBId);
  building->Data->Buff().Earning = 40;
  Rewards(3);
  tpl = testsupport::BundledTemplate("MaroviaCore/Prefabs/UIPanels/DiyPanel.prefab");
  ASSERT_TRUE(tpl);
  root = tpl->Instantiate();
  panel = root->GetComponent<DiyPanel>();
  ASSERT_NE(panel, nullptr);
  panel->ThisScope = scope.get();
  merge = panel->MergeAttributesView.Get();
  ASSERT_NE(merge, nullptr);
}
void DiyPanelTabsTest::TearDown() {
  // The panel is closed while its objects still exist, and the shared manager's mode is reset
  // before the base world goes.
  if (panel && panel->IsOpen()) panel->SetSailHideDiyPanel(nullptr);
  if (root) engine::DestroyImmediate(root);
  MaroviaManager::I().SetCurDiyMode(DIYMode::None);
  BuildingScopeWorld::TearDown();
}

}  // namespace diytabs
