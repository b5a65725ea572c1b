// Headless runner: boots the engine with the simulated clock starting at the real now, steps
// frames at a fixed rate for the asked game time, prints what happened, saves preferences on quit
// and leaves the save in the data folder so that the next run continues it.
#include <cstdio>
#include <string>
#include <vector>

#include "RunnerOptions.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "runtime/core/Clock.h"
#include "runtime/time/DateTime.h"

namespace {

int64_t RealNowTicks() {
  sys::Clock::UseReal();
  int64_t now = sys::Clock::UtcNowTicks();
  int64_t offset = sys::Clock::LocalOffsetTicks(now);
  sys::Clock::UseSimulated(now, offset, 0);
  return now;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = runner::ParseOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "marovia: %s\n%s", error.c_str(), runner::Usage().c_str());
    return 2;
  }
  if (options->help) {
    std::printf("%s", runner::Usage().c_str());
    return 0;
  }

  RealNowTicks();
  engine::Engine::SetMainThread();
  if (!options->dataDir.empty()) engine::Application::SetPersistentDataPath(options->dataDir);
  if (!options->assetsDir.empty()) engine::Application::SetAssetsPath(options->assetsDir);

  std::printf("marovia: start %s, data %s, assets %s\n",
              sys::DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss").c_str(),
              engine::Application::persistentDataPath().c_str(),
              engine::Application::streamingAssetsPath().c_str());

  const float frame = static_cast<float>(1.0 / options->fps);
  const auto frames = static_cast<int64_t>(options->seconds * options->fps + 0.5);
  for (int64_t i = 0; i < frames; ++i) engine::Engine::Step(frame);

  std::printf("marovia: ran %d frames, %.1f s of game time, %zu objects in the scene\n",
              engine::Time::frameCount(), static_cast<double>(engine::Time::time()),
              engine::Scene::ObjectCount());
  engine::Engine::Quit();
  std::printf("marovia: quit\n");
  return 0;
}
