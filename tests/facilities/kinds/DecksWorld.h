#pragma once
// The deck and shop kinds on deck 1: the shows' world with places that carry a related seat point
// and a mark, a salesman to hire, and the visitor's state, queue and pay bubble to look at.
#include <algorithm>
#include <string>
#include <vector>

#include "facilities/kinds/ShowsWorld.h"
#include "people/staff/ClothingShopSale.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace deckstest {

using namespace Marovia;
using B = MaroviaCommon::BuildingType;
using F = FacilityType;
using S = VisitorFSMState;
using M = VisitorFSMMsg;

constexpr int32_t kSalesman = 304001;

class DecksWorld : public showstest::ShowsWorld {
 protected:
  // A facility place at x = `mark` with its related point (facing `dir`) as its seat.
  BITrigger* Place(Building* b, const std::string& id, F type, int32_t mark = 0, PersonDir dir = PersonDir::RigthDown);
  ClothingShopSale* HireSalesman(Building* b, float workingSpeed = 1.0f);
  static bool Paying(Visitor* v);
  static bool Consulting(Visitor* v);
  static bool Idle(Building* b, F type, const std::string& id);
  // The states of the visitor's queued tasks, in order.
  static std::vector<std::string> Queue(Visitor* v);
  // Runs until `done` holds or `limit` seconds pass; whether it held.
  template <class Pred>
  static bool RunUntil(Pred done, float limit = 60.0f) {
    for (float t = 0; t < limit; t += 0.1f) {
      if (done()) return true;
      Run(0.1f);
    }
    return done();
  }
};

}  // namespace deckstest
