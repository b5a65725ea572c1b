/*
 * Plays a squash game for a set time and then sends the visitor to rest. The arena controller
 * supplies both the length of the game and the step that follows it.
 */
#include "people/visitors/states/VisitorSquashState.h"

#include "facilities/kinds/ArenaBuildingFsmImpl.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

VisitorSquashState::VisitorSquashState(Visitor* visitor) : TouristFSMState(visitor), _fsmImpl(dynamic_cast<ArenaBuildingFsmImpl*>(FsmImpl)) {
  Name = VisitorStateName(VisitorFSMState::PlaySquash);
}
VisitorSquashState::~VisitorSquashState() = default;

void VisitorSquashState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  // This state starts on its own message rather than on Enter, and needs no task data.
  if (cmd != static_cast<int32_t>(VisitorFSMMsg::PlaySquashMsg) || !_fsmImpl) return;
  _visitor->PlayAnimation(VisitorAnimState::Back_PlaySquash, true, true);
  std::weak_ptr<VisitorSquashState> weak = WeakSelf<VisitorSquashState>();
  PerformDelay(
      _fsmImpl->CalcBehaviorTime(static_cast<int32_t>(VisitorFSMState::PlaySquash)),
      [weak] {
        // If the state is gone when the wait ends, the visitor is not sent to rest from here.
        if (auto s = weak.lock()) s->_fsmImpl->VisitorGotoRest(s->_visitor);
      },
      nullptr);
}

}  // namespace Marovia
