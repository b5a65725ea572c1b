#pragma once
// The leaderboard race as its record shows it: each round started (its row, target and length),
// each change of the player's place, and each rival pass (the player's place and the rivals'
// progress at it).
#include <cstdint>
#include <string>

#include "HeldService.h"

namespace Marovia {
class MaroviaSaveModel;
}

namespace runner {

class RaceReport {
 public:
  void Poll();

 private:
  HeldService<Marovia::MaroviaSaveModel> save_;
  const void* record_ = nullptr;
  std::string start_;
  int32_t place_ = -1;
  float checkTimer_ = 0.0f;
  int32_t passes_ = 0;
};

}  // namespace runner
