// The progression questions asked often: the HUD's mission red dot (asked again after every coin
// payment a coin mission counts) over 300 listed missions of the counter kinds, and the role page
// of the collection book over 150 roles, rebuilt and written each time a page is built; and opening
// the mission panel from its bundled template on a chapter of 300 missions (refresh, listing, sort
// and the first rows placed; budget 8 ms, half a frame), closing and destroying it outside the timing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/records/CollectionRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/templates/Template.h"
#include "progression/collection/CollectIllustratedManager.h"
#include "progression/collection/RoleCollectionManager.h"
#include "progression/missions/MissionManager.h"
#include "progression/missions/MissionPanel.h"
#include "progression/signin/SignDayManager.h"
#include "progression/wheel/RewardWheelManager.h"
#include "runtime/core/Clock.h"
#include "support/BenchGame.h"

namespace {

using namespace Marovia;

// Mission types that count without a building, in turn.
constexpr int32_t kTypes[] = {11, 12, 15, 7, 16, 6, 13, 1, 2, 5};

std::string MissionTable(int32_t count, int32_t perChapter = 10) {
  std::string json = "[";
  for (int32_t i = 0; i < count; ++i) {
    const int32_t id = 900001 + i;
    json += (i ? "," : "") + std::string("{\"Id\":") + std::to_string(id) + ",\"ChapterId\":" +
            std::to_string(1 + i / perChapter) + ",\"Type\":" + std::to_string(kTypes[i % 10]) + ",\"Value\":" +
            std::to_string(1 + i % 7) + (i % 3 == 2 ? ",\"FrontId\":" + std::to_string(id - 1) : "") + "}";
  }
  return json + "]";
}

std::string RoleTable(int32_t count) {
  std::string json = "[";
  for (int32_t i = 0; i < count; ++i)
    json += (i ? "," : "") + std::string("{\"Id\":") + std::to_string(400001 + i) + ",\"Level\":" +
            std::to_string(1 + i % 4) + ",\"Fragment\":" + std::to_string(10 + i % 20) + ",\"GoodsValue\":" +
            std::to_string(i % 2 ? 50 : 0) + "}";
  return json + "]";
}

Bench::GameWorldOptions Options() {
  return {.registrations =
              [](Bench::GameScope& s) {
                s.Add(std::make_shared<RewardWheelManager>()).As<Vosk::IExecutor>();
                s.Add(std::make_shared<SignDayManager>()).As<Vosk::IExecutor>();
                s.Add(std::make_shared<CollectIllustratedManager>()).As<Vosk::IExecutor>();
                s.Add(std::make_shared<RoleCollectionManager>()).As<Vosk::IExecutor>();
                s.Add(std::make_shared<MissionManager>()).As<Vosk::IExecutor>();
              },
          .beforeStart =
              [] {
                engine::Debug::SetEcho(false);
                sys::Clock::UseSimulated(639'090'772'130'000'000, 0, 3600 * sys::Clock::TicksPerSecond);
              }};
}

void BM_MissionRedDot(benchmark::State& state) {
  Bench::GameWorld world("missions", Options());
  world.Assets().ParseTable("TaskData", MissionTable(300));
  world.Assets().ParseTable("TaskDailyData", "[]");
  auto* missions = world.scope->Get<MissionManager>(false);
  missions->Launch();
  world.Save().MissionSaveData->SailCount = 3;
  missions->IsShowReddot(false);  // each completed mission's notice once, outside the figure
  for (auto _ : state) benchmark::DoNotOptimize(missions->IsShowReddot(false));
  state.counters["missions"] = static_cast<double>(missions->Items().size());
}
BENCHMARK(BM_MissionRedDot)->Unit(benchmark::kMillisecond);

void BM_RolePage(benchmark::State& state) {
  Bench::GameWorld world("roles", Options());
  world.Assets().ParseTable("RoleCollectionData", RoleTable(150));
  auto* roles = world.scope->Get<RoleCollectionManager>(false);
  auto& unlocked = world.Save().SolicitingSaveData->UnlockRoleTypes;
  for (int32_t i = 0; i < 150; i += 3) unlocked.push_back(static_cast<MaroviaCommon::RoleType>(400001 + i));
  for (int32_t i = 1; i < 150; i += 3) roles->AddRoleShred(static_cast<MaroviaCommon::RoleType>(400001 + i), 5,
                                                           MaroviaCommon::AddPropertyType::Task, true,
                                                           MaroviaCommon::RoleType::None);
  for (auto _ : state) benchmark::DoNotOptimize(roles->RoleCollectionDetails().size());
}
BENCHMARK(BM_RolePage)->Unit(benchmark::kMillisecond);

void BM_OpenMissionPanelOn300Missions(benchmark::State& state) {
  Bench::GameWorld world("mission_panel", Options());
  world.Assets().ParseTable("TaskData", MissionTable(300, 300));
  world.Assets().ParseTable("TaskDailyData", "[]");
  world.Assets().ParseTable("ChapteReward", engine::FileSystem::ReadAllText(std::string(MAROVIA_ASSETS_DIR) +
                                                                           "/addressables/MaroviaCore/Config/ChapteReward.json")
                                                .value_or("[]"));
  auto* missions = world.scope->Get<MissionManager>(false);
  missions->Launch();
  std::unique_ptr<engine::Template> tpl;  // released before the world is disposed
  if (auto text = engine::FileSystem::ReadAllText(std::string(MAROVIA_ASSETS_DIR) +
                                                  "/addressables/MaroviaCore/UIPanelsSync/MissionPanel.prefab")) {
    std::string error;
    tpl = engine::Template::Parse(*text, error);
  }
  if (!tpl) {
    state.SkipWithError("no mission panel template");
    return;
  }
  size_t listed = 0, built = 0;
  for (auto _ : state) {
    engine::GameObject* root = tpl->Instantiate();
    auto* panel = root->GetComponent<MissionPanel>();
    panel->ThisScope = world.scope.get();
    panel->Show({});
    // The list builds its rows in the frames after its first layout.
    for (int frame = 0; frame < 3 && panel->RenderedRows().empty(); ++frame) engine::Engine::Step(1.0f / 60.0f);
    state.PauseTiming();
    listed = panel->Infos().size();
    built = panel->RenderedRows().size();
    const bool shown = listed >= 100 && !panel->RenderedRows().empty();
    panel->OnHide();
    engine::DestroyImmediate(root);
    if (!shown) {
      state.SkipWithError("the chapter's missions were not listed");
      break;
    }
    state.ResumeTiming();
  }
  state.counters["listed"] = static_cast<double>(listed);
  state.counters["rows"] = static_cast<double>(built);  // only the rows in sight are built
}
BENCHMARK(BM_OpenMissionPanelOn300Missions)->Unit(benchmark::kMillisecond);

}  // namespace
