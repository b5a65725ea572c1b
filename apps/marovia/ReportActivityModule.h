#pragma once
// The activity module as the player meets it: each entry and exit with the activity's name, the
// loading screen's bar by tens of per cent, the activity screen when it opens, and on the jigsaw
// screen every fragment placed and every line reward paid.
#include <cstdint>
#include <memory>
#include <vector>

#include "HeldService.h"
#include "ReportGridDig.h"

namespace Vosk {
class ModuleSystem;
}
namespace Marovia {
class ActivityLoadingExecutor;
class ActivityModule;
class MaroviaSaveModel;
}  // namespace Marovia

namespace runner {

class ActivityModuleReport {
 public:
  void Poll();

 private:
  HeldService<Marovia::ActivityModule> module_;
  HeldService<Marovia::ActivityLoadingExecutor> loading_;
  HeldService<Marovia::MaroviaSaveModel> save_;
  bool inside_ = false;
  bool screenShown_ = false;
  int32_t loadingTens_ = -1;
  size_t placed_ = 0;
  size_t paid_ = 0;
  const void* jigsaw_ = nullptr;
  GridDigReport grid_;
};

}  // namespace runner
