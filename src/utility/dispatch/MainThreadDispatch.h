#pragma once
// Work arising on other threads reaches the main thread here. Fire-and-forget work and awaitable
// calls run in a frame step of the call provider's per-frame pass while the elapsed time, tested
// before each item, is at most MaxWorkTimeMs; condition waits are tested once a frame.
//
// Awaitable calls block the calling worker thread until the main thread has run the work (or the
// time-out passes) and return its value or rethrow its error; on the main thread they run at once.
// A thread has at most one call of each kind in flight. Work posted before Initialize waits in the
// queue and runs once the dispatch is initialised; before Initialize the engine's main thread
// stands in for the main thread (its calls run at once), and an awaited call or condition wait
// of another thread fails with std::logic_error instead of blocking.
#include <any>
#include <chrono>
#include <cstdint>
#include <functional>
#include <stdexcept>

#include "runtime/core/Args.h"

namespace Stagio_Tools::Components {

class TimeoutException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class MainThreadDispatch {
 public:
  using Delegate = std::function<std::any(const sys::Args&)>;
  using TimeSpan = std::chrono::milliseconds;

  static void Initialize();
  static bool CheckAccess();
  static int32_t MaxWorkTimeMs();
  // Below 1 throws std::out_of_range ("value": "The max work time must be larger than zero.").
  static void SetMaxWorkTimeMs(int32_t value);

  static void InvokeAsync(std::function<void()> action);
  static void InvokeAsync(Delegate callable, sys::Args args);

  static void Invoke(std::function<void()> action);
  static void Invoke(std::function<void()> action, TimeSpan timeout);
  template <class T>
  static T Invoke(std::function<T()> function) {
    return std::any_cast<T>(InvokeFunction([f = std::move(function)] { return std::any(f()); }, nullptr));
  }
  template <class T>
  static T Invoke(std::function<T()> function, TimeSpan timeout) {
    return std::any_cast<T>(InvokeFunction([f = std::move(function)] { return std::any(f()); }, &timeout));
  }
  static std::any Invoke(Delegate callable, sys::Args args);
  static std::any Invoke(Delegate callable, TimeSpan timeout, sys::Args args);

  // Blocks the calling thread until, on the main thread, `tester` returned true and `awaiter` ran.
  static void Await(std::function<bool()> tester, std::function<void()> awaiter);

  // The frame step (the call provider's per-frame listener).
  static void OnUpdate();

 private:
  static std::any InvokeFunction(std::function<std::any()> function, const TimeSpan* timeout);
};

}  // namespace Stagio_Tools::Components
