/*
 * Times saving and reading one JSON record through the storage system in File mode without
 * encryption. Each benchmark builds its own StorageBench, which points the persistent data path at
 * a temporary directory and removes that directory at the end. The same record shape and key serve
 * both directions, so the two timings can be compared.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "framework/storage/StorageSystem.h"
#include "runtime/core/StaticState.h"

namespace {

struct Entry {
  int32_t Id = 0;
  std::string Name;
  double Amount = 0.0;
  SYS_JSON_FIELDS(Entry, Id, Name, Amount)
};

struct BigRecord {
  std::vector<Entry> Entries;
  SYS_JSON_FIELDS(BigRecord, Entries)
};

// About 20 KB of compact JSON.
BigRecord MakeRecord() {
  BigRecord r;
  // Entry 3, for example, is named "entry-3" with an amount of 3.75.
  for (int i = 0; r.Entries.size() < 455; ++i) r.Entries.push_back(Entry{i, "entry-" + std::to_string(i), i * 1.25});
  return r;
}

struct StorageBench {
  StorageBench() {
    sys::StaticState::ResetAll();
    // The process id keeps runs at the same time out of each other's files.
    dir = std::filesystem::temp_directory_path() / ("marovia-bench-storage-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::Application::SetPersistentDataPath(dir.string());
    storage = std::make_shared<Vosk::StorageSystem>();
    storage->Init();
  }
  ~StorageBench() {
    storage.reset();
    sys::StaticState::ResetAll();
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::filesystem::path dir;
  std::shared_ptr<Vosk::StorageSystem> storage;
};

void BM_StorageSave20KB(benchmark::State& state) {
  StorageBench bench;
  BigRecord record = MakeRecord();
  state.counters["bytes"] = static_cast<double>(Vosk::JsonUtils::ToJson(record).size());
  for (auto _ : state) bench.storage->SaveData("BenchRecord", record, Vosk::ESaveMode::File, Vosk::EEncrypt::None);
}
// Wall-clock time, so that waiting on the disk counts too.
BENCHMARK(BM_StorageSave20KB)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_StorageRead20KB(benchmark::State& state) {
  StorageBench bench;
  // One save up front gives the reads a record to find.
  bench.storage->SaveData("BenchRecord", MakeRecord(), Vosk::ESaveMode::File, Vosk::EEncrypt::None);
  for (auto _ : state) {
    auto read = bench.storage->ReadData<std::shared_ptr<BigRecord>>("BenchRecord", Vosk::ESaveMode::File,
                                                                     Vosk::EEncrypt::None);
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_StorageRead20KB)->Unit(benchmark::kMicrosecond);

}  // namespace
