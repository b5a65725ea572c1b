/*
 * Plays the coach's greeting and, when its time is up, has the gym check whether yoga can begin.
 */
#include "people/staff/states/CoachTalkState.h"

#include "facilities/kinds/GymFsmImpl.h"
#include "people/staff/GymnasiumCoach.h"

namespace Marovia {

CoachTalkState::CoachTalkState(Marovia::Employee* employee) : EmployeeFSMState(employee) {
  Name = sys::EnumToString(CoachFSMstate::Talk);
}
CoachTalkState::~CoachTalkState() = default;

void CoachTalkState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  EmployeeFSMState::OnHandleMessage(cmd, datas);
  auto* coach = dynamic_cast<GymnasiumCoach*>(Employee);
  if (cmd != static_cast<int32_t>(CoachFSMMsg::Talk) || !coach) return;
  // The greeting does not set Status here; CoachYogaState marks the coach busy when the class
  // starts.
  coach->PlayAnimation(GymnasiumCoachAnimState::Back_talk, false, true, nullptr);
  std::weak_ptr<CoachTalkState> weak = WeakSelf<CoachTalkState>();
  // Waits a fixed 2 s of game time, not scaled by working speed, and shows no progress.
  PerformDelay(
      _animDua,
      [weak] {
        auto s = weak.lock();
        if (!s) return;
        if (auto* gym = dynamic_cast<GymFsmImpl*>(s->FsmImpl)) gym->CheckYogaStart();
      },
      nullptr);
}

}  // namespace Marovia
