/*
 * Advances a clock while playing and turns it into an effect factor from 0 to 1. Play and Stop
 * without a reset keep the clock, so playback resumes where it stood.
 */
#include "common/widgets/ShineEffect.h"

#include "engine/core/Time.h"
#include <cmath>

#include "engine/math/Mathf.h"

namespace Marovia {

void ShineEffect::Play(bool reset) {
  if (reset) {
    time_ = 0.0f;
    effectFactor = 0.0f;
  }
  effectPlayer.play = true;
  playing_ = true;
}

void ShineEffect::Stop(bool reset) {
  playing_ = false;
  effectPlayer.play = false;
  if (reset) {
    time_ = 0.0f;
    effectFactor = 0.0f;
  }
}

void ShineEffect::Update() {
  if (!playing_) return;
  time_ += effectPlayer.ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
  // Keeps the divisions below away from zero.
  const float duration = effectPlayer.duration > 0.0f ? effectPlayer.duration : 0.0001f;
  float t = time_ - effectPlayer.initialPlayDelay;
  if (t < 0.0f) {
    effectFactor = 0.0f;
    return;
  }
  if (!effectPlayer.loop) {
    effectFactor = engine::Mathf::Clamp01(t / duration);
    if (t >= duration) playing_ = false;
    return;
  }
  // The factor rests at 1 during the loop delay: with duration 1 and delay 0.5, t = 1.7 gives 0.2
  // and t = 2.8 gives 1.3, clamped to 1.
  const float cycle = duration + (effectPlayer.loopDelay > 0.0f ? effectPlayer.loopDelay : 0.0f);
  float inCycle = static_cast<float>(std::fmod(static_cast<double>(t), static_cast<double>(cycle)));
  effectFactor = engine::Mathf::Clamp01(inCycle / duration);
}

}  // namespace Marovia
