#pragma once
// The deck kinds' fixture: an observation deck, the foredeck with its chairs, places and activity
// views, and an activity opened with its item row.
#include <string>

#include "facilities/kinds/DecksWorld.h"
#include "facilities/kinds/Foredeck.h"
#include "facilities/kinds/ForedeckFsmImpl.h"
#include "facilities/kinds/ObservationDeck.h"

namespace deckstest {

using AId = MaroviaCommon::ActivityId;

class DecksTest : public DecksWorld {
 protected:
  ObservationDeck* MakeObservationDeck(int32_t id, int32_t seats, int32_t telescopes);
  // Chairs "Chair1".."Chair9", one side and one railing place, the draw and pray places.
  Foredeck* MakeForedeck(int32_t chairs = 9, int32_t sides = 1, int32_t stands = 1);
  void OpenActivity(AId id, int32_t count = 5, int32_t mergeValue = 3, int32_t propMax = 100);
  static ForedeckFsmImpl& Deck(Building* b) { return static_cast<ForedeckFsmImpl&>(*b->FsmImpl); }
  static std::string Place0(Visitor* v) { return v->Data->TaskInfos.size() > 1 ? v->Data->TaskInfos[1]->CustomId : ""; }
};

}  // namespace deckstest
