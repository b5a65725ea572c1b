/*
 * Fills the diamond shortage pop-up, plays its entrance and carries out its buttons. Show sets
 * which entries are on, fetches texts and sprites, then lets ShowAnim gather the active entries,
 * so slots must be switched before that call. Buttons that lead elsewhere go through Close first
 * and open the next panel with a scope read beforehand. The advert entry has three looks, ready,
 * cooling down and sold out, drawn from the save's advert count and ShopADManager, and Invoke
 * keeps them current. OnHide gives back the camera pause and the atlas that Show took.
 */
#include "store/shop/NotEnoughDiamondPanel.h"

#include "common/ads/ADManager.h"
#include "common/module/ModuleMessageTypes.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/GoodsConfigRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/ui/UISystem.h"
#include "game/camera/SceneViewCtrl.h"
#include "online/OnlineParamManager.h"
#include "online/track/TrackManager.h"
#include "seasonal/pass/PassCardPanelUIExecutor.h"
#include "store/offers/GiftLimitationManager.h"
#include "store/offers/GiftManager.h"
#include "store/offers/GiftRecords.h"
#include "store/offers/SailingStarGiftExecutor.h"
#include "store/offers/SavingGiftExecutor.h"
#include "store/offers/TimeLimitatedGiftExecutor.h"
#include "store/shop/NotEnoughDiamondExecutor.h"
#include "store/shop/NotEnoughDiamondPanelMsg.h"
#include "store/shop/PayItem.h"
#include "store/shop/ShopADManager.h"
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
#include "ui/hud/counters/MoneyBtn.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using Vosk::Send;
using Vosk::Service;

NotEnoughDiamondPanel::~NotEnoughDiamondPanel() {
  if (seq) seq->Kill();
}

ENGINE_COMPONENT_FIELDS(NotEnoughDiamondPanel, "NotEnoughDiamondPanel", [](engine::FieldList<NotEnoughDiamondPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("closeBtn", &NotEnoughDiamondPanel::closeBtn);
  f.Link("tmpBtn", &NotEnoughDiamondPanel::tmpBtn);
  f.Link("goShopBtn", &NotEnoughDiamondPanel::goShopBtn);
  f.Link("PigGiftBtn", &NotEnoughDiamondPanel::PigGiftBtn);
  f.Link("PassGiftBtn", &NotEnoughDiamondPanel::PassGiftBtn);
  f.Link("ProgressGiftBtn", &NotEnoughDiamondPanel::ProgressGiftBtn);
  f.Link("adBtn", &NotEnoughDiamondPanel::adBtn);
  f.Link("payTextObj", &NotEnoughDiamondPanel::payTextObj);
  f.Link("payText", &NotEnoughDiamondPanel::payText);
  f.Link("priceText", &NotEnoughDiamondPanel::priceText);
  f.Link("offImage", &NotEnoughDiamondPanel::offImage);
  f.Link("currencyNum", &NotEnoughDiamondPanel::currencyNum);
  f.Link("AdNum", &NotEnoughDiamondPanel::AdNum);
  f.Link("empText", &NotEnoughDiamondPanel::empText);
  f.Link("passImage", &NotEnoughDiamondPanel::passImage);
  f.Link("sailingStarImage", &NotEnoughDiamondPanel::sailingStarImage);
  f.Link("PigGift", &NotEnoughDiamondPanel::PigGift);
  f.Link("PassGift", &NotEnoughDiamondPanel::PassGift);
  f.Link("ProgressGift", &NotEnoughDiamondPanel::ProgressGift);
  f.Link("AdItem", &NotEnoughDiamondPanel::AdItem);
  f.Link("TimeLimitedItem", &NotEnoughDiamondPanel::TimeLimitedItem);
  f.Link("DisposableItem", &NotEnoughDiamondPanel::DisposableItem);
  f.Link("LeftContent", &NotEnoughDiamondPanel::LeftContent);
  f.Link("MiddleContent", &NotEnoughDiamondPanel::MiddleContent);
  f.Link("MoneyBtn", &NotEnoughDiamondPanel::MoneyBtn);
  f.Link("DiamondBtn", &NotEnoughDiamondPanel::DiamondBtn);
  f.Link("FuelOilBtn", &NotEnoughDiamondPanel::FuelOilBtn);
});

namespace {
// Switches the slot that holds the entry, not the entry itself, because ShowAnim picks entries by
// whether their slot is active. A null entry or one without a parent is ignored.
void SlotActive(engine::Component* entry, bool on) {
  engine::Transform* slot = entry && entry->transform() ? entry->transform()->parent() : nullptr;
  if (slot) slot->gameObject()->SetActive(on);
}
}  // namespace

void NotEnoughDiamondPanel::BindButtons() {
  // The click handlers hold a Ref and look the panel up at each click, so a click that arrives
  // after the panel is gone does nothing.
  engine::Ref<NotEnoughDiamondPanel> self(this);
  auto bind = [&self](const engine::Ref<engine::Button>& button, void (NotEnoughDiamondPanel::*action)()) {
    if (engine::Button* b = button.Get()) {
      // Without this, a second Show on the same panel would leave two handlers on the button and
      // run the action twice per click.
      b->onClick().RemoveAllListeners();
      Utils::OnClick(b, [self, action] {
        if (NotEnoughDiamondPanel* p = self.Get()) (p->*action)();
      });
    }
  };
  bind(closeBtn, &NotEnoughDiamondPanel::OnCloseClick);
  bind(tmpBtn, &NotEnoughDiamondPanel::OnCloseClick);
  bind(goShopBtn, &NotEnoughDiamondPanel::OnShopClick);
  bind(adBtn, &NotEnoughDiamondPanel::OnAdClick);
  // The callbacks take the scope as an argument and capture nothing, which lets them pass as plain
  // function pointers and keeps them off the panel, already closed when they run.
  auto open = [&self](const engine::Ref<engine::Button>& button, void (*show)(Vosk::ILifeScope*)) {
    if (engine::Button* b = button.Get()) {
      b->onClick().RemoveAllListeners();
      Utils::OnClick(b, [self, show] {
        if (NotEnoughDiamondPanel* p = self.Get()) p->HideThen(show);
      });
    }
  };
  open(PigGiftBtn, [](Vosk::ILifeScope* s) {
    if (auto* e = Service<SavingGiftExecutor>(s)) e->Show({});
  });
  open(PassGiftBtn, [](Vosk::ILifeScope* s) {
    if (auto* e = Service<PassCardPanelUIExecutor>(s)) e->Show({});
  });
  open(ProgressGiftBtn, [](Vosk::ILifeScope* s) {
    if (auto* e = Service<SailingStarGiftExecutor>(s)) e->Show({});
  });
}

void NotEnoughDiamondPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  Vosk::ILifeScope* scope = ThisScope;
  BindButtons();
  hiding_ = false;
  // paused_ records that this panel holds a pause, so repeated Show calls pause the camera once
  // and OnHide lifts it once. It stays false when there is no camera service, and then OnHide has
  // nothing to undo.
  if (auto* camera = Service<SceneViewCtrl>(scope); camera && !paused_) {
    camera->Pause(true, PanelName, false);
    paused_ = true;
  }
  AnimaTrans.clear();
  if (Marovia::MoneyBtn* m = MoneyBtn.Get()) m->Init(nullptr, true, false);
  if (Marovia::DiamondBtn* d = DiamondBtn.Get()) d->Init(nullptr, true);
  auto* save = Service<MaroviaSaveModel>(scope);
  SetText(empText, std::to_string(save ? save->GetEmployeeCertificate() : 0));
  if (Marovia::FuelOilBtn* fuel = FuelOilBtn.Get()) {
    fuel->gameObject()->SetActive(true);
    fuel->Init(true, nullptr, false);
  }
  SlotActive(TimeLimitedItem.Get(), false);
  SlotActive(DisposableItem.Get(), false);
  const GiftManager& gifts = GiftManager::I();
  const bool piggy = gifts.IsShowSavingBtn();
  const bool pass = gifts.IsUnlockGift(GiftType::gift_Pass);
  SlotActive(PigGift.Get(), piggy);
  SlotActive(PassGift.Get(), pass);
  SlotActive(ProgressGift.Get(), gifts.IsUnlockGift(GiftType::Gift_Limitedtime));
  SlotActive(AdItem.Get(), !piggy && !pass && !gifts.IsUnlockGift(GiftType::Gift_Sailing));
  auto* assets = Service<AssetsManager>(scope);
  // atlas_ pairs this load with the release in OnHide, so a repeated Show does not load a second
  // time. The two sprites below come from that atlas, hence the load before them.
  if (assets && !atlas_) {
    assets->LoadLevelUpAtlas();
    atlas_ = true;
  }
  if (assets) {
    if (engine::Image* img = passImage.Get())
      if (auto s = assets->GetLevelUpSprite(pic_growth_fund)) img->SetSprite(s);
    if (engine::Image* img = sailingStarImage.Get())
      if (auto s = assets->GetLevelUpSprite(pic_choose_pack)) img->SetSprite(s);
  }
  // Points at the first diamond row paid by advert; the panel does not own it. With no such row it
  // stays null, the label reads 0 and OnAdWatched adds 0 diamonds.
  goodsConfig = nullptr;
  if (const auto* goods = assets ? assets->GetGoodsConfigs(mc::GoodsType::diamond) : nullptr)
    for (const auto& row : *goods)
      if (row && row->CostType == mc::CostType::Ad) {
        goodsConfig = row.get();
        break;
      }
  SetText(currencyNum, goodsConfig ? std::to_string(goodsConfig->Value) : std::string("0"));
  ShowAdNum();
  soldOut_ = false;
  SetText(payText, HudText::Get("Advertisement_button_Get"));
  SetActive(payTextObj, true);
  SetActive(priceText, false);
  const ShopADManager& cd = ShopADManager::I();
  if (cd.isStartDiamondCD) {
    SetAdBtnSprite(btn_black);
    SetText(payText, cd.UpdateDiamondCDText());
  } else {
    SetAdBtnSprite(btn_green);
  }
  // Comes after the cool-down branch because it must win: with a limit of 5 and 5 adverts used,
  // the button reads sold out even if a cool-down is still counting.
  if (save && save->GetDiamondAdCount() >= OnlineParamManager::DiamondAdLimit()) ShowSoldOut();
  ShowAnim();
}

void NotEnoughDiamondPanel::ShowAdNum() {
  auto* save = Service<MaroviaSaveModel>(ThisScope);
  const int32_t cap = OnlineParamManager::DiamondAdLimit();
  const int32_t used = save ? save->GetDiamondAdCount() : 0;
  SetText(AdNum, std::to_string(cap - used) + "/" + std::to_string(cap));
}

void NotEnoughDiamondPanel::SetAdBtnSprite(const char* name) {
  engine::Image* img = adBtn ? adBtn->gameObject()->GetComponent<engine::Image>() : nullptr;
  auto* assets = Service<AssetsManager>(ThisScope);
  if (img && assets)
    if (auto s = assets->GetCommonSprite(name)) img->SetSprite(s);
}

// Turns the button off both ways, raycast and interactable. No method here turns it back on, so a
// button that should work again needs a newly made pop-up.
void NotEnoughDiamondPanel::ShowSoldOut() {
  soldOut_ = true;
  SetActive(payTextObj, false);
  SetActive(priceText, true);
  SetText(priceText, HudText::Get("Shop_des_sellout"));
  SetActive(offImage, false);
  if (engine::Button* b = adBtn.Get()) {
    if (auto* img = b->gameObject()->GetComponent<engine::Image>()) img->SetRaycastTarget(false);
    b->SetInteractable(false);
  }
  SetAdBtnSprite(btn_black);
}

void NotEnoughDiamondPanel::ShowAnim() {
  Vosk::ILifeScope* scope = ThisScope;
  auto* limitation = Service<GiftLimitationManager>(scope);
  auto* assets = Service<AssetsManager>(scope);
  GiftManager& gifts = GiftManager::I();
  // The diamond pack needs all of these: its conditions met, its switch on and its record in
  // ResGiftLimitationData. isShowAllEnoughDiamondSwitch and giftLimitationId are then kept for
  // OnCloseClick, which offers the pack once more on closing.
  if (limitation && limitation->GetGiftLimitationConform(GiftType::gift_DiamondTimelimited) && assets &&
      assets->GetAllEnoughResSwitch(GiftType::gift_DiamondTimelimited) && gifts.ResGiftLimitationData) {
    if (auto* info = gifts.ResGiftLimitationData->LimitatedInfos.Find(GiftType::gift_DiamondTimelimited); info && *info) {
      isShowAllEnoughDiamondSwitch = true;
      giftType = GiftType::gift_DiamondTimelimited;
      giftLimitationId = (*info)->GiftLimitationId;
      if (Marovia::TimeLimitedItem* card = TimeLimitedItem.Get()) {
        card->SetLifeScope(scope);
        card->Init(giftLimitationId);
        // Has to happen before the columns are scanned, or the card would be left out of the
        // entrance.
        SlotActive(card, true);
      }
    }
  }
  // Gathers before moving anything, since reparenting slots during the scan would change the child
  // counts and indexes being walked. Empty slots, inactive slots and slots in an inactive column
  // are passed over.
  for (engine::RectTransform* column : {LeftContent.Get(), MiddleContent.Get()}) {
    if (!column) continue;
    for (int32_t i = 0; i < column->childCount(); ++i) {
      engine::Transform* slot = column->GetChild(i);
      if (slot->gameObject()->activeInHierarchy() && slot->childCount() > 0)
        AnimaTrans.emplace_back(static_cast<engine::RectTransform*>(slot->GetChild(0)));
    }
  }
  engine::RectTransform* target = AnimaTrans.size() > 4 ? LeftContent.Get() : MiddleContent.Get();
  for (auto& entry : AnimaTrans) {
    engine::Transform* slot = entry ? entry->parent() : nullptr;
    if (!slot || !target) continue;
    // Moves the whole slot; the entry keeps its place inside it. Making each slot the last sibling
    // in turn keeps the gathered order.
    slot->SetParent(target, false);
    slot->SetAsLastSibling();
    slot->SetLocalPosition(engine::Vector3::zero);
  }
  if (seq) seq->Kill();
  seq = engine::Tweens::Sequence();
  for (size_t i = 0; i < AnimaTrans.size(); ++i) {
    engine::RectTransform* entry = AnimaTrans[i].Get();
    if (!entry) continue;
    // An entry starts two of its own heights below its resting place and rises back: with height
    // 100 and y 0 it goes from -200 to 0. Starts are 0.05 s apart, so with five entries the last
    // begins at 0.2 s and, at 0.45 s each, lands at 0.65 s.
    const engine::Vector3 p = entry->localPosition();
    const float h = entry->rect().height;
    entry->SetLocalPosition({p.x, p.y - 2.0f * h, p.z});
    auto rise = engine::TweenLocalMoveY(entry, p.y, animaTime)->SetEase(engine::Ease::OutBack);
    if (i == 0) seq->Append(rise);
    else seq->Insert(0.05f * static_cast<float>(i), rise);
    entry->gameObject()->SetActive(true);
  }
  engine::Ref<NotEnoughDiamondPanel> self(this);
  seq->OnComplete([self] {
    if (NotEnoughDiamondPanel* p = self.Get()) p->isTweenEnd = true;
  });
  seq->SetLink(gameObject());
}

// The first call wins, so a close button tap followed by a ClosePanel message hides once. hiding_
// is set before HidePanel, which may lead back into this panel. With no UI system or executor,
// OnHide is called directly so that the pause and the atlas are still given back.
void NotEnoughDiamondPanel::Close() {
  if (hiding_) return;
  hiding_ = true;
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, true, true);
  else OnHide();
}

void NotEnoughDiamondPanel::OnCloseClick() {
  Vosk::ILifeScope* scope = ThisScope;
  // Read before Close, since hiding destroys the pop-up; after it only locals are used.
  const bool offer = isShowAllEnoughDiamondSwitch && !giftLimitationId.empty();
  Close();
  // Only while the pack's window still runs, so an ended pack is not sold.
  if (offer && GiftManager::I().IsStartResTimeLimitatedData(GiftType::gift_DiamondTimelimited))
    if (auto* panel = Service<TimeLimitatedGiftExecutor>(scope)) panel->Show(sys::MakeArgs(GiftType::gift_DiamondTimelimited));
}

void NotEnoughDiamondPanel::OnShopClick() {
  Vosk::ILifeScope* scope = ThisScope;
  Close();
  if (auto* shop = Service<ShopPanelUIExecutor>(scope)) shop->Show(sys::MakeArgs(mc::GoodsType::diamond));
  if (auto* diy = Service<DiyUIExecutor>(scope)) Send(diy, DiyUIMsg::SetUnlockBuild, std::string("more"));
}

void NotEnoughDiamondPanel::HideThen(void (*open)(Vosk::ILifeScope*)) {
  Vosk::ILifeScope* scope = ThisScope;
  Close();
  open(scope);
}

void NotEnoughDiamondPanel::OnAdClick() {
  if (soldOut_ || ShopADManager::I().isStartDiamondCD) return;
  auto* ads = Service<ADManager>(ThisScope);
  if (!ads) return;
  engine::Ref<NotEnoughDiamondPanel> self(this);
  // The video ends at some later time, possibly after the pop-up has closed, so the panel is
  // looked up again and the reward is paid only if it is still there.
  ads->ShowIncentiveVideo("inapp_diamond_0", [self](bool rewarded) {
    if (NotEnoughDiamondPanel* p = self.Get()) p->OnAdWatched(rewarded);
  });
}

void NotEnoughDiamondPanel::OnAdWatched(bool rewarded) {
  if (!rewarded) return;
  Vosk::ILifeScope* scope = ThisScope;
  auto* save = Service<MaroviaSaveModel>(scope);
  if (!save) return;
  // Pay first, then count, then compare: the check below must see the new count. With a limit of
  // 5, the fourth advert starts a cool-down, while the fifth marks the entry sold out and starts
  // none.
  save->AddDiamond(goodsConfig ? goodsConfig->Value : 0, mc::AddPropertyType::AD, false, "");
  save->ADDDiamondAdCount(1);
  ShowAdNum();
  if (save->GetDiamondAdCount() < OnlineParamManager::DiamondAdLimit()) ShopADManager::I().StartDiamondCD();
  else ShowSoldOut();
  if (engine::RectTransform* entry = AdItem.Get())
    if (auto* flight = Service<CoinAnimUIExecutor>(scope))
      flight->Show(sys::MakeArgs(entry->position(), TransformRef(DiamondBtn ? DiamondBtn->GetGasIconTween() : nullptr),
                                 mc::GoodsType::diamond));
  if (auto* track = Service<TrackManager>(scope)) track->AdjustUserEvent_CN(PayItem::DiamondAdAdjustToken);
}

void NotEnoughDiamondPanel::Invoke(int32_t msgID, const sys::Args& /*args*/) {
  // The cool-down messages can arrive while the advert entry is switched off, and after the cap is
  // reached they must not paint over the sold-out look; the two cases below test both.
  const bool advertShown = AdItem && AdItem->gameObject()->activeInHierarchy();
  switch (static_cast<NotEnoughDiamondPanelMsg>(msgID)) {
    case NotEnoughDiamondPanelMsg::UpdateAdBtnImage:
      if (advertShown && !soldOut_) SetAdBtnSprite(ShopADManager::I().isStartDiamondCD ? btn_black : btn_green);
      break;
    case NotEnoughDiamondPanelMsg::UpdateAdBtnCd:
      if (advertShown && !soldOut_)
        SetText(payText, ShopADManager::I().isStartDiamondCD ? ShopADManager::I().UpdateDiamondCDText()
                                                             : HudText::Get("Advertisement_button_Get"));
      break;
    // Closes without the time-limited pack; EscClosePanel takes the close button's way and may
    // open it.
    case NotEnoughDiamondPanelMsg::ClosePanel: Close(); break;
    case NotEnoughDiamondPanelMsg::RefreshLimitedTime:
      if (Marovia::TimeLimitedItem* card = TimeLimitedItem.Get()) card->RefreshUI();
      break;
    case NotEnoughDiamondPanelMsg::EscClosePanel: OnCloseClick(); break;
  }
}

void NotEnoughDiamondPanel::OnHide() {
  if (seq) seq->Kill();
  seq.reset();
  // Each flag is cleared as its resource is given back, so a second OnHide releases nothing twice.
  if (paused_) {
    paused_ = false;
    if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(false, PanelName, false);
  }
  if (atlas_) {
    atlas_ = false;
    if (auto* assets = Service<AssetsManager>(ThisScope)) assets->ReleaseLevelUpAtlas();
  }
  UIPanel::OnHide();
}

NotEnoughDiamondExecutor::NotEnoughDiamondExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}
NotEnoughDiamondExecutor::~NotEnoughDiamondExecutor() = default;
const sys::TypeInfo& NotEnoughDiamondExecutor::PanelType() const { return sys::TypeOf<NotEnoughDiamondPanel>(); }

// Goes as a message so that the back key ends in OnCloseClick, time-limited pack included.
// Returning true during a tutorial too keeps the key from being treated as unhandled.
bool NotEnoughDiamondExecutor::Escape() {
  if (!TutorialManager::Runs(ThisScope())) Send(this, NotEnoughDiamondPanelMsg::EscClosePanel);
  return true;
}

}  // namespace Marovia
