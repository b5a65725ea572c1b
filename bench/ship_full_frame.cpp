// One frame of a full ship: 40 facilities of every bundled kind made from their own templates
// (the building table's rows, repeated until there are 40, each with its controller), 300 visitors and 60 staff
// members whose machines run a waiting step with a progress callback, the deck controller, and the
// engine's own frame (behaviours, routines, tweens). Budget: 0.5 ms a frame, 3 % of a 60 Hz
// frame. The counters give each part's share of the measured frame: facilities, deck, people
// and engine.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/records/ConfigRows.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/BuiltInTables.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/templates/Template.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/core/DeckFsmImpl.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/floor/FloorManager.h"
#include "people/staff/Chef.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/VisitorManager.h"
#include "runtime/core/EnumNames.h"
#include "support/BenchGame.h"

namespace {

using namespace Marovia;
namespace mc = MaroviaCommon;
using Clock = std::chrono::steady_clock;

// An upper limit: AddFacilities can end below it, and the "buildings" counter shows the number
// reached.
constexpr int32_t Buildings = 40;
constexpr int32_t Visitors = 300;
constexpr int32_t Staff = 60;

// A file that can't be read gives an empty string, which TemplateOf takes to mean that the kind
// has no template.
std::string ReadText(const std::string& relative) {
  auto text = engine::FileSystem::ReadAllText(std::string(MAROVIA_ASSETS_DIR) + "/" + relative);
  return text ? *text : std::string();
}

// The constructor does all the set-up, so that a benchmark's loop times nothing but Frame. `world`
// must stay declared before `scope`, which is copied from it; on destruction `scope` and the
// templates are then released before the world disposes the game scope.
struct FullShip {
  FullShip() : world("shipframe"), scope(world.scope) {
    engine::Debug::SetEcho(false);
    scope->save->TutorialData->ManualOperation = true;
    scope->save->TutorialData->MissionReward = true;
    scope->assets->BuiltIn()._visitorConfigDic.Set(mc::RoleType::None, std::make_shared<const VisitorConfig>());
    scope->assets->ParseBuildingConfig(ReadText("resources/Config/BuildingConfig.json"));
    scope->assets->BuiltIn().ConsumptionPlaceDic.Set(1, std::vector<mc::BuildingType>{});
    FloorManager::Init(scope.get());
    BuildingManager::I().Init(nullptr, scope.get(), nullptr);
    VisitorManager::I().Init(nullptr, scope.get(), nullptr);
    body = Bench::MakeStrollBody(12);
    DeckFsmImpl::I().Init(scope.get(), body);
    AddFacilities();
    for (int32_t id = 1; id <= Visitors; ++id) AddVisitor(id);
    for (int32_t i = 0; i < Staff; ++i) {
      auto* e = engine::GameObject::Create("E")->AddComponent<Chef>();
      e->SetLifeScope(scope.get());
      // Staff ids start at 100000, clear of the visitors' 1 to 300.
      e->Init(std::make_shared<PersonData>(1, 100000 + i, 0));
      Bench::KeepWaiting(e);
    }
    // Called directly and not through Frame, so this step is in neither the measured time nor the
    // part sums.
    engine::Engine::Step(1.0f / 60.0f);  // every new behaviour's Start
  }

  // The building rows in table order whose kind has a template, each once; then again under new
  // ids (copies of the rows) until there are 40.
  void AddFacilities() {
    // The rows are gathered first because later passes add copies to BuildingInfoDic: walking it
    // directly would change it during the iteration and make copies of copies.
    std::vector<std::shared_ptr<const BuildingConfig>> rows;
    for (const auto& [id, row] : scope->assets->BuiltIn().BuildingInfoDic)
      if (row) rows.push_back(row);
    // The pass limit ends the loop even when few rows, or none, give a facility. With 15 usable
    // rows, pass 0 gives 15, pass 1 makes it 30 and pass 2 stops after 10 more; with fewer than 10
    // usable rows the ship stays under 40.
    for (int32_t pass = 0; pass < 4 && static_cast<int32_t>(facilities.size()) < Buildings; ++pass) {
      for (const auto& source : rows) {
        if (static_cast<int32_t>(facilities.size()) >= Buildings) break;
        auto row = source;
        if (pass > 0) {
          auto copy = std::make_shared<BuildingConfig>(*source);
          // Row 101 becomes 2000101 on pass 2. The new ids can't meet the table's own, or those of
          // another pass, as long as the table's ids are below 1000000.
          copy->Id = source->Id + 1000000 * pass;
          scope->assets->BuiltIn().BuildingInfoDic.Set(copy->Id, copy);
          row = copy;
        }
        AddFacility(*row);
      }
    }
  }
  // A row is passed over without a message when it has no template, no Building component or,
  // after Init and SetSaveData, no FsmImpl. `facilities` therefore holds no null pointer and Frame
  // can call each entry unchecked.
  void AddFacility(const BuildingConfig& row) {
    const std::string name = BuildingManager::I().GetBuildingPrefabName(row);
    engine::Template* tpl = TemplateOf(name);
    if (!tpl) return;
    engine::GameObject* obj = engine::Instantiate(tpl, nullptr);
    Building* b = obj ? obj->GetComponent<Building>() : nullptr;
    if (!b) return;
    b->SetLifeScope(scope.get());
    auto data = std::make_shared<BuildingSaveData>(row.Id, row.BType);
    data->CompleteBuild = true;
    BuildingManager::I().RegisterBuilding(b, row.BType, row.Id);
    b->Init();
    b->SetSaveData(data, nullptr);
    if (!b->FsmImpl) return;
    // Borrowed: the building keeps ownership of its machine, so the entry is good only while that
    // building lives and keeps the same FsmImpl.
    facilities.push_back(b->FsmImpl.get());
    kinds.insert(name);
  }
  // Parses a prefab at its first request and finds it by name from then on. Failures are cached as
  // null too, so a kind without a prefab file is read from disk once and not again on each pass.
  // The returned pointer survives growth of the vector, since the template itself sits on the heap
  // behind a unique_ptr.
  engine::Template* TemplateOf(const std::string& name) {
    for (auto& [n, t] : templates)
      if (n == name) return t.get();
    const std::string text = ReadText("addressables/Building/Prefabs/" + name + ".prefab");
    std::string error;
    std::unique_ptr<engine::Template> tpl = text.empty() ? nullptr : engine::Template::Parse(text, error);
    templates.emplace_back(name, std::move(tpl));
    return templates.back().second.get();
  }
  void AddVisitor(int32_t id) {
    auto* v = engine::GameObject::Create("V")->AddComponent<Visitor>();
    v->SetLifeScope(scope.get());
    auto info = std::make_shared<VisitorInfo>();
    info->Id = id;
    info->FinishConsult = true;
    v->Init(std::make_shared<PersonData>(id, 1), info);
    VisitorManager::I().AllVisitors.Set(id, engine::Ref<Visitor>(v));
    Bench::KeepWaiting(v);
  }

  // One frame, each part timed on its own.
  void Frame(float dt) {
    // Neighbouring parts share a time stamp, so the four spans add up to t4 - t0 with no gap
    // between them. New work placed between two stamps is charged to the part that ends at the
    // second.
    const auto t0 = Clock::now();
    for (BuildingFsmImpl* f : facilities) f->OnUpdate(dt, dt);
    const auto t1 = Clock::now();
    DeckFsmImpl::I().OnUpdate(dt, dt);
    const auto t2 = Clock::now();
    VisitorManager::I().OnUpdate(dt);
    const auto t3 = Clock::now();
    engine::Engine::Step(dt);
    const auto t4 = Clock::now();
    facilityNs += (t1 - t0).count();
    deckNs += (t2 - t1).count();
    peopleNs += (t3 - t2).count();
    engineNs += (t4 - t3).count();
  }
  // Turns the sums into percentages of their total: 200, 50, 150 and 600 give 20, 5, 15 and 60.
  // Only ratios are reported, so the clock's tick unit cancels out. Before the first frame the
  // total is 0 and the shares are 0 instead of a division by zero.
  void Report(benchmark::State& state) const {
    const double total = static_cast<double>(facilityNs + deckNs + peopleNs + engineNs);
    auto share = [total](int64_t ns) { return total > 0 ? 100.0 * static_cast<double>(ns) / total : 0.0; };
    state.counters["facilities_%"] = share(facilityNs);
    state.counters["deck_%"] = share(deckNs);
    state.counters["people_%"] = share(peopleNs);
    state.counters["engine_%"] = share(engineNs);
    state.counters["buildings"] = static_cast<double>(facilities.size());
    state.counters["kinds"] = static_cast<double>(kinds.size());
  }

  Bench::GameWorld world;
  std::shared_ptr<Bench::GameScope> scope;
  MaroviaBodyCtrl* body = nullptr;
  std::vector<std::pair<std::string, std::unique_ptr<engine::Template>>> templates;
  std::vector<BuildingFsmImpl*> facilities;
  // Distinct prefab names among the facilities; the copies made in later passes add none.
  std::set<std::string> kinds;
  // Running sums over all frames since construction, not values of the last frame.
  int64_t facilityNs = 0, deckNs = 0, peopleNs = 0, engineNs = 0;
};

void BM_ShipFullFrame(benchmark::State& state) {
  // The library may call this function several times while it settles on an iteration count; each
  // call builds a new ship, so the sums start from zero.
  FullShip ship;
  for (auto _ : state) ship.Frame(1.0f / 60.0f);
  ship.Report(state);
}
BENCHMARK(BM_ShipFullFrame)->Unit(benchmark::kMicrosecond);

// Every frame carries the facilities' 2-second queue checks and the visitors' stay tick.
void BM_ShipFullFrameWithPeriodicChecks(benchmark::State& state) {
  FullShip ship;
  // A step of 2.5 s is longer than the 2-second interval, so the check falls due each frame; at
  // 1/60 s it would be about one frame in 120.
  for (auto _ : state) ship.Frame(2.5f);
  ship.Report(state);
}
BENCHMARK(BM_ShipFullFrameWithPeriodicChecks)->Unit(benchmark::kMicrosecond);

}  // namespace
