#pragma once
// The runner's guest-game lines: which game the visitor's request opened ("guest game open:
// ShouSi") and, when its panel goes, how it ended: "paid" (the game was finished and its reward
// paid), "closed" (the close button ended the request unpaid) or "left" (the panel went and the
// request still stands, as after the back key).
#include "HeldService.h"
#include "data/config/records/KeyEnums.h"

namespace Marovia {
class EventManager;
class GuestGameUIExecutor;
}

namespace runner {

class GuestGamesReport {
 public:
  void Poll();

 private:
  void Look();

  PanelGate gate_;
  HeldService<Marovia::GuestGameUIExecutor> executor_;
  HeldService<Marovia::EventManager> events_;
  Marovia::SailingEventType open_ = Marovia::SailingEventType::None;
  bool metBefore_ = false;
};

}  // namespace runner
