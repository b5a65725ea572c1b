/*
 * Gives the pub its controller, passes hired staff on to it and shifts the movable triggers of the
 * room. SetUp must run before staff are activated, because the hand-over works on FsmImpl and ends
 * early when that is not a pub controller. The two layout methods choose between fixed sets of
 * local positions, one by level and the other by the bar counter on show.
 */
#include "facilities/kinds/Pub.h"

#include "data/records/BuildingRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "facilities/core/BITrigger.h"
#include "facilities/kinds/PubFsmImpl.h"
#include "people/staff/Cashier.h"
#include "people/staff/RestaurantWaiter.h"
#include "people/staff/Singer.h"

namespace Marovia {

Pub::Pub() = default;
Pub::~Pub() = default;

void Pub::SetUp() { FsmImpl = std::make_shared<PubFsmImpl>(this); }

void Pub::SubActivateEmployee(const std::shared_ptr<EmployeeSaveData>& eData, Employee* employee) {
  Building::SubActivateEmployee(eData, employee);
  // The cast gives null for an empty FsmImpl too, so the check below covers both a missing
  // controller and one of another class.
  auto* controller = dynamic_cast<PubFsmImpl*>(FsmImpl.get());
  if (!eData || !employee || !controller) return;
  switch (eData->EmployeeType) {
    case EmployeeType::Waiter:
      if (auto* w = dynamic_cast<RestaurantWaiter*>(employee)) controller->AddWaiter(w);
      break;
    case EmployeeType::Cashier:
      if (auto* c = dynamic_cast<Cashier*>(employee)) controller->AddCashier(c);
      break;
    case EmployeeType::Singer:
      if (auto* s = dynamic_cast<Singer*>(employee)) controller->AddSinger(s);
      break;
    default: break;
  }
}

void Pub::AdjustItemPos(int32_t level) {
  if (!Config) return;
  // Levels 4 to 6 use the second sofa position: level 5 puts the group at x 1.8, while levels 3
  // and 7 both put it at 0.76.
  const bool wide = level >= 4 && level <= 6;
  BITrigger* sofa = FindTrigger("SofaCon1");
  engine::Vector3 sofaPos = wide ? Pos_SofaCon1_2 : Pos_SofaCon1_1;
  if (sofa) {
    // The position fields carry z 0, so the group's own depth is read back first and the move
    // changes just x and y.
    sofaPos.z = sofa->transform()->localPosition().z;
    sofa->transform()->SetLocalPosition(sofaPos);
  }
  if (BITrigger* block = FindTrigger("SofaBlock1")) {
    engine::Vector3 at = wide ? Pos_SofaCon1_2 : Pos_SofaCon1_1;
    // The block follows the depth of the sofa group, or keeps the field's z when there is no
    // group.
    at.z = sofaPos.z;
    block->transform()->SetLocalPosition(at);
  }
  if (BITrigger* block2 = FindTrigger("SofaBlock2")) block2->gameObject()->SetActive(wide);
  if (!wide) {
    MoveTrigger("DrinkCon4", {1.19f, 1.54f, 0.00006f});
    MoveTrigger("DrinkCon5", {0.763f, 0.684f, 0.00002f});
    MoveTrigger("DrinkCon6", {-0.298f, 0.546f, 0.00004f});
  }
  MoveTrigger("F_Drink4", wide ? engine::Vector3{1.792f, 2.533f, 0.0f} : engine::Vector3{0.956f, 1.983f, 0.0f});
  MoveTrigger("F_Drink5", wide ? engine::Vector3{0.723f, 2.136f, 0.0f} : engine::Vector3{0.033f, 1.482f, 0.0f});
  MoveTrigger("F_Drink6", wide ? engine::Vector3{0.046f, 1.44f, 0.0f} : engine::Vector3{-0.79f, 0.89f, 0.0f});
}

void Pub::DisplayDIYItem(BITrigger* fTrigger, int32_t orderId) {
  Building::DisplayDIYItem(fTrigger, orderId);
  if (!fTrigger || fTrigger->CustomId != "BarCounter" || !FindTrigger("PayPoint")) return;
  // Counters 0 and 2 share one seat layout and any other id gets the second one, so counter 1 puts
  // F_Drink1 at x -2.01 instead of -1.246.
  const bool near = orderId == 0 || orderId == 2;
  MoveTrigger("BarCounter-ChiarBlock", near ? engine::Vector3{-1.86f, 0.53f, 0} : engine::Vector3{-3.04f, 1.23f, 0});
  MoveTrigger("F_Drink1", near ? engine::Vector3{-1.246f, -0.353f, 0} : engine::Vector3{-2.01f, 0.25f, 0});
  MoveTrigger("F_Drink2", near ? engine::Vector3{-1.848f, 0.025f, 0} : engine::Vector3{-2.612f, 0.628f, 0});
  MoveTrigger("F_Drink3", near ? engine::Vector3{-2.451f, 0.419f, 0} : engine::Vector3{-3.215f, 1.022f, 0});
}

ENGINE_COMPONENT_FIELDS(Pub, "Pub", [](engine::FieldList<Pub>& f) { f.Base(&Building::DeclareFields); });

}  // namespace Marovia
