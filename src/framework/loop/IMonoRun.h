#pragma once
#include "framework/loop/PlayerLoopTiming.h"

namespace Vosk {

// What a scope's engine component forwards the engine's calls to.
class IMonoRun {
 public:
  virtual ~IMonoRun() = default;
  virtual void Run(PlayerLoopTiming timing, float deltaTime) = 0;
};

}  // namespace Vosk
