#pragma once
// Shared core of the main-thread coroutines (routines and tasks): a suspended coroutine is a
// Waiter; what it waits for resumes it through a Continuation, which does nothing once the
// coroutine has moved on, been stopped or been freed. Nothing here is for game code.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace engine::detail {

class TaskStateBase;

class Waiter : public std::enable_shared_from_this<Waiter> {
 public:
  Waiter() = default;
  Waiter(const Waiter&) = delete;
  Waiter& operator=(const Waiter&) = delete;
  virtual ~Waiter() = default;

  // Resumes the coroutine after its wait ended (main thread only).
  virtual void ResumeFromWait() = 0;
  // Ends the coroutine without resuming it (routines are stopped, tasks cancelled).
  virtual void Abort() = 0;

  // Tasks created while this coroutine's body ran; cancelled when it is stopped or cancelled.
  void AddChild(const std::shared_ptr<TaskStateBase>& child);
  void CancelChildren();

  uint64_t epoch = 0;       // one per suspension
  bool suspended = false;   // waiting on something
  bool running = false;     // its body is executing
  Waiter* outer = nullptr;  // coroutine that was current when this one took over
  std::exception_ptr pending;  // raised inside the coroutine when it resumes
  std::vector<std::weak_ptr<TaskStateBase>> children;
};

// Key that resumes a coroutine from one particular suspension.
struct Continuation {
  std::weak_ptr<Waiter> waiter;
  uint64_t epoch = 0;
  bool Valid() const;
};

// The coroutine whose body runs now on the main thread (null outside coroutines).
Waiter* CurrentWaiter();
// Makes `w` current before its body runs (remembers the one it replaces).
void EnterBody(Waiter& w);
// Marks `w` suspended and gives the key that resumes it.
Continuation Suspend(Waiter& w);
// The body of `w` stopped running (suspended or finished): the previous coroutine is current again.
void LeaveBody(Waiter& w);
// Resumes the coroutine if it still waits on that suspension; true when it was resumed.
bool Resume(const Continuation& c);

// Waits handled by the frame loop.
enum class WaitKind { Frames, ScaledTime, RealTime, Until, While, EndOfFrame, FixedStep, Ready };

struct WaitCondition {
  WaitKind kind = WaitKind::Frames;
  int32_t frame = 0;    // Frames: resume once frameCount reaches it; others: not before the next frame
  double until = 0.0;   // ScaledTime / RealTime
  std::function<bool()> predicate;  // Until / While
};

// Suspends `w` until the wait is over; the frame loop resumes it.
void Park(Waiter& w, WaitCondition condition);
// Rethrows an error stored for the coroutine while it waited (a throwing wait predicate).
void RethrowPending(Waiter& w);

}  // namespace engine::detail
