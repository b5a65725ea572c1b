/*
 * Starts a walk to the task's TarPos on Enter; the walk's callback then calls VisitorExit on the
 * visitor's controller.
 */
#include "people/visitors/states/VisitorExitState.h"

#include "facilities/core/BaseFsmImpl.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

VisitorExitState::VisitorExitState(Visitor* visitor) : TouristFSMState(visitor) {
  Name = VisitorStateName(VisitorFSMState::Exit);
}

VisitorExitState::~VisitorExitState() = default;

void VisitorExitState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(VisitorFSMMsg::Enter) || datas.empty()) return;
  auto task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  if (!task) return;
  engine::Ref<Visitor> self(_visitor);
  // The callback takes the visitor and its controller afresh when the walk ends, so if either is
  // gone by then it does nothing.
  _visitor->Walk(
      task->TarPos,
      [self] {
        if (Visitor* v = self.Get())
          if (BaseFsmImpl* owner = v->FsmImpl()) owner->VisitorExit(v);
      },
      PersonDir::None, true);
}

}  // namespace Marovia
