// One frame's update of 1,000 live tweens of mixed kinds (values, moves, scales, rotations, paths,
// shakes, punches and sequences), all looping so they stay live.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformShortcuts.h"
#include "runtime/core/Clock.h"
#include "runtime/core/StaticState.h"

namespace {

using namespace engine;

// The kind follows from the index modulo 8, so a count of 1,000 gives 125 of each kind.
void MakeTweens(int count, std::vector<float>& values) {
  // The vector gets its full size before any reference is taken. The lambdas below keep references
  // to its elements, so it must not be resized while the tweens live.
  values.assign(static_cast<size_t>(count), 0.0f);
  for (int i = 0; i < count; ++i) {
    Transform* t = GameObject::Create("t")->transform();
    float& slot = values[static_cast<size_t>(i)];
    switch (i % 8) {
      case 0:
        Tweens::To([&slot] { return slot; }, [&slot](float x) { slot = x; }, 10.0f, 1.0f)->SetLoops(-1, LoopType::Yoyo);
        break;
      case 1: TweenMove(t, Vector3(5, 5, 0), 2.0f)->SetLoops(-1, LoopType::Yoyo)->SetEase(Ease::InOutSine); break;
      case 2: TweenScale(t, 2.0f, 0.5f)->SetLoops(-1, LoopType::Yoyo)->SetEase(Ease::OutBack); break;
      case 3:
        TweenLocalRotate(t, Vector3(0, 0, 180), 3.5f, RotateMode::FastBeyond360)
            ->SetLoops(-1, LoopType::Incremental)
            ->SetEase(Ease::Linear);
        break;
      case 4:
        TweenPath(t, {Vector3(1, 2, 0), Vector3(3, 1, 0), Vector3(4, 4, 0), Vector3(0, 5, 0)}, 3.0f,
               PathType::CatmullRom, PathMode::TopDown2D)
            ->SetLoops(-1, LoopType::Yoyo);
        break;
      case 5: TweenShakePosition(t, 1.0f, 0.5f)->SetLoops(-1); break;
      case 6: TweenPunchScale(t, Vector3(0.2f, 0.2f, 0.2f), 0.4f)->SetLoops(-1); break;
      default: {
        auto seq = Tweens::Sequence();
        seq->Append(TweenScale(t, 1.2f, 0.15f))->Append(TweenScale(t, 1.0f, 0.15f));
        // The callback writes to this index's own slot, so no two tweens write to the same value.
        seq->Join(TweenLocalMoveY(t, 1.0f, 0.3f))->AppendInterval(0.2f)->AppendCallback([&slot] { slot += 1.0f; });
        seq->SetLoops(-1)->SetId("ANIMKEY");
        break;
      }
    }
  }
}

void BM_TweenFrame(benchmark::State& state) {
  sys::StaticState::ResetAll();
  sys::Clock::UseSimulated(639'090'772'130'000'000, 0, 0);
  std::vector<float> values;
  MakeTweens(static_cast<int>(state.range(0)), values);
  Engine::Step(1.0f / 60.0f);  // every tween started, frame time set
  auto& manager = detail::TweenManager::I();
  // Calls the tween manager directly instead of stepping the engine, so the rest of a frame's work
  // stays out of the time.
  for (auto _ : state) manager.Update(UpdateType::Normal);
  // The rate is per created index: a sequence counts as one item although it holds three tweens.
  state.SetItemsProcessed(state.iterations() * state.range(0));
  benchmark::DoNotOptimize(values.data());
  // Runs while `values` is still in scope, so the tweens' references into it are not left dangling
  // before the reset.
  sys::StaticState::ResetAll();
}
BENCHMARK(BM_TweenFrame)->Arg(1000);

}  // namespace
