// Recruiting at a port: one new draw of 60 places (the draw, the cards and the record's write),
// and the resident hint with 12 guest rooms and 300 saved passengers of whom 40 are special
// (all aboard, as the game recreates them at start).
#include <benchmark/benchmark.h>

#include "framework/storage/StorageSystem.h"
#include "support/RecruitingShip.h"
#include "voyage/recruit/SolicitingManager.h"

namespace {

using namespace Marovia;
using RecruitBench = Bench::RecruitingShip;

void BM_NewDrawOf60Places(benchmark::State& state) {
  RecruitBench bench("recruit", 60);
  for (auto _ : state) {
    const auto& display = bench.soliciting->GetSolicitList();
    benchmark::DoNotOptimize(display.Infos.size());
  }
}
BENCHMARK(BM_NewDrawOf60Places)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same draw with the end of its frame, which writes the recruiting record.
void BM_NewDrawOf60PlacesWithItsFlush(benchmark::State& state) {
  RecruitBench bench("recruit", 60);
  auto* storage = bench.scope->Get<Vosk::StorageSystem>(false);
  if (!storage || !storage->WriteBehind()) state.SkipWithError("the bundled settings do not write behind");
  for (auto _ : state) {
    const auto& display = bench.soliciting->GetSolicitList();
    benchmark::DoNotOptimize(display.Infos.size());
    if (storage && !storage->FlushWrites()) state.SkipWithError("a write failed");
  }
}
BENCHMARK(BM_NewDrawOf60PlacesWithItsFlush)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The roles of that draw alone, without the cards and the record's write.
void BM_RolesOf60Places(benchmark::State& state) {
  RecruitBench bench("recruit", 60);
  SolicitingDisplay display;
  for (auto _ : state) {
    auto roles = bench.soliciting->GetNewSolicitTypes(display, RecruitPoolID::Normal, 60, false);
    benchmark::DoNotOptimize(roles.data());
  }
}
BENCHMARK(BM_RolesOf60Places)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ResidentHintWith300Passengers(benchmark::State& state) {
  RecruitBench bench("recruit", 0);
  bench.FillShip();
  for (auto _ : state) bench.soliciting->CheckResidentListBtnTips(false);
}
BENCHMARK(BM_ResidentHintWith300Passengers)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
