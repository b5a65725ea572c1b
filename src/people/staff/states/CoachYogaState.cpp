/*
 * Leads a yoga class from the Yoga message to its end. The handler marks the coach busy and calls
 * JudgeWork, Work starts coach and visitors together, and the timer's end hands control to the
 * gym.
 */
#include "people/staff/states/CoachYogaState.h"

#include "facilities/kinds/GymFsmImpl.h"
#include "people/staff/GymnasiumCoach.h"

namespace Marovia {

CoachYogaState::CoachYogaState(Marovia::Employee* employee) : EmployeeFSMState(employee) {
  Name = sys::EnumToString(CoachFSMstate::Yoga);
}
CoachYogaState::~CoachYogaState() = default;

void CoachYogaState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  EmployeeFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(CoachFSMMsg::Yoga) || !Employee) return;
  if (Employee->Data) Employee->Data->Status = 1;
  JudgeWork();
}

void CoachYogaState::Work() {
  EmployeeFSMState::Work();
  auto* coach = dynamic_cast<GymnasiumCoach*>(Employee);
  auto* gym = dynamic_cast<GymFsmImpl*>(FsmImpl);
  // Both are needed before anything starts, so the coach does not exercise without a gym to move
  // the visitors and end the class.
  if (!coach || !gym) return;
  coach->PlayAnimation(GymnasiumCoachAnimState::Front_jumpingjack, false, true, nullptr);
  gym->VisitorPlayYoga();
  std::weak_ptr<CoachYogaState> weak = WeakSelf<CoachYogaState>();
  PerformDelay(
      coach->CalcBehaviorTime(static_cast<int32_t>(CoachFSMstate::Yoga)),
      [weak] {
        auto s = weak.lock();
        if (!s) return;
        // The progress bar goes first and EndYoga comes last; this state itself leaves Status at
        // 1.
        s->Employee->HideProgress(true);
        if (auto* g = dynamic_cast<GymFsmImpl*>(s->FsmImpl)) g->EndYoga();
      },
      [weak](float progress) {
        if (auto s = weak.lock(); s && s->Employee->WorkProgressView) s->Employee->SetWorkProgress(progress);
      });
}

}  // namespace Marovia
