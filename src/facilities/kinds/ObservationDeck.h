#pragma once
// The observation deck (building type 21): free seats and telescopes on deck 3, no staff, nothing paid.
#include "facilities/core/Building.h"

namespace Marovia {

class ObservationDeck : public Building {
  SYS_TYPE(ObservationDeck, "Marovia.ObservationDeck", Building)
 public:
  ObservationDeck();
  ~ObservationDeck() override;
  void SetUp() override;
};

}  // namespace Marovia
