/*
 * Works out what a visitor owes, walks it to the pay point and has the amount settled there. Enter
 * stores the amount in _coin before the walk, and the arrival callback passes it to the cashier or
 * opens the manual pay step. CompletePay sends the same stored amount through HandOver, so Enter
 * has to come first; until then _coin is 0.
 */
#include "people/visitors/states/VisitorPayState.h"

#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "facilities/kinds/CinemaFsmImpl.h"
#include "facilities/kinds/OperaHouseFsmImpl.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

VisitorPayState::VisitorPayState(Visitor* visitor) : TouristFSMState(visitor), _fsmImpl(FsmImpl) {
  Name = VisitorStateName(VisitorFSMState::PayTheBill);
}

VisitorPayState::~VisitorPayState() = default;

// Routes by the controller's actual type. Controllers other than the opera house and the cinema
// get PayAndExit with the visitor's front task, or with null when it has no data or no tasks.
void VisitorPayState::HandOver(TouristFSMState& state, Visitor* visitor, int32_t coin, bool isManual) {
  BuildingFsmImpl* impl = state.FsmImpl;
  if (!impl || !visitor) return;
  if (auto* opera = dynamic_cast<OperaHouseFsmImpl*>(impl)) {
    opera->ToTicketMachine(visitor, coin, isManual);
  } else if (auto* cinema = dynamic_cast<CinemaFsmImpl*>(impl)) {
    cinema->ToLiftUp(visitor, coin, isManual);
  } else {
    std::shared_ptr<TaskInfo> task =
        visitor->Data && !visitor->Data->TaskInfos.empty() ? visitor->Data->TaskInfos.front() : nullptr;
    impl->PayAndExit(visitor, coin, task, isManual);
  }
}

void VisitorPayState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  if (!_fsmImpl) return;
  if (cmd == static_cast<int32_t>(VisitorFSMMsg::CompletePay)) {
    HandOver(*this, _visitor, _coin, false);
    return;
  }
  if (cmd != static_cast<int32_t>(VisitorFSMMsg::Enter) || datas.empty()) return;
  auto task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  BITrigger* p = task && _building ? _building->FindTrigger(task->CustomId) : nullptr;
  // Computed before the trigger check, so _coin is refreshed even when no walk starts.
  _coin = _fsmImpl->CalcEarning(_visitor);
  if (!p) return;
  // The walk can outlast the visitor or the state; arrival does nothing unless both still exist.
  engine::Ref<Visitor> self(_visitor);
  std::weak_ptr<VisitorPayState> weak = WeakSelf<VisitorPayState>();
  _visitor->Walk(
      _building->StandALocPos(p),
      [self, weak] {
        Visitor* v = self.Get();
        auto state = weak.lock();
        if (!v || !state) return;
        BuildingFsmImpl* impl = state->_fsmImpl;
        if (impl->CanAutoPay()) impl->CashierToSettlement(v->Data ? v->Data->Id : 0, state->_coin);
        else impl->VisitorToManualState(v, VisitorManualType::Pay);
      },
      p->StandDirA, true);
}

}  // namespace Marovia
