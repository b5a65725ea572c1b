/*
 * Runs one row of the shortage offers, which sells coins, diamonds, oil or employee certificates
 * for diamonds, a store purchase or a watched advert. Init copies the goods record, scales the
 * price to the shortfall where the row is paid in diamonds, and picks the look; PayClick then
 * routes the tap to a pay method or an advert, whose result returns through OnAdWatched. Advert
 * rows also listen for advert readiness and obey a daily cap and a cool-down kept in
 * ShopADManager. The soldOut_ flag closes a row to taps, and OnDisable must run to drop the
 * listener and the tag animation.
 */
#include "store/shop/AllNotEnoughItem.h"

#include <cmath>

#include "common/ads/ADManager.h"
#include "common/managers/PropertyAnimaManager.h"
#include "common/module/ModuleMessageTypes.h"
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
#include "runtime/core/BoxRead.h"
#include "store/offers/StoreIAPManager.h"
#include "store/shop/AllNotEnoughPanelMsg.h"
#include "store/shop/AllNotEnoughUIExecutor.h"
#include "store/shop/NotEnoughDiamondExecutor.h"
#include "store/shop/NotEnoughType.h"
#include "store/shop/ShopADManager.h"
#include "store/shop/ShopPanelMsg.h"
#include "store/shop/ShopPanelUIExecutor.h"
#include "ui/UiShown.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"
#include "ui/ports/PortBuildingExecutor.h"
#include "ui/ports/PortBuildingPanelMsg.h"
#include "ui/staff/EmployeeInfoExecutor.h"
#include "ui/staff/EmployeeInfoPanelMsg.h"

namespace Marovia {

using Vosk::Send;
using Vosk::Service;

namespace {
// Button backgrounds by state: green for an ordinary or ready row, black for one that can't be
// used now, yellow for a paid offer.
constexpr const char* ShortageRowGreen = "btn_green";
constexpr const char* ShortageRowBlack = "btn_black";
constexpr const char* ShortageRowYellow = "btn_yellow";

// An executor may exist without a panel, and a panel may sit under an inactive parent, so both are
// checked. A null executor counts as not shown.
bool ShortageRowShown(Vosk::UIExecutor* executor) {
  Vosk::UIPanel* panel = executor ? executor->GetPanel() : nullptr;
  return panel && panel->gameObject()->activeInHierarchy();
}
}  // namespace

AllNotEnoughItem::~AllNotEnoughItem() = default;

std::type_index AllNotEnoughItem::LifeScopeType() const { return Vosk::GameScopeType(); }

// Links each member to the template field of the same name, so the strings must stay in step with
// the template.
ENGINE_COMPONENT_FIELDS(AllNotEnoughItem, "AllNotEnoughItem", [](engine::FieldList<AllNotEnoughItem>& f) {
  f.Link("currencyImage", &AllNotEnoughItem::currencyImage);
  f.Link("currencyIcon", &AllNotEnoughItem::currencyIcon);
  f.Link("offImage", &AllNotEnoughItem::offImage);
  f.Link("payIcon", &AllNotEnoughItem::payIcon);
  f.Link("getBtnImg", &AllNotEnoughItem::getBtnImg);
  f.Link("AdImage", &AllNotEnoughItem::AdImage);
  f.Link("currencyBg", &AllNotEnoughItem::currencyBg);
  f.Link("payBtn", &AllNotEnoughItem::payBtn);
  f.Link("currencyNum", &AllNotEnoughItem::currencyNum);
  f.Link("payText", &AllNotEnoughItem::payText);
  f.Link("priceText", &AllNotEnoughItem::priceText);
  f.Link("offText", &AllNotEnoughItem::offText);
  f.Link("AdNum", &AllNotEnoughItem::AdNum);
  f.Link("payTextObj", &AllNotEnoughItem::payTextObj);
  f.Value("diamondColor", &AllNotEnoughItem::diamondColor);
  f.Value("coinColor", &AllNotEnoughItem::coinColor);
  f.Value("oilColor", &AllNotEnoughItem::oilColor);
});

// Doubles as the test for an advert row: null means the row is paid for or its goods have no
// advert. The methods that handle advert state return early on null, so a new advert goods type
// needs a case here first.
const char* AllNotEnoughItem::AdPlacement() const {
  if (CostType != mc::CostType::Ad) return nullptr;
  switch (GoodsType) {
    case mc::GoodsType::coin: return "inapp_bill_1";
    case mc::GoodsType::diamond: return "ad_diamond";
    case mc::GoodsType::Oil: return "ad_stamina";
    default: return nullptr;
  }
}

// Read from the save on each call, so a count raised a moment ago is already included.
int32_t AllNotEnoughItem::AdCount() const { return ShopADManager::DailyAdCount(_saveModel, GoodsType); }

int32_t AllNotEnoughItem::AdCap() const { return ShopADManager::DailyAdCap(GoodsType); }

bool AllNotEnoughItem::CoolDownRuns() const { return ShopADManager::I().CoolDownRuns(GoodsType); }

// A sprite that isn't found leaves the current one in place rather than blanking the image.
// shopAtlas picks the shop panel's sprites over the common ones.
void AllNotEnoughItem::SetSprite(const engine::Ref<engine::Image>& image, const std::string& name, bool shopAtlas) const {
  engine::Image* img = image.Get();
  if (!img || !_assetsManager) return;
  if (auto sprite = shopAtlas ? _assetsManager->GetShopPanelSprite(name) : _assetsManager->GetCommonSprite(name)) img->SetSprite(sprite);
}

void AllNotEnoughItem::SetBtnSprite(const char* name) const { SetSprite(getBtnImg, name); }

// Shows the icon-and-amount price instead of the plain price text, and sets the button green. Any
// other button colour has to be applied after this.
void AllNotEnoughItem::PriceLook() {
  SetActive(payTextObj, true);
  SetActive(priceText, false);
  SetBtnSprite(ShortageRowGreen);
}

// Registers for readiness reports as well as setting the look. The listener is keyed by this row
// and a name, and OnCloseBtnClick must use the same pair to remove it.
void AllNotEnoughItem::AdvertLook() {
  SetActive(AdImage, true);
  SetSprite(payIcon, "ic_common_ad");
  SetText(payText, HudText::Get("Advertisement_button_Get"));
  if (auto* ads = Service<ADManager>(ThisScope())) {
    engine::Ref<AllNotEnoughItem> self(this);
    listening_ = true;
    // The report may arrive after the row is destroyed, so the callback checks the Ref before
    // touching it.
    ads->AddIncentiveListener({this, "AllNotEnoughItem.UpdateBtn"}, [self](bool ready) {
      if (AllNotEnoughItem* row = self.Get()) row->UpdateBtn(ready);
    });
  }
}

void AllNotEnoughItem::FreeTag() {
  SetText(offText, HudText::Get("Turntable_des_free"));
  SetSprite(offImage, "ic_shop_goods_tag_free");
  SetActive(offImage, true);
}

// Must run after PriceLook, which would otherwise paint the yellow button green again.
void AllNotEnoughItem::SupplyTag() {
  SetBtnSprite(ShortageRowYellow);
  SetText(offText, HudText::Get("Main_des_supply"));
  SetSprite(offImage, "ic_shop_goods_tag_favorable");
  SetActive(offImage, true);
}

// Closes the row in three ways: the flag that PayClick checks, the raycast target, and the
// button's interactable state. The tag is hidden as well, which keeps Init from starting its pulse
// on a row that can't be used.
void AllNotEnoughItem::ShowSoldOut() {
  soldOut_ = true;
  SetActive(payTextObj, false);
  SetActive(priceText, true);
  SetText(priceText, HudText::Get("Shop_des_sellout"));
  SetActive(offImage, false);
  if (engine::Image* img = getBtnImg.Get()) img->SetRaycastTarget(false);
  if (engine::Button* b = payBtn.Get()) b->SetInteractable(false);
  SetBtnSprite(ShortageRowBlack);
}

// Reopens the row only when the save's timestamp check on the current local time returns true;
// otherwise it changes nothing. Everything ShowSoldOut closed for taps is opened again here, so
// keep the two in step.
void AllNotEnoughItem::DayCheck() {
  if (!_saveModel || !_saveModel->ShopADTimeStamp(Vosk::DateTimeEx(TimeSystem::GetLocalTime()))) return;
  soldOut_ = false;
  SetText(payText, HudText::Get("Advertisement_button_Get"));
  SetActive(payTextObj, true);
  SetActive(priceText, false);
  if (engine::Image* img = getBtnImg.Get()) img->SetRaycastTarget(true);
  if (engine::Button* b = payBtn.Get()) b->SetInteractable(true);
  SetBtnSprite(ShortageRowGreen);
  if (GoodsType == mc::GoodsType::coin || GoodsType == mc::GoodsType::Oil) SetSprite(offImage, "ic_shop_goods_tag_free");
}

// Shows adverts left over the daily cap: with a cap of 5 and 2 watched, the label reads 3/5.
void AllNotEnoughItem::ShowAdNum() { SetText(AdNum, std::to_string(AdCap() - AdCount()) + "/" + std::to_string(AdCap())); }

// cost carries the shortfall, and its boxed type depends on the goods: BigNum for paid coin rows,
// int32_t for paid oil and for certificates. Advert rows and diamond rows never read it. A null
// record leaves the row as it was.
void AllNotEnoughItem::Init(const GoodsConfig* goods, int32_t index, const std::any& cost) {
  if (!goods) return;
  Vosk::ILifeScope* scope = ThisScope();
  _saveModel = Service<MaroviaSaveModel>(scope);
  _assetsManager = Service<AssetsManager>(scope);
  id = goods->id;
  GoodsTypeNumber = goods->GoodsTypeNumber;
  Value = goods->Value;
  CostType = goods->CostType;
  GoodsType = goods->GoodsType;
  Price = goods->Price;
  Off = static_cast<float>(goods->Off);
  // Flags and tags start from a known state, so a row set up a second time inherits nothing from
  // its earlier goods.
  soldOut_ = false;
  isBtn = true;
  isListenceUpdateBtn = true;
  SetActive(offImage, false);
  SetActive(AdImage, false);
  auto tint = [this](const engine::Color& c) {
    if (engine::Image* bg = currencyBg.Get()) bg->SetColor(c);
  };
  const bool advert = CostType == mc::CostType::Ad;
  // The paid rows of one amount: the record's price scaled to the shortfall. Nothing scales a
  // divisor of 0, so such a row cannot be bought.
  bool divisorZero = false;
  // Price is worked out before Value is overwritten, as the formula needs the record's amount. A
  // record selling 50 for 10 diamonds with 120 missing gives ceil(10 * 120 / 50) = 24, and the row
  // then grants exactly 120. Rounding up keeps the price a whole number of diamonds.
  auto scaledPrice = [&](int32_t shortfall) {
    if (Value <= 0) {
      divisorZero = true;
      return;
    }
    Price = std::ceil(Price * static_cast<float>(shortfall) / static_cast<float>(Value));
    Value = shortfall;
  };
  // DayCheck comes after the cap test because it can lift the sold-out state that test has just
  // set. The count label is written last, so it reflects whatever state the earlier steps left.
  auto advertRow = [&](int32_t cap) {
    AdvertLook();
    if (AdCount() < cap) FreeTag();
    else ShowSoldOut();
    DayCheck();
    ShowAdNum();
  };
  switch (GoodsType) {
    case mc::GoodsType::coin: {
      SetSprite(currencyIcon, "ic_common_coin_s");
      PriceLook();
      tint(coinColor);
      // Coins are not granted as the record's raw Value; BuildingManager turns it into an amount
      // first. An advert row pays that amount out, while a paid row uses it as the divisor for its
      // price.
      const int32_t perAdvert = BuildingManager::I().ShopRewardCoin(Value);
      if (!advert) {
        _addCoinBigNum = sys::Unbox<BigNum>(cost);
        SetSprite(currencyImage, "PIC_coin_pile_" + std::to_string(index), true);
        SetSprite(payIcon, "ic_common_diamond_s");
        if (perAdvert <= 0) {
          divisorZero = true;
        } else {
          // The share of the record's amount that is missing scales the price. With 1000 coins per
          // record at 20 diamonds and 1500 missing, the share is 1.5 and the price 30. The
          // division is done in BigNum and only the ratio becomes a float.
          const float share = _addCoinBigNum / BigNum(perAdvert);
          Price = std::ceil(share * Price);
        }
        SetText(payText, std::to_string(static_cast<int32_t>(Price)));
        SupplyTag();
      } else {
        // The advert reward is fixed by the record and does not depend on the shortfall.
        _addCoinBigNum = BigNum(perAdvert);
        SetSprite(currencyImage, "PIC_coin_pile_2", true);
        advertRow(OnlineParamManager::CoinAdLimit());
      }
      break;
    }
    case mc::GoodsType::diamond:
      SetSprite(currencyIcon, "ic_common_diamond_s");
      tint(diamondColor);
      if (!advert) {
        SetActive(payTextObj, false);
        SetActive(priceText, true);
        SetSprite(currencyImage, "PIC_dimond_pile_" + std::to_string(index), true);
        // The store's own price string is shown when the product is known; until then the button
        // falls back to a plain Buy.
        const ProductData* product = StoreIAPManager::I().GetProductData(id);
        SetText(priceText, product ? product->Price : std::string("Buy"));
        SupplyTag();
      } else {
        SetSprite(currencyImage, "PIC_dimond_pile_2", true);
        SetActive(payTextObj, true);
        SetActive(priceText, false);
        advertRow(OnlineParamManager::DiamondAdLimit());
      }
      break;
    case mc::GoodsType::Oil:
      SetSprite(currencyIcon, "ic_common_gas_s");
      PriceLook();
      tint(oilColor);
      if (!advert) {
        SetSprite(currencyImage, "PIC_gas_pile_" + std::to_string(index), true);
        SetSprite(payIcon, "ic_common_diamond_s");
        // Value now holds the missing oil, so the amount label below and PayStamina both use the
        // scaled figure.
        scaledPrice(sys::Unbox<int32_t>(cost));
        SetText(payText, std::to_string(static_cast<int32_t>(Price)));
        SetBtnSprite(ShortageRowYellow);
        SetSprite(offImage, "ic_shop_goods_tag_favorable");
        SetActive(offImage, true);
      } else {
        SetSprite(currencyImage, "PIC_gas_pile_1", true);
        advertRow(OnlineParamManager::StaminaAdLimit());
      }
      break;
    // Has no advert form: the row is always priced in diamonds, and PayClick takes the same view
    // by testing for certificates before the cost type.
    case mc::GoodsType::EmployeeCertificate: {
      SetSprite(currencyIcon, "PIC_certificate_pile_1", true);
      PriceLook();
      tint(oilColor);
      SetSprite(currencyImage, "inapp_staff_1", true);
      SetSprite(payIcon, "ic_common_diamond_s");
      scaledPrice(sys::Unbox<int32_t>(cost));
      SetText(payText, std::to_string(static_cast<int32_t>(Price)));
      SupplyTag();
      break;
    }
    default: break;
  }
  // Coins are shown from the BigNum, other goods from Value, which by now is the shortfall on
  // scaled rows.
  SetText(currencyNum, "+" + (GoodsType == mc::GoodsType::coin ? _addCoinBigNum.ToString() : std::to_string(Value)));
  // Done after the switch, once the sprites are final, because the native size follows the current
  // sprite.
  for (engine::Image* img : {currencyImage.Get(), currencyIcon.Get(), offImage.Get(), payIcon.Get()})
    if (img) img->SetNativeSize();
  engine::Ref<AllNotEnoughItem> self(this);
  Utils::OnClick(payBtn.Get(), [self] {
    if (AllNotEnoughItem* row = self.Get()) row->PayClick();
  });
  gameObject()->SetActive(true);
  // Left until after the switch, since the paid branches turn the tag and price on again after
  // finding the zero divisor. It also has to precede the pulse check below, which looks at whether
  // the tag is still active.
  if (divisorZero) ShowSoldOut();
  if (offImage && offImage->gameObject()->activeSelf()) StartPulse();
  // Advert rows get their final colour here, from the cap and any running cool-down, replacing the
  // green set earlier.
  if (advert) UpdateBtnImage();
}

// Kills the previous sequence first, so repeated calls never leave two loops scaling the same tag.
void AllNotEnoughItem::StartPulse() {
  if (sequence) sequence->Kill();
  engine::Transform* tag = offImage ? offImage->transform() : nullptr;
  if (!tag) return;
  // A killed pulse can stop halfway, so the scale is reset before the new one starts.
  tag->SetLocalScale(engine::Vector3::one);
  sequence = engine::Tweens::Sequence();
  // Two beats of 0.1 + 0.1 + 0.15 seconds take 0.7 seconds; with the 2 second rest, the tag pulses
  // every 2.7 seconds.
  for (int i = 0; i < 2; ++i) {
    sequence->Append(engine::TweenScale(tag, 0.9f, 0.1f));
    sequence->Append(engine::TweenScale(tag, 1.1f, 0.1f));
    sequence->Append(engine::TweenScale(tag, 1.0f, 0.15f));
  }
  sequence->AppendInterval(2.0f);
  sequence->SetLoops(-1);
  // Ties the endless loop to the row's game object, so it does not outlive it.
  sequence->SetLink(gameObject());
}

// Single entry point for taps. Certificates and other paid goods go straight to their pay method
// or the store; what remains is an advert row, which must pass the cool-down check before a video
// is requested.
void AllNotEnoughItem::PayClick() {
  if (soldOut_) return;
  if (GoodsType == mc::GoodsType::EmployeeCertificate) {
    PayEmployeeCertificate();
    return;
  }
  if (CostType != mc::CostType::Ad) {
    switch (GoodsType) {
      case mc::GoodsType::coin: PayCoin(); break;
      case mc::GoodsType::Oil: PayStamina(); break;
      case mc::GoodsType::diamond: {
        engine::Ref<engine::Transform> from(currencyIcon ? currencyIcon->transform() : nullptr);
        StoreIAPManager::I().OnPurchaseClicked(id, from);
        break;
      }
      default: break;
    }
    return;
  }
  const char* placement = AdPlacement();
  // isBtn is down while an advert request is open, so a second tap can't start another. Each path
  // that ends without a video has to raise it again, or the row would stop reacting; OnAdWatched
  // raises it otherwise.
  if (!placement || !isBtn) return;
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
  engine::Ref<AllNotEnoughItem> self(this);
  ads->ShowIncentiveVideo(placement, [self](bool rewarded) {
    if (AllNotEnoughItem* row = self.Get()) row->OnAdWatched(rewarded);
  });
}

// Grants the reward, raises the day's count, then either starts the goods' cool-down or closes the
// row. An unfinished advert only makes the row tappable again.
void AllNotEnoughItem::OnAdWatched(bool rewarded) {
  isBtn = true;
  if (!rewarded || !_saveModel) return;
  Vosk::ILifeScope* scope = ThisScope();
  auto* ads = Service<ADManager>(scope);
  // The advert just shown is used up, so the button follows whether another video is already
  // loaded. ShowSoldOut below may still override this.
  const bool ready = ads && ads->HasAd(Brisel::Pexo::AdType::VIDEO);
  if (engine::Image* img = getBtnImg.Get()) img->SetRaycastTarget(ready);
  if (engine::Button* b = payBtn.Get()) b->SetInteractable(ready);
  SetBtnSprite(ready ? ShortageRowGreen : ShortageRowBlack);
  auto* track = Service<TrackManager>(scope);
  // Decides between a flight that starts at the icon and, for diamonds and coins, a plain property
  // animation when the icon is gone.
  const bool iconLives = currencyIcon.Get() != nullptr;
  switch (GoodsType) {
    case mc::GoodsType::Oil:
      _saveModel->AddOil(Value, mc::AddPropertyType::ad_popwindows_stamina, true, "", false);
      _saveModel->ADDStaminaAdCount(1);
      ShowAdNum();
      // The count was raised just above, so the last allowed view closes the row: with a cap of 3,
      // the third view makes 3 < 3 false and no cool-down starts.
      if (AdCount() < AdCap()) ShopADManager::I().StartOilCD();
      else ShowSoldOut();
      if (iconLives) FlyToPopUpOrShop(false);
      if (track) track->NotEnough(mc::GoodsType::Oil, "ad");
      break;
    case mc::GoodsType::diamond:
      _saveModel->AddDiamond(Value, mc::AddPropertyType::AD, false, "");
      _saveModel->ADDDiamondAdCount(1);
      ShowAdNum();
      if (AdCount() < AdCap()) ShopADManager::I().StartDiamondCD();
      else ShowSoldOut();
      if (iconLives) Send(Service<ShopPanelUIExecutor>(scope), ShopPanelMsg::ShowAnima, currencyIcon->transform(), GoodsType);
      else PropertyAnimaManager::I().PlayPropertyAnima(mc::PropertyChange::Add, true);
      break;
    case mc::GoodsType::coin:
      _saveModel->AddCoin(_addCoinBigNum, mc::AddPropertyType::ad_popwindows_cash, false, "");
      _saveModel->ADDCoinAdCount(1);
      ShowAdNum();
      if (AdCount() < AdCap()) ShopADManager::I().StartMoneyCD();
      else ShowSoldOut();
      if (iconLives) FlyToPopUpOrShop(false);
      else PropertyAnimaManager::I().PlayCoinPropertyAnima(mc::PropertyChange::Add, true);
      if (track) track->NotEnough(mc::GoodsType::coin, "ad");
      Send(Service<DiyUIExecutor>(scope), DiyUIMsg::SetUnlockBuild, std::string("ad"));
      break;
    default: break;
  }
  // With no advert loaded yet the row keeps listening, so the next one makes it tappable again.
  if (ready || soldOut_) OnCloseBtnClick();
  else isListenceUpdateBtn = true;
}

// Checks without deducting; the pay methods subtract afterwards. A balance equal to the price is
// enough. When it falls short, the diamond shortage panel opens with the full price, and the
// caller must stop.
bool AllNotEnoughItem::CanPay() {
  if (!_saveModel) return false;
  if (Price <= static_cast<float>(_saveModel->GetDiamond())) return true;
  if (auto* shortage = Service<NotEnoughDiamondExecutor>(ThisScope()))
    shortage->Show(sys::MakeArgs(NotEnoughType::Diamond, static_cast<int32_t>(Price)));
  return false;
}

// Charges, grants, records and only then animates, so the save is already right if no panel is
// there to show the flight.
void AllNotEnoughItem::PayCoin() {
  if (!CanPay()) return;
  Vosk::ILifeScope* scope = ThisScope();
  // Init rounded Price up to a whole number, so the cast drops nothing.
  const int32_t price = static_cast<int32_t>(Price);
  _saveModel->ReduceDiamond(price);
  _saveModel->AddCoin(_addCoinBigNum, mc::AddPropertyType::completion_cash, false, "");
  if (auto* track = Service<TrackManager>(scope)) {
    track->ResUse(mc::PropertyType::Diamond, mc::UsePropertyType::completion_cash, price, 0, 0);
    track->NotEnough(mc::GoodsType::coin, "diamond");
  }
  Send(Service<DiyUIExecutor>(scope), DiyUIMsg::SetUnlockBuild, std::string("diamond"));
  engine::Transform* from = currencyIcon ? currencyIcon->transform() : nullptr;
  auto* port = Service<PortBuildingExecutor>(scope);
  // With the port panel showing, the coins fly there and the pop-up is closed directly; otherwise
  // the shared pop-up or shop route is used.
  if (ShortageRowShown(port)) {
    Send(port, PortBuildingPanelMsg::ShowCoinAnima, from, mc::GoodsType::coin);
    Send(Service<AllNotEnoughUIExecutor>(scope), AllNotEnoughPanelMsg::HidePanelInvoke, false);
    return;
  }
  FlyToPopUpOrShop(true);
}

// Same order as PayCoin, but grants Value, which Init set to the missing oil.
void AllNotEnoughItem::PayStamina() {
  if (!CanPay()) return;
  Vosk::ILifeScope* scope = ThisScope();
  const int32_t price = static_cast<int32_t>(Price);
  _saveModel->ReduceDiamond(price);
  _saveModel->AddOil(Value, mc::AddPropertyType::completion_stamina, true, "", false);
  if (auto* track = Service<TrackManager>(scope)) {
    track->ResUse(mc::PropertyType::Diamond, mc::UsePropertyType::completion_stamina, price, 0, 0);
    track->NotEnough(mc::GoodsType::Oil, "diamond");
  }
  FlyToPopUpOrShop(true);
}

// Shares the diamond check and charge with the other pay methods, but aims its flight at the staff
// panel's icon when that panel is showing.
void AllNotEnoughItem::PayEmployeeCertificate() {
  if (!CanPay()) return;
  Vosk::ILifeScope* scope = ThisScope();
  const int32_t price = static_cast<int32_t>(Price);
  _saveModel->ReduceDiamond(price);
  _saveModel->AddEmployeeCertificate(Value, mc::AddPropertyType::completion_certificate, "");
  if (auto* track = Service<TrackManager>(scope))
    track->ResUse(mc::PropertyType::Diamond, mc::UsePropertyType::completion_certificate, price, 0, 0);
  auto* staff = Service<EmployeeInfoExecutor>(scope);
  if (ShortageRowShown(staff)) {
    // The staff panel is asked for its icon at this moment; a missing answer becomes null, which
    // the next check handles.
    engine::Transform* target = sys::UnboxOr<TransformRef>(Vosk::SendReturn(staff, EmployeeInfoPanelQuery::GetEmpIcon), nullptr).Get();
    if (!target || !target->parent() || !target->parent()->gameObject()->activeInHierarchy()) return;
    if (auto* flight = Service<CoinAnimUIExecutor>(scope); flight && currencyIcon)
      flight->Show(sys::MakeArgs(currencyIcon->transform()->position(), TransformRef(target), mc::GoodsType::EmployeeCertificate));
    Send(Service<AllNotEnoughUIExecutor>(scope), AllNotEnoughPanelMsg::HidePanelInvoke, false);
    return;
  }
  FlyToPopUpOrShop(true);
}

bool AllNotEnoughItem::PopUpActive() const { return ShortageRowShown(Service<AllNotEnoughUIExecutor>(ThisScope())); }

// The pop-up takes the animation if it is showing, else the shop panel does. Paid rows pass true
// to close the pop-up; advert rewards pass false, so it stays open.
void AllNotEnoughItem::FlyToPopUpOrShop(bool closePopUp) {
  Vosk::ILifeScope* scope = ThisScope();
  engine::Transform* from = currencyIcon ? currencyIcon->transform() : nullptr;
  auto* popUp = Service<AllNotEnoughUIExecutor>(scope);
  if (PopUpActive()) {
    Send(popUp, AllNotEnoughPanelMsg::ShowAnima, from, GoodsType);
    // Hiding follows the animation message, so the pop-up still handles the flight while it is
    // showing.
    if (closePopUp) Send(popUp, AllNotEnoughPanelMsg::HidePanelInvoke, false);
    return;
  }
  Send(Service<ShopPanelUIExecutor>(scope), ShopPanelMsg::ShowAnima, from, GoodsType);
}

// Takes readiness reports from the advert manager. Once a ready report has been accepted, later
// ones are ignored until Init or OnAdWatched raises the flag again.
void AllNotEnoughItem::UpdateBtn(bool ready) {
  if (!isListenceUpdateBtn) return;
  const ShopADManager& cd = ShopADManager::I();
  if (cd.isStartMoneyCD || cd.isStartOilCD) return;
  const char* placement = AdPlacement();
  if (placement) {
    // A row at its cap stays closed whatever the report says, and the view is not tracked either.
    if (AdCount() >= AdCap()) return;
    if (auto* track = Service<TrackManager>(ThisScope())) track->ADBtnShow(placement, ready);
  }
  if (engine::Image* img = getBtnImg.Get()) img->SetRaycastTarget(ready);
  if (engine::Button* b = payBtn.Get()) b->SetInteractable(ready);
  SetBtnSprite(ready ? ShortageRowGreen : ShortageRowBlack);
  // Only a ready report ends the listening: a row opened before its advert loaded would otherwise
  // stay disabled for the whole showing.
  if (ready) isListenceUpdateBtn = false;
}

// Paints an advert row from its cap and cool-down, then enables it if a video is already loaded.
// Paid rows return at once and keep their own colours.
void AllNotEnoughItem::UpdateBtnImage() {
  if (!AdPlacement()) return;
  SetBtnSprite(AdCount() >= AdCap() || CoolDownRuns() ? ShortageRowBlack : ShortageRowGreen);
  // A cool-down's end: an advert that loaded meanwhile was not reported to the row.
  if (soldOut_ || CoolDownRuns()) return;
  auto* ads = Service<ADManager>(ThisScope());
  if (ads && ads->HasAd(Brisel::Pexo::AdType::VIDEO)) {
    if (engine::Image* img = getBtnImg.Get()) img->SetRaycastTarget(true);
    if (engine::Button* b = payBtn.Get()) b->SetInteractable(true);
  }
}

// Shows the cool-down's remaining time in place of the button text and puts the normal text back
// when it ends. Needs repeated calls to count down. A sold-out row is left alone.
void AllNotEnoughItem::UpdateBtnCdTime() {
  if (!AdPlacement() || soldOut_) return;
  const ShopADManager& cd = ShopADManager::I();
  std::string label = HudText::Get("Advertisement_button_Get");
  if (CoolDownRuns()) {
    switch (GoodsType) {
      case mc::GoodsType::coin: label = cd.UpdateMoneyCDText(); break;
      case mc::GoodsType::diamond: label = cd.UpdateDiamondCDText(); break;
      // Only oil can reach the default here, since AdPlacement has already turned away other
      // goods.
      default: label = cd.UpdateOilCDText(); break;
    }
  }
  SetText(payText, label);
}

// Reopens an advert row without comparing the count with the cap, so call it only when there are
// adverts left to watch. Paid rows are unaffected.
void AllNotEnoughItem::UpdateAdCount() {
  if (!AdPlacement()) return;
  ShowAdNum();
  soldOut_ = false;
  SetText(payText, HudText::Get("Advertisement_button_Get"));
  SetActive(payTextObj, true);
  SetActive(priceText, false);
  if (engine::Image* img = getBtnImg.Get()) img->SetRaycastTarget(true);
  if (engine::Button* b = payBtn.Get()) b->SetInteractable(true);
  SetSprite(offImage, "ic_shop_goods_tag_free");
  SetBtnSprite(ShortageRowGreen);
}

// Removes the listener at most once per registration; the flag makes repeated calls harmless. It
// does not close any panel itself.
void AllNotEnoughItem::OnCloseBtnClick() {
  if (!listening_) return;
  listening_ = false;
  if (auto* ads = Service<ADManager>(ThisScope())) ads->RemoveIncentiveListener({this, "AllNotEnoughItem.UpdateBtn"});
}

// Stops the endless tag loop and drops the listener, so a hidden row gets no reports. Both steps
// can run again without effect, which lets OnDestroy reuse them.
void AllNotEnoughItem::OnDisable() {
  if (sequence) sequence->Kill();
  sequence.reset();
  OnCloseBtnClick();
}

void AllNotEnoughItem::OnDestroy() { OnDisable(); }

}  // namespace Marovia
