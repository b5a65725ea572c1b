#include <benchmark/benchmark.h>

#include "runtime/core/Event.h"

static void BM_EventInvoke(benchmark::State& state) {
  sys::Event<int> event;
  int sum = 0;
  for (int i = 0; i < 100; ++i) event.Add([&](int v) { sum += v; });
  for (auto _ : state) event.Invoke(1);
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_EventInvoke);
