// The rotation's one-second tick on the HUD: six groups with eight entry buttons (two groups hold
// a finished entry before their current one), every button in preview or open refreshed and the
// groups checked for a boundary; every tenth tick writes the rotation record. Reported per tick,
// the tenth tick's write included in the average, and the writing tick alone.
#include <benchmark/benchmark.h>

#include <memory>

#include "activities/carousel/ActivityCarouselManager.h"
#include "activities/carousel/MainPanelManager.h"
#include "activities/leaderboard/LeaderboardSimulateManager.h"
#include "common/records/ActivityRecords.h"
#include "common/records/ConfigRows.h"
#include "common/time/TimeSystem.h"
#include "data/assets/ActivityTables.h"
#include "data/assets/AssetsManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/storage/StorageBackground.h"
#include "framework/storage/StorageSystem.h"
#include "game/state/MaroviaManager.h"
#include "runtime/core/Clock.h"
#include "support/BenchGame.h"
#include "ui/hud/activity/ActivityEntryItem.h"

namespace {

using namespace Marovia;
using AId = MaroviaCommon::ActivityId;
using St = MaroviaCommon::ActivityDetailStatus;
constexpr double FrameMs = 1000.0 / 60.0;

struct RotationBench {
  RotationBench()
      : world("rotation", {.registrations =
                               [this](Bench::GameScope& s) {
                                 s.Add(rotation).As<Vosk::IExecutor>();
                                 s.Add(entries).As<Vosk::IExecutor>();
                                 s.Add(race).As<Vosk::IExecutor>();
                               },
                           .beforeStart =
                               [] {
                                 engine::Debug::SetEcho(false);
                                 sys::Clock::UseSimulated(639'090'772'130'000'000, 0, 3600 * sys::Clock::TicksPerSecond);
                               }}) {
    auto& tables = world.Assets().Activities();
    auto& record = *world.Save().ActivityCarouselSaveData;
    const AId kinds[] = {AId::GridBasedGame, AId::PuzzleMatch, AId::Leaderboard, AId::JigsawPuzzle};
    for (int32_t g = 1; g <= 6; ++g) {
      auto config = std::make_shared<ActivityCarouselConfig>();
      config->GroupId = g;
      for (int32_t k = 0; k < 2; ++k) {
        auto row = std::make_shared<ActivityCarouselInfo>();
        row->Id = 100 * g + k;  // ids of their own, so no group shares an activity
        row->Duration = 100'000;
        row->PreviewDur = 100'000;
        config->Activities.push_back(row);
      }
      tables.ActivityCarouselConfigDic.Set(g, config);
      auto group = std::make_shared<ActivityCarouselGroupData>(g);
      group->FirstOpen = true;
      group->ActivityIndex = 0;
      group->ActivityId = kinds[g % 4];
      const sys::DateTime now = TimeSystem::GetLocalTime();
      if (g <= 2) group->Activities.push_back(std::make_shared<ActivityDetailSaveData>(g, kinds[(g + 1) % 4], St::Finish, 60, 0));
      auto current = std::make_shared<ActivityDetailSaveData>(g, kinds[g % 4], g % 2 ? St::Open : St::Preview, 100'000, 100'000);
      current->OpenTimeEx = std::make_shared<Vosk::DateTimeEx>(now);
      current->PreviewTimeEx = std::make_shared<Vosk::DateTimeEx>(now);
      group->Activities.push_back(current);
      record.GroupDic.Set(g, group);
    }
    container = engine::GameObject::Create("activityBtnsCon")->AddComponent<engine::RectTransform>();
    auto* templ = engine::GameObject::Create("activityEntryObj");
    templ->AddComponent<engine::RectTransform>();
    templ->AddComponent<ActivityEntryItem>();
    entries->SetUpEntryItem(container, templ);
    MaroviaManager::I().LoadReady = true;
    storage = world.scope->Get<Vosk::StorageSystem>(false);
    if (storage) storage->FlushWrites();
  }
  std::shared_ptr<ActivityCarouselManager> rotation = std::make_shared<ActivityCarouselManager>();
  std::shared_ptr<MainPanelManager> entries = std::make_shared<MainPanelManager>();
  std::shared_ptr<LeaderboardSimulateManager> race = std::make_shared<LeaderboardSimulateManager>();
  Bench::GameWorld world;
  engine::RectTransform* container = nullptr;
  Vosk::StorageSystem* storage = nullptr;
};

// The frame's end: the queued record handed to the storage's writer thread, which has finished it
// long before the next write is due (not timed).
void WriteAndWait(benchmark::State& state, Vosk::StorageSystem& storage) {
  Vosk::EndOfFrameWrites(storage);
  state.PauseTiming();
  Vosk::WaitForBackgroundWrites(storage);
  state.ResumeTiming();
}

// Ten ticks per iteration, so the tenth one's record write is in each; the time per tick is the
// iteration's tenth.
void BM_RotationTick(benchmark::State& state) {
  RotationBench bench;
  if (bench.entries->EntryItems().size() != 8) state.SkipWithError("not eight buttons");
  for (auto _ : state) {
    for (int i = 0; i < 10; ++i) {
      sys::Clock::AdvanceSeconds(1.0);
      bench.entries->Update(1.0f);
    }
    if (bench.storage) WriteAndWait(state, *bench.storage);
  }
  state.counters["tick_frame_share_pct"] = benchmark::Counter(
      10.0 * FrameMs / 1000.0 / 100.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RotationTick)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The writing tick alone: the record is saved on every iteration.
void BM_RotationTickWithWrite(benchmark::State& state) {
  RotationBench bench;
  for (auto _ : state) {
    sys::Clock::AdvanceSeconds(1.0);
    bench.entries->Update(1.0f);
    bench.world.Save().SaveActivityCarouselData();
    if (bench.storage) WriteAndWait(state, *bench.storage);
  }
  state.counters["frame_share_pct"] =
      benchmark::Counter(FrameMs / 1000.0 / 100.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RotationTickWithWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
