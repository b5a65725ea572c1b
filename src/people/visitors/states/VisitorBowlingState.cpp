#include "people/visitors/states/VisitorBowlingState.h"

#include "facilities/kinds/ArenaBuildingFsmImpl.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

VisitorBowlingState::VisitorBowlingState(Visitor* visitor) : TouristFSMState(visitor), _fsmImpl(dynamic_cast<ArenaBuildingFsmImpl*>(FsmImpl)) {
  Name = VisitorStateName(VisitorFSMState::PlayBowling);
}
VisitorBowlingState::~VisitorBowlingState() = default;

void VisitorBowlingState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  (void)datas;
  if (cmd != static_cast<int32_t>(VisitorFSMMsg::PlayBowlingMsg) || !_fsmImpl) return;
  _visitor->PlayAnimation(VisitorAnimState::Back_PlayBowling, true, false);
  std::weak_ptr<VisitorBowlingState> weak = WeakSelf<VisitorBowlingState>();
  PerformDelay(
      _fsmImpl->CalcBehaviorTime(static_cast<int32_t>(VisitorFSMState::PlayBowling)),
      [weak] {
        if (auto s = weak.lock()) s->_fsmImpl->VisitorGotoRest(s->_visitor);
      },
      nullptr);
}

}  // namespace Marovia
