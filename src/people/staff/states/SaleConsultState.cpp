/*
 * Serves one visitor's consultation on a timer. Enter keeps the visitor's id, JudgeWork leads to
 * Work, and Consulted frees the salesman, reports to the shop and asks it for the next one
 * waiting.
 */
#include "people/staff/states/SaleConsultState.h"

#include "facilities/core/BuildingFsmImpl.h"
#include "people/persons/PersonData.h"
#include "people/persons/TaskInfo.h"
#include "people/staff/ClothingShopSale.h"

namespace Marovia {

SaleConsultState::SaleConsultState(Marovia::Employee* employee) : EmployeeFSMState(employee) {
  Name = sys::EnumToString(SaleFSMState::Consult);
}
SaleConsultState::~SaleConsultState() = default;

void SaleConsultState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  EmployeeFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(SaleFSMMsg::Enter) || datas.empty() || !Employee) return;
  auto task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  if (!task) return;
  // Only the id is kept, because the visitor may leave while the salesman writes; Consulted looks
  // it up again.
  _visitorId = task->VisitorId;
  JudgeWork();
}

void SaleConsultState::Work() {
  EmployeeFSMState::Work();
  auto* sale = dynamic_cast<ClothingShopSale*>(Employee);
  if (!sale) return;
  // Set here and not on Enter, so the salesman is not busy before the work really starts.
  if (sale->Data) sale->Data->Status = 1;
  sale->PlayAnimation(SaleAnimState::front_records, false, true);
  // The base time comes from the shop and is 0 without one; the salesman then turns it into its
  // own working time.
  const float consult = FsmImpl ? FsmImpl->CalcConsultTime() : 0.0f;
  std::weak_ptr<SaleConsultState> weak = WeakSelf<SaleConsultState>();
  PerformDelay(
      sale->CalcBehaviorTimeByWorkTime(consult),
      [weak] {
        // The locked pointer keeps the state alive while Consulted switches away from it and goes
        // on using its fields.
        if (auto s = weak.lock()) s->Consulted();
      },
      [weak](float progress) {
        if (auto s = weak.lock(); s && s->Employee->WorkProgressView) s->Employee->SetWorkProgress(progress);
      });
}

void SaleConsultState::Consulted() {
  Employee->HideProgress(true);
  Employee->SwitchFsmState(sys::EnumToString(SaleFSMState::Idle), static_cast<int32_t>(SaleFSMMsg::Idle), {});
  Employee->CompleteAllTask();
  // A visitor that left meanwhile is not told.
  if (!FsmImpl) return;
  if (FsmImpl->HoldsVisitor(_visitorId)) {
    if (Visitor* v = FsmImpl->FindVisitor(_visitorId)) FsmImpl->ConsultComplete(v);
  }
  // Runs even when the visitor has left, so those still waiting are offered the salesman who is
  // now free.
  FsmImpl->OfferWaitingConsult();
}

}  // namespace Marovia
