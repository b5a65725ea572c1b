#pragma once
// A restaurant kind on deck 1 with chairs (a seat and a plate each), food points (a dish and a
// view point each), queue and pay points, its real controller, diners and staff whose walks end
// when the world settles them, and time stepped through the engine (the ship body ticks the people).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/config/records/StaffConfigRecords.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Engine.h"
#include "engine/templates/Template.h"
#include "facilities/core/FlowWorld.h"
#include "facilities/kinds/FruitJuiceShop.h"
#include "facilities/kinds/Restaurant.h"
#include "facilities/kinds/RestaurantFsmImpl.h"
#include "facilities/kinds/WesternRestaurant.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/floor/MaroviaFloor.h"
#include "game/state/MaroviaManager.h"
#include "people/staff/Cashier.h"
#include "people/staff/Chef.h"
#include "people/staff/RestaurantWaiter.h"
#include "engine/skeleton/BoneFollower.h"
#include "ui/deck/HandCtrl2D.h"
#include "ui/deck/ManualOperationView.h"

namespace restauranttest {

using namespace Marovia;
using B = MaroviaCommon::BuildingType;

// Walks wait in the world's list until it settles them.
std::vector<std::function<void()>>& PendingWalks();

template <class Base>
class Walker : public Base {
 public:
  void Walk(engine::Vector3 tarPos, Person::Callback completeCb, PersonDir stopDir, bool playStopAnim) override {
    target = tarPos;
    targets.push_back(tarPos);
    engine::Ref<Walker> self(this);
    PendingWalks().push_back([self, cb = std::move(completeCb), stopDir, playStopAnim] {
      Walker* w = self.Get();
      if (!w) return;
      if (playStopAnim) w->StopAnimation(stopDir);
      if (cb) cb();
    });
  }
  engine::Vector3 target;
  std::vector<engine::Vector3> targets;  // every walk's target, in order
};

struct Shape {
  int32_t queuePoints = 4;
  int32_t chairs = 2;
  int32_t foodPoints = 1;
  int32_t payPoints = 1;
};

class RestaurantWorld : public flowtest::FlowWorld {
 protected:
  void SetUp() override;
  void TearDown() override;

  template <class Kind = Restaurant>
  Kind* MakeRestaurant(B type, int32_t id, Shape shape = {}) {
    return static_cast<Kind*>(MakeRestaurantOf(type, id, shape, &NewBuilding<Kind>));
  }
  MaroviaBodyCtrl* body = nullptr;
  static RestaurantFsmImpl& Impl(Building* b) { return static_cast<RestaurantFsmImpl&>(*b->FsmImpl); }

  Visitor* MakeDiner(int32_t id, bool tutorialMark = false);

  // A hired staff member of `type` on its trigger (with `mark`), bound to the building's kind.
  template <class T>
  T* Hire(Building* b, EmployeeType type, int32_t eId, int32_t mark = 0, std::vector<EmployeeSkillInfo> skills = {}) {
    return static_cast<T*>(HireOf(b, type, eId, mark, std::move(skills), &NewWalker<T>));
  }

  // Ends every walk under way, and the walks those start.
  static void Settle();
  // Game time in frames of `dt`, walks settled after each; the body's update ticks the people once a frame.
  static void Run(float seconds, float dt = 0.1f);
  // The diner walks in from the deck.
  void Send(Building* b, Visitor* v);
  static std::string State(Person* p);
  static std::vector<engine::Ref<ManualOperationView>> Views(Building* b, OperationType type);
  // Taps the first open view of the type; false when there is none.
  static bool TapView(Building* b, OperationType type);

  // The kinds' templates only pick the component to add; the rest is compiled once.
  using BuildingMaker = Building* (*)(engine::GameObject*);
  using EmployeeMaker = Employee* (*)(engine::GameObject*);
  template <class Kind>
  static Building* NewBuilding(engine::GameObject* obj) {
    return obj->AddComponent<Kind>();
  }
  template <class T>
  static Employee* NewWalker(engine::GameObject* obj) {
    return obj->AddComponent<Walker<T>>();
  }
  Building* MakeRestaurantOf(B type, int32_t id, Shape shape, BuildingMaker make);
  Employee* HireOf(Building* b, EmployeeType type, int32_t eId, int32_t mark, std::vector<EmployeeSkillInfo> skills,
                   EmployeeMaker make);
};

}  // namespace restauranttest
