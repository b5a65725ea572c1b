#pragma once
// What the runner prints of the voyage loop: each recruit draw by star level, each departure
// (route, recruits by star level, fuel spent) and each arrival (passengers who left, stayed and
// live in rooms, and the settlement total the panel shows), and each assistant's coins when the
// offline earnings panel opens.
#include <cstddef>
#include <vector>

#include "common/enums/GameEnums.h"

namespace runner {

class VoyageLoopReport {
 public:
  void Poll();

 private:
  bool started_ = false;
  bool atPort_ = false;
  bool settlementShown_ = false;
  bool arrived_ = false;
  bool offlineShown_ = false;
  const void* lastDraw_ = nullptr;
  std::size_t lastDrawSize_ = 0;
  int lastDrawTimes_ = -1;
  std::vector<MaroviaCommon::RoleType> confirmed_;  // at port: the record's confirmed recruits
};

}  // namespace runner
