#pragma once
// A band of light swept across a UI graphic. effectFactor is where the band is (0 before the
// start edge, 1 past the far edge); the player moves it from 0 to 1 over `duration` seconds,
// after an initial delay, and when looping waits loopDelay seconds between sweeps.
#include <cstdint>

#include "engine/core/MonoBehaviour.h"

namespace Marovia {

enum class ShineArea : int32_t { RectTransform = 0, Fit = 1, Character = 2 };

struct ShinePlayer {
  bool play = false;
  bool loop = true;
  float duration = 1.0f;
  float initialPlayDelay = 0.0f;
  float loopDelay = 0.0f;
  bool ignoreTimeScale = false;
};

class ShineEffect : public engine::MonoBehaviour {
 public:
  float effectFactor = 0.0f;
  float width = 0.25f;
  float rotation = 135.0f;
  float softness = 1.0f;
  float brightness = 1.0f;
  float gloss = 1.0f;
  ShineArea effectArea = ShineArea::RectTransform;
  ShinePlayer effectPlayer;

  // Starts the sweep; with `reset`, from the beginning (before the initial delay).
  void Play(bool reset = true);
  void Stop(bool reset = true);
  bool isPlaying() const { return playing_; }

  void Update() override;

 private:
  bool playing_ = false;
  // Seconds since the sweep started, the initial delay included.
  float time_ = 0.0f;
};

}  // namespace Marovia
