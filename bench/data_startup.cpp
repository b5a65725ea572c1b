// The whole start-up of a new game on the bundled data: GameStart, the flash screen, module 1,
// the game scope and its start-up asset load, up to the dispatcher's callback that starts the
// scene. Frames are simulated (1/30 s each); the frame count is reported beside the time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "data/assets/AssetsManager.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "framework/startup/GameManager.h"
#include "game/scene/SceneCreator.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "platform/sim/SimRuntime.h"
#include "runtime/core/Clock.h"
#include "runtime/core/StaticState.h"

namespace {

constexpr int64_t kStartTicks = 639'090'772'130'000'000;  // a fixed moment: the same run each time
constexpr float kFrame = 1.0f / 30.0f;
constexpr int kFrameLimit = 30 * 120;

Marovia::SceneCreator* Creator() {
  auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
  return game ? game->Get<Marovia::SceneCreator>(false) : nullptr;
}

void BM_StartupToSceneStart(benchmark::State& state) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "marovia-bench-startup";
  int frames = 0;
  int loads = 0;
  for (auto _ : state) {
    state.PauseTiming();
    sys::StaticState::ResetAll();
    sys::Clock::UseSimulated(kStartTicks, 0, 0);
    engine::Debug::SetEcho(false);
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    engine::Application::SetPersistentDataPath(data.string());
    engine::Application::SetAssetsPath(MAROVIA_ASSETS_DIR);
    state.ResumeTiming();

    Marovia::GameManager::GameStart();
    frames = 0;
    while (frames < kFrameLimit) {
      engine::Engine::Step(kFrame);
      ++frames;
      auto* creator = Creator();
      if (creator && creator->StartCount() > 0) break;
    }
    state.PauseTiming();
    auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
    auto* assets = game ? game->Get<Marovia::AssetsManager>(false) : nullptr;
    loads = assets ? assets->StartupLoadCount() : 0;
    if (frames >= kFrameLimit || !assets || !assets->StartupDone()) state.SkipWithError("the scene did not start");
    Marovia::GameManager::Shutdown();
    platform::SimRuntime::I().JoinThreads();
    sys::StaticState::ResetAll();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(data);
  state.counters["frames"] = frames;
  state.counters["loads"] = loads;
}
BENCHMARK(BM_StartupToSceneStart)->Unit(benchmark::kMillisecond);

}  // namespace
