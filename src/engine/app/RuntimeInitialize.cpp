/*
 * Collects named hooks while static objects are being initialised and runs them later in
 * registration order. The list lives outside StaticState, and running it does not empty it, so a
 * second run calls the same hooks again.
 */
#include "engine/app/RuntimeInitialize.h"

#include <exception>
#include <mutex>
#include <utility>

#include "engine/core/Debug.h"

namespace engine {

namespace {

struct Hook {
  std::string name;
  std::function<void()> fn;
};

// A function-local static is built on first use, so registrations from other source files work
// whatever the order of static initialisation.
std::vector<Hook>& Hooks() {
  static std::vector<Hook> hooks;
  return hooks;
}

std::mutex& HooksMutex() {
  static std::mutex m;
  return m;
}

}  // namespace

bool RuntimeInitialize::AddBeforeSceneLoad(std::string name, std::function<void()> hook) {
  std::lock_guard<std::mutex> lock(HooksMutex());
  Hooks().push_back({std::move(name), std::move(hook)});
  return true;
}

void RuntimeInitialize::RunBeforeSceneLoad() {
  // Hooks run from a copy with the mutex free, so a hook may register another without deadlocking;
  // the new one waits for the next run.
  std::vector<Hook> hooks;
  {
    std::lock_guard<std::mutex> lock(HooksMutex());
    hooks = Hooks();
  }
  for (auto& h : hooks) {
    try {
      h.fn();
    } catch (const std::exception& e) {
      Debug::LogException(e);
    } catch (...) {
      Debug::LogException("unknown exception", "before-scene-load hook " + h.name);
    }
  }
}

std::vector<std::string> RuntimeInitialize::BeforeSceneLoadNames() {
  std::lock_guard<std::mutex> lock(HooksMutex());
  std::vector<std::string> names;
  for (const auto& h : Hooks()) names.push_back(h.name);
  return names;
}

}  // namespace engine
