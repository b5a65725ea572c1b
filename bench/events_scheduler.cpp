// The sailing-event scheduler on a 120-row event table: its tick on a frame with nothing due, a
// group-1 draw and a group-2 request (the request stops at the reservation, which a running
// group-2 event holds, so nothing is written). Budgets: the tick under 1/100,000 of a 60 Hz frame
// (0.17 µs), each draw under 1/1000 (16.7 µs); "allocs" counts the allocations of the measured
// iterations after a warm-up draw and must stay 0.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "data/assets/AssetsManager.h"
#include "data/records/ProfileRecords.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/settings/GlobalSettings.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "events/EventManager.h"
#include "game/state/MaroviaManager.h"
#include "people/persons/PersonData.h"
#include "people/visitors/Visitor.h"
#include "support/BenchGame.h"

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace Marovia;

std::string Row(int32_t id, int32_t kind, int32_t weight) {
  return "{\"Id\":" + std::to_string(id) + ",\"EventType\":" + std::to_string(kind) +
         ",\"EventCloseTime\":60,\"Weight\":" + std::to_string(weight) + ",\"MaxCount\":3,\"Duration\":30}";
}

// 18 group-1 rows (sights, scene objects and the kinds without a presentation), 97 group-2 rows,
// 5 tips: 120 rows.
std::string Table() {
  std::string g1, g2, g3;
  int32_t id = 1;
  auto add = [&](std::string& list, int32_t kind) { list += (list.empty() ? "" : ",") + Row(id++, kind, 5 + kind % 7); };
  for (int32_t k : {2, 3, 4, 5, 6, 14, 7, 8, 9, 10, 11, 12, 13, 24, 25, 26, 27, 28}) add(g1, k);
  for (int32_t k = 15; k <= 20; ++k) add(g2, k);
  for (int32_t k = 31; k <= 118; ++k) add(g2, k);
  for (int32_t k : {1, 119, 120}) add(g2, k);
  for (int32_t k : {21, 22, 23, 29, 30}) add(g3, k);
  return "[{\"Group\":1,\"Events\":[" + g1 + "]},{\"Group\":2,\"Events\":[" + g2 + "]},{\"Group\":3,\"Events\":[" + g3 + "]}]";
}

struct EventsBench {
  EventsBench()
      : world("events", {.registrations = [this](Bench::GameScope& s) { s.Add(events).As<Vosk::IExecutor, Vosk::ITick>(); },
                         .beforeStart = [] { engine::Debug::SetEcho(false); },
                         .beforeLoad =
                             [](Bench::GameScope& s) {
                               auto settings = std::make_shared<GlobalSettings>();
                               settings->EventInterval1 = settings->EventInterval2 = settings->EventInterval3 = 60;
                               settings->EventAdditionalMax = 30;
                               s.assets->GlobalSettings = settings;
                             }}) {
    world.Assets().ParseTable("EventControl", Table());
    auto& model = world.Save();
    model.TutorialData->MissionReward = true;
    model.TutorialData->FindGoods = true;
    auto& voyage = *model.SailingSaveData;
    voyage.IsAtWharf = false;
    voyage.isFirstSail = false;
    voyage.DuaTime = 1e7f;
    voyage.SailingTotalTimer = 100.0f;
    voyage.RefreshResidueTime();
    MaroviaManager::I().LoadReady = true;
    events->BeginNewEvent();
    visitor = engine::GameObject::Create("Visitor")->AddComponent<Visitor>();
    visitor->Info = std::make_shared<VisitorInfo>();
    visitor->Info->RoleType = MaroviaCommon::RoleType::Model;
    visitor->Data = std::make_shared<PersonData>(1, 1);
  }
  std::shared_ptr<EventManager> events = std::make_shared<EventManager>();
  Bench::GameWorld world;
  Visitor* visitor = nullptr;
};

template <class F>
void Measure(benchmark::State& state, F&& step) {
  step();  // the lists grow to their size once
  long allocations = 0;
  for (auto _ : state) {
    const long before = gAllocations.load(std::memory_order_relaxed);
    step();
    allocations += gAllocations.load(std::memory_order_relaxed) - before;
  }
  state.counters["allocs"] = static_cast<double>(allocations);
  if (allocations != 0) state.SkipWithError("the scheduler allocated");
}

void BM_EventTickNothingDue(benchmark::State& state) {
  EventsBench bench;
  bench.events->additionalTime = 1e6f;
  Measure(state, [&] { bench.events->Tick(1.0f / 60.0f); });
}
BENCHMARK(BM_EventTickNothingDue)->Unit(benchmark::kNanosecond);

// A tick whose time has come: every group-1 row is a candidate and the weighted list is drawn. No
// role is aboard, so a drawn scene object does not start and group 1 is free again at once.
void BM_Group1Draw(benchmark::State& state) {
  EventsBench bench;
  bench.world.Save().VisitorEventSaveData->RoleTypes = std::make_shared<std::vector<MaroviaCommon::RoleType>>();
  EventManager& events = *bench.events;
  Measure(state, [&] {
    events.additionalTime = 0.0f;
    events.IsDistributeVisitor = false;
    events.IsTriggerSceneryEvent = false;
    events.Tick(1.0f / 60.0f);
    benchmark::DoNotOptimize(events.IsTriggerSceneryEvent);
  });
}
BENCHMARK(BM_Group1Draw)->Unit(benchmark::kMicrosecond);

void BM_Group2Request(benchmark::State& state) {
  EventsBench bench;
  EventManager& events = *bench.events;
  events.AddEventContorlGrops(EventControlGroup::FindTreasure, SailingEventType::Wallet);
  events.treasureTarTime = 0.0f;
  int32_t continued = 0;
  Measure(state, [&] {
    events.AssignTreasureEvent(bench.visitor, [&continued] { ++continued; });
  });
  benchmark::DoNotOptimize(continued);
}
BENCHMARK(BM_Group2Request)->Unit(benchmark::kMicrosecond);

}  // namespace
