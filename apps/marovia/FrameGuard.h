#pragma once
// What every report asks first, read once a frame by the frame loop (after the engine's step,
// before the reports): whether the game is load-ready. One look instead of one per report, since
// the manager's accessor takes a lock on each call.
namespace runner {

class FrameGuard {
 public:
  // The loop's look for this frame.
  static void Look();
  // Whether the game was load-ready at this frame's look.
  static bool LoadReady() { return loadReady_; }

 private:
  static inline bool loadReady_ = false;
};

}  // namespace runner
