/*
 * Drives one goods card of the shop. Init copies a goods record into the card and dresses it;
 * PayClick routes a tap by goods type and cost to an advert, diamonds, a store purchase or a free
 * claim. Rewards given here go into the save before their flight animation is sent. Init has to
 * come first, because the other methods rely on the save, the assets and the goods fields it
 * stores. Advert counts and cool-downs are read afresh through ShopADManager, and soldOut_ and
 * isBtn help decide whether an advert tap is taken.
 */
#include "store/shop/PayItem.h"

#include "common/ads/ADManager.h"
#include "common/time/TimeSystem.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/GoodsConfigRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/time/DateTimeEx.h"
#include "framework/scope/GameScopeType.h"
#include "online/OnlineParamManager.h"
#include "online/track/TrackManager.h"
#include "store/offers/GiftManager.h"
#include "store/offers/StoreIAPManager.h"
#include "store/shop/AllNotEnoughPanelMsg.h"
#include "store/shop/AllNotEnoughUIExecutor.h"
#include "store/shop/NotEnoughDiamondExecutor.h"
#include "store/shop/NotEnoughType.h"
#include "store/shop/ShopADManager.h"
#include "store/shop/ShopPanelMsg.h"
#include "store/shop/ShopPanelUIExecutor.h"
#include "ui/UiShown.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "runtime/text/Formatter.h"

namespace Marovia {

using Vosk::Send;
using Vosk::Service;

namespace {
constexpr const char* PayItemGreen = "btn_green";
constexpr const char* PayItemBlack = "btn_black";
constexpr const char* PayItemYellow = "btn_yellow";
}  // namespace

PayItem::~PayItem() = default;

std::type_index PayItem::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(PayItem, "PayItem", [](engine::FieldList<PayItem>& f) {
  f.Link("currencyImage", &PayItem::currencyImage);
  f.Link("currencyIcon", &PayItem::currencyIcon);
  f.Link("currencyBg", &PayItem::currencyBg);
  f.Link("currencyNum", &PayItem::currencyNum);
  f.Link("payBtn", &PayItem::payBtn);
  f.Link("getBtnImg", &PayItem::getBtnImg);
  f.Link("payTextObj", &PayItem::payTextObj);
  f.Link("payIcon", &PayItem::payIcon);
  f.Link("payText", &PayItem::payText);
  f.Link("priceText", &PayItem::priceText);
  f.Link("AdImage", &PayItem::AdImage);
  f.Link("AdNum", &PayItem::AdNum);
  f.Link("offImage", &PayItem::offImage);
  f.Link("offText", &PayItem::offText);
  f.Link("freeText", &PayItem::freeText);
  f.Link("descrText", &PayItem::descrText);
  f.Link("tagTips", &PayItem::tagTips);
  f.Value("diamondColor", &PayItem::diamondColor);
  f.Value("coinColor", &PayItem::coinColor);
  f.Value("oilColor", &PayItem::oilColor);
});

// Null doubles as the sign that a goods type has no advert: certificates return it, and Init and
// the Update methods test it. PayClick passes the result on as a std::string only for coin,
// diamond and oil, where it is never null; a string built from null would be undefined behaviour.
const char* PayItem::AdPlacement() const {
  switch (GoodsType) {
    case mc::GoodsType::coin: return "inapp_cash_0";
    case mc::GoodsType::diamond: return "inapp_diamond_0";
    case mc::GoodsType::Oil: return "inapp_oil_0";
    default: return nullptr;
  }
}

int32_t PayItem::AdCount() const { return ShopADManager::DailyAdCount(_saveModel, GoodsType); }

int32_t PayItem::AdCap() const { return ShopADManager::DailyAdCap(GoodsType); }

bool PayItem::CoolDownRuns() const { return ShopADManager::I().CoolDownRuns(GoodsType); }

void PayItem::SetSprite(const engine::Ref<engine::Image>& image, const std::string& name, bool shopAtlas) const {
  engine::Image* img = image.Get();
  if (!img || !_assetsManager) return;
  if (auto sprite = shopAtlas ? _assetsManager->GetShopPanelSprite(name) : _assetsManager->GetCommonSprite(name)) img->SetSprite(sprite);
}

void PayItem::SetBtnSprite(const char* name) const { SetSprite(getBtnImg, name); }

// Shows adverts left, then the cap: a cap of 10 with 4 watched gives 6/10.
void PayItem::ShowAdNum() { SetText(AdNum, std::to_string(AdCap() - AdCount()) + "/" + std::to_string(AdCap())); }

// Undoes ShowSoldOut piece by piece, so a change to one needs its mirror in the other. It paints
// the button green without looking at a cool-down; Init calls UpdateBtnImage afterwards for that.
void PayItem::ShowAdReady() {
  soldOut_ = false;
  SetText(payText, HudText::Get("Advertisement_button_Get"));
  SetActive(payTextObj, true);
  SetActive(priceText, false);
  if (engine::Image* img = getBtnImg.Get()) img->SetRaycastTarget(true);
  if (engine::Button* b = payBtn.Get()) b->SetInteractable(true);
  SetBtnSprite(PayItemGreen);
}

void PayItem::ShowSoldOut() {
  soldOut_ = true;
  SetActive(payTextObj, false);
  SetActive(priceText, true);
  SetText(priceText, HudText::Get("Shop_des_sellout"));
  if (engine::Image* img = getBtnImg.Get()) img->SetRaycastTarget(false);
  if (engine::Button* b = payBtn.Get()) b->SetInteractable(false);
  SetBtnSprite(PayItemBlack);
}

void PayItem::Init(const GoodsConfig& goods) {
  // Diamond goods prefer ChinaIosid when it is filled; the chosen id is what the product lookup,
  // the purchase and the badge test use.
  id = goods.GoodsType == mc::GoodsType::diamond && !goods.ChinaIosid.empty() ? goods.ChinaIosid : goods.id;
  GoodsType = goods.GoodsType;
  Value = goods.Value;
  CostType = goods.CostType;
  Price = goods.Price;
  Off = static_cast<float>(goods.Off);
  if (!goods.Subscript.empty()) {
    Subscript = goods.Subscript;
    Descr = goods.Descr;
  }
  SetActive(offImage, false);
  SetActive(AdImage, false);
  SetActive(descrText, false);
  SetActive(tagTips, false);
  Vosk::ILifeScope* scope = ThisScope();
  _saveModel = Service<MaroviaSaveModel>(scope);
  _assetsManager = Service<AssetsManager>(scope);
  // For coins the reward is not Value itself but what BuildingManager makes of it. Taking it once
  // here keeps the number on the card equal to the one paid later, even if that result changes
  // meanwhile.
  _addCoin = BuildingManager::I().ShopRewardCoin(Value);
  _addCoinBigNum = BigNum(_addCoin);
  SetSprite(currencyImage, goods.Icon, true);

  const bool advert = CostType == mc::CostType::Ad;
  const char* descrKey = nullptr;
  auto diamondPrice = [this] {
    SetSprite(payIcon, "ic_common_diamond_s");
    SetText(payText, std::to_string(static_cast<int32_t>(Price)));
    SetActive(payTextObj, true);
    SetActive(priceText, false);
    SetBtnSprite(PayItemYellow);
  };
  auto tint = [this](const engine::Color& c) {
    if (engine::Image* bg = currencyBg.Get()) bg->SetColor(c);
  };
  switch (GoodsType) {
    case mc::GoodsType::coin:
      SetSprite(currencyIcon, "ic_common_coin_s");
      tint(coinColor);
      SetText(currencyNum, "+" + _addCoinBigNum.ToString());
      if (!advert) {
        diamondPrice();
        descrKey = "Shop_des_Abills";
      }
      break;
    case mc::GoodsType::diamond:
      SetSprite(currencyIcon, "ic_common_diamond_s");
      tint(diamondColor);
      SetText(currencyNum, sys::Format("+{0}", Value));
      if (!advert) {
        const ProductData* product = StoreIAPManager::I().GetProductData(id);
        SetActive(payTextObj, false);
        SetActive(priceText, true);
        SetText(priceText, product ? product->Price : std::string("Buy"));
        SetBtnSprite(PayItemYellow);
        descrKey = "Shop_des_Adiamonds";
        // The first purchase's bonus.
        SetSprite(offImage, "ic_shop_goods_tag_favorable");
        SetText(offText, sys::Format("+{0}<sprite=2>", goods.Off));
        SetActive(offText, true);
        SetActive(freeText, false);
        RefreshOffImage();
      }
      break;
    case mc::GoodsType::Oil:
      SetSprite(currencyIcon, "ic_common_gas_s");
      tint(oilColor);
      SetText(currencyNum, "+" + std::to_string(Value));
      if (!advert) {
        diamondPrice();
        descrKey = "Shop_des_Afuels";
      }
      break;
    case mc::GoodsType::EmployeeCertificate:
      SetSprite(currencyIcon, "PIC_certificate_pile_1", true);
      tint(oilColor);
      SetText(currencyNum, "+" + std::to_string(Value));
      // The free certificate card has no advert of its own; it borrows the AdNum display for its
      // free claims, filled in by UpdateEmpCarBtn together with the button state.
      if (CostType == mc::CostType::Free) {
        SetActive(tagTips, true);
        SetActive(payTextObj, false);
        SetActive(priceText, true);
        SetText(priceText, HudText::Get("Turntable_des_free"));
        SetActive(AdImage, true);
        UpdateEmpCarBtn();
      } else {
        diamondPrice();
        descrKey = "Shop_des_Acertificates";
      }
      break;
    case mc::GoodsType::Invest:
      SetSprite(currencyIcon, "ic_common_port_invest_coin");
      tint(oilColor);
      SetText(currencyNum, "+" + std::to_string(Value));
      diamondPrice();
      descrKey = "Shop_des_Acertificates";
      break;
    default: break;
  }
  if (advert && AdPlacement()) {
    SetActive(AdImage, true);
    SetSprite(payIcon, "ic_common_ad");
    SetText(payText, HudText::Get("Advertisement_button_Get"));
    SetActive(payTextObj, true);
    SetActive(priceText, false);
    if (AdCount() < AdCap()) {
      SetActive(freeText, true);
      SetActive(offText, false);
      SetSprite(offImage, "ic_shop_goods_tag_free");
      SetActive(offImage, true);
    } else {
      ShowSoldOut();
    }
    // Comes after the sold-out check because it can lift it: when ShopADTimeStamp answers true for
    // the local time, the button is made ready again. The number is written last so it shows the
    // count after that call.
    if (_saveModel && _saveModel->ShopADTimeStamp(Vosk::DateTimeEx(TimeSystem::GetLocalTime()))) ShowAdReady();
    ShowAdNum();
  }
  // Runs after the goods branches so that its badge replaces theirs: the hot label goes into
  // freeText and the bonus text is hidden. Coin, diamond and oil advert cards leave descrKey null
  // and get an empty description.
  if (!Subscript.empty()) {
    SetSprite(offImage, "ic_shop_goods_tag_favorable");
    SetText(freeText, HudText::Get("Shop_des_hot"));
    SetText(descrText, descrKey ? HudText::Get(descrKey) : std::string());
    SetActive(offImage, true);
    SetActive(descrText, true);
    SetActive(freeText, true);
    SetActive(offText, false);
  }
  for (engine::Image* img : {currencyIcon.Get(), payIcon.Get(), offImage.Get()})
    if (img) img->SetNativeSize();
  engine::Ref<PayItem> self(this);
  Utils::OnClick(payBtn.Get(), [self] {
    if (PayItem* p = self.Get()) p->PayClick();
  });
  gameObject()->SetActive(true);
  // Only an advert card with its badge showing pulses. The cool-down look is put on last, over the
  // green that ShowAdReady may have left; a sold-out card is black already.
  if (offImage && offImage->gameObject()->activeSelf() && advert) StartPulse();
  if (advert && AdPlacement() && !soldOut_) UpdateBtnImage();
}

void PayItem::StartPulse() {
  if (sequence) sequence->Kill();
  engine::Transform* btn = payBtn ? payBtn->transform() : nullptr;
  if (!btn) return;
  // An earlier pulse may have been stopped halfway, so the button goes back to full size first.
  // One round is two bounces of 0.35 s and a 2 s rest, 2.7 s in all, repeated until killed.
  btn->SetLocalScale(engine::Vector3::one);
  sequence = engine::Tweens::Sequence();
  for (int i = 0; i < 2; ++i) {
    sequence->Append(engine::TweenScale(btn, 0.9f, 0.1f));
    sequence->Append(engine::TweenScale(btn, 1.1f, 0.1f));
    sequence->Append(engine::TweenScale(btn, 1.0f, 0.15f));
  }
  sequence->AppendInterval(2.0f);
  sequence->SetLoops(-1);
  sequence->SetLink(gameObject());
}

void PayItem::PayClick() {
  switch (GoodsType) {
    case mc::GoodsType::coin:
    case mc::GoodsType::Oil:
      if (CostType == mc::CostType::Ad) OnAdBtnClick(GoodsType, AdPlacement());
      else PayWithDiamonds();
      break;
    case mc::GoodsType::diamond:
      if (CostType == mc::CostType::Ad) {
        OnAdBtnClick(GoodsType, AdPlacement());
      } else {
        engine::Ref<engine::Transform> from(currencyIcon ? currencyIcon->transform() : nullptr);
        StoreIAPManager::I().OnPurchaseClicked(id, from);
      }
      break;
    case mc::GoodsType::EmployeeCertificate:
      if (CostType == mc::CostType::Free) FreeEmployeeCertificate();
      else PayWithDiamonds();
      break;
    case mc::GoodsType::Invest: PayWithDiamonds(); break;
    default: break;
  }
}

void PayItem::OnAdBtnClick(mc::GoodsType /*goodsType*/, const std::string& adID) {
  // A sold-out card takes no taps; a tap that slips through (a stale frame) asks for nothing.
  if (!isBtn || soldOut_ || AdCount() >= AdCap()) return;
  // isBtn stays false from here until the video's callback, so further taps cannot ask for a
  // second advert. The ways out that start no video must set it back to true, or the card would
  // stay dead.
  isBtn = false;
  if (CoolDownRuns()) {
    isBtn = true;
    if (auto* toast = Service<ToastUIExecutor>(ThisScope())) toast->Show({HudText::Get("Shop_des_tips")});
    return;
  }
  auto* ads = Service<ADManager>(ThisScope());
  if (!ads) {
    isBtn = true;
    return;
  }
  engine::Ref<PayItem> self(this);
  ads->ShowIncentiveVideo(adID, [self](bool rewarded) {
    if (PayItem* p = self.Get()) p->OnAdWatched(rewarded);
  });
}

void PayItem::OnAdWatched(bool rewarded) {
  // Frees the button before anything else, so an advert that was cut short can be tried again. The
  // shop is told to refresh in both cases; only a rewarded one goes on.
  isBtn = true;
  Send(Service<ShopPanelUIExecutor>(ThisScope()), ShopPanelMsg::RefreshUpdateAdBtn);
  if (!rewarded) return;
  switch (GoodsType) {
    case mc::GoodsType::coin: ADCoin(); break;
    case mc::GoodsType::diamond: AdDiamond(); break;
    case mc::GoodsType::Oil: AdOil(); break;
    default: return;
  }
  ShowAdNum();
  if (AdCount() >= AdCap()) {
    ShowSoldOut();
    SetActive(offImage, false);
  }
}

void PayItem::ADCoin() {
  if (!_saveModel) return;
  _saveModel->AddCoin(_addCoin, mc::AddPropertyType::AD, false, "");
  _saveModel->ADDCoinAdCount(1);
  // The count is raised first, so the cool-down starts only if another advert is still left; after
  // the last one the card goes to sold out instead.
  if (_saveModel->CanWatchCoinAd()) ShopADManager::I().StartMoneyCD();
  Fly(true);
}

void PayItem::AdDiamond() {
  if (!_saveModel) return;
  _saveModel->AddDiamond(Value, mc::AddPropertyType::AD, false, "");
  _saveModel->ADDDiamondAdCount(1);
  if (_saveModel->CanWatchDiamondAd()) ShopADManager::I().StartDiamondCD();
  // False sends the flight straight to the shop panel, even when the AllNotEnoughUIExecutor pop-up
  // is open.
  Fly(false);
  if (auto* track = Service<TrackManager>(ThisScope())) track->AdjustUserEvent_CN(DiamondAdAdjustToken);
}

void PayItem::AdOil() {
  if (!_saveModel) return;
  _saveModel->AddOil(Value, mc::AddPropertyType::AD, true, "", false);
  _saveModel->ADDStaminaAdCount(1);
  if (_saveModel->CanWatchadStaminaAd()) ShopADManager::I().StartOilCD();
  Fly(true);
}

void PayItem::PayWithDiamonds() {
  if (!_saveModel) return;
  const int32_t price = static_cast<int32_t>(Price);
  // Nothing is charged on a shortage: at a price of 60, 59 diamonds open the shortage pop-up,
  // while exactly 60 go through and leave 0.
  if (Price > static_cast<float>(_saveModel->GetDiamond())) {
    if (auto* shortage = Service<NotEnoughDiamondExecutor>(ThisScope()))
      shortage->Show(sys::MakeArgs(NotEnoughType::Diamond, price));
    return;
  }
  _saveModel->ReduceDiamond(price);
  mc::UsePropertyType use = mc::UsePropertyType::Coin;
  // The diamonds are already gone at this point, so each goods type that PayClick sends here needs
  // its own case; default would leave without giving anything. The use value only labels the
  // spending for tracking.
  switch (GoodsType) {
    case mc::GoodsType::coin:
      _saveModel->AddCoin(_addCoin, mc::AddPropertyType::Diamond, false, "");
      use = mc::UsePropertyType::Coin;
      break;
    case mc::GoodsType::Oil:
      _saveModel->AddOil(Value, mc::AddPropertyType::Get_Stamina, true, "", false);
      use = mc::UsePropertyType::get_stamina;
      break;
    case mc::GoodsType::EmployeeCertificate:
      _saveModel->AddEmployeeCertificate(Value, mc::AddPropertyType::get_certificate, "");
      use = mc::UsePropertyType::get_certificate;
      break;
    case mc::GoodsType::Invest:
      _saveModel->AddInvest(Value, mc::AddPropertyType::get_invest, "");
      use = mc::UsePropertyType::get_invest;
      break;
    default: return;
  }
  if (auto* track = Service<TrackManager>(ThisScope())) track->ResUse(mc::PropertyType::Diamond, use, price, 0, 0);
  Fly(true);
}

void PayItem::FreeEmployeeCertificate() {
  // Checks again at the tap, not only when the button was drawn. The count goes up before
  // UpdateEmpCarBtn, so the last free claim turns the button off at once.
  if (!_saveModel || !_saveModel->CanWatchadEmpCerFree()) return;
  _saveModel->AddEmployeeCertificate(Value, mc::AddPropertyType::free, "");
  _saveModel->AddEmpCerFreeCount(1);
  UpdateEmpCarBtn();
  Fly(true);
}

void PayItem::Fly(bool toPopUp) const {
  engine::Transform* from = currencyIcon ? currencyIcon->transform() : nullptr;
  Vosk::ILifeScope* scope = ThisScope();
  // The AllNotEnoughUIExecutor pop-up gets the flight if it is on screen, otherwise the shop does;
  // the return keeps it from playing in both.
  if (toPopUp) {
    auto* popUp = Service<AllNotEnoughUIExecutor>(scope);
    Vosk::UIPanel* panel = popUp ? popUp->GetPanel() : nullptr;
    if (panel && panel->gameObject()->activeInHierarchy()) {
      Send(popUp, AllNotEnoughPanelMsg::ShowAnima, from, GoodsType);
      return;
    }
  }
  Send(Service<ShopPanelUIExecutor>(scope), ShopPanelMsg::ShowAnima, from, GoodsType);
}

void PayItem::RefreshOffImage() {
  // This badge belongs to diamonds bought with money and shows only while IsShopDoubleDiamond is
  // false for the id. Other cards use offImage for their own tags, so they are left alone.
  if (GoodsType != mc::GoodsType::diamond || CostType == mc::CostType::Ad) return;
  SetActive(offImage, !GiftManager::I().IsShopDoubleDiamond(id));
}

void PayItem::UpdateEmpCarBtn() {
  // One answer drives the raycast, the button, its sprite, the tag and soldOut_, so they cannot
  // disagree. The main panel and the shop are messaged to refresh as well. With a limit of 3 and 1
  // claim used, the text reads 2/3.
  const bool can = _saveModel && _saveModel->CanWatchadEmpCerFree();
  if (engine::Image* img = getBtnImg.Get()) img->SetRaycastTarget(can);
  if (engine::Button* b = payBtn.Get()) b->SetInteractable(can);
  SetBtnSprite(can ? PayItemGreen : PayItemBlack);
  SetActive(tagTips, can);
  soldOut_ = !can;
  Vosk::ILifeScope* scope = ThisScope();
  Send(Service<MainUIExecutor>(scope), MainPanelMsg::RefreshStoreTagTigs);
  Send(Service<ShopPanelUIExecutor>(scope), ShopPanelMsg::RefreshEmpBtnTagTips);
  const int32_t limit = OnlineParamManager::StaffAdLimit();
  const int32_t used = _saveModel ? _saveModel->GetEmpCerFreeCount() : 0;
  SetText(AdNum, std::to_string(limit - used) + "/" + std::to_string(limit));
}

void PayItem::UpdateBtnImage() {
  if (!AdPlacement() || CostType != mc::CostType::Ad) return;
  SetBtnSprite(AdCount() < AdCap() && !CoolDownRuns() ? PayItemGreen : PayItemBlack);
}

void PayItem::UpdateBtn(bool ready) {
  if (!AdPlacement() || CostType != mc::CostType::Ad) return;
  if (CoolDownRuns() || AdCount() >= AdCap()) return;
  if (auto* track = Service<TrackManager>(ThisScope())) track->ADBtnShow(AdPlacement(), ready);
  SetBtnSprite(ready ? PayItemGreen : PayItemBlack);
}

void PayItem::UpdateBtnCdTime() {
  if (!AdPlacement() || CostType != mc::CostType::Ad) return;
  const ShopADManager& cd = ShopADManager::I();
  std::string label = HudText::Get("Advertisement_button_Get");
  if (CoolDownRuns()) {
    switch (GoodsType) {
      case mc::GoodsType::coin: label = cd.UpdateMoneyCDText(); break;
      case mc::GoodsType::diamond: label = cd.UpdateDiamondCDText(); break;
      // Only oil can reach default, since AdPlacement is null for the types other than coin,
      // diamond and oil.
      default: label = cd.UpdateOilCDText(); break;
    }
  }
  SetText(payText, label);
}

void PayItem::UpdateAdCount() {
  if (!AdPlacement() || CostType != mc::CostType::Ad) return;
  ShowAdNum();
  // Makes the card ready without testing the count or a cool-down, so call this only when adverts
  // can be watched again.
  ShowAdReady();
  SetSprite(offImage, "ic_shop_goods_tag_free");
}

void PayItem::OnDisable() {
  // The pulse loops without end, so it is stopped whenever the card is switched off, and of the
  // methods here only Init starts it again. The reset lets OnDestroy call this a second time
  // without effect.
  if (sequence) sequence->Kill();
  sequence.reset();
}

void PayItem::OnDestroy() { OnDisable(); }

}  // namespace Marovia
