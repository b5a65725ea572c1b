/*
 * Prints the skin list's cards and the contents of a skin-pack shop once their opening animation
 * has ended. Poll asks the gate, lets Look compare the visible panels with what was already
 * printed, and then reports to the gate whether anything is up. listShown_ and shopShown_ hold
 * what was printed and are cleared when the panel goes, so a reopened one prints again.
 */
#include "ReportSkinShop.h"

#include <cstdio>
#include <iterator>

#include "data/config/records/RoleConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "runtime/core/EnumNames.h"
#include "seasonal/christmas/ChristmasShopExecutor.h"
#include "seasonal/frog/FrogShopExecutor.h"
#include "seasonal/halloween/HallowmasShopExecutor.h"
#include "store/shop/MaroviaSkinItem.h"
#include "store/shop/SkinPackShopPanel.h"
#include "store/shop/SkinShopExecutor.h"
#include "ui/hud/skin/MaroviaSkinPanel.h"
#include "ui/hud/skin/MaroviaSkinUIExecutor.h"

namespace runner {

using namespace Marovia;

namespace {

// Returns null unless the executor has a panel of the wanted type that is neither marked hidden
// nor inactive in the hierarchy, so callers need just one null test.
template <class Panel>
Panel* ShownPanel(Vosk::UIExecutor* executor, HeldPanel<Panel>& held) {
  auto* panel = executor ? held.Of(executor->GetPanel()) : nullptr;
  return panel && !panel->isHide && panel->gameObject()->activeInHierarchy() ? panel : nullptr;
}

std::string SkinShopText(const engine::Ref<engine::Text>& t) { return t ? t->text() : std::string("-"); }

}  // namespace

void SkinShopReport::Poll() {
  if (gate_.Quiet()) return;
  Look();
  // The flags are set only after an opening has ended, so the executors are asked as well; that
  // covers a panel still sliding in.
  bool shown = listShown_ || !shopShown_.empty();
  for (Vosk::UIExecutor* e : {static_cast<Vosk::UIExecutor*>(list_.Get()), static_cast<Vosk::UIExecutor*>(skinShop_.Get()),
                              static_cast<Vosk::UIExecutor*>(christmasShop_.Get()), static_cast<Vosk::UIExecutor*>(frogShop_.Get()),
                              static_cast<Vosk::UIExecutor*>(hallowmasShop_.Get())})
    shown = shown || (e && e->IsShown());
  gate_.Looked(shown);
}

void SkinShopReport::Look() {
  if (!list_.Scope()) return;
  const double t = engine::Time::unscaledTimeAsDouble();
  auto* list = ShownPanel<MaroviaSkinPanel>(list_.Get(), listPanel_);
  if (!list) {
    listShown_ = false;
  } else if (!listShown_ && list->EntranceEnded()) {
    listShown_ = true;
    std::string cards;
    for (MaroviaSkinItem* item : list->Items())
      cards += (cards.empty() ? "" : ", ") + sys::EnumToString(item->SkinConfig()->Id) + " " + sys::EnumToString(item->Status());
    std::printf("marovia: %.2f s skin list: %s\n", t, cards.c_str());
  }
  SkinPackShopPanel* shop = nullptr;
  Vosk::UIExecutor* const shops[] = {skinShop_.Get(), christmasShop_.Get(), frogShop_.Get(), hallowmasShop_.Get()};
  // The index pairs each executor with its own slot in shopPanels_, so a shop added here needs a
  // slot there. If several are visible, the last in the array is reported.
  for (size_t i = 0; i < std::size(shops); ++i)
    if (auto* p = ShownPanel<SkinPackShopPanel>(shops[i], shopPanels_[i])) shop = p;
  if (!shop) {
    shopShown_.clear();
    return;
  }
  const std::string name = shop->Executor ? shop->Executor->PanelName() : std::string("?");
  // The name is kept only once the tween has ended, so earlier looks come back here. Comparing
  // names also lets a direct switch from one shop to another print a new line.
  if (shopShown_ == name || !shop->isTweenEnd) return;
  shopShown_ = name;
  std::printf("marovia: %.2f s skin shop: %s pack %s, diamonds %s, %s, price %s\n", t, name.c_str(),
              shop->SkinID().empty() ? "none" : shop->SkinID().c_str(), SkinShopText(shop->diamondText).c_str(),
              SkinShopText(shop->staminaDeratePerText).c_str(), SkinShopText(shop->priceText).c_str());
}

}  // namespace runner
