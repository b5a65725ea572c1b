/*
 * Moves a visitor between decks in two halves: a walk to the convert point of its present floor,
 * then a jump to the one on the target floor. The target comes from the first task, read on
 * arrival, and NextTask ends the step.
 */
#include "people/visitors/states/VisitorConvertFloorState.h"

#include "engine/core/Transform.h"
#include "game/floor/FloorManager.h"
#include "game/floor/StrollPoint.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

VisitorConvertFloorState::VisitorConvertFloorState(Visitor* visitor) : TouristFSMState(visitor) {
  Name = VisitorStateName(VisitorFSMState::ConvertFloor);
}

VisitorConvertFloorState::~VisitorConvertFloorState() = default;

void VisitorConvertFloorState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(VisitorFSMMsg::Enter) || !_visitor->Data) return;
  StrollPoint* from = FloorManager::GetConvertPoint(_visitor->Data->Floor);
  if (!from) return;
  MaroviaManager& m = MaroviaManager::I();
  const engine::Vector3 target = m.GetLocPosInDeck(_visitor->Data->Floor, from->transform());
  std::weak_ptr<VisitorConvertFloorState> weak = WeakSelf<VisitorConvertFloorState>();
  engine::Ref<Visitor> self(_visitor);
  _visitor->Walk(
      target,
      [weak, self] {
        auto state = weak.lock();
        Visitor* v = self.Get();
        // The data and task list are checked again because they may have changed during the walk.
        if (!state || !v || !v->Data || v->Data->TaskInfos.empty()) return;
        const std::shared_ptr<TaskInfo> task = v->FirstTask();
        const int32_t floor = task->TarFloorId;
        // Leave comes before Join and SetFloor, so the visitor is off the old floor's grid before
        // it enters the new one.
        v->Leave();
        v->Join(floor);
        v->SetFloor(floor);
        MaroviaManager& mm = MaroviaManager::I();
        // The view changes floor along with the visitor just when the player is focusing a visitor
        // and this is the one followed.
        if (mm.IsFocusingVisitor && v->Data->IsFollowing) FloorManager::ChangeFloor(floor, true);
        if (StrollPoint* to = FloorManager::GetConvertPoint(floor)) {
          const engine::Vector3 p = mm.GetLocPosInDeck(floor, to->transform());
          // x and y come from the target point, z from the visitor: a point at (3, 4, 0) and a
          // depth of -0.2 give (3, 4, -0.2).
          state->_tempLocPos = {p.x, p.y, v->transform()->localPosition().z};
          v->transform()->SetLocalPosition(state->_tempLocPos);
          v->PlayIdleAnimation(static_cast<PersonDir>(to->PersonDir));
        }
        // Runs even if the target floor has no convert point; the visitor then keeps its local
        // position.
        v->NextTask();
      },
      PersonDir::None, true);
}

}  // namespace Marovia
