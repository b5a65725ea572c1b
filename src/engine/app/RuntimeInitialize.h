#pragma once
// Hooks that run once the code has loaded and before the first scene loads. Code registers them
// at load time (one static registration per hook); whoever boots the engine (the runner, a test)
// calls RunBeforeSceneLoad once, before the game's start.
//
//   ENGINE_BEFORE_SCENE_LOAD(MyReceiverInit, [] { MyReceiver::Init(); });
#include <functional>
#include <string>
#include <vector>

namespace engine {

class RuntimeInitialize {
 public:
  // Registers a hook (load time; not static state, so a reset keeps it).
  static bool AddBeforeSceneLoad(std::string name, std::function<void()> hook);
  // Runs every hook in registration order; an exception of one is logged and the next runs.
  static void RunBeforeSceneLoad();
  // Names of the registered hooks, in registration order.
  static std::vector<std::string> BeforeSceneLoadNames();
};

}  // namespace engine

#define ENGINE_BEFORE_SCENE_LOAD(Name, ...) \
  [[maybe_unused]] static const bool EngineBeforeSceneLoad_##Name = ::engine::RuntimeInitialize::AddBeforeSceneLoad(#Name, __VA_ARGS__)
