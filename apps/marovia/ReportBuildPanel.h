#pragma once
// The runner's report of the building panel: each opening with its mode and facility, the coins
// it took when it closed, and each construction or upgrade from its start to its end.
#include <cstdint>
#include <map>
#include <string>

#include "CoinFlow.h"
#include "HeldService.h"
#include "common/bignum/BigNum.h"

namespace Marovia {
class DiyUIExecutor;
class MaroviaSaveModel;
}  // namespace Marovia

namespace runner {

class BuildPanelReport {
 public:
  void Poll();

 private:
  void PollPanel();
  void PollConstructions();

  HeldService<Marovia::DiyUIExecutor> executor_;
  PanelGate gate_;
  bool open_ = false;
  CoinFlow coins_;
  Marovia::BigNum spentAtOpen_;
  // Facilities under construction or upgrade by id, with what they were doing.
  std::map<int32_t, std::string> working_;
  bool baseline_ = false;
  // Constructions start and end with a save of the facility's record: without one since the last
  // look, nothing changed.
  HeldService<Marovia::MaroviaSaveModel> save_;
  const Marovia::MaroviaSaveModel* lookedAt_ = nullptr;
  uint64_t buildingWrites_ = 0;
};

}  // namespace runner
