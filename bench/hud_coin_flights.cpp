// One frame of ten overlapping coin flights (a hundred icons in the air at once, from the pool
// after the first round). Budget: 0.3 ms per frame.
#include <benchmark/benchmark.h>

#include "common/enums/GameEnums.h"
#include "common/module/ModuleMessageTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "runtime/core/Clock.h"
#include "runtime/core/StaticState.h"
#include "ui/hud/rewards/CoinAnimPanel.h"

namespace {

using namespace engine;

void StartFlights(Marovia::CoinAnimPanel& panel, RectTransform* target) {
  for (int i = 0; i < 10; ++i)
    panel.Show(sys::MakeArgs(Vector3(-200.0f + 40.0f * static_cast<float>(i), -300.0f, 0.0f), Marovia::TransformRef(target),
                             MaroviaCommon::GoodsType::coin));
}

void BM_TenOverlappingCoinFlights(benchmark::State& state) {
  sys::StaticState::ResetAll();
  sys::Clock::UseSimulated(639'090'772'130'000'000, 0, 0);
  auto* go = GameObject::Create("CoinAnimPanel");
  go->AddComponent<RectTransform>()->SetSizeDelta({1080, 1920});
  auto* panel = go->AddComponent<Marovia::CoinAnimPanel>();
  auto* target = GameObject::Create("coinIcon")->AddComponent<RectTransform>();
  target->SetPosition({400, 900, 0});
  // A first round fills the pool.
  StartFlights(*panel, target);
  for (int i = 0; i < 120; ++i) Engine::Step(1.0f / 60.0f);
  StartFlights(*panel, target);
  for (auto _ : state) {
    Engine::Step(1.0f / 60.0f);
    if (panel->FlyingCount() == 0) {
      state.PauseTiming();
      StartFlights(*panel, target);
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations());
  sys::StaticState::ResetAll();
}
BENCHMARK(BM_TenOverlappingCoinFlights)->Unit(benchmark::kMicrosecond);

}  // namespace
