#pragma once
// The engine's frame time. Written by Engine::Step; read everywhere.
#include <cstdint>

namespace engine {

class Time {
 public:
  static float deltaTime();           // scaled frame time (0 while timeScale is 0)
  static float unscaledDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static float time();                // scaled time since start
  static float unscaledTime();
  static float realtimeSinceStartup();
  static double timeAsDouble();
  static double unscaledTimeAsDouble();
  static int32_t frameCount();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float step);
  static float maximumDeltaTime();
  static void SetMaximumDeltaTime(float value);
  // Inside FixedUpdate: the fixed step; elsewhere the frame time (as the engine reports).
  static bool inFixedTimeStep();
};

}  // namespace engine
