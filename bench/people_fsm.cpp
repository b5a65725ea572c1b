// One frame of 1,000 person machines, each with a running delay and a progress callback; a delay
// that ends starts the next one in its callback. Budget: 0.2 ms per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "people/fsm/FSMState.h"
#include "people/fsm/FSMSystem.h"
#include "runtime/core/StaticState.h"

namespace {

class WorkingState : public Marovia::FSMState {
 public:
  explicit WorkingState(float length) : FSMState(nullptr), length_(length) { Name = "Work"; }
  void OnEnter() override { Start(); }
  void Start() {
    PerformDelay(length_, [this] { Start(); }, [this](float p) { progress = p; });
  }
  float progress = 0.0f;

 private:
  float length_;
};

void BM_PeopleFsmFrame(benchmark::State& state) {
  sys::StaticState::ResetAll();
  const int count = static_cast<int>(state.range(0));
  std::vector<std::unique_ptr<Marovia::FSMSystem>> machines;
  machines.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    auto fsm = std::make_unique<Marovia::FSMSystem>();
    fsm->Add(std::make_shared<WorkingState>(0.5f + static_cast<float>(i % 7) * 0.25f));
    fsm->Add(std::make_shared<WorkingState>(1.0f));
    fsm->Run("Work");
    machines.push_back(std::move(fsm));
  }
  engine::Engine::Step(1.0f / 60.0f);  // the frame time the delays read
  for (auto _ : state)
    for (auto& fsm : machines) fsm->Update();
  state.SetItemsProcessed(state.iterations() * count);
  machines.clear();
  sys::StaticState::ResetAll();
}
BENCHMARK(BM_PeopleFsmFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
