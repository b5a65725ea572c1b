#pragma once
// The ship's level and experience: once the game is load-ready, and again at each change (a
// level-up, or experience gained within the level).
#include <cstdint>

#include "HeldService.h"

namespace Marovia {
class MaroviaSaveModel;
class AssetsManager;
}  // namespace Marovia

namespace runner {

class LevelUpReport {
 public:
  void Poll();

 private:
  HeldService<Marovia::MaroviaSaveModel> save_;
  HeldService<Marovia::AssetsManager> assets_;
  bool shown_ = false;
  int32_t lv_ = 0;
  int32_t exp_ = 0;
};

}  // namespace runner
