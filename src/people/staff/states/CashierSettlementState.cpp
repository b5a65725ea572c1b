/*
 * Times one payment and hands the cashier on. The Enter message brings the payer's task as its
 * first argument; from it come the coins shown, and a delay then drives the progress bar and the
 * building's own progress. When the delay ends, the cashier goes idle, the payer is told to
 * complete its payment and the next waiting payer is offered.
 */
#include "people/staff/states/CashierSettlementState.h"

#include "facilities/core/Building.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "people/staff/Cashier.h"
#include "people/staff/StaffFSMEnums.h"
#include "people/visitors/Visitor.h"

namespace Marovia {

CashierSettlementState::CashierSettlementState(Marovia::Employee* employee) : EmployeeFSMState(employee) {
  Name = sys::EnumToString(CashierFSMState::Settlement);
}
CashierSettlementState::~CashierSettlementState() = default;

void CashierSettlementState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  EmployeeFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(CashierFSMMsg::Enter) || !Employee || !FsmImpl || datas.empty()) return;
  auto task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  // A null task still runs the full delay, only with zero coins.
  _coin = task ? task->Coin : 0;
  const float seconds = Employee->CalcBehaviorTimeByWorkTime(FsmImpl->CalcPayTime());
  if (Employee->WorkProgressView) Employee->SetProgressCoin(_coin);
  // The delay's callbacks hold the state weakly, so a pending payment does not keep it alive, and
  // a callback that comes after its end does nothing.
  std::weak_ptr<CashierSettlementState> weak = WeakSelf<CashierSettlementState>();
  engine::Ref<Marovia::Building> building(Building);
  PerformDelay(
      seconds,
      [weak] {
        if (auto s = weak.lock()) s->End();
      },
      [weak, building](float progress) {
        auto s = weak.lock();
        if (!s) return;
        if (s->Employee->WorkProgressView) s->Employee->SetWorkProgress(progress);
        if (Marovia::Building* b = building.Get()) {
          b->SetCollectCoinProgress(progress);
          b->UpdateMergePropProgress(progress);
        }
      });
}

void CashierSettlementState::End() {
  Marovia::Employee* cashier = Employee;
  BuildingFsmImpl* impl = FsmImpl;
  cashier->HideProgress(true);
  // Taken before the switch below, since the idle state clears the task queue on the Idle message.
  // With no task the id is 0.
  const int32_t vId = cashier->Data && !cashier->Data->TaskInfos.empty() ? cashier->FirstTask()->VisitorId : 0;
  cashier->SwitchFsmState(sys::EnumToString(CashierFSMState::Idle), static_cast<int32_t>(CashierFSMMsg::Idle), {});
  // The payer may have left during the delay, so it is looked up again by id.
  if (impl->HoldsVisitor(vId)) {
    if (Visitor* payer = impl->FindVisitor(vId)) payer->SendToMachine(static_cast<int32_t>(VisitorFSMMsg::CompletePay), {});
  }
  // A payer that came while this one was settled is offered to the cashier (or its bubble) now.
  impl->OfferWaitingPayer();
}

}  // namespace Marovia
