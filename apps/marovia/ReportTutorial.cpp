/*
 * Polls the tutorial director and prints a line when its mode or step differs from the last one
 * seen. Cheap change markers are compared first, so an unchanged director costs no mode or step
 * query.
 */
#include "ReportTutorial.h"

#include <cstdio>
#include <string>

#include "engine/core/Time.h"
#include "runtime/core/EnumNames.h"
#include "tutorial/TutorialManager.h"

namespace runner {

using MaroviaCommon::TutMode;

void TutorialReport::Poll() {
  auto* tutorial = tutorial_.Get();
  const uint64_t changes = Marovia::TutorialManager::StateChanges();
  if (tutorial == asked_ && changes == changes_ && tutorial_.drops() == drops_) return;
  asked_ = tutorial;
  changes_ = changes;
  drops_ = tutorial_.drops();
  const TutMode mode = tutorial ? tutorial->CurMode() : TutMode::None;
  const int32_t step = mode == TutMode::None ? 0 : tutorial->CurStep();
  if (mode == mode_ && step == step_) return;
  const double t = engine::Time::unscaledTimeAsDouble();
  // The old mode closes before the new one opens: going from one mode straight to another prints
  // done, started, then step. A new step in the same mode prints the step alone.
  if (mode_ != TutMode::None && mode != mode_)
    std::printf("marovia: %.2f s tutorial %s: done\n", t, sys::EnumToString(mode_).c_str());
  if (mode != TutMode::None) {
    if (mode != mode_) std::printf("marovia: %.2f s tutorial %s: started\n", t, sys::EnumToString(mode).c_str());
    std::printf("marovia: %.2f s tutorial %s: step %d\n", t, sys::EnumToString(mode).c_str(), step);
  }
  mode_ = mode;
  step_ = step;
}

}  // namespace runner
