// The staff-management lists opened over 60 built facilities on three decks, five posts each
// (budget 1 ms), and the same pass for the HUD tip without employee rows.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "support/BenchGame.h"
#include "support/StaffedShip.h"

namespace {

namespace mc = MaroviaCommon;
using namespace Marovia;

void BM_OpenedStaffListsOf60Buildings(benchmark::State& state) {
  Bench::StaffedShip world("staff", Bench::StaffedShip::Posts - 1);
  BuildingManager& bm = BuildingManager::I();
  bm.RefreshEmployeeManagementInfo(true);  // the rows are made on the first refresh
  for (auto _ : state) bm.RefreshEmployeeManagementInfo(true);
  int rows = 0;
  for (const auto& [floor, f] : bm.EmployeeManagementDetailDic)
    for (const auto& b : f->BDetails) rows += static_cast<int>(b->EDetails.size());
  if (rows != Bench::StaffedShip::Buildings * Bench::StaffedShip::Posts)
    state.SkipWithError("not every employee row was listed");
  state.counters["employee_rows"] = rows;
}
BENCHMARK(BM_OpenedStaffListsOf60Buildings)->Unit(benchmark::kMicrosecond);

void BM_HudTipOver60Buildings(benchmark::State& state) {
  Bench::StaffedShip world("staff", Bench::StaffedShip::Posts - 1);
  BuildingManager& bm = BuildingManager::I();
  bm.RefreshEmployeeManagementInfo(false);
  for (auto _ : state) bm.RefreshEmployeeManagementInfo(false);
}
BENCHMARK(BM_HudTipOver60Buildings)->Unit(benchmark::kMicrosecond);

}  // namespace
