// The save model's disk work: the records written for one visitor payment, and the cold load of
// a ship with 60 buildings (each with its staff record) and 300 visitors. The storage runs with
// the bundled settings, so saves are written behind: a payment costs the caller the queueing, and
// the end of the frame writes the files (measured apart, with a frame of payments).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/records/BuildingRecords.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/app/Application.h"
#include "framework/scope/LifetimeScope.h"
#include "framework/settings/VoskSettingModel.h"
#include "framework/storage/StorageSystem.h"
#include "runtime/core/StaticState.h"

namespace {

namespace mc = MaroviaCommon;

// Holds the settings model, the storage system and the save model. The save model is a public
// field, so a benchmark can call it directly without resolving it from the scope.
class BenchScope : public Vosk::LifetimeScope {
  SYS_TYPE(BenchScope, "Bench.SaveScope", Vosk::LifetimeScope)
 public:
  BenchScope() : LifetimeScope(nullptr) {}
  std::shared_ptr<Marovia::MaroviaSaveModel> model = std::make_shared<Marovia::MaroviaSaveModel>();

 protected:
  void Configure() override {
    Register(std::make_shared<Vosk::VoskSettingModel>()).As<Vosk::IModel>();
    Register(std::make_shared<Vosk::StorageSystem>()).As<Vosk::ISystem>();
    // The instance registered is the one the `model` field already holds, so calls made through
    // the field and through the scope reach the same object.
    Register(model).As<Vosk::IModel, Vosk::ITick>();
  }
};

// Owns one temporary directory and at most one live scope. The directory outlasts the scopes:
// calling Start() again builds a fresh scope over the files the previous one left, which is how
// the cold load gets its data.
struct SaveBench {
  SaveBench() {
    sys::StaticState::ResetAll();
    // The process id in the name keeps two runs at the same time out of each other's files;
    // whatever an earlier process with the same id left is removed next.
    dir = std::filesystem::temp_directory_path() / ("marovia-bench-save-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::Application::SetPersistentDataPath(dir.string());
    engine::Application::SetAssetsPath(MAROVIA_ASSETS_DIR);
  }
  ~SaveBench() {
    // The scope is disposed first, while the static state and the directory it works with still
    // exist.
    Stop();
    sys::StaticState::ResetAll();
    std::error_code ec;
    // The error_code overload reports a failure instead of throwing; an exception leaving a
    // destructor would end the process.
    std::filesystem::remove_all(dir, ec);
  }
  // The returned reference points into the current scope, so it must not be used after the next
  // Start() or Stop().
  Marovia::MaroviaSaveModel& Start() {
    Stop();
    scope = std::make_shared<BenchScope>();
    scope->Vosk();
    scope->model->Init(Marovia::MaroviaSaveModel::StartupLoad{});
    return *scope->model;
  }
  void Stop() {
    // A second call finds a null scope and does nothing, so Start() and the destructor can both
    // call this without checking.
    if (scope) scope->Dispose();
    scope.reset();
  }
  std::filesystem::path dir;
  std::shared_ptr<BenchScope> scope;
};

// The id is part of the table key, so building 1001 gets "table_1001" with selection 2 and owned
// orders 0, 1 and 2, and no two buildings share a key.
std::shared_ptr<Marovia::BuildingSaveData> MakeBuilding(int32_t id) {
  auto b = std::make_shared<Marovia::BuildingSaveData>(id, mc::BuildingType::Restaurant);
  b->CompleteBuild = true;
  b->Level = 3;
  b->DIYSelectDic.Set("table_" + std::to_string(id), 2);
  b->DIYItemOwnOrderIds.Set("table_" + std::to_string(id), {0, 1, 2});
  return b;
}

// A manual payment writes the building, the statistics and the player's coins; an automatic
// one (a cashier keeps the coins) writes the building twice and the statistics.
void BM_VisitorPaymentManual(benchmark::State& state) {
  SaveBench bench;
  auto& model = bench.Start();
  auto* storage = bench.scope->Get<Vosk::StorageSystem>(false);
  // Skipping before the loop keeps its body from running, so a time taken with direct writes is
  // never reported as the cost of queueing.
  if (!storage || !storage->WriteBehind()) state.SkipWithError("the bundled settings do not write behind");
  auto building = MakeBuilding(1001);
  for (auto _ : state) {
    // The count changes on each pass, so no two saves carry the same record content.
    building->LazinessServiceCount += 1;
    model.SaveBuildingData(building, false);
    model.StatisticalNumberOfServices();
    model.AddCoin(35, mc::AddPropertyType::Bubble, false, "");
  }
}
// Wall-clock time is reported, because the thread's CPU time would leave out any time it spends
// blocked.
BENCHMARK(BM_VisitorPaymentManual)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_VisitorPaymentAutomatic(benchmark::State& state) {
  SaveBench bench;
  auto& model = bench.Start();
  auto building = MakeBuilding(1001);
  for (auto _ : state) {
    building->LazinessServiceCount += 1;
    model.SaveBuildingData(building, false);
    model.StatisticalNumberOfServices();
    building->StoreCoinCount += 1;
    model.SaveBuildingStoreCoin(building, 35);
  }
}
BENCHMARK(BM_VisitorPaymentAutomatic)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The end-of-frame flush that follows: one frame with `range(0)` manual payments at different
// buildings, then the frame's end writes every record once.
void BM_FrameOfPaymentsWithItsFlush(benchmark::State& state) {
  SaveBench bench;
  auto& model = bench.Start();
  std::vector<std::shared_ptr<Marovia::BuildingSaveData>> buildings;
  // With an argument of 5 the ids are 1001 to 1005: five different building records, while the
  // statistics and the coins are touched five times each.
  for (int32_t i = 0; i < state.range(0); ++i) buildings.push_back(MakeBuilding(1001 + i));
  auto* storage = bench.scope->Get<Vosk::StorageSystem>(false);
  for (auto _ : state) {
    for (auto& building : buildings) {
      building->LazinessServiceCount += 1;
      model.SaveBuildingData(building, false);
      model.StatisticalNumberOfServices();
      model.AddCoin(35, mc::AddPropertyType::Bubble, false, "");
    }
    // The flush is inside the loop, so its disk work is part of the measured time.
    if (storage && !storage->FlushWrites()) state.SkipWithError("a write failed");
  }
}
BENCHMARK(BM_FrameOfPaymentsWithItsFlush)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ColdLoad60Buildings300Visitors(benchmark::State& state) {
  SaveBench bench;
  {
    // This reference lives only in the inner block, since the first Start() of the timed loop
    // disposes the scope it points into.
    auto& model = bench.Start();
    for (int32_t i = 0; i < 60; ++i) {
      auto b = MakeBuilding(1000 + i);
      // The timed loop finds buildings through this list, so a building that was saved but not
      // listed would not be loaded.
      model.BuildingListSaveData->AddBuilding(*b);
      model.SaveBuildingData(b, false);
      auto staff = std::make_shared<Marovia::BuildingEmployeeSaveData>(1000 + i);
      for (int32_t e = 1; e <= 3; ++e)
        staff->EmployeeDatas.Set(e, std::make_shared<Marovia::EmployeeSaveData>(Marovia::EmployeeType::Waiter, e));
      model.SaveBuildingEmployeeData(staff);
    }
    model.SaveBuildingListData();
    for (int32_t i = 0; i < 300; ++i) {
      auto v = std::make_shared<Marovia::VisitorInfo>(model.CreateNewVisitorId(), mc::RoleType::Explorer,
                                                      mc::BuildingType::GuestRoomLv1, 101, "Explorer_sk", true, 600);
      model.SaveVisitorInfo(v);
      // The load loop walks AllIds, so the id has to be recorded as well as the visitor's own
      // record.
      model.AddNewVisitorId(v->Id);
    }
  }
  for (auto _ : state) {
    // Start() disposes the previous scope before it builds the new one, so the time covers that
    // teardown as well as the load.
    auto& model = bench.Start();
    int loaded = 0;
    for (const auto& [type, ids] : model.BuildingListSaveData->AllBuildingDic) {
      for (int32_t id : ids) {
        loaded += model.LoadBuildingData(id) ? 1 : 0;
        loaded += model.LoadBuildingEmployeeData(id) ? 1 : 0;
      }
    }
    for (int32_t id : model.VisitorIdSaveData->AllIds) loaded += model.LoadVisitorInfo(id) ? 1 : 0;
    benchmark::DoNotOptimize(loaded);
    // 60 buildings, 60 staff records and 300 visitors make 420. Changing either filling loop means
    // changing this number too.
    if (loaded != 420) state.SkipWithError("the save was not read back whole");
  }
}
BENCHMARK(BM_ColdLoad60Buildings300Visitors)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
