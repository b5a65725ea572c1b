#pragma once
// The runner's tutorial lines: each guided mode as it starts, each step it reaches, and its end.
#include <cstdint>

#include "HeldService.h"
#include "common/enums/GameEnums.h"

namespace Marovia {
class TutorialManager;
}  // namespace Marovia

namespace runner {

class TutorialReport {
 public:
  void Poll();

 private:
  MaroviaCommon::TutMode mode_ = MaroviaCommon::TutMode::None;
  int32_t step_ = 0;
  // Mode and step are asked only when the director or its count of changes moved.
  Marovia::TutorialManager* asked_ = nullptr;
  uint64_t changes_ = 0;
  int drops_ = 0;
  HeldService<Marovia::TutorialManager> tutorial_;
};

}  // namespace runner
