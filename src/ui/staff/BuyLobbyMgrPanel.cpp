/*
 * Offers a lobby manager for hire by free trial, advert or diamonds. Show receives the service
 * centre and the save record, finds the deck's config and decides which buttons appear. The three
 * purchase handlers meet in HandleBuy, which changes the record, saves it, refreshes the centre
 * and closes the panel. clickClose guards the handlers once closing has begun, while listening_
 * and paused_ tell OnHide which of Show's effects it has to undo.
 */
#include "ui/hud/common/PopupCamera.h"
#include "ui/hud/counters/DiamondBtn.h"
#include "framework/scope/Send.h"
#include "ui/staff/BuyLobbyMgrPanelMsg.h"
#include "ui/staff/BuyLobbyMgrPanel.h"

#include "common/ads/ADManager.h"
#include "common/time/TimeSystem.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/GeneralTables.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/kinds/ServiceCenterBase.h"
#include "framework/time/DateTimeEx.h"
#include "framework/ui/UISystem.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/state/MaroviaManager.h"
#include "online/notification/NotificationManager.h"
#include "data/services/IAnalytics.h"
#include "runtime/text/Formatter.h"
#include "store/shop/NotEnoughType.h"
#include "store/shop/NotEnoughDiamondExecutor.h"
#include "ui/UiShown.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/UICommon.h"
#include "ui/staff/BuyLobbyMgrUIExecutor.h"
#include "ui/staff/StaffUi.h"
#include "voyage/lobby/LobbyManager.h"
#include "data/services/ITutorialGuide.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using StaffUi::Service;

BuyLobbyMgrPanel::~BuyLobbyMgrPanel() = default;

// The base call goes straight to UIPanel, so the two CommonPopUpPanel fields the panel needs are
// bound here by hand.
ENGINE_COMPONENT_FIELDS(BuyLobbyMgrPanel, "BuyLobbyMgrPanel", [](engine::FieldList<BuyLobbyMgrPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Value("showAnimDua", &CommonPopUpPanel::showAnimDua);
  f.Link("bgImg", &CommonPopUpPanel::bgImg);
  f.Link("closeBtn", &BuyLobbyMgrPanel::closeBtn);
  f.Link("freeBtn", &BuyLobbyMgrPanel::freeBtn);
  f.Link("diamondBuyBtn", &BuyLobbyMgrPanel::diamondBuyBtn);
  f.Link("adBuyBtn", &BuyLobbyMgrPanel::adBuyBtn);
  f.Link("trialDuaText", &BuyLobbyMgrPanel::trialDuaText);
  f.Link("costDiamondText", &BuyLobbyMgrPanel::costDiamondText);
  f.Link("adLimintText", &BuyLobbyMgrPanel::adLimintText);
  f.Link("descrText", &BuyLobbyMgrPanel::descrText);
  f.Value("enableBgSp", &BuyLobbyMgrPanel::enableBgSp);
  f.Value("unEnableBgSp", &BuyLobbyMgrPanel::unEnableBgSp);
  f.Link("adBuyBtnBgImg", &BuyLobbyMgrPanel::adBuyBtnBgImg);
  f.Link("adShiny", &BuyLobbyMgrPanel::adShiny);
  f.Link("diamondShiny", &BuyLobbyMgrPanel::diamondShiny);
  f.Link("shopCon", &BuyLobbyMgrPanel::shopCon);
  f.Link("adTipIcon", &BuyLobbyMgrPanel::adTipIcon);
  f.Link("diamondBtn", &BuyLobbyMgrPanel::diamondBtn);
});

// The key under which Show pauses the camera and the game and OnHide resumes them. The object must
// keep its name while the panel is open.
std::string BuyLobbyMgrPanel::LockId() const { return gameObject()->name(); }

void BuyLobbyMgrPanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  engine::Ref<BuyLobbyMgrPanel> self(this);
  Utils::OnClick(freeBtn.Get(), [self] {
    if (auto* p = self.Get()) p->OnFreeBtnClick();
  });
  Utils::OnClick(diamondBuyBtn.Get(), [self] {
    if (auto* p = self.Get()) p->OnDiamondBuyBtnClick();
  });
  Utils::OnClick(closeBtn.Get(), [self] {
    if (auto* p = self.Get()) p->OnCloseBtnClick();
  });
  Utils::OnClick(adBuyBtn.Get(), [self] {
    if (auto* p = self.Get()) p->OnAdBtnClick();
  });
  if (DiamondBtn* diamonds = diamondBtn.Get()) {
    // The counter gets this panel's scope only if it has none yet, and before Init runs.
    if (!diamonds->ThisScope()) diamonds->SetLifeScope(ThisScope);
    diamonds->Init(nullptr, true);
  }
}

// Expects the service centre as argument 0 and the record as argument 1. Without a record it
// returns before pausing or listening, so OnHide then has nothing to undo.
void BuyLobbyMgrPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  center = sys::ArgAt<ServiceCenterBase*>(args, 0);
  record = sys::ArgAt<LobbyMgrSaveData*>(args, 1);
  // Reset for a new showing; left true, it would make the buttons dead.
  clickClose = false;
  if (!record) {
    engine::Debug::LogError("BuyLobbyMgrPanel: no lobby-manager record");
    return;
  }
  const int32_t deck = record->FloorId;
  // Set before the advert listener is added, because UpdateADBtn reports this id.
  adId = deck == 3 ? "ad_manager_3" : deck == 2 ? "ad_manager_2" : "ad_manager";
  auto* assets = Service<AssetsManager>(ThisScope);
  const auto* row = assets ? assets->General().LobbyManagerConfigDic.Find(deck) : nullptr;
  // May stay null for a deck without a row. The limit, price and span then count as 0, no advert
  // is offered, and the diamond handler refuses.
  config = row && *row ? row->get() : nullptr;
  ShowAnim(true, nullptr, true);
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(true, LockId(), false);
  MaroviaManager::I().Pause(LockId());
  paused_ = true;
  if (engine::Text* t = descrText.Get()) t->SetText(StaffUi::LocalisedFormat("Manage_des_lobbymanager", sys::MakeArgs(deck)));
  // Has to run before the advert count is compared with the limit: a record at 3 of 3 from an
  // earlier day drops to 0 and gets its adverts back.
  ResetADDate();
  if (engine::RectTransform* con = shopCon.Get()) {
    // Placed one own width to the right, then slid in to 0.
    con->SetAnchoredPosition({con->rect().width, con->anchoredPosition().y});
    engine::TweenAnchorPosX(con, 0.0f, 0.3f)->SetEase(engine::Ease::OutSine);
  }
  const int32_t limit = config ? config->ManageADLimit : 0;
  // Adverts come after the free trial has been used, and while the day's count is below the limit.
  // With a limit of 3 and 1 watched, the text below shows 2/3.
  const bool adPossible = record->UseFree && record->ADCount < limit;
  if (record->UseFree) {
    if (adPossible) {
      if (auto* ads = Service<ADManager>(ThisScope)) {
        engine::Ref<BuyLobbyMgrPanel> self(this);
        // The owner and name pair is the key; OnHide must pass the same pair to remove the
        // listener.
        ads->AddIncentiveListener({this, "BuyLobbyMgrPanel"}, [self](bool ready) {
          if (auto* p = self.Get()) p->UpdateADBtn(ready);
        });
        listening_ = true;
      }
      if (engine::Text* t = adLimintText.Get()) {
        t->SetText(sys::Format("{0}{1}/{2}", StaffUi::Localised("Accelerate_title_surplus"), limit - record->ADCount, limit));
      }
    } else if (engine::RectTransform* rt = Utils::rectTransform(diamondBuyBtn.Get())) {
      // Alone, the diamond button takes the middle.
      rt->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
      rt->SetAnchoredPosition({0.0f, rt->anchoredPosition().y});
      rt->SetSizeDelta({DiamondBtnLongW, rt->sizeDelta().y});
    }
    const int32_t price = config ? config->Price : 0;
    if (engine::Text* t = costDiamondText.Get()) t->SetText(std::to_string(price));
    auto* save = Service<MaroviaSaveModel>(ThisScope);
    SetActive(diamondShiny, save && save->GetDiamond() >= price);
    SetActive(adBuyBtn, adPossible);
    SetActive(diamondBuyBtn, true);
  } else {
    // As long as the free trial is unused, it is the sole offer.
    SetActive(diamondBuyBtn, false);
    SetActive(adBuyBtn, false);
  }
  // The duration matters for the timed hires, trial and advert, and is hidden when diamonds are
  // the only choice.
  SetActive(trialDuaText, adPossible || !record->UseFree);
  if (engine::Text* t = trialDuaText.Get()) {
    // The span is divided by 60 for display, whereas HandleBuy stores it undivided: 1800 shows as
    // 30 and sets the timer to 1800.
    t->SetText(StaffUi::LocalisedFormat("Manage_button_time", sys::MakeArgs((config ? config->ManageSpan : 0) / 60)));
  }
  SetActive(freeBtn, !record->UseFree);
  Send(Service<MainUIExecutor>(ThisScope), MainPanelMsg::ShowAllMainUI, false);
}

void BuyLobbyMgrPanel::ResetADDate() {
  const sys::DateTime today = TimeSystem::GetLocalTime();
  // A record without an advert day counts as one from long ago.
  const bool newDay = !record->ADDateTimeEx || (today - record->ADDateTimeEx->DateTime()).TotalDays() >= 1.0;
  if (!newDay) return;
  record->ADCount = 0;
  // The new date is saved together with the zeroed count; otherwise the next opening would reset
  // it again.
  record->SetAdDTToday();
  if (auto* lobby = Service<LobbyManager>(ThisScope)) lobby->SaveData(*record);
}

// Changes the button's look and reports its state. The button itself stays clickable when no
// advert is ready.
void BuyLobbyMgrPanel::UpdateADBtn(bool ready) {
  auto* assets = Service<AssetsManager>(ThisScope);
  if (engine::Image* bg = adBuyBtnBgImg.Get(); bg && assets) bg->SetSprite(assets->GetCommonSprite(ready ? enableBgSp : unEnableBgSp));
  SetActive(adShiny, ready);
  SetActive(adTipIcon, ready);
  if (auto* track = IAnalytics::In(ThisScope)) track->ADBtnShow(adId, ready);
}

void BuyLobbyMgrPanel::OnFreeBtnClick() {
  if (clickClose) return;
  HandleBuy(false, true);
  // Runs after HandleBuy has saved the record and begun closing, and touches no member of the
  // panel.
  BuildingManager::I().RefreshEmployeeManagementInfo(false);
}

void BuyLobbyMgrPanel::OnAdBtnClick() {
  // A second watched advert sets the same hire again; the closing guard keeps it to one.
  if (clickClose) return;
  auto* ads = Service<ADManager>(ThisScope);
  if (!ads) return;
  engine::Ref<BuyLobbyMgrPanel> self(this);
  ads->ShowIncentiveVideo(adId, [self](bool rewarded) {
    // The panel may be gone when the video ends, hence the Ref. A video without reward changes
    // nothing, and the offer stays open.
    if (auto* p = self.Get(); p && rewarded) p->HandleBuy(true, false);
  });
}

void BuyLobbyMgrPanel::OnDiamondBuyBtnClick() {
  if (clickClose || !config) return;
  auto* save = Service<MaroviaSaveModel>(ThisScope);
  if (!save) return;
  // Exactly the price is enough: 100 diamonds buy a hire that costs 100.
  if (save->GetDiamond() >= config->Price) {
    save->ReduceDiamond(config->Price);
    if (auto* track = IAnalytics::In(ThisScope)) {
      track->ResUse(mc::PropertyType::Diamond, mc::UsePropertyType::buy_manager, config->Price, 0, 0);
    }
    HandleBuy(false, false);
    return;
  }
  // The dialog is given the full price, not the missing amount, and this panel closes behind it.
  if (auto* shortage = Service<NotEnoughDiamondExecutor>(ThisScope)) shortage->Show(sys::MakeArgs(NotEnoughType::Diamond, config->Price));
  OnCloseBtnClick();
}

// An advert or trial hire gets a timer and the state AD; with both flags false the hire is Owned
// and the timer is left as it was.
void BuyLobbyMgrPanel::HandleBuy(bool isAd, bool isTrial) {
  if (!record) return;
  const bool timed = isAd || isTrial;
  if (timed) record->Timer = static_cast<float>(config ? config->ManageSpan : 0);
  if (isAd) {
    // Counted before the comparison, so with a limit of 3 the third advert triggers the reset
    // notification.
    record->ADCount += 1;
    if (config && record->ADCount >= config->ManageADLimit) {
      if (auto* notes = Service<NotificationManager>(ThisScope)) notes->AdCountResetNoti();
    }
  }
  // Set for paid hires too, so the free trial is no longer offered after a purchase of either
  // kind.
  record->UseFree = true;
  record->Lv = 1;
  record->State = timed ? LobbyMgrState::AD : LobbyMgrState::Owned;
  // Saved before the centre refreshes and before the panel closes, so both follow a completed
  // change.
  if (auto* lobby = Service<LobbyManager>(ThisScope)) lobby->SaveData(*record);
  if (center) center->RefreshLobbyMgr();
  OnCloseBtnClick();
}

void BuyLobbyMgrPanel::OnCloseBtnClick() {
  if (clickClose) return;
  // Set before hiding, so a second tap or a message arriving meanwhile returns at the guard above.
  clickClose = true;
  if (Executor) {
    Executor->Hide(true, true);
  } else {
    OnHide();
  }
}

void BuyLobbyMgrPanel::Invoke(int32_t msgID, const sys::Args&) {
  const auto msg = static_cast<BuyLobbyMgrPanelMsg>(msgID);
  // The path Escape takes, which gives it the same guard as the close button.
  if (msg == BuyLobbyMgrPanelMsg::InvokeHidePanel) OnCloseBtnClick();
}

void BuyLobbyMgrPanel::OnHide() {
  if (listening_) {
    // Both flags are cleared before their work, so a repeated OnHide reaches only the base class.
    listening_ = false;
    if (auto* ads = Service<ADManager>(ThisScope)) ads->RemoveIncentiveListener({this, "BuyLobbyMgrPanel"});
  }
  if (paused_) {
    paused_ = false;
    PopupCamera::Resume(ThisScope, LockId());
    // In a DIY mode the DIY interface gets the message and the main interface, hidden by Show, is
    // not brought back from here.
    if (MaroviaManager::I().CurDiyMode() != DIYMode::None) {
      Send(Service<DiyUIExecutor>(ThisScope), DiyUIMsg::HideRightObj, true);
    } else if (auto* hud = Service<MainUIExecutor>(ThisScope)) {
      Send(hud, MainPanelMsg::ShowAllMainUI, true);
    }
  }
  CommonPopUpPanel::OnHide();
}

BuyLobbyMgrUIExecutor::BuyLobbyMgrUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncLobbyMgrPath;
}
BuyLobbyMgrUIExecutor::~BuyLobbyMgrUIExecutor() = default;
const sys::TypeInfo& BuyLobbyMgrUIExecutor::PanelType() const { return sys::TypeOf<BuyLobbyMgrPanel>(); }

// While a tutorial runs the key does nothing to the panel, yet the result is true in both cases.
bool BuyLobbyMgrUIExecutor::Escape() {
  if (!ITutorialGuide::Runs(ThisScope())) Send(this, BuyLobbyMgrPanelMsg::InvokeHidePanel);
  return true;
}

}  // namespace Marovia
