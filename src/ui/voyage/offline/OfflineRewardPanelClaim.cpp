/*
 * Pays the coins earned offline by the selected assistant, once as they stand or doubled after an
 * advert, and starts the purchase of an assistant's product. The handlers work on the row held in
 * _offlineLvUpConfig and read the amount through SelectedCoin at the moment of payment. A payout
 * credits the save, clears the sailing record and ends in GiveCoins, which shows the reward and
 * sends RefreshUI. Invoke answers that message by redrawing the toggles and the details.
 */
#include "ui/voyage/offline/OfflineRewardPanel.h"
#include "framework/scope/Send.h"
#include "ui/voyage/offline/OfflineRewardPanelMsg.h"
#include "ui/voyage/offline/OfflineRewardPanelParts.h"

#include <cmath>

#include "common/ads/ADManager.h"
#include "common/records/RewardRecords.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/OfferConfigRecords.h"
#include "data/profile/UserManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/templates/FieldList.h"
#include "framework/scope/ScopeService.h"
#include "data/services/IAnalytics.h"
#include "store/offers/StoreIAPManager.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"
#include "ui/voyage/offline/OfflineToggleInfo.h"
#include "voyage/sailing/SailingManager.h"

namespace Marovia {

void OfflineRewardPanel::UpdateAdBtn(bool ready) {
  // Without coins there is nothing to double, so both buttons turn black whatever `ready` says,
  // and the advert button is not reported to analytics.
  if (SelectedCoin() < 1) {
    SetBtnSprite(adBtn.Get(), adSprite_, "btn_black");
    SetBtnSprite(receiveBtn.Get(), receiveSprite_, "btn_black");
    return;
  }
  SetBtnSprite(adBtn.Get(), adSprite_, ready ? "btn_yellow" : "btn_black");
  SetActive(adShiny.Get(), ready);
  if (auto* track = IAnalytics::In(ThisScope)) track->ADBtnShow(adID, ready);
}

void OfflineRewardPanel::GiveCoins(int32_t coins) {
  if (auto* reward = Service<GetRewardUIExecutor>(ThisScope)) {
    auto info = std::make_shared<GetRewardInfo>();
    info->RewardInfos.push_back(std::make_shared<RewardInfo>(mc::GoodsType::coin, coins));
    reward->Show(sys::MakeArgs(info));
  }
  Send(this, OfflineRewardPanelMsg::RefreshUI);
}

void OfflineRewardPanel::OnReceiveBtnClick() {
  if (!_offlineLvUpConfig || SelectedCoin() <= 0) return;
  // What the record holds now: coins that reached it while the panel was open are paid too, as
  // the record is cleared.
  const int32_t coins = SelectedCoin();
  if (auto* save = Service<MaroviaSaveModel>(ThisScope)) save->AddCoin(coins, AddPropertyType, true, "");
  if (auto* sailing = Service<SailingManager>(ThisScope)) sailing->ClearOfflineRevenue(_offlineLvUpConfig->AssistantId);
  GiveCoins(coins);
}

void OfflineRewardPanel::OnAdBtnClick() {
  if (!_offlineLvUpConfig || SelectedCoin() <= 0) return;
  auto* ads = Service<ADManager>(ThisScope);
  if (!ads) return;
  // The advert reports back later, when the panel may already be destroyed, so the callback holds
  // a Ref and checks it before calling OnAdResult.
  engine::Ref<OfflineRewardPanel> self(this);
  ads->ShowIncentiveVideo(adID, [self](bool rewarded) {
    if (OfflineRewardPanel* p = self.Get()) p->OnAdResult(rewarded);
  });
}

void OfflineRewardPanel::OnAdResult(bool rewarded) {
  // The coins may have been collected while the advert ran: a payout then brings nothing.
  if (!rewarded || !_offlineLvUpConfig || SelectedCoin() <= 0) return;
  // A record of 150 pays 300. The amount has to be read before ClearOfflineRevenue, as
  // SelectedCoin looks at that same record.
  const int32_t coins = 2 * SelectedCoin();
  if (auto* sailing = Service<SailingManager>(ThisScope)) sailing->ClearOfflineRevenue(_offlineLvUpConfig->AssistantId);
  if (auto* save = Service<MaroviaSaveModel>(ThisScope)) save->AddCoin(coins, AddPropertyType, true, "");
  GiveCoins(coins);
}

void OfflineRewardPanel::OnIapBtnClick() {
  if (!_offlineLvUpConfig) return;
  StoreIAPManager::I().OnPurchaseClicked(_offlineLvUpConfig->PayID,
                                         iapBtn ? engine::Ref<engine::Transform>(iapBtn->transform()) : nullptr);
}

void OfflineRewardPanel::Invoke(int32_t msgID, const sys::Args&) {
  const auto msg = static_cast<OfflineRewardPanelMsg>(msgID);
  // InvokeHidePanel and unknown ids end here. Passing false below keeps the player's selection,
  // and since RefreshToggles then leaves the details alone, SetOfflineInfo redraws them for the
  // current row.
  if (msg != OfflineRewardPanelMsg::RefreshUI || !_offlineLvUpConfig || !toggles) return;
  RefreshToggles(false);
  SetOfflineInfo(_offlineLvUpConfig);
}

}  // namespace Marovia
