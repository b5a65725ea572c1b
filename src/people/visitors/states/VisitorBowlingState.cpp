/*
 * Runs one throw on two clocks: a tween sequence makes the pins react, while PerformDelay times
 * the game and then sends the visitor to rest. PlayBowlingMsg starts both, and KillSeq, shared by
 * ForceExit, a repeated message and the destructor, ends just the sequence. The base handler is
 * not called, so common messages have no effect in this state.
 */
#include "people/visitors/states/VisitorBowlingState.h"

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/kinds/ArenaBuildingFsmImpl.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

using M = VisitorFSMMsg;

// The cast gives null in a building whose machine is not an ArenaBuildingFsmImpl; PlayBowlingMsg
// is then ignored.
VisitorBowlingState::VisitorBowlingState(Visitor* visitor)
    : TouristFSMState(visitor), _fsmImpl(dynamic_cast<ArenaBuildingFsmImpl*>(FsmImpl)) {
  Name = VisitorStateName(VisitorFSMState::PlayBowling);
}
VisitorBowlingState::~VisitorBowlingState() { KillSeq(); }

void VisitorBowlingState::KillSeq() {
  if (_seq) _seq->Kill();
  _seq.reset();
}

void VisitorBowlingState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  if (cmd == static_cast<int32_t>(M::ForceExit)) {
    KillSeq();
    return;
  }
  if (cmd != static_cast<int32_t>(M::PlayBowlingMsg) || !_fsmImpl || !_building) return;
  auto task = datas.empty() ? nullptr : sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  BITrigger* lane = task ? _building->FindTrigger(task->CustomId) : nullptr;
  // The lane's first extra object carries the decoration slot; the chosen item lists the pins of
  // every lane, this lane's at its mark.
  BITrigger* slot = lane && !lane->ExtraObjs.empty() && lane->ExtraObjs.front()
                        ? lane->ExtraObjs.front()->GetComponent<BITrigger>()
                        : nullptr;
  BITrigger* item = _building->GetCurDIYItemTrigger(slot);
  // The mark is used as an index: mark 2 needs at least three entries in Relates. A mark out of
  // range leaves the pins null, and the visitor still throws and waits.
  BITrigger* pins = item && lane->FMark >= 0 && static_cast<size_t>(lane->FMark) < item->Relates.size()
                        ? item->Relates[static_cast<size_t>(lane->FMark)].Get()
                        : nullptr;
  bowLingQiuPingAni = engine::Ref<engine::skeleton::SkeletonAnimation>(
      pins ? pins->gameObject()->GetComponentInChildren<engine::skeleton::SkeletonAnimation>(true) : nullptr);
  _visitor->PlayAnimation(VisitorAnimState::Back_PlayBowling, true, false);
  // A repeated message must drop the earlier sequence first, or the pins would be set off twice.
  KillSeq();
  // The callback captures this copy instead of the state and checks it again when it fires, since
  // the pins may be gone by then.
  engine::Ref<engine::skeleton::SkeletonAnimation> ani = bowLingQiuPingAni;
  _seq = engine::Tweens::Sequence();
  _seq->AppendInterval(1.5f);
  _seq->AppendCallback([ani] {
    engine::skeleton::SkeletonAnimation* sk = ani.Get();
    if (!sk || !sk->AnimationState()) return;
    // SetAnimation replaces whatever runs on track 0; the two added clips queue behind it, so the
    // pins play once, take once and then loop idle.
    sk->AnimationState()->SetAnimation(0, "play", false);
    sk->AnimationState()->AddAnimation(0, "take", false, 0);
    sk->AnimationState()->AddAnimation(0, "idle", true, 0);
  });
  _seq->SetUpdate(true);  // real time, whatever the game speed
  std::weak_ptr<VisitorBowlingState> weak = WeakSelf<VisitorBowlingState>();
  PerformDelay(
      _fsmImpl->CalcBehaviorTime(static_cast<int32_t>(VisitorFSMState::PlayBowling)),
      [weak] {
        if (auto s = weak.lock()) s->_fsmImpl->VisitorGotoRest(s->_visitor);
      },
      nullptr);
}

}  // namespace Marovia
