// Analytics on the main thread: one event with four parameters (the common ones added and the whole
// handed to the advert and analytics bridge), and one batched coin gain (summed into the saved
// record, which is saved once at the frame's end and queued by the storage's write-behind).
// Budget: 1/1000 of a 60 Hz frame each (17 µs), allocation-free after warm-up.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "common/bridges/Pexo.h"
#include "common/bridges/PexoNativeInterface.h"
#include "engine/core/Debug.h"
#include "framework/storage/StorageSystem.h"
#include "online/track/TrackManager.h"
#include "platform/sim/StagioSdkSim.h"
#include "runtime/core/Clock.h"
#include "support/BenchGame.h"

// Allocations of the benchmark's own thread while counting (the storage's writer thread and the
// harness are not counted).
std::atomic<long> g_trackAllocations{0};
thread_local bool t_trackCounting = false;

void* TrackCountedAllocation(std::size_t size) {
  if (t_trackCounting) g_trackAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void* operator new(std::size_t size) { return TrackCountedAllocation(size); }
void* operator new[](std::size_t size) { return TrackCountedAllocation(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

// The allocations `work` makes on this thread.
template <class F>
long TrackAllocationsOf(F&& work) {
  g_trackAllocations = 0;
  t_trackCounting = true;
  work();
  t_trackCounting = false;
  return g_trackAllocations.load();
}

using namespace Marovia;
namespace mc = MaroviaCommon;

struct TrackBench {
  TrackBench()
      : world("online_track", Bench::GameWorldOptions{.registrations = [this](Bench::GameScope& s) {
                                                        s.Add(track).As<Vosk::IExecutor>();
                                                      },
                                                      .beforeStart = [] {
                                                        engine::Debug::SetEcho(false);
                                                        sys::Clock::UseSimulated(639'090'772'130'000'000);
                                                      }}) {
    Brisel::Pexo::Pexo::Instance();
    storage = world.scope->Get<Vosk::StorageSystem>(false);
  }
  std::shared_ptr<TrackManager> track = std::make_shared<TrackManager>();
  Bench::GameWorld world;
  Vosk::StorageSystem* storage = nullptr;
};

void BM_TrackEventFourParameters(benchmark::State& state) {
  TrackBench bench;
  auto parameters = std::make_shared<TrackManager::Parameters>();
  parameters->Set(std::string("target_key"), std::any(std::string("levels_up")));
  parameters->Set(std::string("target_id"), std::any(int32_t{102001}));
  parameters->Set(std::string("levels"), std::any(int32_t{4}));
  parameters->Set(std::string("flags"), std::any(std::string("build")));
  auto& events = platform::StagioSdkSim::Get().Data().events;
  bench.track->TrackEvent("upgrade", parameters);  // warm-up
  events.clear();
  // After the warm-up: the whole event, and the bridge's part alone (the analytics library's
  // call with the same texts, which the simulated library copies into its record by design).
  const long whole = TrackAllocationsOf([&] { bench.track->TrackEvent("upgrade", parameters); });
  const std::string text = events.empty() ? std::string() : events.back().json;
  events.clear();  // the simulated library's record as empty as for the whole event
  const long bridge = TrackAllocationsOf([&] { Brisel::Pexo::NativeInterface::TrackEvent("Qv", "upgrade", text); });
  state.counters["allocs_per_event"] = static_cast<double>(whole);
  state.counters["allocs_game_side"] = static_cast<double>(whole - bridge);
  // The same through one of the game's own operations (four parameters of its own).
  bench.track->DIYItemUnlock(102001, "deck_lamp", 4);  // warm-up
  events.clear();
  const long operation = TrackAllocationsOf([&] { bench.track->DIYItemUnlock(102001, "deck_lamp", 4); });
  const std::string operationText = events.empty() ? std::string() : events.back().json;
  events.clear();
  const long operationBridge =
      TrackAllocationsOf([&] { Brisel::Pexo::NativeInterface::TrackEvent("Qv", "unlock", operationText); });
  state.counters["allocs_game_side_operation"] = static_cast<double>(operation - operationBridge);
  events.clear();
  for (auto _ : state) {
    bench.track->TrackEvent("upgrade", parameters);
    if (events.size() > 4096) {
      state.PauseTiming();
      events.clear();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_TrackEventFourParameters)->Unit(benchmark::kMicrosecond);

// What the manager's end-of-frame hook does: the record once, if a gain changed it.
void TrackBenchFrameEnd(TrackManager& track) {
  if (track.SaveIsDue()) track.SaveData();
}

// 1,000 coin gains of a batched reason per iteration, and the frame's end that saves them.
void BM_TrackBatchedCoinGains(benchmark::State& state) {
  TrackBench bench;
  bench.track->ResGet(mc::PropertyType::Coin, mc::AddPropertyType::Bubble, 5, "");  // warm-up
  TrackBenchFrameEnd(*bench.track);
  const long gains = TrackAllocationsOf([&] {
    for (int i = 0; i < 1000; ++i) bench.track->ResGet(mc::PropertyType::Coin, mc::AddPropertyType::Bubble, 5, "");
  });
  state.counters["allocs_per_gain"] = static_cast<double>(gains) / 1000.0;
  // Once per frame, however many gains: serialising and queueing the record.
  state.counters["allocs_frame_save"] = static_cast<double>(TrackAllocationsOf([&] { TrackBenchFrameEnd(*bench.track); }));
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) bench.track->ResGet(mc::PropertyType::Coin, mc::AddPropertyType::Bubble, 5, "");
    TrackBenchFrameEnd(*bench.track);
    state.PauseTiming();
    if (bench.storage) bench.storage->FlushWrites();
    state.ResumeTiming();
  }
  state.counters["seconds_per_gain"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1000.0,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TrackBatchedCoinGains)->Unit(benchmark::kMillisecond);

}  // namespace
