#pragma once
// The runner's sailing-event lines: each event's start (group and kind) and its close with its
// outcome: "acted" when the player touched it, else "auto"; and each grant an event pop-up pays
// ("event grant: Coin 140 reason 73 (drift)").
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "HeldService.h"
#include "data/config/records/KeyEnums.h"

namespace Marovia {
class EventManager;
class MaroviaSaveModel;
}

namespace runner {

class EventsReport {
 public:
  void Poll();

 private:
  void ListenGrants();

  HeldService<Marovia::EventManager> events_;
  HeldService<Marovia::MaroviaSaveModel> save_;
  Marovia::MaroviaSaveModel* listened_ = nullptr;
  std::vector<std::string> grants_;
  std::array<Marovia::SailingEventType, 4> running_{};
  std::array<bool, 4> acted_{};
  const Marovia::EventManager* lookedAt_ = nullptr;
  int drops_ = 0;  // the held manager's scope drops at that look
  uint64_t reservedChanges_ = 0;
};

}  // namespace runner
