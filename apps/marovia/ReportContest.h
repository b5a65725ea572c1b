#pragma once
// The runner's line of the two-team contest: once the game is load-ready whether the HUD shows
// the contest's entry ("contest entry: shown" or "hidden"), then each change.
#include "HeldService.h"

namespace Marovia {
class ChristmasActivityManager;
}

namespace runner {

class ContestReport {
 public:
  void Poll();
  // Before this time Poll reads nothing: the frame loop need not call it (the first look has none).
  double NextLook() const { return started_ ? next_ : 0.0; }

 private:
  bool started_ = false;
  bool shown_ = false;
  double next_ = 0.0;  // the next look
  HeldService<Marovia::ChristmasActivityManager> contest_;
};

}  // namespace runner
