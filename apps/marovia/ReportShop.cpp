/*
 * Follows two panels, the shop and the shortage pop-up, and prints their opening, their closing
 * and the changes of coins and diamonds between. Poll runs both looks behind one gate and then
 * tells the gate whether either panel is up. For each panel an open flag decides whether a look
 * takes a new baseline or compares with the kept one.
 */
#include "ReportShop.h"

#include <cstdio>

#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "store/shop/AllNotEnoughPanel.h"
#include "store/shop/AllNotEnoughUIExecutor.h"
#include "store/shop/ShopPanel.h"
#include "store/shop/ShopPanelUIExecutor.h"

namespace runner {

using namespace Marovia;

void ShopReport::PollShortage() {
  auto* executor = shortage_.Get();
  auto* popUp = executor ? dynamic_cast<AllNotEnoughPanel*>(executor->GetPanel()) : nullptr;
  const bool open = popUp && popUp->gameObject()->activeInHierarchy();
  // Nothing to compare while the pop-up stays shut: the goods are written out only around it.
  if (!open && !shortageOpen_) return;
  auto* save = save_.Get();
  const double t = engine::Time::unscaledTimeAsDouble();
  const std::string coins = save ? save->GetCoin().ToString() : "0";
  const int32_t diamonds = save ? save->GetDiamond() : 0;
  // A purchase that closes the pop-up changes the goods in the frame it closes.
  auto changed = [&] {
    // Coins are compared as the text that gets printed. A change of either amount prints both and
    // moves the baseline, so the next line starts from the values shown here.
    if (coins == shortageCoins_ && diamonds == shortageDiamonds_) return;
    std::printf("marovia: %.2f s shortage: coins %s -> %s, diamonds %d -> %d\n", t, shortageCoins_.c_str(), coins.c_str(),
                shortageDiamonds_, diamonds);
    shortageCoins_ = coins;
    shortageDiamonds_ = diamonds;
  };
  if (!open) {
    if (shortageOpen_) {
      changed();
      std::printf("marovia: %.2f s shortage pop-up closed\n", t);
    }
    shortageOpen_ = false;
    return;
  }
  if (!shortageOpen_) {
    shortageOpen_ = true;
    // The opening look only takes the baseline, so the call of changed() at the end finds equal
    // values and prints nothing.
    shortageCoins_ = coins;
    shortageDiamonds_ = diamonds;
    std::printf("marovia: %.2f s shortage pop-up opened for %s with %zu rows\n", t,
                sys::EnumToString(popUp->_goodsType).c_str(), popUp->ShownRows().size());
  }
  changed();
}

void ShopReport::Poll() {
  if (gate_.Quiet()) return;
  PollShortage();
  PollShop();
  auto* shortage = shortage_.Get();
  auto* shop = shop_.Get();
  // The open flags need a panel active in the hierarchy; IsShown also covers an executor that
  // reports itself shown while its panel is not active.
  gate_.Looked(shortageOpen_ || open_ || (shortage && shortage->IsShown()) || (shop && shop->IsShown()));
}

void ShopReport::PollShop() {
  auto* executor = shop_.Get();
  auto* shop = executor ? dynamic_cast<ShopPanel*>(executor->GetPanel()) : nullptr;
  const bool open = shop && shop->gameObject()->activeInHierarchy();
  auto* save = save_.Get();
  const double t = engine::Time::unscaledTimeAsDouble();
  if (!open) {
    if (open_) std::printf("marovia: %.2f s shop closed\n", t);
    open_ = false;
    return;
  }
  const std::string coins = save ? save->GetCoin().ToString() : "0";
  const int32_t diamonds = save ? save->GetDiamond() : 0;
  if (!open_) {
    open_ = true;
    // Cleared at each opening so that the opening line waits for the tween again. The baseline is
    // taken now, so a change during the tween is printed too, ahead of the opening line.
    tabShown_ = false;
    coins_ = coins;
    diamonds_ = diamonds;
  }
  if (!tabShown_ && shop->isTweenEnd) {
    tabShown_ = true;
    std::printf("marovia: %.2f s shop opened at tab %d (%zu goods sections)\n", t, shop->SelectedTab(),
                shop->CurrencyParents().size());
  }
  if (coins != coins_ || diamonds != diamonds_) {
    std::printf("marovia: %.2f s shop: coins %s -> %s, diamonds %d -> %d\n", t, coins_.c_str(), coins.c_str(), diamonds_,
                diamonds);
    coins_ = coins;
    diamonds_ = diamonds;
  }
}

}  // namespace runner
