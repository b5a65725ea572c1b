/*
 * Serves the engine's time values from one shared state and clamps those that callers may set.
 * While a fixed step runs, the scaled delta and clock getters answer with the fixed-step values,
 * and the unscaled ones stay as they are.
 */
#include "engine/core/Time.h"

#include "engine/core/TimeState.h"
#include "runtime/core/StaticState.h"

namespace engine {
namespace detail {

TimeState& Times() {
  static TimeState state;
  static bool registered = false;
  // The reset callback puts back the defaults and clears this flag, so the first call after a
  // reset registers the callback again.
  if (!registered) {
    registered = true;
    sys::StaticState::Register("engine.Time", [] {
      state = TimeState{};
      registered = false;
    });
  }
  return state;
}

}  // namespace detail

using detail::Times;

float Time::deltaTime() {
  auto& t = Times();
  return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() { return Times().unscaledDeltaTime; }
float Time::timeScale() { return Times().timeScale; }
// A negative scale is stored as 0, so -0.5 reads back as 0.
void Time::SetTimeScale(float scale) { Times().timeScale = scale < 0.0f ? 0.0f : scale; }
// A float gets coarser as the clock grows; timeAsDouble gives the same clock without that
// rounding.
float Time::time() {
  auto& t = Times();
  return static_cast<float>(t.inFixedStep ? t.fixedTime : t.time);
}
float Time::unscaledTime() { return static_cast<float>(Times().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(Times().realtime); }
double Time::timeAsDouble() {
  auto& t = Times();
  return t.inFixedStep ? t.fixedTime : t.time;
}
double Time::unscaledTimeAsDouble() { return Times().unscaledTime; }
int32_t Time::frameCount() { return Times().frameCount; }
float Time::fixedDeltaTime() { return Times().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float step) {
  // A zero or negative step would loop for ever; keep the engine's smallest step.
  Times().fixedDeltaTime = step < 0.0001f ? 0.0001f : step;
}
float Time::maximumDeltaTime() { return Times().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float value) { Times().maximumDeltaTime = value < 0.0001f ? 0.0001f : value; }
bool Time::inFixedTimeStep() { return Times().inFixedStep; }

}  // namespace engine
