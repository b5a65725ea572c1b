/*
 * Builds a scene of updating behaviours, steps the engine once untimed so that their start is
 * over, then times one engine step per iteration and reports the rate per behaviour.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "runtime/core/StaticState.h"

namespace {

class Spinner : public engine::MonoBehaviour {
 public:
  void Update() override { angle += 1.5f; }
  float angle = 0.0f;
};

// One frame of a scene with state.range(0) live behaviours spread over objects of 4 components.
void BM_EngineStep(benchmark::State& state) {
  sys::StaticState::ResetAll();
  const int count = static_cast<int>(state.range(0));
  engine::GameObject* go = nullptr;
  for (int i = 0; i < count; ++i) {
    // Index 0 creates an object, so `go` is set before its first use; 10,000 behaviours share
    // 2,500 objects.
    if (i % 4 == 0) go = engine::GameObject::Create("Spinner" + std::to_string(i));
    go->AddComponent<Spinner>();
  }
  engine::Engine::Step(1.0f / 60.0f);  // Start
  for (auto _ : state) engine::Engine::Step(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * count);
  sys::StaticState::ResetAll();
}
BENCHMARK(BM_EngineStep)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
