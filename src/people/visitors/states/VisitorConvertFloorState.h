#pragma once
// Changing deck: walk to the convert point of the visitor's floor, then stand at the target
// floor's convert point (keeping the depth), on that floor's walk grid.
#include "engine/math/Vector3.h"
#include "people/fsm/TouristFSMState.h"

namespace Marovia {

class VisitorConvertFloorState : public TouristFSMState {
 public:
  explicit VisitorConvertFloorState(Visitor* visitor);
  ~VisitorConvertFloorState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 private:
  engine::Vector3 _tempLocPos;
};

}  // namespace Marovia
