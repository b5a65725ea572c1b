#include "ui/building/DiyPanelTabsWorld.h"

#include <gtest/gtest.h>

#include "common/records/MergeRecords.h"
#include "data/config/records/MergeConfigRecords.h"
#include "engine/core/Engine.h"
#include "game/state/MaroviaManager.h"
#include "ui/building/DiyUIMsg.h"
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
  if (msgID == DiyPanel::ShortageTweenAction) onClose = sys::ArgAt<std::function<void()>>(args, 0);
}

void DiyPanelTabsTest::MoreServices(vosktest::RootScope& s) {
  s.Register<MergeUnlockInfoUIExecutor>(unlock).As<Vosk::IExecutor>();
  s.Register<MergeUnlockKeyInfoUIExecutor>(unlockKey).As<Vosk::IExecutor>();
  s.Register<TutorialPanelExecutor>(overlay).As<Vosk::IExecutor>();
  s.Register<AllNotEnoughUIExecutor>(noCoins).As<Vosk::IExecutor>();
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
  if (panel && panel->IsOpen()) panel->SetSailHideDiyPanel(nullptr);
  if (root) engine::DestroyImmediate(root);
  MaroviaManager::I().SetCurDiyMode(DIYMode::None);
  BuildingScopeWorld::TearDown();
}
void DiyPanelTabsTest::Rewards(int32_t n) {
  MergeRewardConfig reward;
  reward.BuildId = kBId;
  reward.CollecDes = "collect_des";
  for (int32_t i = 0; i < n; ++i) {
    GoodsInfo g;
    g.OrderId = i + 1;
    g.Icon = "item" + std::to_string(i + 1);
    reward.Infos.push_back(g);
  }
  assets->MergeRewardConfigs.Remove(kBId);
  assets->MergeRewardConfigs.Add(kBId, std::make_shared<const MergeRewardConfig>(reward));
}
BuildingMergeInfo& DiyPanelTabsTest::Board(State state, int32_t lv, std::vector<Reward> rewards) {
  auto board = std::make_shared<BuildingMergeInfo>();
  board->BuildingMergeState = state;
  board->lv = lv;
  for (size_t i = 0; i < rewards.size(); ++i) board->rewardDic.Set(static_cast<int32_t>(i), rewards[i]);
  save->BuildingMergeData->BuildingMergeInfoDic.Set(kBId, board);
  return *board;
}
void DiyPanelTabsTest::StaffRows() {
  for (auto [eId, type] : {std::pair{kWaiter, EmployeeType::Waiter}, std::pair{kCashier, EmployeeType::Cashier},
                           std::pair{kManager, EmployeeType::Manager}}) {
    EmployeeUpgradeConfig cfg;
    cfg.EId = eId;
    cfg.EType = type;
    EmployeeUpgradeInfo lv;
    lv.Lv = 1;
    cfg.Upgrades.push_back(lv);
    assets->_employeeUpgradeConfigDic.Set(eId, std::make_shared<const EmployeeUpgradeConfig>(cfg));
  }
}
void DiyPanelTabsTest::Hire(int32_t eId, EmployeeType type) {
  building->BuildingEmployeeSaveData->EmployeeDatas.Set(eId, std::make_shared<EmployeeSaveData>(type, eId));
}
void DiyPanelTabsTest::Open() {
  panel->Show({});
  panel->Invoke(static_cast<int32_t>(DiyUIMsg::EnterUpgrade), sys::MakeArgs(kBId));
}
bool DiyPanelTabsTest::Active(engine::Component* c) { return c && c->gameObject()->activeSelf(); }
void DiyPanelTabsTest::Frames(int n) {
  for (int i = 0; i < n; ++i) engine::Engine::Step(0.05f);
}
int32_t DiyPanelTabsTest::ActiveGridItems() const {
  int32_t n = 0;
  engine::Transform* grid = merge->mergeGrid->transform();
  for (int32_t i = 0; i < grid->childCount(); ++i) n += grid->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
  return n;
}

}  // namespace diytabs
