#pragma once
// The runner's skin lines: the skin list's cards in their order with their statuses once the list
// has opened ("skin list: Original InUse, Frog Use, Xmas Acquire, ..."), and each skin-pack shop
// once its slide-in has ended, with the pack it sells, its diamonds, fuel reduction and price
// ("skin shop: ChristmasShopPanel pack gift_christmas_a_cn, diamonds +300, Fuel use -10%, price Buy").
#include <string>

#include "HeldService.h"

namespace Marovia {
class ChristmasShopExecutor;
class FrogShopExecutor;
class HallowmasShopExecutor;
class MaroviaSkinPanel;
class MaroviaSkinUIExecutor;
class SkinPackShopPanel;
class SkinShopExecutor;
}  // namespace Marovia

namespace runner {

class SkinShopReport {
 public:
  void Poll();

 private:
  void Look();

  PanelGate gate_;
  bool listShown_ = false;
  std::string shopShown_;
  HeldService<Marovia::MaroviaSkinUIExecutor> list_;
  HeldService<Marovia::SkinShopExecutor> skinShop_;
  HeldService<Marovia::ChristmasShopExecutor> christmasShop_;
  HeldService<Marovia::FrogShopExecutor> frogShop_;
  HeldService<Marovia::HallowmasShopExecutor> hallowmasShop_;
  HeldPanel<Marovia::MaroviaSkinPanel> listPanel_;
  HeldPanel<Marovia::SkinPackShopPanel> shopPanels_[4];
};

}  // namespace runner
