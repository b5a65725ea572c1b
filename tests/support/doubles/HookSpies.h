#pragma once
// Spies of the tutorial and analytics hooks that built features call at their points: each
// records the calls it receives, in order, and may run a check at the moment of the call.
#include <functional>
#include <string>
#include <vector>

#include "support/doubles/TrackManagerSpy.h"
#include "support/doubles/TutorialManagerSpy.h"
#include "tutorial/TutorialManager.h"

namespace testdoubles {

class TutorialStepSpy : public testsupport::TutorialManagerSpy {
 public:
  void BuildRestaurantStep6() override { Reached("BuildRestaurantStep6"); }
  void DIYStep5() override { Reached("DIYStep5"); }
  void DIYStep6() override { Reached("DIYStep6"); }
  void DIYStep8(Rect) override { Reached("DIYStep8"); }
  void DIYStep9(Rect) override { Reached("DIYStep9"); }
  void DIYEnd() override { Reached("DIYEnd"); }
  void ClearAreaStep4() override { Reached("ClearAreaStep4"); }

  std::vector<std::string> steps;
  // Runs at each step, with its name.
  std::function<void(const std::string&)> onStep;

 private:
  void Reached(const std::string& step) {
    steps.push_back(step);
    if (onStep) onStep(step);
  }
};

// The analytics hooks: the analytics spy keeps every report.
using TrackHookSpy = testsupport::TrackManagerSpy;

}  // namespace testdoubles
