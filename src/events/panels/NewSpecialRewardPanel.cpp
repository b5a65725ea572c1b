/*
 * Works out two coin amounts when shown and pays one of them. TakeBtnClick grants _rewardCoin and
 * OnAdResult grants adCoin; both end in ShowReward, which sets paid_, queues the reward pop-up and
 * hides the panel. OnHide then closes the event and lifts the pauses. paid_ blocks a second
 * payment until the next Show, and paused_ tells late callbacks whether the panel is still open.
 */
#include "events/panels/NewSpecialRewardPanel.h"

#include <memory>

#include "common/ads/ADJUST_KEY.h"
#include "common/ads/ADManager.h"
#include "common/bignum/BigNum.h"
#include "common/records/RewardRecords.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventManager.h"
#include "events/panels/EventPopupParts.h"
#include "framework/scope/ScopeService.h"
#include "framework/ui/UIExecutor.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/popup/AutoPopLayerManger.h"
#include "game/state/MaroviaManager.h"
#include "online/track/TrackManager.h"
#include "ui/UiShown.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"

namespace Marovia {

namespace mc = MaroviaCommon;
namespace parts = EventPopupParts;
using Vosk::Service;

NewSpecialRewardPanel::~NewSpecialRewardPanel() = default;

void NewSpecialRewardPanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  engine::Ref<NewSpecialRewardPanel> self(this);
  Utils::OnClick(TakeBtn.Get(), [self] {
    if (NewSpecialRewardPanel* p = self.Get()) p->TakeBtnClick();
  });
  Utils::OnClick(AdBtn.Get(), [self] {
    if (NewSpecialRewardPanel* p = self.Get()) p->AdBtnClick();
  });
}

void NewSpecialRewardPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  // A panel that is shown again has to be able to pay again.
  paid_ = false;
  if (!paused_) parts::Pause(ThisScope, gameObject()->name());
  paused_ = true;
  _adId = Placement;
  _sailingEventType = sys::ArgAt<SailingEventType>(args, 0);
  const float photo = sys::ArgAt<float>(args, 1);
  auto* assets = Service<AssetsManager>(ThisScope);
  auto* events = Service<EventManager>(ThisScope);
  // Without a row both the reward and the multiplier fall to 0, and the tracking calls that need
  // its Id are skipped.
  detail = assets ? assets->GetEventControlDetail(_sailingEventType) : nullptr;
  _rewardCoin = events && detail ? events->GetEventCoinReward(detail, photo) : 0;
  const float multiplier = detail ? detail->RewardMultiplier : 0.0f;
  // The photo factor is already inside _rewardCoin, so the two factors build on each other: a
  // scaled reward of 200 with a row multiplier of 3 offers 600 for the advert.
  adCoin = parts::Multiplied(multiplier, _rewardCoin);
  // The row's own picture goes in first, for example "abc_mission" for an EventTexture of "abc".
  // It stays only if the sight table below has no entry for the kind.
  if (engine::Image* title = TitleImage.Get(); title && assets && detail)
    title->SetSprite(assets->GetNewEventSprite(detail->EventTexture + "_mission"));
  // A multiplier of 0, which is also the value used when there is no row, hides the badge.
  SetActive(multipleBg, multiplier > 0.0f);
  SetText(multipleText, parts::MultiplierText(multiplier));
  SetText(AdCoinText, parts::PlusAmount(adCoin));
  SetText(coinText, parts::PlusAmount(_rewardCoin));
  if (const parts::Sight* sight = parts::SightOf(static_cast<int32_t>(_sailingEventType))) {
    if (engine::Image* title = TitleImage.Get(); title && assets) title->SetSprite(assets->GetNewEventSprite(sight->picture));
    eventName = sight->title;
    desKey = sight->description;
  }
  SetText(TitleText, eventName.empty() ? std::string() : parts::Text(eventName));
  SetText(desText, desKey.empty() ? std::string() : parts::Text(desKey));
  Listen(true);
  ShowAnim(true, nullptr, true);
}

void NewSpecialRewardPanel::UpdateBtn(bool ready) {
  parts::DrawAdButton(ThisScope, adBtnImg.Get(), adDataMono.Get(), nullptr, _adId, ready);
}

void NewSpecialRewardPanel::Listen(bool on) {
  auto* ads = Service<ADManager>(ThisScope);
  // The flag follows the real subscription: it changes only when the service is there, so Show and
  // OnHide may call this in any state without adding or removing the listener twice.
  if (!ads || on == listening_) return;
  listening_ = on;
  if (!on) {
    ads->RemoveIncentiveListener({this, "NewSpecialRewardPanel"});
    return;
  }
  engine::Ref<NewSpecialRewardPanel> self(this);
  ads->AddIncentiveListener({this, "NewSpecialRewardPanel"}, [self](bool ready) {
    if (NewSpecialRewardPanel* p = self.Get()) p->UpdateBtn(ready);
  });
}

void NewSpecialRewardPanel::TakeBtnClick() {
  // Stops a second click from paying again after ShowReward has run but before the panel has gone.
  if (paid_) return;
  // Only the take button asks for an interstitial; the other route has already shown a rewarded
  // advert.
  if (auto* ads = Service<ADManager>(ThisScope)) ads->ShowInterstitial(parts::InterstitialPlacement);
  if (auto* track = Service<TrackManager>(ThisScope); track && detail) track->SpecialEventOpen(detail->Id);
  if (auto* save = Service<MaroviaSaveModel>(ThisScope)) save->AddCoin(_rewardCoin, mc::AddPropertyType::Seek, true, "");
  ShowReward(_rewardCoin);
}

void NewSpecialRewardPanel::AdBtnClick() {
  if (paid_) return;
  auto* ads = Service<ADManager>(ThisScope);
  if (!ads) return;
  engine::Ref<NewSpecialRewardPanel> self(this);
  // paid_ is not set while the advert is pending, so the take button may still pay first.
  // OnAdResult therefore checks the state again when the result arrives.
  ads->ShowIncentiveVideo(_adId, [self](bool rewarded) {
    if (NewSpecialRewardPanel* p = self.Get()) p->OnAdResult(rewarded);
  });
}

void NewSpecialRewardPanel::OnAdResult(bool rewarded) {
  // Three results are dropped: an advert without a reward, one that ends after the panel was
  // hidden, and one that ends after the take button has paid. In the first case the offer stays
  // open.
  if (!rewarded || !paused_ || paid_) return;
  if (auto* track = Service<TrackManager>(ThisScope)) {
    if (detail) track->SpecialEventAD(detail->Id);
    track->AdjustEvent(ADJUST_KEY::video_end_cash);
    track->AdjustEvent(ADJUST_KEY::video_end_total);
  }
  SetActive(TweenTarget, false);
  if (auto* save = Service<MaroviaSaveModel>(ThisScope)) save->AddCoin(adCoin, mc::AddPropertyType::Seek, true, "");
  ShowReward(adCoin);
}

void NewSpecialRewardPanel::ShowReward(int32_t coins) {
  // Set before anything else here, so that no click or advert result that follows can pay a second
  // time.
  paid_ = true;
  if (auto* popup = Service<GetRewardUIExecutor>(ThisScope)) {
    auto info = std::make_shared<GetRewardInfo>();
    info->RewardInfos.push_back(std::make_shared<RewardInfo>(mc::GoodsType::coin, coins));
    // Queued before the Hide below, so the reward is already waiting when this pop-up goes.
    // Without the reward executor the coins stay granted and the panel still closes.
    AutoPopLayerManger::I().InsertPopDataAtFirst(popup, sys::MakeArgs(info), true, false);
  }
  if (Executor) Executor->Hide(true);
}

void NewSpecialRewardPanel::OnHide() {
  CommonPopUpPanel::OnHide();
  Listen(false);
  // The event must be closed and reported once for each showing, so a repeated OnHide stops here.
  // Listen(false) can stand above this line because it has its own guard.
  if (!paused_) return;
  paused_ = false;
  if (auto* events = Service<EventManager>(ThisScope)) events->CloseCurEvent();
  if (auto* track = Service<TrackManager>(ThisScope); track && detail) track->SpecialEventManual(detail->Id);
  // Ends the hold that Show took under this same name.
  PopupCamera::Pause(ThisScope, false, gameObject()->name());
  // The photo's pause (under the sight's name) ends here too.
  MaroviaManager::I().ForceResume();
}

ENGINE_COMPONENT_FIELDS(NewSpecialRewardPanel, "NewSpecialRewardPanel", [](engine::FieldList<NewSpecialRewardPanel>& f) {
  f.Base(&CommonPopUpPanel::DeclareFields);
  f.Link("TakeBtn", &NewSpecialRewardPanel::TakeBtn);
  f.Link("AdBtn", &NewSpecialRewardPanel::AdBtn);
  f.Link("TitleImage", &NewSpecialRewardPanel::TitleImage);
  f.Link("adBtnImg", &NewSpecialRewardPanel::adBtnImg);
  f.Link("multipleBg", &NewSpecialRewardPanel::multipleBg);
  f.Link("adDataMono", &NewSpecialRewardPanel::adDataMono);
  f.Link("multipleText", &NewSpecialRewardPanel::multipleText);
  f.Link("AdCoinText", &NewSpecialRewardPanel::AdCoinText);
  f.Link("coinText", &NewSpecialRewardPanel::coinText);
  f.Link("TitleText", &NewSpecialRewardPanel::TitleText);
  f.Link("desText", &NewSpecialRewardPanel::desText);
});

}  // namespace Marovia
