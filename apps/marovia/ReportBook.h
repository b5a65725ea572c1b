#pragma once
// The runner's collection book lines: each page of the open book once it is built (its entries
// and its bar), and the HUD's book tips once the book has closed.
#include <set>

#include "HeldService.h"

namespace Marovia {
class IllustratedPanelUIExecutor;
}  // namespace Marovia

namespace runner {

class BookReport {
 public:
  void Poll();

 private:
  void Look();

  PanelGate gate_;
  std::set<int> printed_;
  bool open_ = false;
  HeldService<Marovia::IllustratedPanelUIExecutor> executor_;
};

}  // namespace runner
