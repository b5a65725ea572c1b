#pragma once
// The foredeck's activity steps: drawing by the painter or praying by the praying character, each
// producing one collection prop for the open activity. Drawing ends with its own wait; praying
// ends with the character's prayer animation while its wait only shows the progress. Skipping
// (the activity closing) ends the step at once and still credits the prop.
#include <memory>

#include "common/enums/GameEnums.h"
#include "people/fsm/TouristFSMState.h"

namespace Marovia {

class ForedeckFsmImpl;
struct TaskInfo;

class VisitorForedeckActivityState : public TouristFSMState {
 public:
  ~VisitorForedeckActivityState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 protected:
  VisitorForedeckActivityState(Visitor* visitor, bool pray);
  void Finish();

  ForedeckFsmImpl* _fsmImpl = nullptr;
  std::shared_ptr<TaskInfo> _task;
  float _visitorLocZ = 0.0f;

 private:
  const bool _pray;
  bool _running = false;
};

class VisitorForedeckDrawState : public VisitorForedeckActivityState {
 public:
  explicit VisitorForedeckDrawState(Visitor* visitor);
  ~VisitorForedeckDrawState() override;
};

class VisitorForedeckPrayState : public VisitorForedeckActivityState {
 public:
  explicit VisitorForedeckPrayState(Visitor* visitor);
  ~VisitorForedeckPrayState() override;
};

}  // namespace Marovia
