#pragma once
// The runner's shop lines: each opening with its highlighted tab once the opening has ended, every
// change of coins or diamonds while the shop is open ("coins 500 -> 750, diamonds 50 -> 30"), and
// the closing; the same for the combined shortage pop-up ("shortage pop-up opened for coin with 3
// rows", "shortage: coins 100 -> 1000, diamonds 50 -> 44").
#include <cstdint>
#include <string>

#include "HeldService.h"

namespace Marovia {
class AllNotEnoughUIExecutor;
class MaroviaSaveModel;
class ShopPanelUIExecutor;
}  // namespace Marovia

namespace runner {

class ShopReport {
 public:
  void Poll();

 private:
  void PollShortage();
  void PollShop();

  PanelGate gate_;
  bool shortageOpen_ = false;
  std::string shortageCoins_;
  int32_t shortageDiamonds_ = 0;
  bool open_ = false;
  bool tabShown_ = false;
  std::string coins_;
  int32_t diamonds_ = 0;
  HeldService<Marovia::AllNotEnoughUIExecutor> shortage_;
  HeldService<Marovia::ShopPanelUIExecutor> shop_;
  HeldService<Marovia::MaroviaSaveModel> save_;
};

}  // namespace runner
