// The building manager: one timer pass over 60 running constructions (budget 0.5 ms, 3 % of a
// frame), and recovering 60 saved buildings with their templates preloaded (budget 100 ms, six
// frames).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "common/time/TimeSystem.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/BuiltInTables.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/templates/Template.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "runtime/core/Clock.h"
#include "support/BenchGame.h"
#include "utility/pathfinding/TilemapSettingsModel.h"

namespace {

namespace mc = MaroviaCommon;
using B = mc::BuildingType;

// Types whose templates are bundled, cycled over the 60 buildings.
const B kTypes[] = {B::Restaurant, B::FruitJuiceShop, B::Cinema, B::Gym, B::Pub, B::Toilet};
constexpr int kBuildings = 60;

// The game world shared by both benchmarks, with 60 building rows added to the built-in table and
// the building manager initialised on its scope.
struct World {
  World()
      : world("buildings",
              {.registrations =
                   [](Bench::GameScope& s) {
                     s.Add(std::make_shared<Utility::TilemapSettingsModel>()).As<Vosk::IModel>();
                   },
               .beforeStart = [] { sys::Clock::RestartDevice(3600 * sys::Clock::TicksPerSecond); }}),
        scope(world.scope) {
    for (int i = 0; i < kBuildings; ++i) {
      Marovia::BuildingConfig row;
      row.Id = 500000 + i;
      // Six types over 60 rows give ten buildings of each; row 6 is a Restaurant again.
      row.BType = kTypes[i % std::size(kTypes)];
      row.Floor = 1;
      for (int lv = 1; lv <= 3; ++lv) {
        Marovia::BuildingConfigLevel level;
        level.Level = lv;
        level.UpgradeTime = 3600;
        row.LvInfos.push_back(level);
      }
      // The table receives the same shared pointer that `rows` keeps, so the raw pointers passed
      // to the manager later stay valid for as long as this World does.
      rows.push_back(std::make_shared<Marovia::BuildingConfig>(row));
      scope->assets->BuiltIn().BuildingInfoDic.Set(row.Id, rows.back());
    }
    // The manager is a singleton, so each World has to point it at its own scope. This comes after
    // the table is filled.
    Marovia::BuildingManager::I().Init(nullptr, scope.get(), nullptr);
  }
  Bench::GameWorld world;
  // Must stay declared after `world`, because its initialiser reads world.scope.
  std::shared_ptr<Bench::GameScope> scope;
  std::vector<std::shared_ptr<Marovia::BuildingConfig>> rows;
};

void BM_TimerPassOf60Constructions(benchmark::State& state) {
  World world;
  Marovia::BuildingManager& bm = Marovia::BuildingManager::I();
  for (const auto& row : world.rows) {
    auto* b = engine::GameObject::Create("B")->AddComponent<Marovia::Building>();
    b->Data = std::make_shared<Marovia::BuildingSaveData>(row->Id, row->BType);
    b->Data->BuildingState = Marovia::BuildingState::Building;
    // Each construction is dated from the current local time before the building is handed to the
    // manager.
    b->Data->SetBuildDT(Marovia::TimeSystem::GetLocalTime(), 3600);
    bm.RegisterBuilding(b, row->BType, row->Id);
    bm.AddUpdateBuilding(b);
  }
  for (auto _ : state) bm.OnUpdate(1.0f);  // each call runs a full pass
  // Read after the loop: 60 means that every construction stayed in the update list, while a lower
  // number means that later passes had less to do.
  state.counters["timers"] = static_cast<double>(bm.UpdateBuildings().size());
}
BENCHMARK(BM_TimerPassOf60Constructions)->Unit(benchmark::kMicrosecond);

void BM_Recover60SavedBuildings(benchmark::State& state) {
  World world;
  Marovia::BuildingManager& bm = Marovia::BuildingManager::I();
  // The handles are kept until after the loop, so the templates stay loaded for every iteration.
  std::vector<engine::AsyncOperationHandle<engine::Template>> held;
  for (B type : kTypes) {
    const std::string name = sys::EnumToString(type);
    auto h = engine::Addressables::LoadAssetAsync<engine::Template>("Building/Prefabs/" + name + ".prefab");
    // Waiting here keeps the loading out of the measurement. The type's name is both the file name
    // and the key: Restaurant loads "Building/Prefabs/Restaurant.prefab" and is stored under
    // "Restaurant".
    world.scope->assets->_allBuildingPrefabPair.Set(name, h.WaitForCompletion());
    held.push_back(h);
  }
  for (const auto& row : world.rows) {
    auto record = std::make_shared<Marovia::BuildingSaveData>(row->Id, row->BType);
    record->CompleteBuild = true;
    world.scope->save->SaveBuildingData(record, false);
  }
  for (auto _ : state) {
    for (const auto& row : world.rows) {
      // Loading the saved record is part of the measured time. No frame is stepped between the
      // calls, so work that needs a later frame would not be counted.
      auto task = bm.RecoverSingleBuilding(row.get(), world.scope->save->LoadBuildingData(row->Id));
      benchmark::DoNotOptimize(task.IsCompleted());
    }
    // Untimed clean-up, so that the next iteration can recover the same 60 ids. The buildings are
    // fetched from the manager before it is initialised again, and the step of zero length runs a
    // frame without advancing the time.
    state.PauseTiming();
    for (Marovia::Building* b : bm.GetAllBuildings(true)) engine::Component::Destroy(b->gameObject());
    bm.Init(nullptr, world.scope.get(), nullptr);
    engine::Engine::Step(0.0f);
    state.ResumeTiming();
  }
  for (auto& h : held) engine::Addressables::Release(h);
}
BENCHMARK(BM_Recover60SavedBuildings)->Unit(benchmark::kMillisecond);

}  // namespace
