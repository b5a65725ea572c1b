/*
 * Draws the offline reward panel: the toggles, one per config row, and the details of the selected
 * row. RefreshToggles pairs rows with toggles and hands each a callback that leads back to
 * SetOfflineInfo. SetOfflineInfo stores the row in _offlineLvUpConfig, which SelectedCoin and the
 * button handlers read afterwards, and then chooses between an owned and a locked look. Amounts
 * come from the sailing record of the row's assistant, and a missing record counts as zero coins.
 */
#include "ui/voyage/offline/OfflineRewardPanel.h"
#include "ui/voyage/offline/OfflineRewardPanelParts.h"

#include <cmath>

#include "common/bignum/BigNum.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/OfferTables.h"
#include "data/config/records/MiscConfigRecords.h"
#include "data/config/records/OfferConfigRecords.h"
#include "data/profile/UserManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/scope/ScopeService.h"
#include "runtime/text/Formatter.h"
#include "store/offers/StoreIAPManager.h"
#include "ui/hud/common/HudText.h"
#include "ui/voyage/offline/OfflineToggleInfo.h"
#include "voyage/offline/OfflineIAPManager.h"
#include "voyage/sailing/SailingManager.h"
#include "engine/skeleton/AnimationState.h"
#include "runtime/time/TimeSpan.h"

namespace Marovia {

// Rows and toggles are matched by position, in the order of the config table. With 3 toggles and 5
// rows the last 2 rows are not shown; with more toggles than rows the spare ones keep their
// content. Pass true for `setStates` to select the first row, false to keep the present selection.
void OfflineRewardPanel::RefreshToggles(bool setStates) {
  auto* assets = Service<AssetsManager>(ThisScope);
  engine::RectTransform* con = toggles.Get();
  if (!assets || !con) return;
  // The toggles keep this callback in their listeners, so it holds a Ref and does nothing once the
  // panel is gone.
  engine::Ref<OfflineRewardPanel> self(this);
  auto select = [self](std::shared_ptr<const OfflineLvUpConfig> row) {
    if (OfflineRewardPanel* p = self.Get()) p->SetOfflineInfo(std::move(row));
  };
  int32_t i = 0;
  for (const auto& [id, row] : assets->Offers().OfflineLvUpConfigs) {
    if (i >= con->childCount()) break;
    auto* item = con->GetChild(i)->gameObject()->GetComponent<OfflineToggleInfo>();
    // The first row is shown by a direct call because SetIsOnWithoutNotify below raises no change
    // event that would do it.
    if (setStates && i == 0) SetOfflineInfo(row);
    if (item) {
      item->SetLifeScope(ThisScope);
      if (setStates)
        if (engine::Toggle* tg = item->toggle.Get()) tg->SetIsOnWithoutNotify(i == 0);
      item->RefreshUI(row, select);
    }
    ++i;
  }
  // A second pass, as the selected look depends on the final state of the toggles, which is
  // settled once the loop above has run.
  for (int32_t k = 0; k < con->childCount(); ++k)
    if (auto* item = con->GetChild(k)->gameObject()->GetComponent<OfflineToggleInfo>()) item->RefreshSelectedLook();
}

void OfflineRewardPanel::SetBtnSprite(engine::Button* btn, std::string& shown, const std::string& name) {
  // The name is recorded before the checks, so `shown` tells the intended sprite even when the
  // button or the assets are missing.
  shown = name;
  auto* assets = Service<AssetsManager>(ThisScope);
  if (!btn || !assets) return;
  if (auto* img = btn->gameObject()->GetComponent<engine::Image>()) img->SetSprite(assets->GetCommonSprite(name));
}

// Returns 0 when the service, the selected row or its record is missing, so callers need a single
// test for "nothing to pay".
int32_t OfflineRewardPanel::SelectedCoin() const {
  auto* sailing = Service<SailingManager>(ThisScope);
  if (!sailing || !_offlineLvUpConfig) return 0;
  auto record = sailing->QueryOfflineRevenue(_offlineLvUpConfig->AssistantId);
  return record ? record->Coin : 0;
}

// Makes `row` the selected one and redraws the details. A null row leaves the earlier selection in
// place. The row is stored first because the claim, advert and purchase handlers act on whatever
// _offlineLvUpConfig holds.
void OfflineRewardPanel::SetOfflineInfo(std::shared_ptr<const OfflineLvUpConfig> row) {
  if (!row) return;
  _offlineLvUpConfig = row;
  // The advert id and the reason passed to AddCoin come from the same lookup, so both change
  // together with the selection.
  const AssistantLook look = LookOf(row->AssistantId);
  adID = look.adId;
  AddPropertyType = look.reason;
  // Whatever the name suggests, true is treated here as "the player has this assistant": it shows
  // the receive and advert buttons and hides the purchase button and the lock.
  const bool owned = OfflineIAPManager::I().IsNoAssistantId(row->AssistantId);
  if (owned) ListenAd();
  SetActive(receiveBtn.Get(), owned);
  SetActive(adBtn.Get(), owned);
  SetActive(beCon.Get(), owned);
  SetActive(iapBtn.Get(), !owned);
  SetActive(noCon.Get(), !owned);
  SetActive(lockImage.Get(), !owned);
  auto* assets = Service<AssetsManager>(ThisScope);
  auto sprite = [assets](const char* name) { return assets ? assets->GetOfflineSprite(name) : nullptr; };
  if (engine::Text* t = rightTitleText.Get()) t->SetText(HudText::Get(row->PostKey));
  if (engine::Image* img = Icon.Get(); img && assets) img->SetSprite(assets->GetOfflineSprite(row->NameKey));
  if (engine::Image* img = offlineInfoImage.Get())
    img->SetSprite(sprite(owned ? "bg_offline_benifit_popup_detail_side_bg_unlocked"
                                : "bg_offline_benifit_popup_detail_side_bg_locked"));
  if (engine::Image* img = rightbg.Get())
    img->SetSprite(sprite(owned ? "bg_offline_benifit_popup_detail_side_unlocked"
                                : "bg_offline_popup_benifit_detail_side_locked"));
  if (engine::Image* img = rightTitlebg.Get())
    img->SetSprite(sprite(owned ? "bg_offline_benifit_popup_detail_side_titel_unlocked"
                                : "bg_offline_benifit_popup_detail_side_titel_locked"));
  if (owned) {
    if (engine::skeleton::SkeletonGraphic* sk = RoleSpine.Get(); sk && assets) {
      if (auto data = assets->GetOfflineSpine(row->NameKey)) {
        sk->SetSkeletonDataAsset(data);
        sk->Initialize(true);
        if (sk->AnimationState()) sk->AnimationState()->SetAnimation(0, "animation", true);
      }
    }
  } else if (engine::Text* t = iapBtnText.Get()) {
    // A product that is not found gives null, and the button then reads "Buy" instead of a price.
    const ProductData* product = StoreIAPManager::I().GetProductData(row->PayID);
    t->SetText(product ? product->Price : std::string("Buy"));
  }
  auto* sailing = Service<SailingManager>(ThisScope);
  std::shared_ptr<OfflineRevenueInfo> record = sailing ? sailing->QueryOfflineRevenue(row->AssistantId) : nullptr;
  const int32_t coin = record ? record->Coin : 0;
  SetBtnSprite(adBtn.Get(), adSprite_, coin < 1 ? "btn_black" : "btn_yellow");
  SetBtnSprite(receiveBtn.Get(), receiveSprite_, coin < 1 ? "btn_black" : "btn_green");
  SetActive(TagTips.Get(), owned && record && record->ShowRedDot);
  // An owned assistant shows the coins in its record; a locked one shows the extra coins buying it
  // would bring, or 0 without the sailing service.
  if (engine::Text* t = moneyText.Get())
    t->SetText(BigNum(owned ? coin : (sailing ? sailing->BuyAssistantExtraCoin(row->AssistantId) : 0)).ToString());
  _revenueCoin = coin;
  // Only an owned row can count as collected. Owned with 0 coins swaps the amount for buyText,
  // while a locked row with 0 recorded coins still shows its would-be earnings.
  const bool collected = owned && coin < 1;
  SetActive(moneyText.Get(), !collected);
  SetActive(buyText.Get(), collected);
  moneyBgSprite_ = collected ? "bg_offline_benifit_manager_details_earn_collected"
                             : "bg_offline_benifit_manager_details_earn_normal";
  if (engine::Image* img = moneyBg.Get()) img->SetSprite(sprite(moneyBgSprite_.c_str()));
  if (engine::Text* t = RunTimeText.Get()) {
    // Without a record the text is built from an empty span, that is 0 hours and 0 minutes.
    const sys::TimeSpan worked = record ? record->TimeSpan : sys::TimeSpan();
    t->SetText(HudText::Format("Hangup_des_describe3",
                               sys::MakeArgs(worked.Hours(), worked.Minutes(), std::string("\n"))));
  }
  if (engine::RectTransform* con = toggles.Get())
    for (int32_t k = 0; k < con->childCount(); ++k)
      if (auto* item = con->GetChild(k)->gameObject()->GetComponent<OfflineToggleInfo>()) item->RefreshSelectedLook();
}

}  // namespace Marovia
