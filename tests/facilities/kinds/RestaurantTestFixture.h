#pragma once
// The restaurant kinds' fixture: a seated diner served by taps.
#include "facilities/kinds/RestaurantWorld.h"
#include "people/visitors/states/VisitorFSMMsg.h"

namespace restauranttest {

class RestaurantTest : public RestaurantWorld {
 protected:
  // Brings a seated diner its dish by taps: the order, the cook view, the take-food view.
  void ServeByTaps(Building* b, Visitor* v) {
    v->SendToMachine(static_cast<int32_t>(VisitorFSMMsg::OrderProgress), {});
    Run(4.2f);
    ASSERT_TRUE(TapView(b, OperationType::Cook));
    Run(4.2f);
    ASSERT_TRUE(TapView(b, OperationType::TakeFood));
    Run(4.2f);
  }
};

}  // namespace restauranttest
