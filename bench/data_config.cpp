// Parsing every bundled configuration table into the registry's containers.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "data/assets/AssetsManager.h"
#include "data/assets/BuiltInTables.h"
#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"

namespace {

// A missing file reads as empty: the bench then measures the empty-table path.
std::string ReadFile(const std::string& path) { return engine::FileSystem::ReadAllText(path).value_or(std::string()); }

// Holds the table texts in memory, so that file reading stays out of the timed loop.
struct BundledTexts {
  std::vector<std::pair<std::string, std::string>> general;
  std::string building, order, visitor, employee;

  BundledTexts() {
    const std::string root = MAROVIA_ASSETS_DIR;
    // The name is kept beside its text because ParseTable needs both.
    for (const auto& name : Marovia::AssetsManager::GeneralTableNames()) {
      general.emplace_back(name, ReadFile(root + "/addressables/MaroviaCore/Config/" + name + ".json"));
    }
    building = ReadFile(root + "/resources/Config/BuildingConfig.json");
    order = ReadFile(root + "/resources/Config/BuildingOrderConfig.json");
    visitor = ReadFile(root + "/resources/Config/VisitorConfig.json");
    employee = ReadFile(root + "/resources/Config/EmployeeUpgrade.json");
  }
};

void BM_ParseAllBundledTables(benchmark::State& state) {
  engine::Debug::SetEcho(false);
  // The library may call this function several times while settling the iteration count; static
  // means the files are read on the first call only.
  static const BundledTexts texts;
  size_t bytes = 0;
  // Input size of one iteration; a file that read as empty adds 0.
  for (const auto& [name, text] : texts.general) bytes += text.size();
  bytes += texts.building.size() + texts.order.size() + texts.visitor.size() + texts.employee.size();
  for (auto _ : state) {
    // A new manager per iteration keeps one parse from meeting the rows of the last; its
    // construction and destruction are therefore timed too.
    Marovia::AssetsManager manager;
    manager.ParseBuildingConfig(texts.building);
    manager.ParseBuildingOrderConfig(texts.order);
    manager.ParseVisitorConfig(texts.visitor);
    manager.ParseEmployeeUpgradeConfig(texts.employee);
    for (const auto& [name, text] : texts.general) manager.ParseTable(name, text);
    benchmark::DoNotOptimize(manager.BuiltIn().BuildingInfoDic.Count());
  }
  // Total over the run, from which the library derives bytes per second: 50 iterations over 2,000
  // bytes report 100,000.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_ParseAllBundledTables)->Unit(benchmark::kMicrosecond);

}  // namespace
