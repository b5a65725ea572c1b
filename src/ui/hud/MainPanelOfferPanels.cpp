// The HUD's handling of the entrance buttons of the endless, daily and sailing-star offers, which
// sit in the offer bar's containers.
#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "store/offers/GiftManager.h"
#include "store/offers/daily/DailyItems.h"
#include "store/offers/endless/EndlessBtn.h"
#include "store/offers/sailing/SailingStarItems.h"
#include "store/offers/entrance/GiftCon.h"
#include "ui/hud/MainPanel.h"
#include "ui/hud/MainPanelMsg.h"

namespace Marovia {

namespace {

// Looks up an offer button by the path stored in the entry for its GiftType, searching under the
// bar's horizontal layout. A missing bar, layout, entry, child or component of type T gives
// nullptr, which the cases below take as nothing to refresh.
template <class T>
T* MainPanelOfferBtn(const GiftCon* bar, GiftType type) {
  const GiftCon::Entry* entry = GiftCon::EntryOf(type);
  engine::Transform* row = bar && bar->_horizontalLayout ? bar->_horizontalLayout->transform() : nullptr;
  engine::Transform* inner = row && entry ? row->Find(entry->path) : nullptr;
  return inner ? inner->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

// The id arrives as a plain integer and is cast back to MainPanelMsg, so an id not handled here
// falls to the default case without effect. The plain ids set a button up again with its
// visibility, while the Time ids only call RefreshUI on it.
void MainPanel::RefreshOfferPanelBtn(int32_t msgID) {
  using M = MainPanelMsg;
  GiftManager& gifts = GiftManager::I();
  const GiftCon* bar = giftCon.Get();
  switch (static_cast<M>(msgID)) {
    case M::RefreshEndlessBtn:
      if (EndlessBtn* btn = MainPanelOfferBtn<EndlessBtn>(bar, GiftType::gift_Endless)) {
        btn->Init();
        btn->gameObject()->SetActive(gifts.IsStartEndlessGift());
        btn->SetTagTips(gifts.IsEndlessShowTipTag());
      }
      break;
    case M::RefreshEndlessBtnTime:
      if (EndlessBtn* btn = MainPanelOfferBtn<EndlessBtn>(bar, GiftType::gift_Endless)) btn->RefreshUI();
      break;
    case M::RefreshSailingStarBtn:
      if (SailingStarBtn* btn = MainPanelOfferBtn<SailingStarBtn>(bar, GiftType::Gift_Limitedtime)) {
        const bool running = gifts.IsStartSalingStarGift();
        // Init runs only while this offer is running, unlike the endless and daily cases, which
        // call it before testing their offer. The tag is set in either state, even on a button
        // just hidden.
        if (running) btn->Init();
        btn->gameObject()->SetActive(running);
        btn->SetTagTips(gifts.RefreshSailingStarRedDot());
      }
      break;
    case M::RefreshSailingStarBtnTime:
      if (SailingStarBtn* btn = MainPanelOfferBtn<SailingStarBtn>(bar, GiftType::Gift_Limitedtime)) btn->RefreshUI();
      break;
    case M::RefreshDailyBtn:
      if (DailyBtn* btn = MainPanelOfferBtn<DailyBtn>(bar, GiftType::Gift_Daily)) {
        btn->Init();
        btn->gameObject()->SetActive(gifts.IsStartDailyGift());
      }
      break;
    case M::RefreshDailyBtnTime:
      if (DailyBtn* btn = MainPanelOfferBtn<DailyBtn>(bar, GiftType::Gift_Daily)) btn->RefreshUI();
      break;
    default: break;
  }
}

}  // namespace Marovia
