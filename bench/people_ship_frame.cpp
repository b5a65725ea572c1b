// One frame of the visitor manager on a full ship: 300 visitors and 40 staff members, each with a
// machine whose state runs its delay with a progress callback, ticked through
// VisitorManager::OnUpdate, with the 2-second stay tick on the frames it falls due. Budget: 0.5 ms
// a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "data/assets/AssetsManager.h"
#include "common/records/ConfigRows.h"
#include "data/assets/BuiltInTables.h"
#include "data/config/records/RoleConfigRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "people/visitors/VisitorManager.h"
#include "people/staff/Chef.h"
#include "people/visitors/Visitor.h"
#include "support/BenchGame.h"

namespace {

using namespace Marovia;

struct Ship {
  Ship() : world("people"), scope(world.scope) {
    scope->save->TutorialData->MissionReward = true;
    scope->assets->BuiltIn()._visitorConfigDic.Set(MaroviaCommon::RoleType::None, std::make_shared<const VisitorConfig>());
    VisitorManager::I().Init(nullptr, scope.get(), nullptr);
    for (int32_t id = 1; id <= 300; ++id) {
      auto* v = engine::GameObject::Create("V")->AddComponent<Visitor>();
      v->SetLifeScope(scope.get());
      auto info = std::make_shared<VisitorInfo>();
      info->Id = id;
      v->Init(std::make_shared<PersonData>(id, 1), info);
      Bench::KeepWaiting(v);
    }
    for (int32_t i = 0; i < 40; ++i) {
      auto* e = engine::GameObject::Create("E")->AddComponent<Chef>();
      e->SetLifeScope(scope.get());
      e->Init(std::make_shared<PersonData>(1, 100000 + i, 0));
      Bench::KeepWaiting(e);
    }
  }

  Bench::GameWorld world;
  std::shared_ptr<Bench::GameScope> scope;
};

void BM_VisitorManagerFrame(benchmark::State& state) {
  Ship ship;
  for (auto _ : state) VisitorManager::I().OnUpdate(1.0f / 60.0f);
}
BENCHMARK(BM_VisitorManagerFrame)->Unit(benchmark::kMicrosecond);

// Every frame carries a stay tick: the worst frame.
void BM_VisitorManagerFrameWithStayTick(benchmark::State& state) {
  Ship ship;
  for (auto _ : state) VisitorManager::I().OnUpdate(2.0f);
}
BENCHMARK(BM_VisitorManagerFrameWithStayTick)->Unit(benchmark::kMicrosecond);

}  // namespace
