// A frame of a scene where few objects act: the frame's cost should follow the behaviours that
// update, not the objects around them. Each object carries a behaviour that declares no per-frame
// callback; one in twenty also carries one with an Update; a tenth of the objects are hidden, their
// behaviours waiting for a Start that comes only when they are shown (a closed panel's).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "runtime/core/StaticState.h"

namespace {

class Idle : public engine::MonoBehaviour {
 public:
  void Start() override { ++starts; }
  int starts = 0;
};

class Spinner : public engine::MonoBehaviour {
 public:
  void Update() override { angle += 1.5f; }
  float angle = 0.0f;
};

// state.range(0) objects, state.range(1) of them updating.
void BM_SceneFrameFewUpdating(benchmark::State& state) {
  sys::StaticState::ResetAll();
  const int objects = static_cast<int>(state.range(0));
  const int updating = static_cast<int>(state.range(1));
  const int every = updating > 0 ? objects / updating : objects + 1;
  for (int i = 0; i < objects; ++i) {
    auto* go = engine::GameObject::Create("Object" + std::to_string(i));
    go->AddComponent<Idle>();
    if (i % every == 0) go->AddComponent<Spinner>();
    if (i % 10 == 5) go->SetActive(false);
  }
  engine::Engine::Step(1.0f / 60.0f);  // Start
  for (auto _ : state) engine::Engine::Step(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * updating);
  state.counters["objects"] = objects;
  sys::StaticState::ResetAll();
}
// 5 % of 10,000 objects update; the same 500 among 2,000 objects; and 100 among 10,000.
BENCHMARK(BM_SceneFrameFewUpdating)->Args({10000, 500})->Args({2000, 500})->Args({10000, 100})->Unit(benchmark::kMicrosecond);

}  // namespace
