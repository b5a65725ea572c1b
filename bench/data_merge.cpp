// Reading both bundled merge tables for one board entry: the last board of the table, so every
// row is read. An entry must fit in one frame (16.7 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "data/assets/AssetsManager.h"
#include "data/assets/MergeTables.h"
#include "data/config/records/MergeConfigRecords.h"
#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "runtime/json/JsonConvert.h"

namespace {

// A missing file reads as empty: the bench then measures the empty-table path.
std::string ReadFile(const std::string& path) { return engine::FileSystem::ReadAllText(path).value_or(std::string()); }

void BM_ReadMergeTablesForOneEntry(benchmark::State& state) {
  engine::Debug::SetEcho(false);
  const std::string root = std::string(MAROVIA_ASSETS_DIR) + "/addressables/MaroviaCore/Config/";
  const std::string config = ReadFile(root + "MergeConfig.json");
  const std::string extra = ReadFile(root + "MergeExtraReward.json");
  std::vector<Marovia::MergeConfig> rows;
  sys::FromJsonString(config, rows);
  const int32_t lastBoard = rows.empty() ? 0 : rows.back().BuildId;
  Marovia::AssetsManager assets;
  for (auto _ : state) {
    assets.ReadMergeConfig(config, lastBoard);
    assets.ReadMergeExtraReward(extra, lastBoard);
    benchmark::DoNotOptimize(assets.Merge().MergeConfigInfo->Count());
  }
  state.counters["items"] = static_cast<double>(assets.Merge().MergeConfigInfo->Count());
  state.counters["frame_ms"] = 16.7;
}
BENCHMARK(BM_ReadMergeTablesForOneEntry)->Unit(benchmark::kMillisecond);

}  // namespace
