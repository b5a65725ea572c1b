#pragma once
// The ear of the scene. Its volume scales everything heard; pausing it holds every source that
// does not ignore the listener's pause (their time stops advancing).
#include "engine/core/Behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
 public:
  // 1 at start; never below 0.
  static float volume();
  static void SetVolume(float volume);
  static bool pause();
  static void SetPause(bool paused);
};

}  // namespace engine
