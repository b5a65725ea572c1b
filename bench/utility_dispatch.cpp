/*
 * Measures how fast actions posted from four threads get through MainThreadDispatch, with thread
 * start and join included in the time.
 */
#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "runtime/core/StaticState.h"
#include "utility/dispatch/MainThreadDispatch.h"

using Stagio_Tools::Components::MainThreadDispatch;

// Four producers post small actions; the main thread drains them with frame steps.
static void DispatchFourProducers(benchmark::State& state) {
  engine::Engine::SetMainThread();
  MainThreadDispatch::Initialize();
  const int perProducer = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // The actions hold this counter by reference; the drain loop ends only once all have run, so
    // none outlives it.
    std::atomic<int> ran{0};
    std::vector<std::thread> producers;
    for (int t = 0; t < 4; ++t) {
      producers.emplace_back([&] {
        for (int i = 0; i < perProducer; ++i) MainThreadDispatch::InvokeAsync([&ran] { ran.fetch_add(1, std::memory_order_relaxed); });
      });
    }
    while (ran.load() < 4 * perProducer) MainThreadDispatch::OnUpdate();
    for (auto& p : producers) p.join();
  }
  // Counts actions, not iterations: with an argument of 1000, each iteration adds 4000.
  state.SetItemsProcessed(state.iterations() * 4 * perProducer);
  sys::StaticState::ResetAll();
}
BENCHMARK(DispatchFourProducers)->Arg(1000)->UseRealTime();
