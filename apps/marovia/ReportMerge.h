#pragma once
// The runner's merge-board lines: a board as it opens (its energy and the items in their slots),
// then, while it stays open, each change of energy or items, and its closing.
#include <string>

namespace runner {

class MergeReport {
 public:
  void Poll();

 private:
  bool open_ = false;
  std::string last_;
};

}  // namespace runner
