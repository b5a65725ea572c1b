// Opening the staff overview over 60 finished facilities on three decks, five staff slots each
// (budget 8 ms, half a frame): the view records rebuilt, the panel made from its bundled template
// and deck 1's cells and items filled; then the panel closed and destroyed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/files/FileSystem.h"
#include "engine/templates/Template.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "support/BenchGame.h"
#include "support/StaffedShip.h"
#include "ui/staff/EmployeeManagementCell.h"
#include "ui/staff/EmployeeManagementPanel.h"

namespace {

namespace mc = MaroviaCommon;
using namespace Marovia;

// The staff overview's template over the staffed ship.
struct World {
  World() : ship("overview", 0), scope(ship.scope) {
    auto text = engine::FileSystem::ReadAllText(std::string(MAROVIA_ASSETS_DIR) +
                                                "/addressables/MaroviaCore/UIPanelsSync/EmployeeManagement/EmployeeManagementPanel.prefab");
    std::string error;
    if (text) tpl = engine::Template::Parse(*text, error);
  }
  Bench::StaffedShip ship;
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
  if (cells != Bench::StaffedShip::Buildings / 3) state.SkipWithError("deck 1 did not show a cell per facility");
  state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_OpenStaffOverviewOf60Facilities)->Unit(benchmark::kMillisecond);

}  // namespace
