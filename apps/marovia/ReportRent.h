#pragma once
// The runner's rent lines: once the game is load-ready and a guest room shows a resident, every
// 10 s each such room's rent (charging with its share of the period, waiting for a tap, or held by
// a full storage), the guest-room rent collected since and each floor's lobby-manager storage.
#include <cstdint>

#include "HeldService.h"

namespace Marovia {
class MaroviaSaveModel;
class LobbyManager;
}  // namespace Marovia

namespace runner {

class RentReport {
 public:
  void Poll();
  // Before this time Poll reads nothing: the frame loop need not call it (the first look has none).
  double NextLook() const { return started_ ? next_ : 0.0; }

 private:
  HeldService<Marovia::MaroviaSaveModel> save_;
  HeldService<Marovia::LobbyManager> lobby_;
  bool started_ = false;
  double next_ = 0.0;
  uint64_t startRevenue_ = 0;
};

}  // namespace runner
