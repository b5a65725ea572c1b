// Library matrices: 4 by 4 inversions and a general product through the base.
#include <benchmark/benchmark.h>

#include <vector>

#include "lib/math/matrices/Matrix4x4d.h"
#include "lib/math/matrices/MatrixFactory.h"

using Stagio_Tools::Core::Matrix4x4d;
using Stagio_Tools::Core::MatrixD;
using Stagio_Tools::Core::MatrixFactory;

// 1,000 inversions per iteration; budget 1.67 ms (10% of a 16.7 ms frame).
static void Matrix4x4Invert(benchmark::State& state) {
  std::vector<Matrix4x4d> matrices;
  for (int i = 0; i < 1000; ++i) {
    double s = 1 + (i % 13) * 0.1;
    matrices.push_back(Matrix4x4d::RotationX(0.1 * i) * Matrix4x4d::Translation({s, -s, 2 * s}) * Matrix4x4d::Identity(s));
  }
  for (auto _ : state) {
    for (const auto& m : matrices) benchmark::DoNotOptimize(m.Invert());
  }
  state.counters["budget_ms"] = 1.67;
}
BENCHMARK(Matrix4x4Invert)->Unit(benchmark::kMillisecond);

// A 64 by 64 product through the base's element operations; budget 4.2 ms (a quarter frame).
static void GeneralProduct64(benchmark::State& state) {
  std::vector<double> data(64 * 64);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<double>(i % 17) * 0.25 - 2;
  auto a = MatrixFactory::Build(64, 64, data);
  auto b = a->Transpose();
  const MatrixD& left = *a;
  for (auto _ : state) benchmark::DoNotOptimize(left.Multiply(*b));
  state.counters["budget_ms"] = 4.2;
}
BENCHMARK(GeneralProduct64)->Unit(benchmark::kMillisecond);
