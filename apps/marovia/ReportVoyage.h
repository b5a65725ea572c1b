#pragma once
// What the runner prints of the voyage loop: each recruit draw by star level, each departure
// (route, recruits by star level, fuel spent) and each arrival (passengers who left, stayed and
// live in rooms, and the settlement total the panel shows), and each assistant's coins when the
// offline earnings panel opens.
#include <cstddef>
#include <vector>

#include "HeldService.h"
#include "common/enums/GameEnums.h"

namespace Marovia {
class MaroviaSaveModel;
class SailingManager;
class SolicitingManager;
class AssetsManager;
class SettlementUIExecutor;
class OfflineRewardUIExecutor;
}  // namespace Marovia

namespace runner {

class VoyageLoopReport {
 public:
  void Poll();

 private:
  HeldService<Marovia::MaroviaSaveModel> save_;
  HeldService<Marovia::SailingManager> sailing_;
  HeldService<Marovia::SolicitingManager> soliciting_;
  HeldService<Marovia::AssetsManager> assets_;
  HeldService<Marovia::SettlementUIExecutor> settlement_;
  HeldService<Marovia::OfflineRewardUIExecutor> offline_;
  PanelGate panels_;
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
