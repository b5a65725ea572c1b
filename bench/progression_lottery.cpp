// Preparing one guest-lottery draw on the bundled board: the 26 cells with their five weighted
// prizes and the roles' progress, then the lamps' assignment over the 120 orderings of the five
// targets. Budget: 0.5 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "progression/collection/RoleCollectionManager.h"
#include "progression/lottery/GuestLotteryManager.h"
#include "progression/lottery/HorseRaceLamps.h"
#include "runtime/core/Clock.h"
#include "support/BenchGame.h"

namespace {

using namespace Marovia;

// Times the preparation of one lottery draw, from generating the board to matching the lamps with
// their targets. The tables are parsed once before the loop, and each pass then asks the manager
// for a new prize pool, collects the reward cells as targets and hands them to the lamp assignment
// with fixed start positions. The board is held by reference and read within the same pass that
// generated it.
void BM_PrepareLotteryDraw(benchmark::State& state) {
  Bench::GameWorld world("lottery", {.registrations =
                                         [](Bench::GameScope& s) {
                                           s.Add(std::make_shared<RoleCollectionManager>()).As<Vosk::IExecutor>();
                                           s.Add(std::make_shared<GuestLotteryManager>()).As<Vosk::IExecutor>();
                                         },
                                     .beforeStart =
                                         [] {
                                           engine::Debug::SetEcho(false);
                                           sys::Clock::UseSimulated(639'090'772'130'000'000, 0, 3600 * sys::Clock::TicksPerSecond);
                                         }});
  const std::string root = std::string(MAROVIA_ASSETS_DIR) + "/addressables/MaroviaCore/Config/";
  // A table file that cannot be read is replaced by an empty list, so the benchmark still runs;
  // the cells counter shows how large a board was really measured.
  world.Assets().ParseTable("FruitConfig", engine::FileSystem::ReadAllText(root + "FruitConfig.json").value_or("[]"));
  world.Assets().ParseTable("RoleCollectionData",
                            engine::FileSystem::ReadAllText(root + "RoleCollectionData.json").value_or("[]"));
  auto* lottery = world.scope->Get<GuestLotteryManager>(false);
  const std::vector<int32_t> starts = {20, 15, 10, 5, 0};
  size_t cells = 0;
  for (auto _ : state) {
    GuestLotteryPrizeData& board = lottery->GeneratePrizePoolDatas();
    cells = board.Pool.size();
    // Both vectors are created anew in each pass, so their allocations are part of the measured
    // time.
    std::vector<int32_t> targets;
    // A target is the cell's index moved on by quan full rounds of the board. With 26 cells, index
    // 3 becomes 3 + 26 * quan, which is the same cell again.
    for (const auto& cell : board.Pool)
      if (cell->IsReward) targets.push_back(cell->Index + HorseRaceLamps::quan * static_cast<int32_t>(cells));
    std::vector<int32_t> differences;
    benchmark::DoNotOptimize(HorseRaceLamps::FindClosestDifference(starts, targets, differences));
  }
  state.counters["cells"] = static_cast<double>(cells);
  // Reported beside the timing for comparison only; going over it does not fail the run.
  state.counters["budget_ms"] = 0.5;
}
BENCHMARK(BM_PrepareLotteryDraw)->Unit(benchmark::kMillisecond);

}  // namespace
