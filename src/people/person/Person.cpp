/*
 * Drives a person through the tasks queued in Data: the front task stays queued while its state
 * performs it, until NextTask drops it and starts the one behind it. Without a machine, tasks can
 * be queued but nothing runs them.
 */
#include "people/person/Person.h"

namespace Marovia {

Person::Person() = default;
Person::~Person() = default;

void Person::SetFSM(BaseFsmImpl* controller, std::unique_ptr<FSMSystem> machine) {
  _fsmImpl = controller;
  _fsm = std::move(machine);
}

void Person::AddTask(std::shared_ptr<TaskInfo> task) {
  if (task) Data->TaskInfos.push_back(std::move(task));
}

// A null task is not added, so AddNewTask(nullptr) just leaves the queue empty.
void Person::AddNewTask(std::shared_ptr<TaskInfo> task) {
  Data->TaskInfos.clear();
  AddTask(std::move(task));
}

std::shared_ptr<TaskInfo> Person::FirstTask() const {
  return Data->TaskInfos.empty() ? nullptr : Data->TaskInfos.front();
}

void Person::PerformTask() {
  if (Data->TaskInfos.empty() || !_fsm) return;
  // Holds its own reference, as the state may clear or advance the queue while it handles the
  // message.
  std::shared_ptr<TaskInfo> task = Data->TaskInfos.front();
  if (_fsm->CurStateName() != task->FsmStateName) _fsm->Run(task->FsmStateName);
  _fsm->HandleMessage(task->FsmStateMsg, sys::Args{std::any(task)});
}

void Person::CompleteAllTask() { Data->TaskInfos.clear(); }

void Person::NextTask() {
  if (!Data->TaskInfos.empty()) Data->TaskInfos.erase(Data->TaskInfos.begin());
  PerformTask();
}

void Person::SwitchFsmState(const std::string& name, int32_t cmd, const sys::Args& args) {
  if (!_fsm) return;
  _fsm->Run(name);
  _fsm->HandleMessage(cmd, args);
}

void Person::Join(int32_t pathId) { Data->PathID = pathId; }
void Person::Leave() { Data->PathID = 0; }

}  // namespace Marovia
