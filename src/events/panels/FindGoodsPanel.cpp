/*
 * Runs the lost-item pop-up in its three views and settles what its closing means for the event.
 * Show reads the arguments, works out the reward with the visitor's bonus and fills either the
 * request side or the found side. Accepting hands the search to the event manager and the
 * visitor's state machine, while both payment paths meet in ShowRewardUI. Every button path ends
 * in the executor's Hide, and OnHide then uses isFirst to decide whether the event is closed. The
 * flag paused_ marks the pop-up as shown, and paid_ blocks a second payment.
 */
#include "events/panels/FindGoodsPanel.h"

#include <memory>

#include "common/ads/ADJUST_KEY.h"
#include "common/ads/ADManager.h"
#include "common/records/ConfigRows.h"
#include "common/records/RewardRecords.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/CollectionConfigRecords.h"
#include "data/config/records/RoleConfigRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventManager.h"
#include "events/panels/EventPopupParts.h"
#include "framework/scope/ScopeService.h"
#include "framework/ui/UIExecutor.h"
#include "online/track/TrackManager.h"
#include "people/fsm/FSMSystem.h"
#include "people/persons/PersonData.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "progression/missions/MissionManager.h"
#include "runtime/text/Formatter.h"
#include "tutorial/TutorialManager.h"
#include "ui/UiShown.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"

namespace Marovia {

namespace mc = MaroviaCommon;
namespace parts = EventPopupParts;
using Vosk::Service;

FindGoodsPanel::~FindGoodsPanel() = default;

// The handlers hold a Ref instead of a bare pointer, so a click does nothing once the Ref no
// longer yields the panel.
void FindGoodsPanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  engine::Ref<FindGoodsPanel> self(this);
  Utils::OnClick(TakeBtn.Get(), [self] {
    if (FindGoodsPanel* p = self.Get()) p->TakeBtnClick();
  });
  Utils::OnClick(CloseBtn.Get(), [self] {
    if (FindGoodsPanel* p = self.Get()) p->HidePanel();
  });
  Utils::OnClick(AdBtn.Get(), [self] {
    if (FindGoodsPanel* p = self.Get()) p->AdBtnClick();
  });
  Utils::OnClick(NoProblemBtn.Get(), [self] {
    if (FindGoodsPanel* p = self.Get()) p->NoProblemBtnClick();
  });
}

// Missing save or tutorial data counts as done, so no tutorial step starts without a record to
// check.
bool FindGoodsPanel::FindGoodsTutorialDone() const {
  auto* save = Service<MaroviaSaveModel>(ThisScope);
  return !save || !save->TutorialData || save->TutorialData->FindGoods;
}

void FindGoodsPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  // Cleared on each Show, otherwise a panel shown again after a payment would ignore both reward
  // buttons.
  paid_ = false;
  SetActive(tutoTip, false);
  // The whole bonus row, the text's parent, starts hidden; it returns below only for a visitor
  // with a benefit.
  if (engine::Text* bonus = bonusCoinText.Get()) SetActive(bonus->transform()->parent()->gameObject(), false);
  // One pause per showing: OnHide resumes under the same name and clears the flag.
  if (!paused_) parts::Pause(ThisScope, gameObject()->name());
  paused_ = true;
  visitor = sys::ArgAt<engine::Ref<Visitor>>(args, 0);
  sailingEventType = sys::ArgAt<SailingEventType>(args, 1);
  isFirst = sys::ArgAt<bool>(args, 2);
  // The type is read only when exactly four arguments came; with three, this is an ordinary
  // request or reward view.
  showFindGoodsType = args.size() == 4 ? sys::ArgAt<ShowFindGoodsType>(args, 3) : ShowFindGoodsType::None;
  adId = Placement;

  auto* assets = Service<AssetsManager>(ThisScope);
  auto* events = Service<EventManager>(ThisScope);
  Visitor* v = visitor.Get();
  // A visitor that is gone or has no info gives role None, which skips the config lookup and the
  // bonus below.
  const mc::RoleType role = v && v->Info ? v->Info->RoleType : mc::RoleType::None;
  detail = assets ? assets->GetEventControlDetail(sailingEventType) : nullptr;
  if (assets) {
    if (engine::Image* item = TitleImage.Get(); item && detail) item->SetSprite(assets->GetFindGoodsSprite(detail->EventTexture));
    if (engine::Image* head = headPortrait.Get()) head->SetSprite(assets->GetVisitorPopHeadSprite(role));
  }
  const float multiplier = detail ? detail->RewardMultiplier : 0.0f;
  SetActive(multipleBg, multiplier > 0.0f);
  SetText(multipleText, parts::MultiplierText(multiplier));

  // The request's base reward, kept from its first view until it is paid.
  rewardCoin = events ? events->findGoodsReward : 0;
  // Zero stands for "not worked out yet". The amount is stored in the event manager so that the
  // request, the reminder and the reward view agree on it, and ShowRewardUI sets it back to zero
  // after payment.
  if (rewardCoin == 0 && events && detail) {
    events->findGoodsReward = events->GetEventCoinReward(detail, 1.0f);
    rewardCoin = events->findGoodsReward;
  }
  SetText(coinText, parts::BigAmount(rewardCoin));

  const RoleCollectionConfig* collection = assets ? assets->GetRoleCollectionConfig(role) : nullptr;
  const int32_t level = collection ? collection->Level : 0;
  parts::ShowStars(starLevel.Get(), level);
  if (engine::Image* badge = visitorStar.Get(); badge && assets) badge->SetSprite(assets->GetCommonSprite(parts::LevelBadge(level)));

  const float benefits = assets && role != mc::RoleType::None ? assets->GetVisitorConfig(role).AdditionalBenefits : 0.0f;
  if (benefits > 0.0f) {
    const int32_t bonus = parts::RoleBonus(benefits, rewardCoin);
    if (engine::Text* text = bonusCoinText.Get()) SetActive(text->transform()->parent()->gameObject(), true);
    // The bonus goes into the panel's copy only. Adding it to findGoodsReward would make it grow
    // with each view: a base of 100 with a bonus of 20 would open at 120, then start from 120 next
    // time.
    rewardCoin += bonus;
    SetText(bonusCoinText, parts::BigAmount(bonus));
  }

  const FindGoodsCollectionConfig* goods = assets && detail ? assets->GetFindGoodsCollectionConfig(detail->Id) : nullptr;
  const std::string itemName = goods ? parts::Text(goods->NameKey) : std::string();
  const int32_t floor = v && v->Data ? v->Data->Floor : 0;
  const float duration = detail ? detail->Duration : 0.0f;
  // isFirst picks the side: true shows the request or the reminder with its close button, false
  // shows the found item, where the close button is hidden.
  if (isFirst) {
    SetActive(CloseBtn, true);
    // A reminder names just the item; a new request also gives the floor and the time allowed.
    if (showFindGoodsType != ShowFindGoodsType::None)
      SetText(startDesText, parts::Formatted("Event_des_problem2", sys::MakeArgs(itemName)));
    else
      SetText(startDesText, parts::Formatted("Event_des_problem", sys::MakeArgs(floor, itemName, sys::Format("{0}s", duration))));
    SetText(floorText, sys::Format("{0}F", floor));
    SetText(timeText, sys::Format("{0}s", duration));
    SetActive(FindStart, true);
    SetActive(FindOut, false);
  } else {
    SetText(outDesText, parts::Formatted("Event_des_reward", sys::MakeArgs(itemName)));
    SetActive(FindOut, true);
    SetActive(FindStart, false);
    SetActive(CloseBtn, false);
    // The advert amount includes the bonus: base 100, bonus 20 and multiplier 2 give 240.
    SetText(AdCoinText, sys::Format("+{0}", (BigNum(rewardCoin) * multiplier).ToString()));
  }
  Listen(true);
  engine::Ref<FindGoodsPanel> self(this);
  // The tutorial step waits for ShowAnim's callback and looks the panel up again, since it may be
  // gone by then. The target is an empty Ref when the title image is missing.
  ShowAnim(true, [self] {
    FindGoodsPanel* p = self.Get();
    if (!p || p->FindGoodsTutorialDone()) return;
    SetActive(p->tutoTip, true);
    if (auto* tutorial = Service<TutorialManager>(p->ThisScope))
      tutorial->FindGoods4(p->TitleImage ? engine::Ref<engine::RectTransform>(p->TitleImage->rectTransform()) : nullptr);
  }, true);
}

void FindGoodsPanel::UpdateBtn(bool ready) {
  parts::DrawAdButton(ThisScope, adBtnImg.Get(), adDataMono.Get(), nullptr, adId, ready);
}

// Does nothing when the state already matches, so Show and OnHide may call it freely without a
// double registration. The listener leads to UpdateBtn, which redraws the advert button for the
// given readiness.
void FindGoodsPanel::Listen(bool on) {
  auto* ads = Service<ADManager>(ThisScope);
  if (!ads || on == listening_) return;
  listening_ = on;
  if (!on) {
    ads->RemoveIncentiveListener({this, "FindGoodsPanel"});
    return;
  }
  engine::Ref<FindGoodsPanel> self(this);
  ads->AddIncentiveListener({this, "FindGoodsPanel"}, [self](bool ready) {
    if (FindGoodsPanel* p = self.Get()) p->UpdateBtn(ready);
  });
}

// InvokeHidePanel takes the same path as the close button, so the back key also counts as
// declining a request.
void FindGoodsPanel::Invoke(int32_t msgID, const sys::Args&) {
  if (msgID == static_cast<int32_t>(FindGoodsPanelMsg::InvokeHidePanel)) {
    HidePanel();
  } else if (msgID == static_cast<int32_t>(FindGoodsPanelMsg::Tutorial5)) {
    if (auto* tutorial = Service<TutorialManager>(ThisScope))
      tutorial->FindGoods5(NoProblemBtn ? engine::Ref<engine::RectTransform>(NoProblemBtn->rectTransform()) : nullptr);
  }
}

// Starts the search only for a real request whose visitor still exists; from a reminder it merely
// hides. isFirst is left true on purpose of the flow: OnHide then keeps the event open while the
// search runs.
void FindGoodsPanel::NoProblemBtnClick() {
  Visitor* v = visitor.Get();
  if (showFindGoodsType == ShowFindGoodsType::None && v) {
    auto* events = Service<EventManager>(ThisScope);
    if (events) events->FoundGoods(v->Data ? v->Data->Floor : 0);
    if (FSMSystem* fsm = v->Fsm(); fsm && detail)
      fsm->HandleMessage(static_cast<int32_t>(VisitorFSMMsg::FindGoodsCD), sys::MakeArgs(detail->Duration, sailingEventType));
    if (events) events->IsTreasureCD = true;
    v->HideEventTip();
  }
  if (Executor) Executor->Hide(true);
}

// Declining a new request clears isFirst before Hide, because OnHide reads it to close the event.
// A reminder leaves the flag as it is, so a search under way goes on.
void FindGoodsPanel::HidePanel() {
  if (isFirst && showFindGoodsType == ShowFindGoodsType::None) {
    if (Visitor* v = visitor.Get()) v->ShowQiPao_gangaExpression();
    // A declined request: hiding ends the event.
    isFirst = false;
  }
  if (Executor) Executor->Hide(true);
}

// Pays the plain reward, bonus included. The guard rejects the request side and a second press
// after payment.
void FindGoodsPanel::TakeBtnClick() {
  if (isFirst || paid_) return;
  if (auto* ads = Service<ADManager>(ThisScope)) ads->ShowInterstitial(parts::InterstitialPlacement);
  if (auto* track = Service<TrackManager>(ThisScope); track && detail) track->SpecialEventOpen(detail->Id);
  if (auto* save = Service<MaroviaSaveModel>(ThisScope)) save->AddCoin(rewardCoin, mc::AddPropertyType::Seek, true, "");
  ShowRewardUI(mc::GoodsType::coin, rewardCoin);
}

// Nothing is paid here; the reward waits for the advert's result, which OnAdResult checks again.
void FindGoodsPanel::AdBtnClick() {
  if (isFirst || paid_) return;
  auto* ads = Service<ADManager>(ThisScope);
  if (!ads) return;
  engine::Ref<FindGoodsPanel> self(this);
  ads->ShowIncentiveVideo(adId, [self](bool rewarded) {
    if (FindGoodsPanel* p = self.Get()) p->OnAdResult(rewarded);
  });
}

// The checks are repeated because the state may have changed during the video: the pop-up may have
// been hidden, or the reward taken by the other button.
void FindGoodsPanel::OnAdResult(bool rewarded) {
  if (!rewarded || !paused_ || paid_) return;
  if (auto* track = Service<TrackManager>(ThisScope)) {
    if (detail) track->SpecialEventAD(detail->Id);
    track->AdjustEvent(ADJUST_KEY::video_end_cash);
    track->AdjustEvent(ADJUST_KEY::video_end_total);
    track->FindGoodsVedioCount();
  }
  SetActive(TweenTarget, false);
  // Multiplies the amount that already holds the bonus, as the advert label does, and leaves
  // rewardCoin itself unchanged.
  const int32_t coins = parts::Multiplied(detail ? detail->RewardMultiplier : 0.0f, rewardCoin);
  if (auto* save = Service<MaroviaSaveModel>(ThisScope)) save->AddCoin(coins, mc::AddPropertyType::Seek, true, "");
  ShowRewardUI(mc::GoodsType::coin, coins);
}

// Shared end of both payments, called after the coins are added. It sets paid_ first, records the
// find, clears the stored base reward so the next request works out a new one, then opens the
// reward window and hides this pop-up.
void FindGoodsPanel::ShowRewardUI(mc::GoodsType goods, int32_t value) {
  paid_ = true;
  auto* events = Service<EventManager>(ThisScope);
  if (events) {
    events->AddFindGoodsEvent(sailingEventType);
    events->findGoodsReward = 0;
  }
  if (auto* missions = Service<MissionManager>(ThisScope)) missions->AddFindGoodsCount();
  if (auto* save = Service<MaroviaSaveModel>(ThisScope)) save->StatisticalFindGoodsCount();
  if (auto* popup = Service<GetRewardUIExecutor>(ThisScope)) {
    auto info = std::make_shared<GetRewardInfo>();
    info->Type = mc::GetRewardPanelType::FindGoods;
    info->RewardInfos.push_back(std::make_shared<RewardInfo>(goods, value));
    popup->Show(sys::MakeArgs(info));
  }
  if (Executor) Executor->Hide(true);
}

// Undoes what Show set up, then settles the event. The scope is copied up front and used for the
// services that follow.
void FindGoodsPanel::OnHide() {
  CommonPopUpPanel::OnHide();
  Listen(false);
  Vosk::ILifeScope* scope = ThisScope;
  if (paused_) PopupCamera::Resume(scope, gameObject()->name());
  // Remembered before the flag is cleared, so a hide without a matching Show neither closes an
  // event nor moves the tutorial.
  const bool wasShown = paused_;
  paused_ = false;
  if (!wasShown) return;
  // False here means a declined request or the reward view, and the event ends. An accepted
  // request and a reminder opened with isFirst true skip this.
  if (!isFirst) {
    if (auto* track = Service<TrackManager>(scope); track && detail) track->SpecialEventManual(detail->Id);
    if (auto* events = Service<EventManager>(scope)) events->CloseTreasureEvent();
  }
  // Runs for every real hide while the tutorial is unfinished, whichever button led here.
  if (!FindGoodsTutorialDone())
    if (auto* tutorial = Service<TutorialManager>(scope)) tutorial->FindGoods6();
}

ENGINE_COMPONENT_FIELDS(FindGoodsPanel, "FindGoodsPanel", [](engine::FieldList<FindGoodsPanel>& f) {
  f.Base(&CommonPopUpPanel::DeclareFields);
  f.Link("TakeBtn", &FindGoodsPanel::TakeBtn);
  f.Link("AdBtn", &FindGoodsPanel::AdBtn);
  f.Link("NoProblemBtn", &FindGoodsPanel::NoProblemBtn);
  f.Link("CloseBtn", &FindGoodsPanel::CloseBtn);
  f.Link("TitleImage", &FindGoodsPanel::TitleImage);
  f.Link("adBtnImg", &FindGoodsPanel::adBtnImg);
  f.Link("headPortrait", &FindGoodsPanel::headPortrait);
  f.Link("visitorStar", &FindGoodsPanel::visitorStar);
  f.Link("FindOut", &FindGoodsPanel::FindOut);
  f.Link("FindStart", &FindGoodsPanel::FindStart);
  f.Link("multipleBg", &FindGoodsPanel::multipleBg);
  f.Link("tutoTip", &FindGoodsPanel::tutoTip);
  f.Link("starLevel", &FindGoodsPanel::starLevel);
  f.Link("adDataMono", &FindGoodsPanel::adDataMono);
  f.Link("floorText", &FindGoodsPanel::floorText);
  f.Link("timeText", &FindGoodsPanel::timeText);
  f.Link("startDesText", &FindGoodsPanel::startDesText);
  f.Link("AdCoinText", &FindGoodsPanel::AdCoinText);
  f.Link("multipleText", &FindGoodsPanel::multipleText);
  f.Link("coinText", &FindGoodsPanel::coinText);
  f.Link("outDesText", &FindGoodsPanel::outDesText);
  f.Link("bonusCoinText", &FindGoodsPanel::bonusCoinText);
});

}  // namespace Marovia
