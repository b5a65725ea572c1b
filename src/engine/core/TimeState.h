#pragma once
// The frame-time values behind Time, written by Engine::Step. Internal to the engine.
#include <cstdint>

namespace engine::detail {

struct TimeState {
  double time = 0.0;           // scaled
  double unscaledTime = 0.0;
  double realtime = 0.0;
  double fixedTime = 0.0;
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float timeScale = 1.0f;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 0.3333333f;
  int32_t frameCount = 0;
  bool inFixedStep = false;
  double fixedAccumulator = 0.0;
};

TimeState& Times();

}  // namespace engine::detail
