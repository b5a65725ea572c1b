// Library foundations: pooled scratch lists and linear interpolation lookups.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/math/Vector2.h"
#include "lib/collections/pooling/GlobalListPool.h"
#include "lib/math/interpolation/LinearInterpolation.h"

namespace {
// Counts every allocation of the program, so a benchmark can show it makes none.
std::atomic<long> gAllocations{0};
}  // namespace

// The replacements pair malloc with free; g++ cannot see that they belong together.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using Stagio_Tools::Core::LinearInterpolation;
using Stagio_Tools::Pooling::GlobalListPool;

// A Get/Put cycle of a warm shared list pool allocates nothing ("allocs" stays 0).
static void GlobalListPoolCycle(benchmark::State& state) {
  auto warm = GlobalListPool<float>::Get(64);
  warm->resize(64);
  GlobalListPool<float>::Put(std::move(warm));
  long allocations = 0;
  for (auto _ : state) {
    long before = gAllocations.load(std::memory_order_relaxed);
    auto list = GlobalListPool<float>::Get(32);
    list->push_back(1.0f);
    benchmark::DoNotOptimize(list->data());
    GlobalListPool<float>::Put(std::move(list));
    allocations += gAllocations.load(std::memory_order_relaxed) - before;
  }
  state.counters["allocs"] = static_cast<double>(allocations);
  if (allocations != 0) state.SkipWithError("the pool cycle allocated");
}
BENCHMARK(GlobalListPoolCycle);

// 10,000 lookups over 1,000 samples per iteration; budget 0.5 ms (3% of a 16.7 ms frame).
static void LinearInterpolationEval(benchmark::State& state) {
  std::vector<engine::Vector2> samples;
  for (int i = 0; i < 1000; ++i) samples.push_back({static_cast<float>(i) * 0.5f, static_cast<float>(i % 17)});
  LinearInterpolation curve(samples);
  for (auto _ : state) {
    float sum = 0;
    for (int k = 0; k < 10000; ++k) sum += curve.Eval(static_cast<float>(k) * 0.05f);
    benchmark::DoNotOptimize(sum);
  }
  state.counters["budget_ms"] = 0.5;
}
BENCHMARK(LinearInterpolationEval)->Unit(benchmark::kMillisecond);
