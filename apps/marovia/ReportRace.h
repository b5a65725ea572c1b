#pragma once
// The leaderboard race as its record shows it: each round started (its row, target and length),
// each change of the player's place, and each rival pass (the player's place and the rivals'
// progress at it).
#include <cstdint>
#include <string>

#include "HeldService.h"
#include "runtime/time/DateTime.h"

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
  bool hadStart_ = false;  // the start start_ was built from
  int64_t startTicks_ = 0;
  sys::DateTimeKind startKind_ = sys::DateTimeKind::Unspecified;
  int32_t place_ = -1;
  float checkTimer_ = 0.0f;
  int32_t passes_ = 0;
};

}  // namespace runner
