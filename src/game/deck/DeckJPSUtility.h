#pragma once
// Placeholders of the game scope's services: each keeps its own type and does nothing yet.
#include "game/scope/PendingServices.h"

namespace Marovia {

// Path finding on the decks.
class DeckJPSUtility : public PendingUtility, public virtual Vosk::IUpdate {
  SYS_TYPE(DeckJPSUtility, "Marovia.DeckJPSUtility", PendingUtility, Vosk::IUpdate)
 public:
  void Update(float) override {}
  // Pauses or resumes every walk on the decks.
  void PasueAllPlayerTweener(bool isPasue) { walkersPaused = isPasue; }
  bool walkersPaused = false;
};

}  // namespace Marovia
