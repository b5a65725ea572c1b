#pragma once
// A viewer in its cinema seat: sits down and tells the cinema, watches for the film's length when
// the cinema starts it, then frees the seat, stands up and leaves through the cinema's exit path.
#include <memory>

#include "people/fsm/TouristFSMState.h"

namespace Marovia {

class CinemaFsmImpl;
struct TaskInfo;

class VisitorWatchFilmState : public TouristFSMState {
 public:
  explicit VisitorWatchFilmState(Visitor* visitor);
  ~VisitorWatchFilmState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 private:
  void EndWatching();

  CinemaFsmImpl* _fsmImpl = nullptr;
  std::shared_ptr<TaskInfo> _task;
};

}  // namespace Marovia
