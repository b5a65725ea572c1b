#pragma once
// One headless, deterministic frame loop. Step(dt) runs one frame in fixed phases; later
// stand-ins (tweens, web requests, asset loads, input) join a phase through AddPhaseHook instead of
// editing Step. Tests and the runner drive it.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// Phases of one frame, in order. Hooks of a phase run after the engine's own work of that phase,
// in the order they were added.
enum class FramePhase {
  BeginFrame,   // time and the simulated clock advance
  Messages,     // queued engine messages and work posted from other threads
  FixedUpdate,  // fixed steps from the accumulator
  Update,       // Start of new components, then Update
  Routines,     // routines waiting on the next frame or on time
  LateUpdate,
  EndOfFrame,   // routines waiting for the end of the frame
  Destroy,      // deferred destroys take effect
};

using PhaseHookId = uint64_t;

class Engine {
 public:
  // Runs one frame whose unscaled length is `unscaledDeltaTime` seconds (also advancing the
  // simulated clock by it).
  static void Step(float unscaledDeltaTime);
  // Runs frames of `frameTime` until `seconds` of unscaled time have passed.
  static void Run(double seconds, float frameTime = 1.0f / 30.0f);

  static PhaseHookId AddPhaseHook(FramePhase phase, std::string name, std::function<void()> hook);
  static void RemovePhaseHook(PhaseHookId id);

  // Queues work for the main thread (any thread may call); it runs in the Messages phase.
  static void Post(std::function<void()> work);
  static bool IsMainThread();
  // Makes the calling thread the main thread (the engine's first frame does it too).
  static void SetMainThread();

  // Application quit: OnApplicationQuit on every component, then the quit hooks (preferences
  // saved) in the order they were added.
  static void Quit();
  // Adds a hook run by Quit; a hook of the same name is replaced.
  static void AddQuitHook(std::string name, std::function<void()> hook);
  static void RemoveQuitHook(const std::string& name);
  // Queues an engine message (any thread): in the Messages phase it reaches the MonoBehaviours of
  // the active object named `objectName` that registered `methodName`; a warning is logged when
  // nothing receives it.
  static void SendMessage(std::string objectName, std::string methodName, std::string text);
  static bool IsQuitting();
  // Focus and pause changes as the device reports them.
  static void SetFocus(bool focused);
  static void SetPaused(bool paused);
  // Adds a hook told every pause change, after the components' OnApplicationPause; a hook of the
  // same name is replaced.
  static void AddPauseHook(std::string name, std::function<void(bool)> hook);
  static void RemovePauseHook(const std::string& name);
  static bool HasFocus();
  static bool IsPaused();
};

}  // namespace engine
