#pragma once
// The runner's merge-board lines: a board as it opens (its energy and the items in their slots),
// then, while it stays open, each change of energy or items, each goods gained (kind, amount,
// reason), each level reward claimed with the board's earning bonus, the end of a round, and its
// closing.
#include <cstdint>
#include <map>
#include <string>

#include "HeldService.h"

namespace Marovia {
class BuildingMergeManager;
class BuildingMergeUIExecutor;
class MaroviaSaveModel;
}  // namespace Marovia

namespace runner {

class MergeReport {
 public:
  void Poll();

 private:
  void Look();
  void Claims(const void* board);

  PanelGate gate_;
  bool open_ = false;
  bool listening_ = false;
  std::string last_;
  std::map<int32_t, int32_t> rewards_;  // level to its state at the last poll
  int32_t round_ = 0;
  int32_t buff_ = 0;
  HeldService<Marovia::BuildingMergeManager> merge_;
  HeldService<Marovia::BuildingMergeUIExecutor> panel_;
  HeldService<Marovia::MaroviaSaveModel> save_;
  int drops_ = 0;
};

}  // namespace runner
