/*
 * Drives the frame loop and holds its hooks, its queue of posted work and the quit, focus and
 * pause flags. Step sets the times first, then follows the scene's and the scheduler's work in
 * each phase with that phase's hooks. Hooks and flags live in a state that is made on first use,
 * has no lock and is deleted by its StaticState reset, so code that has run callbacks fetches it
 * again. Posted work sits behind its own mutex and is drained once per Step.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TimeState.h"
#include "engine/routine/Scheduler.h"
#include "engine/routine/TaskSource.h"
#include "runtime/core/Clock.h"
#include "runtime/core/StaticState.h"
#include "runtime/text/RuntimeLog.h"

namespace engine {
namespace {

struct Hook {
  PhaseHookId id;
  FramePhase phase;
  std::string name;
  std::function<void()> fn;
};

struct QuitHook {
  std::string name;
  std::function<void()> fn;
};

struct PauseHook {
  std::string name;
  std::function<void(bool)> fn;
};

struct EngineState {
  std::vector<Hook> hooks;
  PhaseHookId nextHookId = 1;
  std::vector<QuitHook> quitHooks;
  std::vector<PauseHook> pauseHooks;
  bool quitting = false;
  bool focused = true;
  bool paused = false;
  bool stepping = false;
};

EngineState*& EngineSlot() {
  static EngineState* s = nullptr;
  return s;
}

// Creates the state on first use. Queries and removals read EngineSlot instead, so that merely
// asking does not create it.
EngineState& CurrentEngineState() {
  auto& s = EngineSlot();
  if (!s) {
    s = new EngineState();
    // The runtime's own complaints (a malformed format string in a translation) reach the log.
    sys::SetRuntimeLogHook([](std::string line) { Debug::LogError(line); });
    sys::StaticState::Register("engine.Engine", [] {
      EngineState* old = EngineSlot();
      // The slot is emptied before the delete, so a hook's destructor that queries the engine
      // finds no state rather than one half destroyed.
      EngineSlot() = nullptr;
      delete old;
    });
  }
  return *s;
}

// The posted work queue is reached from any thread, so it lives apart, behind its own lock.
struct PostQueue {
  std::mutex mutex;
  std::deque<std::function<void()>> items;
  bool registered = false;
};

PostQueue& RawQueue() {
  static PostQueue q;
  return q;
}

void ResetQueue() {
  std::deque<std::function<void()>> dropped;  // destroyed outside the lock
  auto& q = RawQueue();
  std::lock_guard<std::mutex> lock(q.mutex);
  dropped.swap(q.items);
  // Cleared so that the next call of Queue registers the reset again.
  q.registered = false;
}

PostQueue& Queue() {
  auto& q = RawQueue();
  bool registerNow = false;
  {
    std::lock_guard<std::mutex> lock(q.mutex);
    // Only the first caller after a reset finds the flag false, so one thread registers; it does
    // so after this lock is released.
    if (!q.registered) q.registered = registerNow = true;
  }
  if (registerNow) sys::StaticState::Register("engine.PostQueue", [] { ResetQueue(); });
  return q;
}

std::mutex& MainThreadMutex() {
  static std::mutex m;
  return m;
}

// The thread that loads the program is the main thread until SetMainThread says otherwise.
std::thread::id g_mainThread = std::this_thread::get_id();

std::thread::id& MainThreadId() { return g_mainThread; }

// Call this only from inside a catch block: the bare throw rethrows the exception being handled,
// and with none it would end the program. For a type not derived from std::exception, `where`
// becomes the message, as in "unknown exception: posted work".
void LogCurrentException(const std::string& where) {
  try {
    throw;
  } catch (const std::exception& e) {
    Debug::LogException(e);
  } catch (...) {
    Debug::LogException("unknown exception", where);
  }
}

void RunHooks(FramePhase phase) {
  auto* s = EngineSlot();
  if (!s) return;
  // Ids are gathered first because a hook may change the list. One added to this phase by a
  // running hook waits for the phase's next run.
  std::vector<PhaseHookId> ids;
  for (auto& h : s->hooks)
    if (h.phase == phase) ids.push_back(h.id);
  for (PhaseHookId id : ids) {
    // Fetched again for each hook, since the one before may have reset the engine state.
    auto* st = EngineSlot();
    if (!st) return;
    auto it = std::find_if(st->hooks.begin(), st->hooks.end(), [id](const Hook& h) { return h.id == id; });
    if (it == st->hooks.end()) continue;  // removed by an earlier hook
    // The copy keeps the callable alive while it runs, even if it removes its own hook.
    auto fn = it->fn;
    try {
      fn();
    } catch (...) {
      LogCurrentException("phase hook " + it->name);
    }
  }
}

void RunPosted() {
  // Only what was queued before this phase began runs now; work posted meanwhile waits a frame.
  std::deque<std::function<void()>> work;
  {
    auto& q = Queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    // Swapped out under the lock and run outside it, so that posted work can itself call Post,
    // which takes the same mutex.
    work.swap(q.items);
  }
  for (auto& fn : work) {
    try {
      fn();
    } catch (...) {
      LogCurrentException("posted work");
    }
  }
}

// The name is looked up at delivery, not when the message was queued, so an object created in
// between can still receive it.
void DeliverMessage(const std::string& objectName, const std::string& method, const std::string& text) {
  GameObject* target = GameObject::Find(objectName);
  if (!target) {
    Debug::LogWarning("SendMessage: object " + objectName + " not found, " + method + " has no receiver!");
    return;
  }
  target->SendMessage(method, text);
}

}  // namespace

void Engine::Step(float unscaledDeltaTime) {
  SetMainThread();
  if (!(unscaledDeltaTime >= 0.0f)) unscaledDeltaTime = 0.0f;  // negative or NaN: a zero-length frame
  auto& st = CurrentEngineState();
  st.stepping = true;

  // BeginFrame
  auto& t = detail::Times();
  t.frameCount += 1;
  t.unscaledDeltaTime = unscaledDeltaTime;
  t.unscaledTime += unscaledDeltaTime;
  t.realtime += unscaledDeltaTime;
  float scaled = unscaledDeltaTime * t.timeScale;
  // The cap applies to scaled time only. With a timeScale of 1 and a maximum of 0.1, a frame of
  // 0.5 seconds moves time by 0.1 but unscaledTime, realtime and the clock by 0.5.
  if (scaled > t.maximumDeltaTime) scaled = t.maximumDeltaTime;
  t.deltaTime = scaled;
  double frameStart = t.time;
  t.time += scaled;
  sys::Clock::AdvanceSeconds(unscaledDeltaTime);
  Scene::BeginFrame();
  RunHooks(FramePhase::BeginFrame);

  // Messages
  RunPosted();
  RunHooks(FramePhase::Messages);

  // FixedUpdate: the steps that fit in the scaled time gone by, the frame's time clamped above.
  t.fixedAccumulator += scaled;
  double fixedTime = frameStart;
  // What is left over carries into the next frame: with a fixed step of 0.02 and an empty
  // accumulator, a frame of 0.05 runs two steps and keeps about 0.01. The test for a positive step
  // prevents an endless loop at zero.
  while (t.fixedAccumulator >= t.fixedDeltaTime && t.fixedDeltaTime > 0.0f) {
    t.fixedAccumulator -= t.fixedDeltaTime;
    fixedTime += t.fixedDeltaTime;
    t.fixedTime = fixedTime;
    t.inFixedStep = true;
    // Starts run before each fixed step as well as before Update, since a step may itself have
    // added components.
    Scene::RunStarts();
    Scene::RunFixedUpdate();
    detail::Scheduler::RunFixedStep();
    t.inFixedStep = false;
  }
  t.fixedTime = t.time;
  RunHooks(FramePhase::FixedUpdate);

  // Update
  Scene::RunStarts();
  Scene::RunUpdate();
  RunHooks(FramePhase::Update);

  // Routines
  detail::Scheduler::RunFrameWaits();
  RunHooks(FramePhase::Routines);

  // LateUpdate
  Scene::RunLateUpdate();
  RunHooks(FramePhase::LateUpdate);

  // EndOfFrame
  detail::Scheduler::RunEndOfFrame();
  RunHooks(FramePhase::EndOfFrame);

  // Destroy
  Scene::RunDestroys();
  RunHooks(FramePhase::Destroy);
  // Read through the slot again, because a callback may have reset the state and left `st`
  // dangling.
  if (EngineSlot()) EngineSlot()->stepping = false;
  detail::Scheduler::Collect();
  Scene::Collect();
}

void Engine::Run(double seconds, float frameTime) {
  // Written as negated comparisons so that NaN is refused along with zero and negative values.
  if (!(frameTime > 0.0f) || !(seconds > 0.0)) return;
  // A part frame is run whole: 1.1 seconds at 0.25 is 4.4, so 5 frames run. The 1e-9 keeps a
  // quotient a hair above a whole number from adding a frame.
  auto frames = static_cast<int64_t>(std::ceil(seconds / frameTime - 1e-9));
  for (int64_t i = 0; i < frames; ++i) Step(frameTime);
}

PhaseHookId Engine::AddPhaseHook(FramePhase phase, std::string name, std::function<void()> hook) {
  auto& s = CurrentEngineState();
  // Ids count up from 1 and are not reused while this state lives, so removing an old id cannot
  // hit a newer hook.
  PhaseHookId id = s.nextHookId++;
  s.hooks.push_back(Hook{id, phase, std::move(name), std::move(hook)});
  return id;
}

void Engine::RemovePhaseHook(PhaseHookId id) {
  auto* s = EngineSlot();
  if (!s) return;
  std::erase_if(s->hooks, [id](const Hook& h) { return h.id == id; });
}

void Engine::Post(std::function<void()> work) {
  // An empty function is dropped here, as calling it in RunPosted would throw
  // std::bad_function_call.
  if (!work) return;
  auto& q = Queue();
  std::lock_guard<std::mutex> lock(q.mutex);
  q.items.push_back(std::move(work));
}

bool Engine::IsMainThread() {
  std::lock_guard<std::mutex> lock(MainThreadMutex());
  return MainThreadId() == std::this_thread::get_id();
}

void Engine::SetMainThread() {
  std::lock_guard<std::mutex> lock(MainThreadMutex());
  MainThreadId() = std::this_thread::get_id();
}

void Engine::SendMessage(std::string objectName, std::string methodName, std::string text) {
  Post([o = std::move(objectName), m = std::move(methodName), x = std::move(text)] { DeliverMessage(o, m, x); });
}

void Engine::Quit() {
  auto& s = CurrentEngineState();
  if (s.quitting) return;
  // Set before any callback, so that a nested Quit returns at once and IsQuitting is already true
  // for the callbacks.
  s.quitting = true;
  Scene::CallApplicationQuit();
  // A copy is walked, so hooks may add or remove quit hooks during the loop; such changes do not
  // affect this run.
  auto hooks = CurrentEngineState().quitHooks;
  for (auto& h : hooks) {
    try {
      h.fn();
    } catch (...) {
      LogCurrentException("quit hook " + h.name);
    }
  }
}

void Engine::AddQuitHook(std::string name, std::function<void()> hook) {
  auto& s = CurrentEngineState();
  for (auto& h : s.quitHooks) {
    if (h.name == name) {
      // The replaced hook keeps its place in the order.
      h.fn = std::move(hook);
      return;
    }
  }
  s.quitHooks.push_back(QuitHook{std::move(name), std::move(hook)});
}

void Engine::RemoveQuitHook(const std::string& name) {
  auto* s = EngineSlot();
  if (!s) return;
  std::erase_if(s->quitHooks, [&](const QuitHook& h) { return h.name == name; });
}

bool Engine::IsQuitting() { return EngineSlot() && EngineSlot()->quitting; }

void Engine::SetFocus(bool focused) {
  auto& s = CurrentEngineState();
  // Repeated reports of the same focus are dropped, so components hear only changes.
  if (s.focused == focused) return;
  s.focused = focused;
  Scene::CallApplicationFocus(focused);
}

void Engine::SetPaused(bool paused) {
  auto& s = CurrentEngineState();
  if (s.paused == paused) return;
  s.paused = paused;
  Scene::CallApplicationPause(paused);
  // Copied after the components were told, so a pause hook added by one of them is included, while
  // changes made by the hooks themselves do not disturb the loop.
  auto hooks = CurrentEngineState().pauseHooks;
  for (auto& h : hooks) {
    try {
      h.fn(paused);
    } catch (...) {
      LogCurrentException("pause hook " + h.name);
    }
  }
}

void Engine::AddPauseHook(std::string name, std::function<void(bool)> hook) {
  auto& s = CurrentEngineState();
  for (auto& h : s.pauseHooks) {
    if (h.name == name) {
      h.fn = std::move(hook);
      return;
    }
  }
  s.pauseHooks.push_back(PauseHook{std::move(name), std::move(hook)});
}

void Engine::RemovePauseHook(const std::string& name) {
  auto* s = EngineSlot();
  if (!s) return;
  std::erase_if(s->pauseHooks, [&](const PauseHook& h) { return h.name == name; });
}

// Without a state the answer is focused, matching the default in EngineState.
bool Engine::HasFocus() { return !EngineSlot() || EngineSlot()->focused; }
bool Engine::IsPaused() { return EngineSlot() && EngineSlot()->paused; }

namespace detail {
bool OnMainThread() { return Engine::IsMainThread(); }
void PostToMain(std::function<void()> work) { Engine::Post(std::move(work)); }
// True from the start of Step until its Destroy hooks have run; the two Collect calls come after
// it is cleared.
bool InFrame() { return EngineSlot() && EngineSlot()->stepping; }
}  // namespace detail

}  // namespace engine
