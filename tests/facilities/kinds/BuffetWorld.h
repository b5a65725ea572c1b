#pragma once
// The buffet's fixture: a buffet of chairs (a seat and a plate each, some with a second stand
// point), counters, queue and pay points, and its cleaner walking home to a fixed point.
#include <algorithm>
#include <string>
#include <vector>

#include "facilities/kinds/Buffet.h"
#include "facilities/kinds/BuffetFsmImpl.h"
#include "facilities/kinds/RestaurantWorld.h"
#include "people/staff/Cleaner.h"

namespace restauranttest {

using F = FacilityType;

struct Layout {
  int32_t chairs = 1;
  int32_t queuePoints = 1;
  std::vector<F> counters{F::BuffetFood, F::BuffetDrinks};
  int32_t secondStandChairs = 0;
};

class BuffetTest : public RestaurantWorld {
 protected:
  // Chairs "chair<i>" (a seat and a plate each; the first `secondStandChairs` with a second stand
  // point), counters "counter<i>", queue points and a pay point.
  Buffet* MakeBuffet(int32_t id, const Layout& layout = {});
  static BuffetFsmImpl& BuffetImpl(Building* b) { return static_cast<BuffetFsmImpl&>(*b->FsmImpl); }

  static inline const engine::Vector3 Home{5, 5, 0};
  Walker<Cleaner>* HireCleaner(Building* b, float workingSpeed = 1.0f);
  // A diner has eaten at the chair: it stays taken and asks for cleaning.
  static void Dirty(Building* b, const std::string& chair);
  static bool Idle(Building* b, const std::string& id);
  static int32_t WalksTo(const Walker<Cleaner>* c, engine::Vector3 at) {
    return static_cast<int32_t>(std::count(c->targets.begin(), c->targets.end(), at));
  }
};

}  // namespace restauranttest
