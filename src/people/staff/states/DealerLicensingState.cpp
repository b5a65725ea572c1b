/*
 * Deals one round for the room. The message marks the dealer busy and calls JudgeWork, Work plays
 * the animation for the dealer's behaviour time, and Dealt sets the dealer idle before it ends the
 * round.
 */
#include "people/staff/states/DealerLicensingState.h"

#include "facilities/kinds/YLZXFsmImpl.h"
#include "people/staff/Dealer.h"

namespace Marovia {

DealerLicensingState::DealerLicensingState(Marovia::Employee* employee) : EmployeeFSMState(employee) {
  Name = sys::EnumToString(DealerFSMstate::LicensingState);
}
DealerLicensingState::~DealerLicensingState() = default;

void DealerLicensingState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  EmployeeFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(DealerFSMMsg::LicensingMsg) || !Employee) return;
  if (Employee->Data) Employee->Data->Status = 1;
  JudgeWork();
}

void DealerLicensingState::Work() {
  EmployeeFSMState::Work();
  auto* dealer = dynamic_cast<Dealer*>(Employee);
  if (!dealer) return;
  dealer->PlayAnimation(DealerAnimState::Front_licensing, false, true);
  std::weak_ptr<DealerLicensingState> weak = WeakSelf<DealerLicensingState>();
  PerformDelay(
      dealer->CalcBehaviorTime(static_cast<int32_t>(DealerFSMstate::LicensingState)),
      [weak] {
        // The locked pointer keeps the state alive through Dealt, which still reads its own fields
        // after switching the dealer to another state.
        if (auto s = weak.lock()) s->Dealt();
      },
      [weak](float progress) {
        if (auto s = weak.lock(); s && s->Employee->WorkProgressView) s->Employee->SetWorkProgress(progress);
      });
}

void DealerLicensingState::Dealt() {
  Employee->HideProgress(true);
  // The dealer is switched to idle and its tasks are cleared before TexasEnd, so work given out by
  // that call is not wiped here.
  Employee->SwitchFsmState(sys::EnumToString(DealerFSMstate::Idle), static_cast<int32_t>(DealerFSMMsg::Idle), {});
  Employee->CompleteAllTask();
  if (auto* centre = dynamic_cast<YLZXFsmImpl*>(FsmImpl)) centre->TexasEnd();
}

}  // namespace Marovia
