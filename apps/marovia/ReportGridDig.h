#pragma once
// The grid dig as the player meets it: the screen when it opens, each dug cell with the shovels
// left, each gem found, each level change with the chest it unlocks, and each opened chest with
// the rewards its row pays.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vosk {
class LifetimeScope;
}
namespace Marovia {
struct OpenGridActivityData;
}

namespace runner {

class GridDigReport {
 public:
  // Called every frame inside the activity module; `entered` on the first frame of an entry.
  void Poll(Vosk::LifetimeScope* scope, Marovia::OpenGridActivityData* grid, double t, bool entered);

 private:
  void Remember(const Marovia::OpenGridActivityData& grid);

  bool screenShown_ = false;
  int32_t lv_ = 0;
  bool maxLv_ = false;
  size_t dug_ = 0;
  std::vector<int32_t> found_;
  std::vector<int32_t> chests_;
};

}  // namespace runner
