// Opening the staff overview over 60 finished facilities on three decks, five staff slots each
// (budget 8 ms, half a frame): the view records rebuilt, the panel made from its bundled template
// and deck 1's cells and items filled; then the panel closed and destroyed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "common/records/ConfigRows.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/files/FileSystem.h"
#include "engine/templates/Template.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "game/floor/FloorManager.h"
#include "progression/ProgressionManagers.h"
#include "support/BenchGame.h"
#include "ui/hud/HudExecutors.h"
#include "ui/staff/EmployeeManagementCell.h"
#include "ui/staff/EmployeeManagementPanel.h"
#include "voyage/VoyageManagers.h"

namespace {

namespace mc = MaroviaCommon;
using namespace Marovia;

class QuietHud : public MainUIExecutor {
  SYS_TYPE(QuietHud, "Bench.OverviewQuietHud", MainUIExecutor)
 public:
  void Invoke(int32_t, const sys::Args&) override {}
};

constexpr int kBuildings = 60;
constexpr int kPosts = 5;

struct World {
  World()
      : world("overview", {.registrations =
                               [](Bench::GameScope& s) {
                                 s.Add<MainUIExecutor>(std::make_shared<QuietHud>()).As<Vosk::IExecutor>();
                                 s.Add(std::make_shared<MissionManager>()).As<Vosk::IExecutor>();
                                 s.Add(std::make_shared<LobbyManager>()).As<Vosk::IExecutor>();
                               }}),
        scope(world.scope) {
    scope->save->PropertySaveData->Coin = BigNum(500);
    for (int32_t floor : {2, 3}) {
      FloorUnlocking unlock;
      unlock.ID = floor;
      unlock.Level = 1;
      scope->assets->_floorUnlockings.Set(floor, std::make_shared<const FloorUnlocking>(unlock));
    }
    FloorManager::Init(scope.get());
    BuildingManager& bm = BuildingManager::I();
    bm.Init(nullptr, scope.get(), nullptr);
    for (int i = 0; i < kBuildings; ++i) {
      const int32_t bId = 101000 + i;
      BuildingConfig row;
      row.Id = bId;
      row.Floor = 1 + i % 3;
      row.BType = mc::BuildingType::Restaurant;
      scope->assets->BuildingInfoDic.Set(bId, std::make_shared<const BuildingConfig>(row));
      auto staff = std::make_shared<EmployeeConfig>();
      staff->BId = bId;
      auto* b = engine::GameObject::Create("B")->AddComponent<Building>();
      b->Data = std::make_shared<BuildingSaveData>(bId, row.BType);
      b->Data->CompleteBuild = true;
      b->BuildingEmployeeSaveData = std::make_shared<BuildingEmployeeSaveData>(bId);
      for (int p = 0; p < kPosts; ++p) {
        const int32_t eId = bId * 10 + p;
        const auto type = p == 0 ? EmployeeType::Manager : EmployeeType::Waiter;
        staff->Employees.push_back(EmployeeInfo{eId, type, 0, true});
        EmployeeUpgradeConfig up;
        up.EId = eId;
        up.EType = type;
        up.NameKey = "employee_name";
        for (int32_t lv = 1; lv <= 3; ++lv) {
          EmployeeUpgradeInfo info;
          info.Lv = lv;
          info.Head = "head";
          info.Consumption = {EmployeeUpgradeConsumption{PayType::Money, 100 * lv * (p + 1)}};
          up.Upgrades.push_back(info);
        }
        scope->assets->_employeeUpgradeConfigDic.Set(eId, std::make_shared<const EmployeeUpgradeConfig>(up));
        if (p < 3) {
          auto e = std::make_shared<EmployeeSaveData>(type, eId);
          e->Lv = 1 + p % 3;
          b->BuildingEmployeeSaveData->EmployeeDatas.Set(eId, e);
        }
      }
      scope->assets->EmployeeConfigDic.Set(bId, staff);
      bm.RegisterBuilding(b, row.BType, bId);
    }
    auto text = engine::FileSystem::ReadAllText(std::string(MAROVIA_ASSETS_DIR) +
                                                "/addressables/MaroviaCore/UIPanelsSync/EmployeeManagement/EmployeeManagementPanel.prefab");
    std::string error;
    if (text) tpl = engine::Template::Parse(*text, error);
  }
  Bench::GameWorld world;
  std::shared_ptr<Bench::GameScope> scope;
  std::unique_ptr<engine::Template> tpl;  // released before the scope is disposed
};

void BM_OpenStaffOverviewOf60Facilities(benchmark::State& state) {
  World world;
  if (!world.tpl) {
    state.SkipWithError("no staff overview template");
    return;
  }
  size_t cells = 0;
  for (auto _ : state) {
    engine::GameObject* root = world.tpl->Instantiate();
    auto* panel = root->GetComponent<EmployeeManagementPanel>();
    panel->ThisScope = world.scope.get();
    panel->UpdatePanel();
    panel->Show({});
    cells = panel->ShownCells().size();
    panel->OnHide();
    engine::DestroyImmediate(root);
  }
  if (cells != kBuildings / 3) state.SkipWithError("deck 1 did not show a cell per facility");
  state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_OpenStaffOverviewOf60Facilities)->Unit(benchmark::kMillisecond);

}  // namespace
