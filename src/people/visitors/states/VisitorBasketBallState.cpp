/*
 * Plays the shooting animation for a timed stretch when the basketball message comes, then has the
 * arena send the visitor to rest.
 */
#include "people/visitors/states/VisitorBasketBallState.h"

#include "facilities/kinds/ArenaBuildingFsmImpl.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

VisitorBasketBallState::VisitorBasketBallState(Visitor* visitor) : TouristFSMState(visitor), _fsmImpl(dynamic_cast<ArenaBuildingFsmImpl*>(FsmImpl)) {
  Name = VisitorStateName(VisitorFSMState::PlayBasketBall);
}
VisitorBasketBallState::~VisitorBasketBallState() = default;

void VisitorBasketBallState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  (void)datas;
  // The base handler is not called, so messages other than this one have no effect here.
  if (cmd != static_cast<int32_t>(VisitorFSMMsg::PlayBasketBallMsg) || !_fsmImpl) return;
  _visitor->PlayAnimation(VisitorAnimState::Front_Shot, false, true);
  std::weak_ptr<VisitorBasketBallState> weak = WeakSelf<VisitorBasketBallState>();
  PerformDelay(
      _fsmImpl->CalcBehaviorTime(static_cast<int32_t>(VisitorFSMState::PlayBasketBall)),
      [weak] {
        // `_fsmImpl` was checked before the wait began, so it is not tested again.
        if (auto s = weak.lock()) s->_fsmImpl->VisitorGotoRest(s->_visitor);
      },
      nullptr);
}

}  // namespace Marovia
