// Analytics on the main thread: one event with four parameters (the common ones added and the whole
// handed to the advert and analytics bridge), and one batched coin gain (summed into the saved
// record, which is queued by the storage's write-behind). Budget: 1/1000 of a 60 Hz frame each
// (17 µs).
#include <benchmark/benchmark.h>

#include <memory>

#include "common/bridges/Pexo.h"
#include "engine/core/Debug.h"
#include "framework/storage/StorageSystem.h"
#include "online/track/TrackManager.h"
#include "platform/sim/StagioSdkSim.h"
#include "runtime/core/Clock.h"
#include "support/BenchGame.h"

namespace {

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

// 1,000 coin gains of a batched reason per iteration.
void BM_TrackBatchedCoinGains(benchmark::State& state) {
  TrackBench bench;
  bench.track->ResGet(mc::PropertyType::Coin, mc::AddPropertyType::Bubble, 5, "");  // warm-up
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) bench.track->ResGet(mc::PropertyType::Coin, mc::AddPropertyType::Bubble, 5, "");
    state.PauseTiming();
    if (bench.storage) bench.storage->FlushWrites();
    state.ResumeTiming();
  }
  state.counters["seconds_per_gain"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1000.0,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TrackBatchedCoinGains)->Unit(benchmark::kMillisecond);

}  // namespace
