#pragma once
// The bottle sort as the player meets it: its screen when it opens, every judged row with its
// right and wrong slots and the bottles left, and every won level with the rewards it paid.
#include <cstdint>
#include <string>

#include "HeldService.h"

namespace Marovia {
class ActivityModule;
class MaroviaSaveModel;
}  // namespace Marovia

namespace runner {

class BottleSortReport {
 public:
  void Poll();

 private:
  HeldService<Marovia::ActivityModule> module_;
  HeldService<Marovia::MaroviaSaveModel> save_;
  bool screenShown_ = false;
  bool watching_ = false;
  const void* record_ = nullptr;
  size_t judged_ = 0;
  int32_t lv_ = 0;
  int32_t bottles_ = 0;
};

}  // namespace runner
