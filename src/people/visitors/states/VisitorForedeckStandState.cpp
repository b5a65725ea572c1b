/*
 * Handles a stay at the railing that a scenery event may come before or cut short. Enter stores
 * the task and reaches StartWait either directly or through the event manager, which is given it
 * as a callback. SceneryCD shows a countdown that leads into the visitor's own event, and
 * CancelSceneryCD closes the stay. The wait and the cancel both end in Resume, where _task tells
 * whether the stay is still open.
 */
#include "people/visitors/states/VisitorForedeckStandState.h"

#include "data/config/records/KeyEnums.h"
#include "data/services/IVoyageEvents.h"
#include "facilities/core/Building.h"
#include "facilities/kinds/ForedeckFsmImpl.h"
#include "people/persons/TaskInfo.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"
#include "ui/deck/NewSceneryCDView.h"

namespace Marovia {

using M = VisitorFSMMsg;

VisitorForedeckStandState::VisitorForedeckStandState(Visitor* visitor)
    : TouristFSMState(visitor), _fsmImpl(dynamic_cast<ForedeckFsmImpl*>(FsmImpl)) {
  Name = VisitorStateName(VisitorFSMState::ForedeckStand);
}
VisitorForedeckStandState::~VisitorForedeckStandState() = default;

void VisitorForedeckStandState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  if (!_fsmImpl || !_building) return;
  switch (static_cast<M>(cmd)) {
    case M::Enter: {
      if (datas.empty()) return;
      _task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
      if (!_task) return;
      std::weak_ptr<VisitorForedeckStandState> weak = WeakSelf<VisitorForedeckStandState>();
      auto start = [weak] {
        if (auto s = weak.lock()) s->StartWait();
      };
      // With an event manager, the wait begins when the manager runs the callback; without one it
      // begins at once.
      if (_eventManager) _eventManager->AssignSceneryEvent(_visitor, start);
      else start();
      return;
    }
    case M::SceneryCD: {
      NewSceneryCDView* view = _visitor->newSceneryCDView.Get();
      // The event type is the second argument, so a message with fewer than two is ignored.
      if (!view || datas.size() < 2) return;
      const auto type = sys::ArgAt<SailingEventType>(datas, 1);
      view->gameObject()->SetActive(true);
      view->Init(type, false);
      engine::Ref<Visitor> self(_visitor);
      engine::Ref<NewSceneryCDView> shown(view);
      // View and visitor are checked separately, so the visitor's event still starts if the view
      // is gone when the countdown ends.
      view->SetCD(
          [self, shown] {
            if (NewSceneryCDView* v = shown.Get()) v->HideView();
            if (Visitor* visitor = self.Get()) visitor->PlaySceneryEventCD();
          },
          true);
      return;
    }
    case M::CancelSceneryCD:
      // The wait is dropped before Resume is called directly, so that it does not run on for a
      // visitor already sent away.
      CancelPerformDelay();
      if (NewSceneryCDView* view = _visitor->newSceneryCDView.Get()) view->HideView();
      _visitor->HideEventTip();
      Resume();
      return;
    default: return;
  }
}

void VisitorForedeckStandState::StartWait() {
  std::weak_ptr<VisitorForedeckStandState> weak = WeakSelf<VisitorForedeckStandState>();
  // The length is looked up under ForedeckSit (9030), so a change to the deck chair's time changes
  // this wait too.
  PerformDelay(
      _fsmImpl->CalcBehaviorTime(static_cast<int32_t>(VisitorFSMState::ForedeckSit)),
      [weak] {
        if (auto s = weak.lock()) s->Resume();
      },
      nullptr);
}

void VisitorForedeckStandState::Resume() {
  // An empty _task means the stay is already closed: a cancel after the wait has ended returns
  // here and cannot free the slot or send the visitor on a second time.
  if (!_task) return;
  // The slot is found through _task, so it must be freed before the reset below.
  if (auto slot = _building->FindFacilityData(_task->FacilityType, _task->CustomId)) slot->SetIdle();
  _task.reset();
  _visitor->CompleteAllTask();
  if (!_fsmImpl->CheckActivity(_visitor)) _fsmImpl->VisitorToExit(_visitor);
}

}  // namespace Marovia
