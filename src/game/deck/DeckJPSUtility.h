#pragma once
// Placeholders of the game scope's services: each keeps its own type and does nothing yet.
#include "game/scope/PendingServices.h"

namespace Marovia {

// Path finding on the decks.
class DeckJPSUtility : public PendingUtility, public virtual Vosk::IUpdate {
  SYS_TYPE(DeckJPSUtility, "Marovia.DeckJPSUtility", PendingUtility, Vosk::IUpdate)
  ~DeckJPSUtility() override;
 public:
  void Update(float) override {}
};

}  // namespace Marovia
