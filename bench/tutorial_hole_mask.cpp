// Rebuilding the tutorial overlay's rounded hole at precision 25 on a full-screen mask, as each
// highlighted step does; budget 1/500 of a 60 Hz frame (33 µs).
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tutorial/mask/HollowOutImage.h"

namespace {

void BM_RoundedHoleRebuild(benchmark::State& state) {
  auto* rt = engine::GameObject::Create("mask")->AddComponent<engine::RectTransform>();
  rt->SetSizeDelta({1080, 1920});
  auto* mask = rt->gameObject()->AddComponent<Marovia::HollowOutImage>();
  mask->cornerSize = {62, 80};
  float x = 0;
  for (auto _ : state) {
    x = x > 100 ? 0 : x + 1;
    mask->SetTarget(engine::Vector2{x, 200}, 30.0f, 25);
    benchmark::DoNotOptimize(mask->mesh().vertices().data());
  }
}
BENCHMARK(BM_RoundedHoleRebuild);

}  // namespace
