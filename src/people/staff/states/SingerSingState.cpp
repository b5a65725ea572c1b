/*
 * Plays the singer's routine one animation at a time, each for the same fixed time. When an
 * animation ends, EndSong either moves to the next task or, after the wave, has the pub add new
 * ones.
 */
#include "people/staff/states/SingerSingState.h"

#include "facilities/kinds/PubFsmImpl.h"
#include "people/staff/Singer.h"
#include "people/staff/StaffFSMEnums.h"

namespace Marovia {

SingerSingState::SingerSingState(Marovia::Employee* employee) : EmployeeFSMState(employee) {
  Name = sys::EnumToString(SingerFSMState::Front_sing);
}
SingerSingState::~SingerSingState() = default;

void SingerSingState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  EmployeeFSMState::OnHandleMessage(cmd, datas);
  auto* singer = dynamic_cast<Marovia::Singer*>(Employee);
  // The command doubles as the animation number, so the range 0 to 2 must be checked before the
  // cast.
  if (!singer || cmd < 0 || cmd > 2) return;
  singer->PlayAnimation(static_cast<SingerAnimState>(cmd), false, true);
  std::weak_ptr<SingerSingState> weak = WeakSelf<SingerSingState>();
  PerformDelay(
      AnimDua,
      [weak, cmd] {
        if (auto s = weak.lock()) s->EndSong(cmd);
      },
      nullptr);
}

void SingerSingState::EndSong(int32_t cmd) {
  auto* singer = dynamic_cast<Marovia::Singer*>(Employee);
  if (!singer) return;
  // Commands 0 and 1 go on to the next task; 2 closes the round and goes to the pub.
  if (cmd == static_cast<int32_t>(SingerFSMMsg::Wave)) {
    if (auto* pub = dynamic_cast<PubFsmImpl*>(FsmImpl)) pub->AddSingerSingTask(singer);
    return;
  }
  singer->NextTask();
}

}  // namespace Marovia
