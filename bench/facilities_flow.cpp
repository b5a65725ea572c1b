// One frame of the visitor flow on a full ship: 60 facilities ticking their controllers (with the
// periodic queue check on the frames it falls due), the deck controller, and 300 visitors ticked,
// 10 of them given a new decision.
#include <benchmark/benchmark.h>

#include <memory>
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
#include "engine/core/GameObject.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/core/DeckFsmImpl.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/floor/FloorManager.h"
#include "people/visitors/VisitorManager.h"
#include "people/visitors/Visitor.h"
#include "support/BenchGame.h"

namespace {

using namespace Marovia;
namespace mc = MaroviaCommon;

// A facility whose one chair is taken: every queue check looks at its head and leaves it there.
class FullKind : public BuildingFsmImpl {
 public:
  using BuildingFsmImpl::BuildingFsmImpl;
  bool CanEnter() override { return true; }
  // Refusing every visitor keeps the queues at their full length, so later iterations do the same
  // work as the first.
  bool TryToConsume(Visitor*, bool) override { return false; }
};

// The manager singletons are initialised on this scope before any facility or visitor is created,
// and all the objects are then reused from frame to frame.
struct Ship {
  Ship() : world("flow"), scope(world.scope) {
    scope->save->TutorialData->ManualOperation = true;
    scope->assets->BuiltIn()._visitorConfigDic.Set(mc::RoleType::None, std::make_shared<const VisitorConfig>());
    scope->assets->BuiltIn().ConsumptionPlaceDic.Set(1, std::vector<mc::BuildingType>{});
    FloorManager::Init(scope.get());
    BuildingManager::I().Init(nullptr, scope.get(), nullptr);
    body = Bench::MakeStrollBody(12);
    DeckFsmImpl::I().Init(scope.get(), body);
    for (int32_t b = 0; b < 60; ++b) AddFacility(100001 + b);
    int32_t id = 1;
    for (auto* fsm : facilities) {
      // Ids 1 to 180 go into the queues, three at each of the 60 facilities. The loop that follows
      // creates 181 to 300, so `visitors` holds only the 120 who are not queueing.
      for (int32_t q = 0; q < 3; ++q) fsm->LineUpVisitors.emplace_back(NewVisitor(id++));
    }
    while (id <= 300) visitors.push_back(NewVisitor(id++));
  }
  void AddFacility(int32_t id) {
    BuildingConfig row;
    row.Id = id;
    row.Floor = 1;
    row.BType = mc::BuildingType::Restaurant;
    row.Tag = BuildingTag::ConsumptionPlace;
    // The row goes into the table before the building is given save data with the same id.
    scope->assets->BuiltIn().BuildingInfoDic.Set(id, std::make_shared<const BuildingConfig>(row));
    auto* b = engine::GameObject::Create("B")->AddComponent<Building>();
    b->SetLifeScope(scope.get());
    // Three line-up points, "q0" to "q2", one for each visitor queued at the facility. They are
    // children of the building and exist before its Init().
    for (int32_t i = 0; i < 3; ++i) {
      auto* t = engine::GameObject::Create("q", b->transform())->AddComponent<BITrigger>();
      t->BIType = BuildingItemType::Point;
      t->ArrestPoint = BuildingItemPoint::LineUpPoint;
      t->CustomId = "q" + std::to_string(i);
    }
    b->Init();
    auto data = std::make_shared<BuildingSaveData>(id, mc::BuildingType::Restaurant);
    data->CompleteBuild = true;
    b->SetSaveData(data, nullptr);
    // Set after the save data, so this controller is the one that remains. `facilities` keeps a
    // plain pointer to it, valid only while the building holds on to this FsmImpl.
    b->FsmImpl = std::make_shared<FullKind>(b);
    facilities.push_back(b->FsmImpl.get());
  }
  Visitor* NewVisitor(int32_t id) {
    auto* v = engine::GameObject::Create("V")->AddComponent<Visitor>();
    v->SetLifeScope(scope.get());
    auto info = std::make_shared<VisitorInfo>();
    info->Id = id;
    info->FinishConsult = true;
    v->Init(std::make_shared<PersonData>(id, 1), info);
    // Queued and free visitors alike are entered here, so the visitor manager has all 300 to
    // update.
    VisitorManager::I().AllVisitors.Set(id, engine::Ref<Visitor>(v));
    return v;
  }
  // One frame; `frame` picks which visitors decide.
  void Frame(float dt, int32_t frame) {
    for (BuildingFsmImpl* f : facilities) f->OnUpdate(dt, dt);
    DeckFsmImpl::I().OnUpdate(dt, dt);
    VisitorManager::I().OnUpdate(dt);
    for (int32_t k = 0; k < 10; ++k) {
      // Steps through the free visitors ten at a time: frame 0 takes indexes 0 to 9, frame 11
      // takes 110 to 119, and frame 12 wraps round to 0.
      Visitor* v = visitors[static_cast<size_t>((frame * 10 + k) % static_cast<int32_t>(visitors.size()))];
      // Cleared before each decision, so a count built up in earlier frames does not influence the
      // new one.
      v->Data->StrollCount = 0;
      DeckFsmImpl::I().AssignedTask(v);
    }
  }

  Bench::GameWorld world;
  std::shared_ptr<Bench::GameScope> scope;
  MaroviaBodyCtrl* body = nullptr;
  std::vector<BuildingFsmImpl*> facilities;
  std::vector<Visitor*> visitors;
};

void BM_FlowFrame(benchmark::State& state) {
  Ship ship;
  int32_t frame = 0;
  // At 1/60 s a frame, a 2-second check falls due about once in 120 frames, so its cost is spread
  // thinly over the average.
  for (auto _ : state) ship.Frame(1.0f / 60.0f, frame++);
}
BENCHMARK(BM_FlowFrame)->Unit(benchmark::kMicrosecond);

// The frame on which every facility's 2-second queue check falls due.
void BM_FlowFrameWithQueueChecks(benchmark::State& state) {
  Ship ship;
  int32_t frame = 0;
  // A step of 2.5 s is longer than the 2-second interval, so every iteration reaches the check.
  // The deck and the visitors are advanced by the same 2.5 s, so their share of the time can
  // differ from the normal frame's as well.
  for (auto _ : state) ship.Frame(2.5f, frame++);
}
BENCHMARK(BM_FlowFrameWithQueueChecks)->Unit(benchmark::kMicrosecond);

}  // namespace
