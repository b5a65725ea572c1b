#pragma once
// A diner at a buffet counter (BuffetTake): Enter (0) takes food for the take time, facing by the
// counter; then the next step starts, the task's follow-up runs, the counter is free and the
// queue moves on.
#include <memory>

#include "people/fsm/TouristFSMState.h"

namespace Marovia {

struct TaskInfo;

class VisitorBuffetFoodState : public TouristFSMState {
 public:
  explicit VisitorBuffetFoodState(Visitor* visitor);
  ~VisitorBuffetFoodState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 private:
  void EndTaking(const std::shared_ptr<TaskInfo>& task);
};

}  // namespace Marovia
