#pragma once
// The singer's one state (Front_sing): sings (0), swings (1) and waves (2) for 20 s of game time
// each, then asks the pub for the next round. No progress bar, no laziness.
#include "people/fsm/EmployeeFSMState.h"

namespace Marovia {

class SingerSingState : public EmployeeFSMState {
 public:
  static constexpr float AnimDua = 20.0f;

  explicit SingerSingState(Marovia::Employee* employee);
  ~SingerSingState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 private:
  void EndSong(int32_t cmd);
};

}  // namespace Marovia
