#pragma once
// A visitor in a toilet cubicle (Toilet): Enter (0) closes the door behind it and goes on after a
// second; Toilet (6) hides the visitor at the cubicle behind the occupied door for the toilet time;
// Exit (7) shows it at the cubicle's stand point with the door free and sends it to a basin.
#include "people/fsm/TouristFSMState.h"

namespace Marovia {

class ToiletFsmImpl;

class VisitorToiletState : public TouristFSMState {
 public:
  explicit VisitorToiletState(Visitor* visitor);
  ~VisitorToiletState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 private:
  ToiletFsmImpl* _fsmImpl = nullptr;
};

}  // namespace Marovia
