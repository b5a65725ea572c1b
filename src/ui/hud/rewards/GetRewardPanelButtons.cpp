/*
 * Decides when the doubling offer is visible and carries out the doubling, by diamonds or by
 * advert. RefreshSettleBtn sets up a settlement when it opens, and UpdateBtn reacts to changes in
 * advert availability. A tap on the double button credits only the extra amount and then starts
 * PlayRewardAnim, which closes the pop-up. _canClose acts as the lock throughout: it is cleared
 * before a purchase or video and set again if the video gives no reward.
 */
#include "ui/hud/rewards/GetRewardPanel.h"
#include "ui/hud/rewards/GetRewardPanelParts.h"

#include <algorithm>
#include <cmath>

#include "data/config/records/GoodsConfigRecords.h"
#include "engine/ui/Text.h"
#include "common/ads/ADManager.h"
#include "data/assets/AssetsManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ScopeService.h"
#include "game/popup/AutoPopLayerManger.h"
#include "game/state/MaroviaManager.h"
#include "data/services/IAnalytics.h"
#include "ui/hud/rewards/GetRewardItem.h"

namespace Marovia {

void GetRewardPanel::RefreshSettleBtn() {
  // The background tap is switched off so that the player chooses between the two buttons on
  // purpose.
  if (engine::Button* b = bgBtn.Get()) b->SetEnabled(false);
  SetActive(GetRewardText, false);
  SetActive(GetRewardBtn, true);
  SetActive(GetDoubleRewardBtn, true);
  // The advert and diamond faces of the double button exclude each other.
  SetActive(GetDoubleReward, !settlmentIsDiamondPay);
  SetActive(DiamondGetReward, settlmentIsDiamondPay);
  auto* save = Service<MaroviaSaveModel>(ThisScope);
  const int32_t d = save ? save->GetDiamond() : 0;
  SetActive(describeCon, d >= gasDiamind);
  SetActive(adDataMono, d >= gasDiamind);
  // Reached only for a diamond price above the balance. Plain collection remains, and the
  // comparison with the shop below is skipped.
  if (d < gasDiamind) {
    if (engine::Image* img = adBtnImg.Get()) img->SetSprite(graySp);
    SetActive(GetDoubleRewardBtn, false);
    return;
  }
  if (engine::Image* img = adBtnImg.Get()) img->SetSprite(yellowSp);
  // Stays 0 when no advert-priced coin row is found, so any positive earnings then keep the offer.
  // Otherwise the first such row decides.
  int32_t c = 0;
  if (auto* assets = Service<AssetsManager>(ThisScope)) {
    if (const auto* rows = assets->GetGoodsConfigs(mc::GoodsType::coin)) {
      for (const auto& row : *rows) {
        if (row && row->CostType == mc::CostType::Ad) {
          c = BuildingManager::I().ShopRewardCoin(row->Value);
          break;
        }
      }
    }
  }
  // The shop's advert coin pack already pays as much: no doubling offered.
  SetActive(GetDoubleRewardBtn, c < earning);
  if (!settlmentIsDiamondPay) {
    if (auto* track = IAnalytics::In(ThisScope)) track->ADBtnShow(_adId, true);
  }
}

// Switches between two whole states: both buttons with the background tap off, or the tap hint
// with the background tap on. The buttons need a request that allows adverts as well as a ready
// one.
void GetRewardPanel::UpdateBtn(bool ready) {
  const bool v = _getRewardInfo && _getRewardInfo->CanWatchAD && ready;
  SetActive(GetRewardBtn, v);
  SetActive(GetDoubleRewardBtn, v);
  SetActive(describeCon, v);
  if (engine::Button* b = bgBtn.Get()) b->SetEnabled(!v);
  SetActive(GetRewardText, !v);
  if (auto* track = IAnalytics::In(ThisScope)) track->ADBtnShow(_adId, ready);
}

// Only sign-in and settlement requests can be doubled; for other types the tap has no effect.
void GetRewardPanel::OnClickGetDoubleRewardBtn() {
  if (!_canClose) return;
  if (_getRewardInfo->Type == mc::GetRewardPanelType::SignDay) {
    ShowSignAd();
  } else if (_getRewardInfo->Type == mc::GetRewardPanelType::Settlement) {
    if (!settlmentIsDiamondPay) {
      ShowSettlementAd();
      return;
    }
    auto* save = Service<MaroviaSaveModel>(ThisScope);
    // The balance is read again at the moment of payment. Returning before the lock is taken
    // leaves the panel usable for plain collection.
    if (!save || save->GetDiamond() < gasDiamind) return;
    _canClose = false;
    save->ReduceDiamond(gasDiamind);
    // Adds the earnings once more, not twice, since the first amount is already credited.
    save->AddCoin(earning, _addPropertyType, false, "");
    if (auto* track = IAnalytics::In(ThisScope)) {
      track->SettlementCount();
      track->ResUse(mc::PropertyType::Diamond, mc::UsePropertyType::bill_double, gasDiamind, 0, 0);
    }
    // Called directly because OnClickGetRewardBtn would return at once with _canClose cleared.
    PlayRewardAnim();
    SavingGiftAnima(GetDoubleRewardBtn ? GetDoubleRewardBtn->transform() : nullptr);
  }
}

void GetRewardPanel::ShowSignAd() {
  auto* ads = Service<ADManager>(ThisScope);
  if (!ads) return;
  // Locks both buttons while the video plays; a video without reward unlocks them again.
  _canClose = false;
  engine::Ref<GetRewardPanel> self(this);
  ads->ShowIncentiveVideo(_adId, [self](bool rewarded) {
    GetRewardPanel* p = self.Get();
    if (!p) return;
    if (!rewarded) {
      p->_canClose = true;
      return;
    }
    auto* save = Service<MaroviaSaveModel>(p->ThisScope);
    for (GetRewardItem* item : p->_items) {
      const auto& info = item->Info;
      if (!info) continue;
      // The old amount is kept before the record is overwritten: a card of 120 shows 240, while
      // the save receives 120.
      const int32_t a = info->Value();
      info->SetValue(2 * a);
      item->OnRefreshText(2 * a);
      if (!save) continue;
      const auto why = mc::AddPropertyType::SignDay;
      switch (info->Type) {
        case mc::GoodsType::coin: save->AddCoin(a, why, false, ""); break;
        case mc::GoodsType::diamond: save->AddDiamond(a, why, false, ""); break;
        case mc::GoodsType::Oil: save->AddOil(a, why, true, "", false); break;
        case mc::GoodsType::EmployeeCertificate: save->AddEmployeeCertificate(a, why, ""); break;
        case mc::GoodsType::MergeUnlockKey: save->AddMergeUnlockKey(a, why); break;
        default: break;  // shown doubled only
      }
    }
    p->PlayRewardAnim();
  });
}

// Credits the stored earnings rather than walking the cards, so the card texts keep their amounts.
void GetRewardPanel::ShowSettlementAd() {
  auto* ads = Service<ADManager>(ThisScope);
  if (!ads) return;
  _canClose = false;
  engine::Ref<GetRewardPanel> self(this);
  ads->ShowIncentiveVideo(_adId, [self](bool rewarded) {
    GetRewardPanel* p = self.Get();
    if (!p) return;
    if (!rewarded) {
      p->_canClose = true;
      return;
    }
    if (auto* save = Service<MaroviaSaveModel>(p->ThisScope)) save->AddCoin(p->earning, p->_addPropertyType, false, "");
    p->SavingGiftAnima(p->GetDoubleRewardBtn ? p->GetDoubleRewardBtn->transform() : nullptr);
    p->PlayRewardAnim();
  });
}

}  // namespace Marovia
