// The race's accounting with a round open on row 2 (past the first round, so the in-progress pass
// has work): one payment (points, the player's place and the in-progress pass), one periodic pass
// that moves the four rivals, and the frame's one record write that both leave pending. Each with
// its share of a 60 Hz frame in per cent.
#include <benchmark/benchmark.h>

#include <memory>

#include "activities/carousel/ActivityCarouselManager.h"
#include "activities/leaderboard/LeaderboardSimulateManager.h"
#include "common/records/ActivityRecords.h"
#include "common/records/ConfigRows.h"
#include "common/time/TimeSystem.h"
#include "data/assets/ActivityTables.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/GeneralTables.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "framework/storage/StorageSystem.h"
#include "runtime/core/Clock.h"
#include "support/BenchGame.h"

namespace {

using namespace Marovia;
constexpr double RaceFrameMs = 1000.0 / 60.0;

struct RaceBench {
  RaceBench()
      : world("race", {.registrations =
                           [this](Bench::GameScope& s) {
                             s.Add(rotation).As<Vosk::IExecutor>();
                             s.Add(race).As<Vosk::IExecutor>();
                           },
                       .beforeStart =
                           [] {
                             engine::Debug::SetEcho(false);
                             sys::Clock::UseSimulated(639'090'772'130'000'000, 0, 3600 * sys::Clock::TicksPerSecond);
                             TimeSystem::ForbidCheck(true);
                           }}) {
    auto& rows = world.Assets().General().LeaderboardRankConfigs;
    rows.clear();
    for (int32_t id = 1; id <= 3; ++id) {
      mc::LeaderboardRankConfig r;
      r.ID = id;
      r.TargetAmount = 1'000'000;
      r.SettlementTime = 600;
      r.CDTime = 10;
      r.First = 900'000;
      r.Second = 600'000;
      r.Third = 300'000;
      rows.push_back(r);
    }
    auto& ai = world.Assets().Activities().LeaderboardAIConfigDic;
    int32_t type = 0;
    for (auto t : {mc::LeaderboardAIType::Actively, mc::LeaderboardAIType::Normal, mc::LeaderboardAIType::Lazy}) {
      auto c = std::make_shared<MaroviaActivity::LeaderboardAIConfig>();
      c->Type = t;
      c->MinQuantity = 1;
      c->MaxQuantity = 3;
      c->Weight = 30 + 10 * type++;
      c->Range.Max = 0.2f;
      ai.Set(t, ConfigRow<MaroviaActivity::LeaderboardAIConfig>(c));
    }
    auto group = std::make_shared<ActivityCarouselGroupData>(2);
    group->FirstOpen = true;
    group->ActivityId = mc::ActivityId::Leaderboard;
    auto entry = std::make_shared<ActivityDetailSaveData>(2, mc::ActivityId::Leaderboard, mc::ActivityDetailStatus::Open,
                                                          100'000, 60);
    entry->OpenTimeEx = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime());
    group->Activities.push_back(entry);
    world.Save().ActivityCarouselSaveData->GroupDic.Set(2, group);
    world.Save().LeaderboardSaveData->Round = 1;
    race->LeaderboardStartNewRound();
    world.Save().LeaderboardSaveData->TargetCash = BigNum(1.0e12, 0);
    // Behind the clock and the points, outside every points place: the in-progress pass walks
    // its whole rule.
    sys::Clock::AdvanceSeconds(3600.0);
    world.Save().LeaderboardSaveData->SpendDiamonds = 299'000;
    storage = world.scope->Get<Vosk::StorageSystem>(false);
    if (storage) storage->FlushWrites();
  }
  std::shared_ptr<ActivityCarouselManager> rotation = std::make_shared<ActivityCarouselManager>();
  std::shared_ptr<LeaderboardSimulateManager> race = std::make_shared<LeaderboardSimulateManager>();
  Bench::GameWorld world;
  Vosk::StorageSystem* storage = nullptr;
};

// Per cent of a 60 Hz frame that one iteration takes.
void RaceFrameShare(benchmark::State& state) {
  state.counters["frame_share_pct"] = benchmark::Counter(
      RaceFrameMs / 1000.0 / 100.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_RacePayment(benchmark::State& state) {
  RaceBench bench;
  if (bench.world.Save().LeaderboardSaveData->AIDatas.size() != 4) state.SkipWithError("not four rivals");
  for (auto _ : state) bench.race->AddLeaderboardEarnCash(BigNum(1));
  RaceFrameShare(state);
}
BENCHMARK(BM_RacePayment)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The one record write of a frame that had payments.
void BM_RaceFrameWrite(benchmark::State& state) {
  RaceBench bench;
  for (auto _ : state) {
    bench.race->SaveData();
    bench.race->Update(0.0f);
    if (bench.storage) bench.storage->FlushWrites();
  }
  RaceFrameShare(state);
}
BENCHMARK(BM_RaceFrameWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_RacePeriodicPass(benchmark::State& state) {
  RaceBench bench;
  if (bench.world.Save().LeaderboardSaveData->Status != mc::LeaderboardStatus::Open) state.SkipWithError("no open round");
  for (auto _ : state) {
    if (!bench.race->SimulateRanking(true)) state.SkipWithError("the pass did not run");
  }
  RaceFrameShare(state);
}
BENCHMARK(BM_RacePeriodicPass)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
