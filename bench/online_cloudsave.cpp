// The cloud save's whole-save map of a ship with 60 buildings (every other one with staff) and 300
// visitors: building the map, and checking and applying it. Each must fit in two frames (33 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/records/BuildingRecords.h"
#include "data/records/VisitorRecords.h"
#include "framework/storage/StorageSystem.h"
#include "online/cloudsave/InternalGameSavingManager.h"
#include "online/cloudsave/RemoteGameSavingManager.h"
#include "support/BenchGame.h"

namespace {

namespace mc = MaroviaCommon;

// Fills the save of a private bench world, then times both directions of the cloud save on it. One
// benchmark turns the save into a string; the other makes such a string once and feeds it back in
// on each pass. Each benchmark constructs its own CloudBench ahead of its timed loop, so the cost
// of filling the save stays out of the figures.
struct CloudBench {
  CloudBench()
      : world("cloudsave", Bench::GameWorldOptions{[](Bench::GameScope& s) {
          s.Add(std::make_shared<Marovia::InternalGameSavingManager>()).As<Vosk::IExecutor>();
          s.Add(std::make_shared<Marovia::RemoteGameSavingManager>()).As<Vosk::IExecutor>();
        }}) {
    Marovia::MaroviaSaveModel& m = world.Save();
    for (int32_t i = 0; i < 60; ++i) {
      // Odd indices become restaurants and even ones cinemas, 30 of each, with ids 5000 to 5059.
      // The staff test below uses the same parity, so only the restaurants get an employee record.
      const auto type = i % 2 ? mc::BuildingType::Restaurant : mc::BuildingType::Cinema;
      const int32_t id = 5000 + i;
      m.BuildingListSaveData->AllBuildingDic[type].push_back(id);
      auto b = std::make_shared<Marovia::BuildingSaveData>();
      b->Id = id;
      b->Type = type;
      b->Level = 3;
      m.SaveBuildingData(b, false);
      if (i % 2) m.SaveBuildingEmployeeData(std::make_shared<Marovia::BuildingEmployeeSaveData>(id));
    }
    // The id list is saved once, after the loop has collected all 60 ids, rather than once per
    // building.
    m.SaveBuildingListData();
    for (int32_t v = 1; v <= 300; ++v) {
      auto info = std::make_shared<Marovia::VisitorInfo>();
      info->Id = v;
      m.VisitorIdSaveData->AllIds.push_back(v);
      m.SaveVisitorInfo(info);
    }
    m.SaveVisitorIdData();
  }
  Marovia::RemoteGameSavingManager& Cloud() { return *world.scope->Get<Marovia::RemoteGameSavingManager>(false); }
  Bench::GameWorld world;
};

void BM_CloudSaveBuildMap(benchmark::State& state) {
  CloudBench bench;
  for (auto _ : state) benchmark::DoNotOptimize(bench.Cloud().GetInternalDataJson());
}
BENCHMARK(BM_CloudSaveBuildMap)->Unit(benchmark::kMillisecond);

void BM_CloudSaveCheckAndApplyMap(benchmark::State& state) {
  CloudBench bench;
  const std::string map = bench.Cloud().GetInternalDataJson();
  for (auto _ : state) {
    // The flag is cleared ahead of each pass, so every iteration starts from the same state,
    // whatever the one before it left behind.
    bench.world.scope->Get<Vosk::StorageSystem>(false)->StopSaving = false;
    benchmark::DoNotOptimize(bench.Cloud().InternalGameSavedDataSyncToLocal(map));
  }
}
BENCHMARK(BM_CloudSaveCheckAndApplyMap)->Unit(benchmark::kMillisecond);

}  // namespace
