/*
 * Carries one massage from the service message to rest within a single state. The handler stores
 * the task and calls JudgeWork, Work plays and times the massage, and Massaged gives the task to
 * the sauna. The way back to rest is an ordinary task whose message returns to this same handler.
 */
#include "people/staff/states/ChiropractorWorkState.h"

#include "facilities/kinds/SaunaRoomFsmImpl.h"
#include "people/persons/PersonData.h"
#include "people/persons/TaskInfo.h"
#include "people/staff/Chiropractor.h"
#include "people/staff/StaffFSMEnums.h"

namespace Marovia {


ChiropractorWorkState::ChiropractorWorkState(Marovia::Employee* employee) : EmployeeFSMState(employee) {
  Name = sys::EnumToString(ChiropractorFSMState::Idle);
}
ChiropractorWorkState::~ChiropractorWorkState() = default;

void ChiropractorWorkState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  EmployeeFSMState::OnHandleMessage(cmd, datas);
  if (!Employee || !Employee->Data) return;
  if (cmd == static_cast<int32_t>(ChiropractorFSMMsg::Idle)) {
    Employee->Data->Status = 0;
    Employee->PlayOriAnim();
    Employee->CompleteAllTask();
    return;
  }
  if (cmd != static_cast<int32_t>(ChiropractorFSMMsg::service) || datas.empty()) return;
  _task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  if (!_task) return;
  // Set only once the task is known to exist, so a service message without one leaves the status
  // as it was.
  Employee->Data->Status = 1;
  JudgeWork();
}

void ChiropractorWorkState::Work() {
  EmployeeFSMState::Work();
  if (auto* c = dynamic_cast<Chiropractor*>(Employee)) c->PlayAnimation(ChiropractorAnimState::Back_massaging, true, true);
  std::weak_ptr<ChiropractorWorkState> weak = WeakSelf<ChiropractorWorkState>();
  // Both callbacks hold the state weakly, so a delay that outlives it does nothing.
  PerformDelay(
      Employee->CalcBehaviorTime(static_cast<int32_t>(ChiropractorFSMState::Massaging)),
      [weak] {
        if (auto s = weak.lock()) s->Massaged();
      },
      [weak](float progress) {
        if (auto s = weak.lock(); s && s->Employee->WorkProgressView) s->Employee->SetWorkProgress(progress);
      });
}

void ChiropractorWorkState::Massaged() {
  // The field is emptied before the sauna is told, so a task stored during that call would not be
  // wiped here.
  std::shared_ptr<TaskInfo> task = _task;
  _task.reset();
  if (auto* sauna = dynamic_cast<SaunaRoomFsmImpl*>(FsmImpl)) sauna->OnChiropractorComplete(task);
  Employee->HideProgress(true);
  // Status is not reset here; the Idle message does that when it is handled.
  Employee->AddNewTask(
      std::make_shared<TaskInfo>(sys::EnumToString(ChiropractorFSMState::Idle), static_cast<int32_t>(ChiropractorFSMMsg::Idle)));
  Employee->PerformTask();
}

}  // namespace Marovia
