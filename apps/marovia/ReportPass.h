#pragma once
// The runner's pass lines: once the game is load-ready the level pass's state and the growth
// fund's entry (read from the saved voyages and level, so that asking changes nothing); then the
// fund's entry again each time it changes, and each opening of the fund panel.
#include "HeldService.h"

namespace Marovia {
class MaroviaSaveModel;
class PassCardPanelUIExecutor;
}  // namespace Marovia

namespace runner {

class PassReport {
 public:
  void Poll();

 private:
  bool started_ = false;
  int entry_ = -1;
  bool fundShown_ = false;
  HeldService<Marovia::MaroviaSaveModel> save_;
  HeldService<Marovia::PassCardPanelUIExecutor> fund_;
};

}  // namespace runner
