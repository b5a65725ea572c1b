#pragma once
// The hall's cleaner after a show (CinemaClean), for the cinema and the opera house: Enter (0)
// makes it busy and, 0.5 s of game time later, walks it to the task's point; on arrival
// CleanAnim (4) asks the laziness test and scrubs for the configured time over the working
// speed; then it walks home and is free only once it idles there.
#include <memory>

#include "people/fsm/EmployeeFSMState.h"

namespace Marovia {

struct TaskInfo;

class CleanerCinemaCleanState : public EmployeeFSMState {
 public:
  static constexpr float StartDelay = 0.5f;

  explicit CleanerCinemaCleanState(Marovia::Employee* employee);
  ~CleanerCinemaCleanState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 protected:
  void Work() override;

 private:
  void WalkToPoint(const std::shared_ptr<TaskInfo>& task);
  void Cleaned();
};

}  // namespace Marovia
