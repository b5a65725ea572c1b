#pragma once
// Things a routine or task can wait for with co_await. Each wait ends on the main thread, in the
// frame phase named below, and never in the frame in which it began.
//   co_await NextFrame{};                  the Routines phase of the next frame
//   co_await WaitForSeconds{s};            s seconds of scaled time (stalls while timeScale is 0)
//   co_await WaitForSecondsRealtime{s};    s seconds of unscaled time
//   co_await WaitForEndOfFrame{};          the EndOfFrame phase (of this frame when started before it)
//   co_await WaitForFixedUpdate{};         after the next fixed step's FixedUpdate calls
//   co_await WaitUntil{pred};  co_await WaitWhile{pred};   checked once a frame
//   co_await Frames(n);  co_await Delay(s);  co_await Delay(s, true /*unscaled*/);
// g++ 12 destroys a capturing lambda made inside a co_await expression twice: give a predicate
// that captures to a named wait first (`WaitUntil until{[x] { ... }}; co_await until;`).
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/routine/Waiter.h"

namespace engine {

namespace detail {
// The frame-loop wait behind every awaitable here.
struct ParkedWait {
  WaitCondition condition;
  Waiter* waiter = nullptr;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    waiter = &h.promise().waiter();
    Park(*waiter, std::move(condition));
  }
  void await_resume() {
    if (waiter) RethrowPending(*waiter);
  }
};
WaitCondition AfterFrames(int32_t frames);
WaitCondition AfterScaledSeconds(double seconds);
WaitCondition AfterRealSeconds(double seconds);
}  // namespace detail

struct NextFrame : detail::ParkedWait {
  NextFrame() { condition = detail::AfterFrames(1); }
};

struct WaitForSeconds : detail::ParkedWait {
  explicit WaitForSeconds(float seconds) { condition = detail::AfterScaledSeconds(seconds); }
};

struct WaitForSecondsRealtime : detail::ParkedWait {
  explicit WaitForSecondsRealtime(float seconds) { condition = detail::AfterRealSeconds(seconds); }
};

struct WaitForEndOfFrame : detail::ParkedWait {
  WaitForEndOfFrame() { condition.kind = detail::WaitKind::EndOfFrame; }
};

struct WaitForFixedUpdate : detail::ParkedWait {
  WaitForFixedUpdate() { condition.kind = detail::WaitKind::FixedStep; }
};

// Waits until the predicate is true (checked once a frame, from the next frame on).
struct WaitUntil : detail::ParkedWait {
  explicit WaitUntil(std::function<bool()> predicate) {
    condition.kind = detail::WaitKind::Until;
    condition.predicate = std::move(predicate);
  }
};

// Waits while the predicate is true.
struct WaitWhile : detail::ParkedWait {
  explicit WaitWhile(std::function<bool()> predicate) {
    condition.kind = detail::WaitKind::While;
    condition.predicate = std::move(predicate);
  }
};

// Waits `frames` frames (at least one).
inline detail::ParkedWait Frames(int32_t frames) {
  return detail::ParkedWait{detail::AfterFrames(frames < 1 ? 1 : frames)};
}

// Waits `seconds` of scaled time, or of unscaled time when `unscaled`.
inline detail::ParkedWait Delay(double seconds, bool unscaled = false) {
  return detail::ParkedWait{unscaled ? detail::AfterRealSeconds(seconds) : detail::AfterScaledSeconds(seconds)};
}

}  // namespace engine
