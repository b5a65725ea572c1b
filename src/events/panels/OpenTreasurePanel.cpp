/*
 * Runs one pop-up in two modes that Show picks from its first argument: a request to travel to the
 * box's floor, or an offer to open the box for a rewarded video. Show stores the event row, the
 * coin amount and the mode that the button handlers read, so it has to run before them. A paid
 * advert ends in OnAdResult, which closes the event and books the prize, then leaves it to the box
 * animation or a timer to bring up the reward pop-up. OnHide takes back the pause and the advert
 * listener that Show set up.
 */
#include "events/panels/OpenTreasurePanel.h"

#include <memory>

#include "common/ads/ADJUST_KEY.h"
#include "common/ads/ADManager.h"
#include "common/records/RewardRecords.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventManager.h"
#include "events/panels/EventPopupParts.h"
#include "framework/scope/ScopeService.h"
#include "framework/ui/UIExecutor.h"
#include "game/floor/FloorManager.h"
#include "online/track/TrackManager.h"
#include "people/fsm/FSMSystem.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "runtime/text/Formatter.h"
#include "ui/UiShown.h"
#include "ui/deck/FindGoodsCDView.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"

namespace Marovia {

namespace mc = MaroviaCommon;
namespace parts = EventPopupParts;
using Vosk::Service;

OpenTreasurePanel::~OpenTreasurePanel() = default;

// Coins arrive already computed and also serve as the fallback for a kind other than 1 or 2.
OpenTreasurePanel::Prize OpenTreasurePanel::PrizeOf(int32_t kind, int32_t coins, const EventControlDetail& row) {
  auto drawn = [&row](const std::vector<int32_t>& range, const char* member) {
    const int32_t low = parts::EntryOr0(range, 0, row.Id, member);
    const int32_t high = parts::EntryOr0(range, 1, row.Id, member);
    // Both entries are read before this test, so EntryOr0 is given the row id and member name for
    // a short range too; the amount is then 0 without a draw.
    if (range.size() < 2) return 0;
    // The upper bound is exclusive, hence the + 1: a range of {2, 5} calls Range(2, 6) and can
    // give 2, 3, 4 or 5.
    return engine::Random::Range(low, high + 1);
  };
  if (kind == 1) return {mc::GoodsType::diamond, drawn(row.DiamondReward, "DiamondReward")};
  if (kind == 2) return {mc::GoodsType::EmployeeCertificate, drawn(row.CertificateReward, "CertificateReward")};
  return {mc::GoodsType::coin, coins};
}

void OpenTreasurePanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  // The box stays hidden until OnAdResult plays its opening.
  SetActive(baoxiang, false);
  engine::Ref<OpenTreasurePanel> self(this);
  Utils::OnClick(closeBtn.Get(), [self] {
    if (OpenTreasurePanel* p = self.Get()) p->OnCloseBtnClick();
  });
  Utils::OnClick(adBtn.Get(), [self] {
    if (OpenTreasurePanel* p = self.Get()) p->OnAdBtn();
  });
  Utils::OnClick(goBtn.Get(), [self] {
    if (OpenTreasurePanel* p = self.Get()) p->OnGoBtn();
  });
  Utils::OnClick(getBtn.Get(), [] {});
}

// Gives null both without the event service and without a visitor, so callers need to test only
// the one pointer.
Visitor* OpenTreasurePanel::BoxVisitor() const {
  auto* events = Service<EventManager>(ThisScope);
  return events ? events->FindGoodsVisitor.Get() : nullptr;
}

void OpenTreasurePanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  opening_ = false;
  // The second argument is optional; leaving it out means None, the mode in which closing the
  // panel ends the event.
  showFindGoodsType = args.size() > 1 ? sys::ArgAt<ShowFindGoodsType>(args, 1) : ShowFindGoodsType::None;
  isFind = sys::ArgAt<bool>(args, 0);
  // paused_ limits this to one pause per showing, so a second Show without a hide between them is
  // still matched by the single Resume in OnHide.
  if (!paused_) parts::Pause(ThisScope, gameObject()->name());
  paused_ = true;
  auto* save = Service<MaroviaSaveModel>(ThisScope);
  auto* assets = Service<AssetsManager>(ThisScope);
  auto* events = Service<EventManager>(ThisScope);
  // The event type comes from the save, not from the arguments. Without a save or the tables
  // eventDetail may stay null, which the handlers test before they use it.
  eventType = save && save->VisitorEventSaveData ? save->VisitorEventSaveData->TreasureEventType : SailingEventType::None;
  eventDetail = assets ? assets->GetEventControlDetail(eventType) : nullptr;
  if (engine::Image* icon = iconImg.Get(); icon && assets && eventDetail) icon->SetSprite(assets->GetFindGoodsSprite(eventDetail->EventTexture));
  rewardCoin = events && eventDetail ? events->GetEventCoinReward(eventDetail, 1.0f) : 0;
  SetActive(adDataMono, false);
  SetActive(TweenTarget, true);
  ShowAnim(true, nullptr, true);
  // The go button belongs to the request and the advert button to the box. The close button ends
  // up visible in both modes, since the box branch below turns it on again.
  SetActive(goBtn, isFind);
  SetActive(closeBtn, isFind);
  SetActive(adBtn, !isFind);
  SetActive(getBtn, false);
  SetText(titleText, parts::Text(TitleKey));
  // Set before Listen(true), because the listener leads to UpdateBtn, which passes adId on.
  adId = Placement;
  addPropertyType = mc::AddPropertyType::Randombox;
  if (isFind) {
    const int32_t floor = events ? events->TreasureFloor : 0;
    SetText(descrText, parts::Formatted("Event_des2_box", sys::MakeArgs(sys::Format("{0}F", floor),
                                                                       sys::Format("{0}s", eventDetail ? eventDetail->Duration : 0.0f))));
  } else {
    SetText(descrText, parts::Text("Event_des_box2"));
    SetText(adText, parts::Text("Event_button_box"));
    SetActive(closeBtn, true);
    // Centres the advert button: both anchors go to the middle of the parent's bottom edge and x
    // becomes 0, while its y offset is kept.
    if (engine::Button* ad = adBtn.Get()) {
      engine::RectTransform* rt = ad->rectTransform();
      rt->SetAnchorMin({0.5f, 0.0f});
      rt->SetAnchorMax({0.5f, 0.0f});
      rt->SetAnchoredPosition({0.0f, rt->anchoredPosition().y});
    }
    Listen(true);
  }
  // The text has just been replaced, so its layout is rebuilt for the new string; the object is
  // switched back on first, so the rebuild meets an active text.
  if (engine::Text* text = descrText.Get()) {
    text->gameObject()->SetActive(false);
    text->gameObject()->SetActive(true);
    Rebuild(text->rectTransform());
  }
}

void OpenTreasurePanel::UpdateBtn(bool ready) {
  parts::DrawAdButton(ThisScope, adBtnImg.Get(), adDataMono.Get(), tipIcon.Get(), adId, ready);
}

// listening_ keeps adding and removing paired: asking for the current state does nothing, so
// OnHide can call Listen(false) even after the request mode, which never listens. Without the
// advert service the flag stays unchanged too.
void OpenTreasurePanel::Listen(bool on) {
  auto* ads = Service<ADManager>(ThisScope);
  if (!ads || on == listening_) return;
  listening_ = on;
  if (!on) {
    // The owner and name here have to match those given to AddIncentiveListener below; change them
    // together.
    ads->RemoveIncentiveListener({this, "OpenTreasurePanel"});
    return;
  }
  engine::Ref<OpenTreasurePanel> self(this);
  ads->AddIncentiveListener({this, "OpenTreasurePanel"}, [self](bool ready) {
    if (OpenTreasurePanel* p = self.Get()) p->UpdateBtn(ready);
  });
}

void OpenTreasurePanel::Invoke(int32_t msgID, const sys::Args&) {
  if (msgID == static_cast<int32_t>(OpenTreasurePanelMsg::InvokeHidePanel)) OnCloseBtnClick();
}

void OpenTreasurePanel::OnGoBtn() {
  // In a reminder the search is already running, so this block is skipped and the go button only
  // hides the panel.
  if (isFind && showFindGoodsType == ShowFindGoodsType::None) {
    auto* events = Service<EventManager>(ThisScope);
    const int32_t floor = events ? events->TreasureFloor : 0;
    FloorManager::ChangeFloor(floor, true);
    if (events) events->FoundGoods(floor);
    if (Visitor* v = BoxVisitor()) {
      if (FindGoodsCDView* view = v->findGoodsCdView.Get()) view->Init(eventType);
      if (FSMSystem* fsm = v->Fsm(); fsm && eventDetail)
        fsm->HandleMessage(static_cast<int32_t>(VisitorFSMMsg::FindGoodsCD), sys::MakeArgs(eventDetail->Duration, eventDetail->EventType));
      v->HideEventTip();
    }
    if (events) events->IsTreasureCD = true;
  }
  if (Executor) Executor->Hide(true);
}

// Also reached through Invoke. Once opening_ is set the press is ignored, because OnAdResult has
// then ended the event and the panel will be hidden by the presentation of the prize.
void OpenTreasurePanel::OnCloseBtnClick() {
  if (opening_) return;
  if (showFindGoodsType == ShowFindGoodsType::None) {
    if (auto* track = Service<TrackManager>(ThisScope); track && eventDetail) track->SpecialEventClose(eventDetail->Id);
    // The visitor is looked up through EventManager, so its countdown is cancelled before that
    // manager closes the event below.
    if (Visitor* v = BoxVisitor()) {
      v->ShowQiPao_gangaExpression();
      if (FindGoodsCDView* view = v->findGoodsCdView.Get()) view->HideView();
      if (FSMSystem* fsm = v->Fsm()) fsm->HandleMessage(static_cast<int32_t>(VisitorFSMMsg::CancelFindGoodsCD), sys::Args{});
    }
    if (auto* events = Service<EventManager>(ThisScope)) events->CloseTreasureEvent();
  }
  engine::Ref<OpenTreasurePanel> self(this);
  // The panel hides only when the closing animation reports its end; the Ref covers a panel
  // destroyed in the meantime.
  ShowAnim(false, [self] {
    if (OpenTreasurePanel* p = self.Get(); p && p->Executor) p->Executor->Hide(true);
  }, false);
}

void OpenTreasurePanel::OnAdBtn() {
  if (isFind || opening_) return;
  auto* ads = Service<ADManager>(ThisScope);
  if (!ads) return;
  engine::Ref<OpenTreasurePanel> self(this);
  ads->ShowIncentiveVideo(adId, [self](bool rewarded) {
    if (OpenTreasurePanel* p = self.Get()) p->OnAdResult(rewarded);
  });
}

void OpenTreasurePanel::OnAdResult(bool rewarded) {
  // Drops results that must not pay: an unrewarded video, a panel hidden meanwhile (OnHide clears
  // paused_), a second result during the opening, or no row to draw the prize from.
  if (!rewarded || !paused_ || opening_ || !eventDetail) return;
  // Set before anything is granted, so that a further result or a press on close returns early
  // while the box opens.
  opening_ = true;
  if (auto* track = Service<TrackManager>(ThisScope)) {
    track->SpecialEventAD(eventDetail->Id);
    track->AdjustEvent(ADJUST_KEY::video_end_cash);
  }
  SetActive(TweenTarget, false);
  if (Visitor* v = BoxVisitor()) {
    v->ShowQiPao_kaixinExpression();
    if (FindGoodsCDView* view = v->findGoodsCdView.Get()) view->HideView();
    if (FSMSystem* fsm = v->Fsm()) fsm->HandleMessage(static_cast<int32_t>(VisitorFSMMsg::CancelFindGoodsCD), sys::Args{});
  }
  if (auto* events = Service<EventManager>(ThisScope)) events->CloseTreasureEvent();
  // Range(0, 3) gives 0, 1 or 2. A draw of 0 with a rewardCoin of 500, for example, makes a prize
  // of 500 coins.
  const Prize prize = PrizeOf(engine::Random::Range(0, 3), rewardCoin, *eventDetail);
  // The prize is booked before the box moves, so the steps below only present it and must not add
  // it again.
  if (auto* save = Service<MaroviaSaveModel>(ThisScope)) {
    if (prize.goods == mc::GoodsType::diamond) save->AddDiamond(prize.amount, addPropertyType, true, "");
    else if (prize.goods == mc::GoodsType::EmployeeCertificate) save->AddEmployeeCertificate(prize.amount, addPropertyType, "");
    else save->AddCoin(prize.amount, addPropertyType, true, "");
  }
  engine::Ref<OpenTreasurePanel> self(this);
  // The animation's end and the timer each hold a copy of present, and this shared flag lets only
  // the first one act. If the box finishes after 1 second, the timer's call at 3 seconds returns
  // at once.
  auto presented = std::make_shared<bool>(false);
  auto present = [self, prize, presented] {
    OpenTreasurePanel* p = self.Get();
    if (!p || *presented) return;
    *presented = true;
    if (auto* popup = Service<GetRewardUIExecutor>(p->ThisScope)) {
      auto info = std::make_shared<GetRewardInfo>();
      info->RewardInfos.push_back(std::make_shared<RewardInfo>(prize.goods, prize.amount));
      popup->Show(sys::MakeArgs(info));
    }
    if (p->Executor) p->Executor->Hide(true);
  };
  engine::skeleton::SkeletonGraphic* box = baoxiang.Get();
  if (!box) {
    present();
    return;
  }
  // The skeleton is set up and made active before its animation state is asked for.
  box->Initialize(true);
  box->gameObject()->SetActive(true);
  // Played once, without looping, so Complete marks the end of the opening. Without an entry that
  // signal cannot come, and the prize is presented straight away.
  auto entry = box->AnimationState() ? box->AnimationState()->SetAnimation(0, dakai, false) : nullptr;
  if (!entry) {
    present();
    return;
  }
  entry->Complete.Add([present](engine::skeleton::TrackEntry*) { present(); });
  // A box that does not play to its end (a template that hides it, a missing animation) must not
  // hold the paused game: the prize is granted already, so it is presented anyway.
  if (!box->gameObject()->activeInHierarchy())
    engine::Debug::LogError("OpenTreasurePanel: the box is hidden with the body and cannot open");
  auto guard = engine::Tweens::Sequence();
  guard->AppendInterval(OpenTimeOut);
  guard->AppendCallback(present);
}

void OpenTreasurePanel::OnHide() {
  CommonPopUpPanel::OnHide();
  // Resumes only what Show paused, under the same object name.
  if (paused_) PopupCamera::Resume(ThisScope, gameObject()->name());
  paused_ = false;
  opening_ = false;
  Listen(false);
}

// The strings are lookup keys for the links and do not follow a renamed member.
ENGINE_COMPONENT_FIELDS(OpenTreasurePanel, "OpenTreasurePanel", [](engine::FieldList<OpenTreasurePanel>& f) {
  f.Base(&CommonPopUpPanel::DeclareFields);
  f.Link("tipIcon", &OpenTreasurePanel::tipIcon);
  f.Link("adDataMono", &OpenTreasurePanel::adDataMono);
  f.Link("adBtn", &OpenTreasurePanel::adBtn);
  f.Link("closeBtn", &OpenTreasurePanel::closeBtn);
  f.Link("goBtn", &OpenTreasurePanel::goBtn);
  f.Link("getBtn", &OpenTreasurePanel::getBtn);
  f.Link("adBtnImg", &OpenTreasurePanel::adBtnImg);
  f.Link("iconImg", &OpenTreasurePanel::iconImg);
  f.Link("baoxiang", &OpenTreasurePanel::baoxiang);
  f.Link("titleText", &OpenTreasurePanel::titleText);
  f.Link("descrText", &OpenTreasurePanel::descrText);
  f.Link("adText", &OpenTreasurePanel::adText);
});

}  // namespace Marovia
