// The building panel tabs' fixture helpers, apart from its set-up, which carries the building
// world's own code, so that neither source is heavy to compile.
#include "ui/building/DiyPanelTabsWorld.h"

#include "common/records/MergeRecords.h"
#include "data/assets/BuiltInTables.h"
#include "data/assets/MergeTables.h"
#include "data/config/records/MergeConfigRecords.h"
#include "engine/core/Engine.h"
#include "ui/building/DiyUIMsg.h"

namespace diytabs {

void DiyPanelTabsTest::MoreServices(vosktest::RootScope& s) {
  s.Register<MergeUnlockInfoUIExecutor>(unlock).As<Vosk::IExecutor>();
  s.Register<MergeUnlockKeyInfoUIExecutor>(unlockKey).As<Vosk::IExecutor>();
  s.Register<TutorialPanelExecutor>(overlay).As<Vosk::IExecutor>();
  s.Register<AllNotEnoughUIExecutor>(noCoins).As<Vosk::IExecutor>();
}
void DiyPanelTabsTest::Rewards(int32_t n) {
  MergeRewardConfig reward;
  reward.BuildId = kBId;
  reward.CollecDes = "collect_des";
  for (int32_t i = 0; i < n; ++i) {
    GoodsInfo g;
    // Order ids start at 1, like board levels, so item 1 is already found on a level 1 board.
    g.OrderId = i + 1;
    g.Icon = "item" + std::to_string(i + 1);
    reward.Infos.push_back(g);
  }
  // The old row is removed before the new one is added, so a test can call this repeatedly to grow
  // or shrink the collection.
  assets->Merge().MergeRewardConfigs.Remove(kBId);
  assets->Merge().MergeRewardConfigs.Add(kBId, std::make_shared<const MergeRewardConfig>(reward));
}
// Replaces the building's board with a new one. The returned reference belongs to the record held
// in the save data, so use it only until the next Board call or the removal of that entry.
BuildingMergeInfo& DiyPanelTabsTest::Board(State state, int32_t lv, std::vector<Reward> rewards) {
  auto board = std::make_shared<BuildingMergeInfo>();
  board->BuildingMergeState = state;
  board->lv = lv;
  // Reward keys count from 0, unlike the order ids in Rewards: two rewards get keys 0 and 1.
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
    assets->BuiltIn()._employeeUpgradeConfigDic.Set(eId, std::make_shared<const EmployeeUpgradeConfig>(cfg));
  }
}
void DiyPanelTabsTest::Hire(int32_t eId, EmployeeType type) {
  // Records are keyed by employee id, so hiring the same one again replaces the record and does
  // not fill a second seat.
  building->BuildingEmployeeSaveData->EmployeeDatas.Set(eId, std::make_shared<EmployeeSaveData>(type, eId));
}
void DiyPanelTabsTest::Open() {
  // The panel is shown first and only then told which building to enter, the same order for each
  // opening.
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
  // Counts only the active children; hidden pooled items stay in the grid, so childCount can be
  // higher than this result.
  for (int32_t i = 0; i < grid->childCount(); ++i) n += grid->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
  return n;
}

}  // namespace diytabs
