#pragma once
// A walking character (visitor or employee). Controllers never move it directly: they queue task
// records and the person's state machine performs the first one.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "people/fsm/FSMSystem.h"
#include "people/person/PersonData.h"
#include "runtime/core/Args.h"
#include "runtime/core/TypeName.h"

namespace Marovia {

class BaseFsmImpl;

class Person : public engine::MonoBehaviour {
  SYS_TYPE(Person, "Marovia.Person", engine::MonoBehaviour)
 public:
  Person();
  ~Person() override;

  std::shared_ptr<PersonData> Data = std::make_shared<PersonData>();
  float MoveSpeed = 1.0f;

  // Binds the person to a controller and a machine (replacing any earlier one).
  void SetFSM(BaseFsmImpl* controller, std::unique_ptr<FSMSystem> machine);
  BaseFsmImpl* FsmImpl() const { return _fsmImpl; }
  FSMSystem* Fsm() const { return _fsm.get(); }

  // Task queue.
  void AddTask(std::shared_ptr<TaskInfo> task);
  void AddNewTask(std::shared_ptr<TaskInfo> task);
  // Switches the machine to the first task's state (unless there already) and sends it the
  // task's message with the task.
  void PerformTask();
  void CompleteAllTask();
  void NextTask();
  std::shared_ptr<TaskInfo> FirstTask() const;
  void SwitchFsmState(const std::string& name, int32_t cmd, const sys::Args& args);

  // Walk grids: a floor id on deck, a building id inside a facility.
  void Join(int32_t pathId);
  void Leave();

  void ShowContent(bool show) { ContentShown = show; }
  void HideProgress(bool) { ProgressShown = false; }
  void ShowProgressCon(bool show) { ProgressShown = show; }
  void PauseAnim(bool pause) { AnimPaused = pause; }
  void AnimSpeed(float speed) { AnimSpeedValue = speed; }
  void CancelWalk() {}

  bool ContentShown = true;
  bool ProgressShown = false;
  bool AnimPaused = false;
  float AnimSpeedValue = 1.0f;

 private:
  BaseFsmImpl* _fsmImpl = nullptr;
  std::unique_ptr<FSMSystem> _fsm;
};

}  // namespace Marovia
