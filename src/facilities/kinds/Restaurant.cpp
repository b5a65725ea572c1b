/*
 * Links the building's scene objects to its controller: staff are handed in, and the controller
 * calls back to open cook and take-food views, show or hide dishes and point the hand. The shared
 * SetUp makes the controller through the virtual MakeFsmImpl, so a derived kind can supply its own
 * class. The dish code relies on the order of a trigger's ExtraObjs: entry 0 is the object
 * switched on and off, and entry 1, where present, marks the spot for the take-food view.
 */
#include "facilities/kinds/Restaurant.h"

#include <algorithm>
#include <typeinfo>

#include "data/records/BuildingRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "facilities/core/BITrigger.h"
#include "facilities/kinds/RestaurantFsmImpl.h"
#include "people/persons/TaskInfo.h"
#include "people/staff/Cashier.h"
#include "people/staff/Chef.h"
#include "people/staff/RestaurantWaiter.h"
#include "data/services/ITutorialGuide.h"
#include "ui/deck/HandCtrl2D.h"
#include "ui/deck/ManualOperationView.h"

namespace Marovia {

namespace mc = MaroviaCommon;

Restaurant::Restaurant() = default;
Restaurant::~Restaurant() = default;

void Restaurant::MakeFsmImpl() { FsmImpl = std::make_shared<RestaurantFsmImpl>(this); }

void Restaurant::SetUp() {
  // The controller is made before the test below, because that test returns early for derived
  // kinds and for other building ids.
  MakeFsmImpl();
  // This one building ignores the check points marked 1; the other kinds keep them all.
  if (typeid(*this) != typeid(Restaurant) || bId != PrunedCheckPointBId) return;
  // The marked triggers are collected first and erased afterwards, since erasing from
  // CheckPointTriggers inside the loop over it would invalidate the loop's iterators.
  std::vector<BITrigger*> marked;
  for (BITrigger* t : CheckPointTriggers)
    if (t && t->FMark == 1) marked.push_back(t);
  for (BITrigger* t : marked) std::erase(CheckPointTriggers, t);
}

void Restaurant::SubActivateEmployee(const std::shared_ptr<EmployeeSaveData>& eData, Employee* employee) {
  Building::SubActivateEmployee(eData, employee);
  auto* controller = dynamic_cast<RestaurantFsmImpl*>(FsmImpl.get());
  if (!eData || !employee || !controller) return;
  switch (eData->EmployeeType) {
    case EmployeeType::Waiter:
      if (auto* w = dynamic_cast<RestaurantWaiter*>(employee)) controller->AddWaiter(w);
      break;
    case EmployeeType::Cashier:
      if (auto* c = dynamic_cast<Cashier*>(employee)) controller->AddCashier(c);
      break;
    case EmployeeType::Chef:
      if (auto* c = dynamic_cast<Chef*>(employee)) controller->AddChef(c);
      break;
    default: break;
  }
}

OperationType Restaurant::CookOperationType() const {
  // A building without data counts as a kitchen and gives Cook.
  return Data && Data->Type == mc::BuildingType::FruitJuiceShop ? OperationType::Drink : OperationType::Cook;
}

void Restaurant::ShowAllOperationViews(bool show) {
  Building::ShowAllOperationViews(show);
  if (HandCtrl2D* hand = handCtrl2D.Get()) hand->ShowCon(show);
}

bool Restaurant::ShowHandTips(const OperationTimeOutData& timeOutData) {
  HandCtrl2D* hand = handCtrl2D.Get();
  engine::Transform* target = timeOutData.TarTrans.Get();
  // False tells the controller that no tip is on show, so it records none and goes on to the next
  // waiting entry.
  if (!hand || !target) return false;
  hand->Play(target->position(), 55.0f, 0.5f, -0.3f);
  return true;
}

void Restaurant::HideHandTips() {
  if (HandCtrl2D* hand = handCtrl2D.Get()) hand->Stop();
}

ManualOperationView* Restaurant::AddCookView(const std::shared_ptr<TaskInfo>& taskInfo) {
  // The controller goes along with the view as the one responsible for it; without a controller
  // the cook time is 0.
  return AddOperationView(CookOperationType(), FsmImpl ? FsmImpl->CalcCookTime() : 0.0f, OperationPos(), FsmImpl.get(),
                          taskInfo);
}

// A null result does not mean that no dish is shown: with showManualView false the dish is
// switched on and the method ends before any view is made. Null also comes back when the task is
// null or names no trigger of this building.
ManualOperationView* Restaurant::DisplayFood(const std::shared_ptr<TaskInfo>& taskInfo, bool showManualView) {
  BITrigger* point = taskInfo ? FindTrigger(taskInfo->CustomId) : nullptr;
  if (!point) return nullptr;
  if (!point->ExtraObjs.empty() && point->ExtraObjs[0]) point->ExtraObjs[0]->SetActive(true);
  if (!showManualView) return nullptr;
  // Falls back to the trigger's own position when ExtraObjs has no usable second entry.
  const engine::Vector3 at = point->ExtraObjs.size() > 1 && point->ExtraObjs[1]
                                 ? point->ExtraObjs[1]->transform()->position()
                                 : point->transform()->position();
  ManualOperationView* view = AddOperationView(OperationType::TakeFood, FsmImpl ? FsmImpl->CalcTakeFoodTime() : 0.0f,
                                               at, FsmImpl.get(), taskInfo);
  // The tutorial is told of the new view only while its manual-operation mode is running.
  if (view && thisScope_) {
    if (auto* tutorial = ITutorialGuide::In(thisScope_, false); tutorial && tutorial->IsManualOperationMode())
      tutorial->ManualOperation_Step6(view);
  }
  return view;
}

void Restaurant::HideFood(const std::string& customId) {
  BITrigger* point = FindTrigger(customId);
  if (point && !point->ExtraObjs.empty() && point->ExtraObjs[0]) point->ExtraObjs[0]->SetActive(false);
}

void Restaurant::HideAllFood() {
  // Dishes stand on the food points and plates at the dining chairs, and both sit in entry 0, so
  // one loop clears the two types.
  for (FacilityType type : {FacilityType::FoodPoint, FacilityType::DiningChair}) {
    for (BITrigger* t : FindTriggers(type))
      if (t && !t->ExtraObjs.empty() && t->ExtraObjs[0]) t->ExtraObjs[0]->SetActive(false);
  }
}

void Restaurant::ReadFields(const engine::ComponentFields& f) {
  Building::ReadFields(f);
  f.Reference("handCtrl2D", handCtrl2D);
}

ENGINE_TEMPLATE_COMPONENT(Restaurant, "Restaurant");

}  // namespace Marovia
