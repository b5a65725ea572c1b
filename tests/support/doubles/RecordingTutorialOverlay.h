#pragma once
// The tutorial overlay as the tests see it: it answers the mode and step a test sets, and keeps
// every show and message the director sends, in order. No panel is opened.
#include <any>
#include <cstdint>
#include <vector>

#include "common/enums/GameEnums.h"
#include "runtime/core/Args.h"
#include "tutorial/TutorialPanelExecutor.h"
#include "tutorial/TutorialPanelMsg.h"

namespace testsupport {

class RecordingTutorialOverlay : public Marovia::TutorialPanelExecutor {
 public:
  struct Message {
    int32_t id = 0;  // -1 for a show
    sys::Args args;
  };

  void Show(const sys::Args& args = {}) override {
    messages.push_back({-1, args});
    if (followShows && !args.empty()) {
      mode = sys::ArgAt<MaroviaCommon::TutMode>(args, 0);
      step = 1;
    }
  }
  void Invoke(int32_t msgID, const sys::Args& args) override {
    messages.push_back({msgID, args});
    if (followShows && msgID == static_cast<int32_t>(Marovia::TutorialPanelMsg::TutorialNextStep) &&
        (args.empty() || sys::ArgAt<MaroviaCommon::TutMode>(args, 0) == mode))
      ++step;
  }
  std::any InvokeReturn(int32_t msgID, std::any defaultValue, const sys::Args&) override {
    if (msgID == static_cast<int32_t>(Marovia::TutorialPanelQuery::CurTutMode)) return sys::Box(mode);
    if (msgID == static_cast<int32_t>(Marovia::TutorialPanelQuery::CurStep)) return std::any(step);
    return defaultValue;
  }

  MaroviaCommon::TutMode mode = MaroviaCommon::TutMode::None;
  int32_t step = 0;
  // A show starts its mode at step 1 and a next-step message for it moves the step on.
  bool followShows = false;
  std::vector<Message> messages;
};

}  // namespace testsupport
