/*
 * Fills and animates a pop-up that offers ways to cover a shortage of one goods type, then closes
 * it into whatever the player chose. Show reads the goods type and shortfall from its arguments,
 * sets up the header and pay rows, and hands over to ShowAnim, which picks the rows that fit the
 * type and slides them in. ShowAnim also records whether a limited offer was found, and HidePanel
 * uses that record to decide whether to open the offer on closing. The button handlers leave
 * through HidePanel, which reports the close and runs a stored follow-up action. Other code
 * reaches the panel by messages through Invoke, and the executor at the end sends one of these for
 * the escape action.
 */
#include "store/shop/AllNotEnoughPanel.h"

#include <algorithm>

#include "common/audio/AudioManager.h"
#include "common/enums/OPENPATH.h"
#include "common/module/ModuleMessageTypes.h"
#include "common/utils/Utils.h"
#include "data/abtest/ABTestManager.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/GoodsConfigRecords.h"
#include "data/config/records/MissionConfigRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/core/BuildingUpgradeEntrance.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/ui/UISystem.h"
#include "merge/BuildingMergeManager.h"
#include "merge/MergeUnlockKeyInfoUIExecutor.h"
#include "merge/popups/BuildingMergeUnlockItem.h"
#include "online/track/TrackManager.h"
#include "progression/missions/MissionPanelMsg.h"
#include "progression/missions/MissionUIExecutor.h"
#include "progression/wheel/RewardWheelManager.h"
#include "runtime/core/BoxRead.h"
#include "store/offers/GiftLimitationManager.h"
#include "store/offers/GiftManager.h"
#include "store/offers/GiftRecords.h"
#include "store/offers/TimeLimitatedGiftExecutor.h"
#include "store/shop/AllNotEnoughItem.h"
#include "store/shop/AllNotEnoughPanelMsg.h"
#include "store/shop/AllNotEnoughStartItem.h"
#include "store/shop/AllNotEnoughUIExecutor.h"
#include "store/shop/ShopPanelUIExecutor.h"
#include "store/shop/ShortageOfferCards.h"
#include "tutorial/TutorialManager.h"
#include "ui/UiShown.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/hud/UICommon.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/counters/DiamondBtn.h"
#include "ui/hud/counters/FuelOilBtn.h"
#include "ui/hud/counters/InvestBtnCon.h"
#include "ui/hud/counters/MoneyBtn.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"
#include "ui/staff/EmployeeInfoExecutor.h"
#include "ui/voyage/AssuresUIExecutor.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using Vosk::Send;
using Vosk::Service;

// OnHide stops only the row sequence, so a certificate count-up can still be running at this point
// and is stopped here as well.
AllNotEnoughPanel::~AllNotEnoughPanel() {
  if (_seq) _seq->Kill();
  if (EmpAnima) EmpAnima->Kill();
}

ENGINE_COMPONENT_FIELDS(AllNotEnoughPanel, "AllNotEnoughPanel", [](engine::FieldList<AllNotEnoughPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("closeBtn", &AllNotEnoughPanel::closeBtn);
  f.Link("tmpBtn", &AllNotEnoughPanel::tmpBtn);
  f.Link("goDailyBtn", &AllNotEnoughPanel::goDailyBtn);
  f.Link("goShopBtn", &AllNotEnoughPanel::goShopBtn);
  f.Link("goBuildMergeBtn", &AllNotEnoughPanel::goBuildMergeBtn);
  f.Link("notEmpItem", &AllNotEnoughPanel::notEmpItem);
  f.Link("payItem3", &AllNotEnoughPanel::payItem3);
  f.Link("BuildMergeItem", &AllNotEnoughPanel::BuildMergeItem);
  f.Link("_enoughStartItem", &AllNotEnoughPanel::_enoughStartItem);
  f.Link("timeLimitedItem", &AllNotEnoughPanel::timeLimitedItem);
  f.Link("disposableItem", &AllNotEnoughPanel::disposableItem);
  f.Link("LeftContent", &AllNotEnoughPanel::LeftContent);
  f.Link("MiddleContent", &AllNotEnoughPanel::MiddleContent);
  f.Link("TitleText", &AllNotEnoughPanel::TitleText);
  f.Link("PayItem3Text", &AllNotEnoughPanel::PayItem3Text);
  f.Link("empText", &AllNotEnoughPanel::empText);
  f.Link("empIcon", &AllNotEnoughPanel::empIcon);
  f.Link("GasIconPos", &AllNotEnoughPanel::GasIconPos);
  f.Link("InvestBtnCon", &AllNotEnoughPanel::InvestBtnCon);
  f.Link("moneyBtn", &AllNotEnoughPanel::moneyBtn);
  f.Link("diamondBtn", &AllNotEnoughPanel::diamondBtn);
  f.Link("fuelOilBtn", &AllNotEnoughPanel::fuelOilBtn);
  // The order of this list matters: Show gives the goods row at index i to the slot at index i.
  f.Link("payItems", &AllNotEnoughPanel::payItems);
});

void AllNotEnoughPanel::OnStart() {
  UIPanel::OnStart();
  BindButtons();
}

// Runs from both OnStart and Show, so old listeners are removed before adding new ones; otherwise
// one click would run its action twice.
void AllNotEnoughPanel::BindButtons() {
  engine::Ref<AllNotEnoughPanel> self(this);
  auto bind = [&self](const engine::Ref<engine::Button>& button, void (AllNotEnoughPanel::*action)()) {
    if (engine::Button* b = button.Get()) {
      b->onClick().RemoveAllListeners();
      // The click captures a Ref and looks the panel up again when it fires, so a click that finds
      // no panel does nothing.
      Utils::OnClick(b, [self, action] {
        if (AllNotEnoughPanel* p = self.Get()) (p->*action)();
      });
    }
  };
  // Both close buttons pass true, which lets HidePanel open a limited offer. The shop, daily and
  // merge buttons pass false because the player is already going somewhere else.
  auto close = [&self](const engine::Ref<engine::Button>& button) {
    if (engine::Button* b = button.Get()) {
      b->onClick().RemoveAllListeners();
      Utils::OnClick(b, [self] {
        if (AllNotEnoughPanel* p = self.Get()) p->HidePanel(true);
      });
    }
  };
  close(closeBtn);
  close(tmpBtn);
  bind(goShopBtn, &AllNotEnoughPanel::GoShopPanel);
  bind(goDailyBtn, &AllNotEnoughPanel::GoDaily);
  bind(goBuildMergeBtn, &AllNotEnoughPanel::GoBuildMerge);
}

// Expects the goods type first and the shortfall second: a BigNum for coins, an int32_t for fuel
// and certificates. Without arguments the type is None, which sets no title and leaves the header
// untouched.
void AllNotEnoughPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  AudioManager::PlayOnce("Se_PopUp");
  Vosk::ILifeScope* scope = ThisScope;
  // Buttons are bound here too: a message sent right after the show may close it before it starts.
  BindButtons();
  // HidePanel leaves this flag set, so it must be cleared on each show or the panel could not be
  // closed a second time.
  hiding_ = false;
  // ShowAnim only ever turns these two switches on. Left over from an earlier show, they could
  // open an offer on closing that was not listed this time.
  isShowAllEnoughCashSwitch = false;
  isShowAllEnoughCertificateSwitch = false;
  if (Marovia::InvestBtnCon* inv = InvestBtnCon.Get()) inv->Init(true);
  if (MoneyBtn* m = moneyBtn.Get()) m->Init(nullptr, true, false);
  if (DiamondBtn* d = diamondBtn.Get()) d->Init(nullptr, true);
  if (FuelOilBtn* fuel = fuelOilBtn.Get()) fuel->Init(true, nullptr, false);
  auto* save = Service<MaroviaSaveModel>(scope);
  // Remembered as the starting number for the count-up in UpdateEmp, and therefore kept equal to
  // the text shown.
  InitEmpNum = save ? save->GetEmployeeCertificate() : 0;
  SetText(empText, std::to_string(InitEmpNum));
  // Both lists are appended to below, so rows from an earlier show have to go first.
  AdPayItems.clear();
  filledPayItems_.clear();
  SetText(PayItem3Text, HudText::Get("Advertisement_des_discount"));

  _goodsType = args.empty() ? mc::GoodsType::None : sys::ArgAt<mc::GoodsType>(args, 0);
  engine::Ref<AllNotEnoughPanel> self(this);
  auto hideWithClose = [self] {
    if (AllNotEnoughPanel* p = self.Get()) p->HidePanel(true);
  };
  // The header takes its goods type plus two callbacks, of which each case supplies one: coins and
  // fuel pass the last, the other types pass the close in the middle.
  AllNotEnoughStartItem* header = _enoughStartItem.Get();
  auto title = [this](const char* key) { SetText(TitleText, HudText::Get(key)); };
  switch (_goodsType) {
    case mc::GoodsType::coin:
      title("Advertisement_title_Insufficient");
      if (args.size() > 1) _coinCost = sys::ArgAt<BigNum>(args, 1);
      if (header) header->Init(_goodsType, nullptr, [self] {
          if (AllNotEnoughPanel* p = self.Get()) p->SetSailBtnClick();
        });
      break;
    case mc::GoodsType::Oil:
      title("Tip_text_fuel");
      if (args.size() > 1) oilOrDiamondCost = sys::ArgAt<int32_t>(args, 1);
      if (header) header->Init(_goodsType, nullptr, [self] {
          if (AllNotEnoughPanel* p = self.Get()) p->SetShinGiftBtnClick();
        });
      break;
    case mc::GoodsType::EmployeeCertificate:
      title("Staff_des_insufficient");
      if (args.size() > 1) oilOrDiamondCost = sys::ArgAt<int32_t>(args, 1);
      if (header) header->Init(_goodsType, hideWithClose, nullptr);
      break;
    case mc::GoodsType::Invest:
      title("Port_des_insufficient");
      if (header) header->Init(_goodsType, hideWithClose, nullptr);
      break;
    case mc::GoodsType::MergeUnlockKey:
      title("Merge_title_key");
      if (header) header->Init(_goodsType, hideWithClose, nullptr);
      break;
    default: break;
  }

  // Investment and merge key shortages get no pay rows. filledPayItems_ then stays empty, and ad
  // messages find nothing to update.
  if (_goodsType != mc::GoodsType::Invest && _goodsType != mc::GoodsType::MergeUnlockKey) {
    auto* assets = Service<AssetsManager>(scope);
    const ConfigList<GoodsConfig>* goods = assets ? assets->GetGoodsConfigs(_goodsType) : nullptr;
    std::vector<const GoodsConfig*> chosen;
    // Goods matching inapp_0 come before those matching inapp_1, and within each list the config
    // order holds. With config rows a, b, c, inapp_0 holding c and inapp_1 holding b and a, the
    // result is c, a, b.
    for (const std::vector<std::string>* ids : {&inapp_0, &inapp_1}) {
      if (!goods) break;
      for (const auto& row : *goods)
        if (row && std::find(ids->begin(), ids->end(), row->id) != ids->end()) chosen.push_back(row.get());
    }
    const std::any cost = _goodsType == mc::GoodsType::coin ? std::any(_coinCost) : std::any(oilOrDiamondCost);
    for (size_t i = 0; i < payItems.size(); ++i) {
      AllNotEnoughItem* row = payItems[i].Get();
      if (!row) continue;
      // A row without goods stays hidden and is not listed.
      if (i >= chosen.size()) {
        row->gameObject()->SetActive(false);
        continue;
      }
      row->SetLifeScope(scope);
      row->Init(chosen[i], static_cast<int32_t>(i), cost);
      filledPayItems_.push_back(payItems[i]);
      // CostType has Ad as its default, so it is tested only after Init has received the goods
      // row.
      if (row->CostType == mc::CostType::Ad) AdPayItems.push_back(payItems[i]);
    }
  }
  ShowAnim();
}

// True only for a fuel shortage with both ports of the voyage set and at least one of the four
// skin gifts unlocked. Despite the name, no power or fuel amount is compared.
bool AllNotEnoughPanel::PowerNumToSail() const {
  auto* save = Service<MaroviaSaveModel>(ThisScope);
  const auto* sailing = save ? save->SailingSaveData.get() : nullptr;
  if (!sailing || sailing->StartPort == PortType::None || sailing->EndPort == PortType::None) return false;
  if (_goodsType != mc::GoodsType::Oil) return false;
  const GiftManager& gifts = GiftManager::I();
  for (GiftType skin : {GiftType::Christmas_Skin, GiftType::Hallowmas_Skin, GiftType::Frog_Skin, GiftType::Aurora_Skin})
    if (gifts.IsUnlockGift(skin)) return true;
  return false;
}

// Works in two passes: first it collects the rows to show in display order, then it moves their
// holders into one column and animates them. Rows must be listed in the order they should appear,
// since the second pass keeps it.
void AllNotEnoughPanel::ShowAnim() {
  Vosk::ILifeScope* scope = ThisScope;
  // The direct children of both columns are the holders that earlier shows moved there. All are
  // switched off so that only rows listed this time come back.
  for (engine::RectTransform* column : {LeftContent.Get(), MiddleContent.Get()}) {
    if (!column) continue;
    for (int32_t i = 0; i < column->childCount(); ++i) column->GetChild(i)->gameObject()->SetActive(false);
  }
  _animaTrans.clear();
  auto list = [this](engine::RectTransform* row) {
    if (row) _animaTrans.emplace_back(row);
  };
  auto rowOf = [](engine::Component* c) { return c ? static_cast<engine::RectTransform*>(c->transform()) : nullptr; };
  auto* save = Service<MaroviaSaveModel>(scope);
  auto* limitation = Service<GiftLimitationManager>(scope);
  auto* assets = Service<AssetsManager>(scope);
  GiftManager& gifts = GiftManager::I();
  // An index past the filled rows is ignored, so a goods type with a single goods row simply gives
  // a shorter list.
  auto pay = [&](size_t i) {
    if (i < filledPayItems_.size()) list(rowOf(filledPayItems_[i].Get()));
  };
  switch (_goodsType) {
    case mc::GoodsType::MergeUnlockKey: {
      auto* merge = Service<BuildingMergeManager>(scope);
      // An ID of 0 means there is no building to send the player to, so the merge row is left out.
      if (merge && merge->NotKeyGetMergeBuildingID() != 0) list(BuildMergeItem.Get());
      list(rowOf(_enoughStartItem.Get()));
      break;
    }
    case mc::GoodsType::Invest: list(payItem3.Get()); break;
    case mc::GoodsType::EmployeeCertificate: {
      // The offer card needs the limitation to be met, the switch for this gift to be on, and an
      // entry in the limitation data. If one fails, the other rows are still listed.
      if (limitation && limitation->GetGiftLimitationConform(GiftType::gift_EmpTimelimited) && assets &&
          assets->GetAllEnoughResSwitch(GiftType::gift_EmpTimelimited) && gifts.ResGiftLimitationData) {
        if (auto* info = gifts.ResGiftLimitationData->LimitatedInfos.Find(GiftType::gift_EmpTimelimited); info && *info) {
          // The switch, gift type and ID are stored for HidePanel before the card is looked up, so
          // the offer can open on closing even when the layout has no card.
          isShowAllEnoughCertificateSwitch = true;
          _giftType = GiftType::gift_EmpTimelimited;
          giftLimitationId = (*info)->GiftLimitationId;
          if (TimeLimitedItem* card = timeLimitedItem.Get()) {
            card->SetLifeScope(scope);
            card->Init(giftLimitationId);
            list(rowOf(card));
          }
        }
      }
      // Finds the level of the first mission in chapter 3; -1 means none was found and keeps the
      // daily row hidden. If that mission has level 12, a player at level 11 does not get the row
      // and one at level 12 does.
      int32_t dailyLevel = -1;
      if (assets) {
        for (const auto& [chapter, missions] : assets->DailyChapterIdToTaskDic()) {
          if (!missions.empty() && missions.front() && missions.front()->ChapterId == 3) {
            dailyLevel = missions.front()->Level;
            break;
          }
        }
      }
      if (save && dailyLevel >= 0 && save->GetLv() >= dailyLevel) list(notEmpItem.Get());
      auto* wheel = Service<RewardWheelManager>(scope);
      // The header row appears for certificates only when the wheel's level limit is reached and
      // the player is in test group B.
      if (wheel && wheel->IsArriveLimitLv() && ABTestManager::ABType_Certificate() == ABType_Certificate::B)
        list(rowOf(_enoughStartItem.Get()));
      pay(0);
      list(payItem3.Get());
      break;
    }
    // Coins and fuel share this branch, so the one-time coin offer is considered for a fuel
    // shortage too.
    default: {
      // Cleared first and set again only if the coin offer is found. HidePanel clears it later
      // unless it opens that very offer.
      gifts.IsShowPanelTip = false;
      if (limitation && limitation->GetGiftLimitationConform(GiftType::gift_CoinDisposable) && assets &&
          assets->GetAllEnoughResSwitch(GiftType::gift_CoinDisposable) && gifts.ResGiftLimitationData) {
        if (auto* info = gifts.ResGiftLimitationData->DisposableInfos.Find(GiftType::gift_CoinDisposable); info && *info) {
          isShowAllEnoughCashSwitch = true;
          _giftType = GiftType::gift_CoinDisposable;
          disposableId = (*info)->GiftLimitationId;
          if (DisposableItem* card = disposableItem.Get()) {
            card->SetLifeScope(scope);
            card->Init(disposableId);
            list(rowOf(card));
          }
          gifts.IsShowPanelTip = true;
        }
      }
      const bool atWharf = save && save->SailingSaveData && save->SailingSaveData->IsAtWharf;
      if (atWharf && PowerNumToSail()) list(rowOf(_enoughStartItem.Get()));
      pay(0);
      pay(1);
      list(payItem3.Get());
      break;
    }
  }
  // Five rows is the most a type can list, for example offer card, header, two pay rows and
  // payItem3. Only such a full list goes to the left column; four or fewer use the middle one.
  engine::RectTransform* column = _animaTrans.size() >= 5 ? LeftContent.Get() : MiddleContent.Get();
  if (_seq) _seq->Kill();
  _seq = engine::Tweens::Sequence();
  for (size_t i = 0; i < _animaTrans.size(); ++i) {
    engine::RectTransform* row = _animaTrans[i].Get();
    engine::Transform* holder = row ? row->parent() : nullptr;
    if (!holder) continue;
    if (column) {
      // What moves is the holder, not the row, so the row keeps its place inside its holder.
      // Making each holder the last sibling in turn reproduces the list order in the column.
      holder->SetParent(column, false);
      holder->SetAsLastSibling();
      holder->SetLocalPosition(engine::Vector3::zero);
    }
    // Both need switching on: the holder was turned off at the top of this method, and the row
    // itself may have been turned off in Show.
    holder->gameObject()->SetActive(true);
    row->gameObject()->SetActive(true);
    // The resting height is read before the row is pushed down, as it is the tween's target. A row
    // 200 high that rests at 0 starts at -400 and rises back to 0, slightly overshooting on the
    // way.
    const float restY = row->localPosition().y;
    const float h = row->rect().height;
    engine::Vector3 p = row->localPosition();
    row->SetLocalPosition({p.x, restY - 2.0f * h, p.z});
    auto rise = engine::TweenLocalMoveY(row, restY, animaTime)->SetEase(engine::Ease::OutBack);
    // Insert places each rise at a fixed time so that they overlap; Append would wait for the
    // previous one to end. The third row, index 2, starts at 0.10 seconds.
    if (i == 0) _seq->Append(rise);
    else _seq->Insert(0.05f * static_cast<float>(i), rise);
  }
  engine::Ref<AllNotEnoughPanel> self(this);
  _seq->OnComplete([self] {
    if (AllNotEnoughPanel* p = self.Get()) p->isTweenEnd = true;
  });
  _seq->SetLink(gameObject());
}

// Common exit for buttons and messages. With isClose true, a limited offer recorded by ShowAnim
// may open in place of the pop-up; with false the player is being led elsewhere and no offer
// appears.
void AllNotEnoughPanel::HidePanel(bool isClose) {
  // A second click, or a hide request caused by one of the calls below, ends here, so the offer,
  // the tracking and the follow-up action happen once per show.
  if (hiding_) return;
  hiding_ = true;
  Vosk::ILifeScope* scope = ThisScope;
  GiftManager& gifts = GiftManager::I();
  bool offerShown = false;
  if (isClose) {
    // The offer's panel opens only while its window still runs, so an ended offer is not sold.
    const bool cash = isShowAllEnoughCashSwitch && !disposableId.empty() && gifts.IsStartResDisposableData(_giftType);
    const bool certificate =
        isShowAllEnoughCertificateSwitch && !giftLimitationId.empty() && gifts.IsStartResTimeLimitatedData(_giftType);
    if (cash || certificate) {
      if (auto* offer = Service<TimeLimitatedGiftExecutor>(scope)) {
        offer->Show(sys::MakeArgs(_giftType));
        offerShown = true;
      }
    }
  }
  // The tip flag survives only if the coin offer was actually opened. After a certificate offer,
  // or no offer, it is cleared.
  if (!offerShown || _giftType != GiftType::gift_CoinDisposable) gifts.IsShowPanelTip = false;
  if (auto* track = Service<TrackManager>(scope)) track->NotEnough(_goodsType, "close");
  // Sent for every way out, so handlers that report "more" or "start" do so after this "close".
  // Receivers see the more specific word last.
  Send(Service<DiyUIExecutor>(scope), DiyUIMsg::SetUnlockBuild, std::string("close"));
  // The action is moved out and the member emptied before hiding, so it runs once and an action
  // stored during the hide is not lost.
  std::function<void()> after = std::move(_tweenAction);
  _tweenAction = nullptr;
  // Without a UI system or executor the normal hide path is not available, so OnHide is called
  // directly to stop the animation and drop the rows.
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, true, true);
  else OnHide();
  if (after) after();
}

// The type and scope are copied before HidePanel, so nothing after it reads the panel's members.
// The other handlers that go on working after the hide keep the same order.
void AllNotEnoughPanel::GoShopPanel() {
  const mc::GoodsType type = _goodsType;
  Vosk::ILifeScope* scope = ThisScope;
  HidePanel(false);
  if (auto* shop = Service<ShopPanelUIExecutor>(scope)) shop->Show(sys::MakeArgs(type));
  if (auto* track = Service<TrackManager>(scope)) track->NotEnough(type, "more");
  Send(Service<DiyUIExecutor>(scope), DiyUIMsg::SetUnlockBuild, std::string("more"));
}

void AllNotEnoughPanel::GoDaily() {
  Vosk::ILifeScope* scope = ThisScope;
  HidePanel(false);
  auto* staff = Service<EmployeeInfoExecutor>(scope);
  // The staff panel is hidden only if it currently exists, as this pop-up may have been opened
  // from elsewhere.
  if (staff && staff->GetPanel()) staff->Hide(true, true);
  Send(Service<DiyUIExecutor>(scope), DiyUIMsg::SetSailHideDiyPanel);
  if (auto* missions = Service<MissionUIExecutor>(scope)) {
    // The mission panel is shown before the message is sent, because the message is meant for that
    // panel and asks it to switch to the daily view.
    missions->Show({});
    Send(missions, MissionPanelMsg::OpenDailyViewSendEmpTag);
  }
}

void AllNotEnoughPanel::GoBuildMerge() {
  Vosk::ILifeScope* scope = ThisScope;
  HidePanel(false);
  // The key info panel is closed before the merge board opens, so that it does not stay on top of
  // the board.
  if (auto* keys = Service<MergeUnlockKeyInfoUIExecutor>(scope)) keys->Hide(true, true);
  BuildingMergeUnlockItem::GoToMergeBoard(scope, BuildingAttributes::EmployeeAttributes);
}

// Hides with true, so a limited offer may open first; the departure screen is then shown last. The
// path argument tells that screen it was reached from this pop-up.
void AllNotEnoughPanel::SetSailBtnClick() {
  const mc::GoodsType type = _goodsType;
  Vosk::ILifeScope* scope = ThisScope;
  HidePanel(true);
  if (type != mc::GoodsType::Oil) {
    auto* diy = Service<DiyUIExecutor>(scope);
    Send(diy, DiyUIMsg::SetUnlockBuild, std::string("start"));
    Send(diy, DiyUIMsg::SetSailHideDiyPanel);
    auto* staff = Service<EmployeeInfoExecutor>(scope);
    if (staff && staff->GetPanel()) staff->Hide(true, true);
  }
  if (auto* track = Service<TrackManager>(scope)) track->NotEnough(type, "start");
  if (auto* assures = Service<AssuresUIExecutor>(scope)) assures->Show(sys::MakeArgs(mc::OPENPATH::ALLNOTENOUGHPANEL));
}

void AllNotEnoughPanel::SetShinGiftBtnClick() {
  HidePanel(true);
  GiftManager::I().ShowSkinShopPanel(true);
}

// Only certificates, fuel and coins have a counter on this panel to fly to; other types return
// without starting a flight.
void AllNotEnoughPanel::ShowFly(engine::Transform* from, mc::GoodsType type) {
  engine::RectTransform* target = nullptr;
  switch (type) {
    case mc::GoodsType::EmployeeCertificate: target = empIcon.Get(); break;
    case mc::GoodsType::Oil: target = GasIconPos.Get(); break;
    case mc::GoodsType::coin: target = moneyBtn ? moneyBtn->GetGasIconTween() : nullptr; break;
    default: return;
  }
  auto* flight = Service<CoinAnimUIExecutor>(ThisScope);
  if (!flight || !from) return;
  // The start is passed as a position rather than as the transform, so the flight does not depend
  // on the row that launched it.
  flight->Show(sys::MakeArgs(from->position(), TransformRef(target), type));
}

// Counts the certificate text up from the last settled number to the saved one. Going from 10 to
// 13, it waits 0.5 seconds and then runs for 0.4.
void AllNotEnoughPanel::UpdateEmp() {
  if (EmpAnima) EmpAnima->Kill();
  auto* save = Service<MaroviaSaveModel>(ThisScope);
  // Without a save model the target equals the start, so the number stays as it is.
  const int32_t to = save ? save->GetEmployeeCertificate() : InitEmpNum;
  engine::Ref<AllNotEnoughPanel> self(this);
  // The getter and setter outlive this call and must see the same running value, hence the shared
  // pointer.
  auto shown = std::make_shared<int32_t>(InitEmpNum);
  EmpAnima = engine::Tweens::To([shown] { return *shown; },
                                [self, shown](int32_t v) {
                                  *shown = v;
                                  if (AllNotEnoughPanel* p = self.Get()) SetText(p->empText, std::to_string(v));
                                },
                                to, 0.4f)
                 ->SetDelay(0.5f)
                 ->OnComplete([self, to] {
                   AllNotEnoughPanel* p = self.Get();
                   if (!p) return;
                   // The start number moves on only when the count completes. If a new update
                   // interrupts the run from 10 to 13, the next one starts from 10 again and goes
                   // to the newest total.
                   p->InitEmpNum = to;
                   SetText(p->empText, std::to_string(to));
                 });
}

// Arguments are read by position and type, so senders must match each case: ShowAnima needs a
// transform and a goods type, while TweenAction and HidePanelInvoke accept an empty list.
void AllNotEnoughPanel::Invoke(int32_t msgID, const sys::Args& args) {
  auto eachAd = [this](auto&& f) {
    for (auto& row : AdPayItems)
      if (AllNotEnoughItem* r = row.Get()) f(*r);
  };
  switch (static_cast<AllNotEnoughPanelMsg>(msgID)) {
    case AllNotEnoughPanelMsg::ShowAnima:
      ShowFly(sys::ArgAt<engine::Transform*>(args, 0), sys::ArgAt<mc::GoodsType>(args, 1));
      break;
    case AllNotEnoughPanelMsg::TweenAction: {
      // Held until the next HidePanel. A later message replaces the earlier action, and one
      // without an argument clears it.
      _tweenAction = sys::ArgOr<std::function<void()>>(args, 0, nullptr);
      break;
    }
    case AllNotEnoughPanelMsg::UpdateADCount: {
      auto* assets = Service<AssetsManager>(ThisScope);
      const auto* goods = assets ? assets->GetGoodsConfigs(_goodsType) : nullptr;
      if (!goods || goods->empty()) break;
      // The count refresh goes to every filled row, whereas the cool-down and button image
      // messages below go only to the advert rows.
      for (auto& row : filledPayItems_)
        if (AllNotEnoughItem* r = row.Get()) r->UpdateAdCount();
      break;
    }
    case AllNotEnoughPanelMsg::UpdateEmpCount: UpdateEmp(); break;
    case AllNotEnoughPanelMsg::HidePanelInvoke:
      // Without an argument this counts as a plain close, so a limited offer may follow. The
      // executor's Escape relies on this.
      HidePanel(args.empty() ? true : sys::ArgAt<bool>(args, 0));
      break;
    case AllNotEnoughPanelMsg::UpdateAdBtnCd: eachAd([](AllNotEnoughItem& r) { r.UpdateBtnCdTime(); }); break;
    case AllNotEnoughPanelMsg::UpdateAdBtnImage: eachAd([](AllNotEnoughItem& r) { r.UpdateBtnImage(); }); break;
    case AllNotEnoughPanelMsg::RefreshLimitedTime:
      if (TimeLimitedItem* card = timeLimitedItem.Get()) card->RefreshUI();
      break;
  }
}

void AllNotEnoughPanel::OnHide() {
  // The sequence is stopped before the row references are dropped, so no rise keeps moving rows of
  // a hidden panel.
  if (_seq) _seq->Kill();
  _seq.reset();
  _animaTrans.clear();
  UIPanel::OnHide();
}

// How and from where the panel is created is fixed here, so both values are set before anyone can
// ask the executor to show it.
AllNotEnoughUIExecutor::AllNotEnoughUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}
AllNotEnoughUIExecutor::~AllNotEnoughUIExecutor() = default;
const sys::TypeInfo& AllNotEnoughUIExecutor::PanelType() const { return sys::TypeOf<AllNotEnoughPanel>(); }

// While a tutorial runs the pop-up stays open, but the result is still true, so the caller gets
// the same answer in both cases.
bool AllNotEnoughUIExecutor::Escape() {
  if (!TutorialManager::Runs(ThisScope())) Send(this, AllNotEnoughPanelMsg::HidePanelInvoke);
  return true;
}

}  // namespace Marovia
