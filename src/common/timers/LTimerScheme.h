#pragma once
// Time schemes of keyed timers: a speed factor and a pause flag. Scheme A runs at the engine's
// frame time; scheme B is the game clock, whose speed and pause the game module sets whenever the
// game speed changes or the game pauses or resumes.
namespace Marovia {

class LTimerSchemeConfig {
 public:
  float Speed = 1.0f;
  bool Pause = false;
};

class LTimerScheme {
 public:
  // Each created on first use; reset with the world.
  static LTimerSchemeConfig& A();
  static LTimerSchemeConfig& B();
};

}  // namespace Marovia
