/*
 * Times three BigNum operations separately: adding into a running total, comparing two close
 * values and formatting one as text.
 */
#include <benchmark/benchmark.h>

#include "common/bignum/BigNum.h"

using Marovia::BigNum;

static void BigNumAdd(benchmark::State& state) {
  BigNum total(1, 0);
  const BigNum step(123.456, 1);
  for (auto _ : state) {
    // The sum carries over, so later iterations add to an ever larger total.
    total = total + step;
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BigNumAdd);

static void BigNumCompare(benchmark::State& state) {
  const BigNum a(512.25, 7), b(512.26, 7);
  for (auto _ : state) {
    bool less = a < b;
    benchmark::DoNotOptimize(less);
  }
}
BENCHMARK(BigNumCompare);

static void BigNumToString(benchmark::State& state) {
  const BigNum n(12.345, 40);
  for (auto _ : state) benchmark::DoNotOptimize(n.ToString());
}
BENCHMARK(BigNumToString);
