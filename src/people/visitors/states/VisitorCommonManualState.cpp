/*
 * Holds a visitor at a manual step until a tap or a staff member completes it. Enter records which
 * kind of step it is; a progress message then starts a timed wait whose completion places the
 * order, takes the payment or finishes the consultation. ManualToAuto is the other way out: it
 * cancels that wait and gives the same step to staff. _isWaiting blocks a second wait, and
 * _manualType tells ManualToAuto what to hand over.
 */
#include "people/visitors/states/VisitorCommonManualState.h"

#include "data/services/ITutorialGuide.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "facilities/kinds/PubFsmImpl.h"
#include "facilities/kinds/RestaurantFsmImpl.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMState.h"
#include "people/visitors/states/VisitorPayState.h"

namespace Marovia {

using M = VisitorFSMMsg;

VisitorCommonManualState::VisitorCommonManualState(Visitor* visitor) : TouristFSMState(visitor), _fsmImpl(FsmImpl) {
  Name = VisitorStateName(VisitorFSMState::CommonManual);
}

VisitorCommonManualState::~VisitorCommonManualState() = default;

// In the tutorial's manual mode a wait lasts 1 second whatever was calculated: 6 seconds become 1,
// and so does 0.5. Order and pay waits pass through here; consult and pub order waits do not.
float VisitorCommonManualState::TutorialOr(float seconds) const {
  return _tutorialManager && _tutorialManager->IsManualOperationMode() ? 1.0f : seconds;
}

void VisitorCommonManualState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  switch (static_cast<M>(cmd)) {
    case M::Enter:
      if (datas.empty()) return;
      // A fresh step must clear the flag, or one left set by an earlier wait would make the
      // progress messages return at once.
      _isWaiting = false;
      _manualType = sys::ArgAt<VisitorManualType>(datas, 0);
      if (_tutorialManager) {
        if (_manualType == VisitorManualType::Pay) _tutorialManager->ManualOperation_Step8(_visitor);
        else if (_manualType == VisitorManualType::Order) _tutorialManager->ManualOperation_Step2(_visitor);
      }
      return;
    case M::PayProgress:
      if (_isWaiting || !_fsmImpl) return;
      // The restaurant's timeout hand goes as soon as the tap is accepted, before the progress
      // wait, not when the payment is done.
      if (auto* restaurant = dynamic_cast<RestaurantFsmImpl*>(_fsmImpl))
        restaurant->RemoveTimeOutHand(OperationTimeOutType::Pay, _visitor->TimeOutPoint.Get());
      StartProgress(TutorialOr(_fsmImpl->CalcPayTime()), true, &VisitorCommonManualState::ManualPay);
      return;
    case M::OrderProgress:
      if (_isWaiting || !_fsmImpl) return;
      if (auto* restaurant = dynamic_cast<RestaurantFsmImpl*>(_fsmImpl))
        restaurant->RemoveTimeOutHand(OperationTimeOutType::Order, _visitor->TimeOutPoint.Get());
      StartProgress(TutorialOr(_fsmImpl->CalcOrderTime()), false, &VisitorCommonManualState::ManualOrder);
      return;
    case M::ConsultProgress:
      if (_isWaiting || !_fsmImpl) return;
      StartProgress(_fsmImpl->CalcConsultTime(), false, &VisitorCommonManualState::Consult);
      return;
    case M::PubOrderProgress:
      if (_isWaiting || !_fsmImpl) return;
      StartProgress(_fsmImpl->CalcOrderTime(), false, &VisitorCommonManualState::ManualPubOrder);
      return;
    case M::ManualToAuto:
      ManualToAuto();
      return;
    default:
      return;
  }
}

// Runs one wait and then calls the given member function. The completion runs on a locked shared
// pointer, so the state stays alive through it even if the visitor changes state inside.
void VisitorCommonManualState::StartProgress(float seconds, bool isPay,
                                             void (VisitorCommonManualState::*completion)()) {
  _isWaiting = true;
  std::weak_ptr<VisitorCommonManualState> weak = WeakSelf<VisitorCommonManualState>();
  // The progress callback holds neither the state nor a bare pointer: it asks these references
  // again on each tick, so a visitor or building that has gone is skipped.
  engine::Ref<Visitor> self(_visitor);
  // A tapped payment also moves the building's merge-prop view.
  engine::Ref<Building> building(isPay && _fsmImpl ? _fsmImpl->GetBuilding() : nullptr);
  PerformDelay(
      seconds,
      [weak, self, completion] {
        auto state = weak.lock();
        Visitor* v = self.Get();
        if (!state || !v) return;
        // Cleared before the completion, so a completion that starts another wait does not have
        // its flag wiped afterwards.
        state->_isWaiting = false;
        ((*state).*completion)();
        v->HideProgress(true);
      },
      [self, building](float progress) {
        if (Visitor* v = self.Get())
          if (v->WorkProgressView.Get()) v->SetWorkProgress(progress);
        if (Building* b = building.Get()) b->UpdateMergePropProgress(progress);
      });
}

// Passes the first task's facility and id to the kitchen. The type is reset before the checks, so
// a later ManualToAuto finds no order to hand over, even when there is no restaurant or task.
void VisitorCommonManualState::ManualOrder() {
  _manualType = VisitorManualType::None;
  auto* restaurant = dynamic_cast<RestaurantFsmImpl*>(_fsmImpl);
  if (!restaurant || !_visitor->Data || _visitor->Data->TaskInfos.empty()) return;
  const auto& task = _visitor->FirstTask();
  restaurant->AddChefCookTask(_visitor->Data->Id, task->FacilityType, task->CustomId, true);
}

// The pub's counterpart of ManualOrder: the visitor goes straight to its drink, with no cook task
// in between.
void VisitorCommonManualState::ManualPubOrder() {
  _manualType = VisitorManualType::None;
  auto* pub = dynamic_cast<PubFsmImpl*>(_fsmImpl);
  if (!pub || !_visitor->Data || _visitor->Data->TaskInfos.empty()) return;
  const auto& task = _visitor->FirstTask();
  pub->VisitorManualToDrink(_visitor, task->FacilityType, task->CustomId);
}

void VisitorCommonManualState::ManualPay() {
  // The coins are computed again now, not when the bubble opened.
  VisitorPayState::HandOver(*this, _visitor, _fsmImpl->CalcEarning(_visitor), true);
  if (_tutorialManager) _tutorialManager->ManualOperation_Step10();
}

void VisitorCommonManualState::Consult() { _fsmImpl->ConsultComplete(_visitor); }

// Hands a pending step to staff, if there is someone to take it. Each successful case cancels the
// delay first, so a half-finished tap cannot complete the same step a second time. With a waiter
// present, for example, a tapped order at 50% is dropped and goes to the waiter as a new task.
void VisitorCommonManualState::ManualToAuto() {
  BuildingFsmImpl* impl = _fsmImpl;
  // The conditional yields a temporary list, a copy or an empty one, which the const reference
  // keeps alive to the end of the method.
  const auto& tasks = _visitor->Data ? _visitor->Data->TaskInfos : decltype(_visitor->Data->TaskInfos){};
  std::shared_ptr<TaskInfo> task = tasks.empty() ? nullptr : tasks.front();
  BITrigger* p = task && _building ? _building->FindTrigger(task->CustomId) : nullptr;
  // A type whose staff is missing keeps its bubble: the player can still tap.
  bool keep = false;
  if (impl) {
    switch (_manualType) {
      case VisitorManualType::Order:
        if (auto* restaurant = dynamic_cast<RestaurantFsmImpl*>(impl); restaurant && impl->HadEmployee(EmployeeType::Waiter)) {
          CancelPerformDelay();
          _isWaiting = false;
          if (p) restaurant->AddWaiterOrderTask(_visitor, p->FacilityType, p->CustomId);
          restaurant->RemoveTimeOutHand(OperationTimeOutType::Order, _visitor->TimeOutPoint.Get());
        } else {
          keep = true;
        }
        break;
      case VisitorManualType::Pay:
        // Payment asks CanAutoPay instead of looking for one kind of employee as the other cases
        // do.
        if (impl->CanAutoPay()) {
          CancelPerformDelay();
          _isWaiting = false;
          // The sum is fixed before the switch to PayTheBill, and the visitor is already in
          // WaitForPay when the cashier is told to settle it.
          const int32_t coin = impl->CalcEarning(_visitor);
          _visitor->SwitchFsmState(VisitorStateName(VisitorFSMState::PayTheBill), static_cast<int32_t>(M::WaitForPay), {});
          impl->CashierToSettlement(_visitor->Data ? _visitor->Data->Id : 0, coin);
          if (auto* restaurant = dynamic_cast<RestaurantFsmImpl*>(impl))
            restaurant->RemoveTimeOutHand(OperationTimeOutType::Pay, _visitor->TimeOutPoint.Get());
        } else {
          keep = true;
        }
        break;
      case VisitorManualType::OrderPubDrink:
        if (auto* pub = dynamic_cast<PubFsmImpl*>(impl); pub && impl->HadEmployee(EmployeeType::Waiter)) {
          CancelPerformDelay();
          _isWaiting = false;
          if (task) pub->AddWaiterOrderTask(_visitor, task->FacilityType, task->CustomId);
        } else {
          keep = true;
        }
        break;
      case VisitorManualType::Consult:
        if (impl->HadEmployee(EmployeeType::Salesman)) {
          CancelPerformDelay();
          _isWaiting = false;
          impl->ConsultComplete(_visitor);
        } else {
          keep = true;
        }
        break;
      default:
        break;
    }
  }
  // With keep set, neither the bubble nor _manualType changes, so a running wait goes on and a
  // later ManualToAuto can try again. A type of None falls through and just hides the bubble.
  if (keep) return;
  _visitor->HideManualCon(false);
  _manualType = VisitorManualType::None;
}

}  // namespace Marovia
