/*
 * Plays a meal at a chair and leaves the visitor standing beside it, ready to pay. Enter chooses
 * the pose by building type and chair mark, shows the chair's extra object and computes the time;
 * StartEating begins the wait, directly or when the tip event calls back, and EndEating clears up.
 * The task and the saved depth link the two ends.
 */
#include "people/visitors/states/VisitorEatState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "data/services/IVoyageEvents.h"
#include "facilities/core/BITrigger.h"
#include "data/records/BuildingRecords.h"
#include "data/services/ITutorialGuide.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using A = VisitorAnimState;

VisitorEatState::VisitorEatState(Visitor* visitor) : TouristFSMState(visitor) {
  Name = VisitorStateName(VisitorFSMState::Eat);
}
VisitorEatState::~VisitorEatState() = default;

// Maps a building to the id under which CalcBehaviorTime finds its eating time. PetHouse gives
// 9023, while Restaurant has no case of its own and gets 9001.
int32_t VisitorEatState::EatTimeId(mc::BuildingType type) {
  switch (type) {
    case mc::BuildingType::FruitJuiceShop: return 9005;
    case mc::BuildingType::PetHouse: return 9023;
    case mc::BuildingType::WestrnRestaurant: return 9078;
    default: return 9001;
  }
}

void VisitorEatState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(VisitorFSMMsg::Enter) || datas.empty() || !_building || !FsmImpl) return;
  _task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  BITrigger* chair = _task ? _building->FindTrigger(_task->CustomId) : nullptr;
  if (!chair) return;
  const int32_t mark = chair->FMark;
  // The mark tells the chairs of a table apart, and mark 1 shows the back view except in the juice
  // shop, which ignores it. In PetHouse mark 0 gives the front view with the flag true, mark 2 the
  // same view with it false.
  switch (_bType) {
    case mc::BuildingType::Restaurant:
      if (mark == 1) _visitor->PlayAnimation(A::Back_food, true, true);
      else _visitor->PlayAnimation(A::Front_food, false, true);
      break;
    case mc::BuildingType::FruitJuiceShop: _visitor->PlayAnimation(A::Front_juice, true, true); break;
    case mc::BuildingType::PetHouse:
      if (mark == 1) _visitor->PlayAnimation(A::Back_food, false, true);
      else _visitor->PlayAnimation(A::Front_food, mark == 0, true);
      break;
    case mc::BuildingType::WestrnRestaurant:
      if (mark == 1) _visitor->PlayAnimation(A::Back_food, false, true);
      else _visitor->PlayAnimation(A::Front_food, true, true);
      break;
    default: break;
  }
  if (!chair->ExtraObjs.empty() && chair->ExtraObjs[0]) chair->ExtraObjs[0]->SetActive(true);
  float seconds = FsmImpl->CalcBehaviorTime(EatTimeId(_bType));
  // The tutorial's manual mode replaces the calculated time outright, even a shorter one.
  if (_tutorialManager && _tutorialManager->IsManualOperationMode()) seconds = 2.0f;
  _oriLocZ = _visitor->transform()->localPosition().z;
  std::weak_ptr<VisitorEatState> weak = WeakSelf<VisitorEatState>();
  // The time is fixed now but starts to run when this is called, so a tip event that calls back
  // later delays the meal without shortening it.
  auto start = [weak, seconds] {
    if (auto s = weak.lock()) s->StartEating(seconds);
  };
  if (_eventManager) _eventManager->VisitorTipEvent(_visitor, start);
  else start();
}

void VisitorEatState::StartEating(float seconds) {
  std::weak_ptr<VisitorEatState> weak = WeakSelf<VisitorEatState>();
  PerformDelay(
      seconds,
      [weak] {
        if (auto s = weak.lock()) s->EndEating();
      },
      nullptr);
}

void VisitorEatState::EndEating() {
  BITrigger* chair = _task ? _building->FindTrigger(_task->CustomId) : nullptr;
  _visitor->HideShadow(false);
  if (chair) {
    if (!chair->ExtraObjs.empty() && chair->ExtraObjs[0]) chair->ExtraObjs[0]->SetActive(false);
    // The chair is free from here on, before the visitor has paid, so another guest can be given
    // it.
    if (auto slot = _building->FindFacilityData(chair)) slot->SetIdle();
  }
  _visitor->Join(_building->Data ? _building->Data->Id : _building->bId);
  // Parent first, then position: StandALocPos is local to the building. Its z is replaced by the
  // depth saved at Enter.
  _visitor->transform()->SetParent(_building->transform(), false);
  if (chair) {
    engine::Vector3 at = _building->StandALocPos(chair);
    at.z = _oriLocZ;
    _visitor->transform()->SetLocalPosition(at);
  }
  // Payment is prepared even if the chair was not found; just the chair's clean-up and the
  // repositioning are skipped.
  FsmImpl->VisitorPrepareToPay(_visitor);
}

}  // namespace Marovia
