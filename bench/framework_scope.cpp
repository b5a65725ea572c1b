/*
 * Times finding a registered item by its type in a LifetimeScope, first in the scope that is asked
 * directly and then through a child scope built on it, with the static state reset around both
 * runs.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

#include "framework/scope/LifetimeScope.h"
#include "runtime/core/StaticState.h"
#include "scope/WideScope.h"

namespace {

using BenchScope::Item;
using BenchScope::WideScope;

// Overrides no Configure, so it adds no registrations of its own.
class ChildScope : public Vosk::LifetimeScope {
 public:
  using LifetimeScope::LifetimeScope;
  std::string Name() const override { return "Child"; }
};

void BM_ScopeGetHit(benchmark::State& state) {
  sys::StaticState::ResetAll();
  auto scope = std::make_shared<WideScope>();
  scope->Vosk();
  for (auto _ : state) benchmark::DoNotOptimize(scope->Get<Item<137>>(false));
  scope->Dispose();
  scope.reset();
  sys::StaticState::ResetAll();
}
BENCHMARK(BM_ScopeGetHit);

// Resolved from a child scope: one miss, then the parent.
void BM_ScopeGetFromParent(benchmark::State& state) {
  sys::StaticState::ResetAll();
  auto scope = std::make_shared<WideScope>();
  scope->Vosk();
  auto child = std::make_shared<ChildScope>(scope.get());
  child->Vosk();
  for (auto _ : state) benchmark::DoNotOptimize(child->Get<Item<3>>(true));
  scope->Dispose();
  // The child was built from a raw pointer to the parent, so it goes first.
  child.reset();
  scope.reset();
  sys::StaticState::ResetAll();
}
BENCHMARK(BM_ScopeGetFromParent);

}  // namespace
