#pragma once
// The runner's sailing-event lines: each event's start (group and kind) and its close with its
// outcome: "acted" when the player touched it, else "auto".
#include <array>

#include "HeldService.h"
#include "data/config/records/KeyEnums.h"

namespace Marovia {
class EventManager;
}

namespace runner {

class EventsReport {
 public:
  void Poll();

 private:
  HeldService<Marovia::EventManager> events_;
  std::array<Marovia::SailingEventType, 4> running_{};
  std::array<bool, 4> acted_{};
};

}  // namespace runner
