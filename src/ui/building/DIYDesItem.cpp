/*
 * Drives one style card from setup through preview to purchase. Init binds both buttons, stores
 * the style and building, builds the pay button animation and ends in Refresh, which draws the
 * card from two facts: whether the building's save data holds this style, and whether the order
 * passed in is the card's own. A tap or a completed purchase doesn't redraw the strip directly; it
 * sends RefreshDIYItem with the card's order and a save flag. Coins and diamonds are settled
 * within the tap, while an advert answers later through OnAdvert, so a busy flag spans that wait.
 */
#include "ui/building/DIYDesItem.h"

#include "framework/scope/Send.h"
#include "store/shop/AllNotEnoughPanelMsg.h"
#include "data/services/ITutorialGuide.h"

#include <algorithm>

#include "common/ads/ADManager.h"
#include "common/bignum/BigNum.h"
#include "common/enums/GameEnums.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/Building.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/GameScopeType.h"
#include "data/services/IAnalytics.h"
#include "store/shop/NotEnoughType.h"
#include "store/shop/AllNotEnoughUIExecutor.h"
#include "store/shop/NotEnoughDiamondExecutor.h"
#include "data/services/ITutorialGuide.h"
#include "ui/UiShown.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/hud/common/HudText.h"

namespace Marovia {

namespace mc = MaroviaCommon;

DIYDesItem::~DIYDesItem() = default;

std::type_index DIYDesItem::LifeScopeType() const { return Vosk::GameScopeType(); }

void DIYDesItem::DeclareFields(engine::FieldList<DIYDesItem>& f) {
  f.Link("ItemImage", &DIYDesItem::ItemImage);
  f.Link("facilities", &DIYDesItem::facilities);
  f.Link("payIcon", &DIYDesItem::payIcon);
  f.Link("PayBtnImage", &DIYDesItem::PayBtnImage);
  f.Link("yes", &DIYDesItem::yes);
  f.Link("shoping", &DIYDesItem::shoping);
  f.Link("FDesBtn", &DIYDesItem::FDesBtn);
  f.Link("PayBtn", &DIYDesItem::PayBtn);
  f.Link("PayBtnGroup", &DIYDesItem::PayBtnGroup);
  f.Link("coinText", &DIYDesItem::coinText);
  f.Link("DiyItemName", &DIYDesItem::DiyItemName);
  f.Link("DiyItemDesText", &DIYDesItem::DiyItemDesText);
  f.Link("useText", &DIYDesItem::useText);
  f.Link("in_UseText", &DIYDesItem::in_UseText);
  f.Link("iconObj", &DIYDesItem::iconObj);
}

ENGINE_COMPONENT_FIELDS(DIYDesItem, "DIYDesItem", &DIYDesItem::DeclareFields);

std::string DIYDesItem::PictureFor(const DIYItemDetail& detail, const std::vector<DIYItemDefaultIcon>* defaults,
                                   int32_t buildingLevel) {
  // Only style 0 varies with the building level; other orders, or a missing default list, keep
  // their own texture.
  if (detail.Order != 0 || !defaults) return detail.Texture;
  std::string picture = detail.Texture;
  for (const DIYItemDefaultIcon& d : *defaults) {
    // The list must be in ascending level order, because the first entry above the building level
    // ends the search. With entries for levels 1, 3 and 5 and a building at level 4, the loop
    // takes 1, then 3, stops at 5 and returns the level 3 texture.
    if (d.Level > buildingLevel) break;
    picture = d.Texture;
  }
  return picture;
}

void DIYDesItem::Init(const DIYItemDetail& detail, const std::string& customId, Building* building,
                      const std::vector<DIYItemDefaultIcon>* defaults) {
  // The click handlers hold a Ref instead of a bare this and check it at the tap, so a tap that
  // arrives after the card is gone does nothing.
  engine::Ref<DIYDesItem> self(this);
  Utils::OnClick(FDesBtn.Get(), [self] {
    if (DIYDesItem* item = self.Get()) item->FdesBtnOnClick();
  });
  Utils::OnClick(PayBtn.Get(), [self] {
    if (DIYDesItem* item = self.Get()) item->PayBtnOnClick();
  });
  _detail = detail;
  _hasDetail = true;
  _building = building;
  _customId = customId;
  // A card set up again must not inherit the busy flag of its previous style, or its pay button
  // would ignore taps.
  _isEndBtn = false;
  // This has to run before Refresh below, which plays the sequence forward or backward and would
  // otherwise find none, or the one from an earlier Init.
  ClickAnima();
  BuildingSaveData* data = building ? building->Data.get() : nullptr;
  // Without a building or save data the card falls back to order 0 and level 0.
  const int32_t saved = data ? data->GetCurDIYItemOrderId(customId) : 0;
  // Style 0 is the point's own: it counts as owned once the point is looked at.
  if (data && saved == 0) data->SetDIYItemOrder(customId, 0);
  _picture = PictureFor(detail, defaults, data ? data->Level : 0);
  auto* assets = ThisScope() ? ThisScope()->Get<AssetsManager>(false) : nullptr;
  if (engine::Image* img = facilities.Get(); img && assets) img->SetSprite(assets->GetDIYSprite(_picture));
  // Ownership and selection are both judged by this order, so it must be set before Refresh.
  _order = detail.Order;
  if (engine::Text* t = DiyItemName.Get()) t->SetText(HudText::Get(detail.NameKey));
  if (engine::Text* t = DiyItemDesText.Get()) t->SetText(HudText::Get(detail.DescribeKey));
  Refresh(saved, false);
}

// The answer is read from the save data on each call and not cached, so a style bought a moment
// ago counts at once. Without a building or its data nothing is owned and the card shows as for
// sale.
bool DIYDesItem::Owned() const {
  BuildingSaveData* data = _building ? _building->Data.get() : nullptr;
  return data && data->DIYItemHadOrderId(_customId, _order);
}

void DIYDesItem::SetBg(const char* name) {
  // The name is recorded even when no image or asset manager is present, so BgName reports the
  // intended state regardless of whether a sprite was set. The pay button and icon setters do the
  // same.
  _bgName = name;
  auto* assets = ThisScope() ? ThisScope()->Get<AssetsManager>(false) : nullptr;
  if (engine::Image* img = ItemImage.Get(); img && assets) img->SetSprite(assets->LoadDIYUIAtlas(name));
}

void DIYDesItem::SetPayBtnBg(const char* name) {
  _payBtnName = name;
  auto* assets = ThisScope() ? ThisScope()->Get<AssetsManager>(false) : nullptr;
  if (engine::Image* img = PayBtnImage.Get(); img && assets) img->SetSprite(assets->GetCommonSprite(name));
}

void DIYDesItem::SetIcon(const char* name) {
  _iconName = name;
  auto* assets = ThisScope() ? ThisScope()->Get<AssetsManager>(false) : nullptr;
  if (!assets) return;
  if (engine::Image* img = payIcon.Get()) {
    // The comparison goes through std::string to compare text, not pointer addresses. The apply
    // icon is loaded from the decoration UI atlas, the others from the common sprites.
    img->SetSprite(name == std::string(ApplyIcon) ? assets->LoadDIYUIAtlas(name) : assets->GetCommonSprite(name));
  }
}

// The order passed in is the style on show, which may be a mere preview and not the saved one. An
// owned card returns early with no price parts. A card for sale is first put back to a known base
// state, since the previous draw may have left other parts on, and then the pay type fills in
// icon, price and button colour.
void DIYDesItem::Refresh(int32_t orderId, bool /*isEnd*/) {
  if (!_hasDetail) return;
  const bool current = orderId == _order;
  if (Owned()) {
    SetActive(PayBtn.Get(), false);
    PlayPayBtn(false);
    SetBg(current ? SelectedBg : NormalBg);
    SetActive(yes.Get(), current);
    SetActive(shoping.Get(), false);
    SetActive(in_UseText.Get(), false);
    SetActive(iconObj.Get(), false);
    return;
  }
  SetActive(yes.Get(), false);
  SetActive(shoping.Get(), true);
  SetActive(iconObj.Get(), true);
  SetActive(coinText.Get(), true);
  SetActive(in_UseText.Get(), false);
  SetActive(useText.Get(), false);
  SetActive(PayBtn.Get(), false);
  // Green is the starting colour for each pay type; coins and diamonds replace it with yellow
  // below, and an advert's button is recoloured by UpdateADBtn when availability is reported.
  SetPayBtnBg(GreenBtn);
  if (current) {
    // Previewed: the pay button comes up under the picture.
    SetActive(shoping.Get(), false);
    SetActive(PayBtn.Get(), true);
    SetBg(SelectedBg);
    PlayPayBtn(true);
  } else {
    SetBg(NormalBg);
    PlayPayBtn(false);
  }
  switch (_detail.PayType) {
    case PayType::video: {
      SetIcon(AdIcon);
      if (auto* ads = ThisScope() ? ThisScope()->Get<ADManager>(false) : nullptr) {
        engine::Ref<DIYDesItem> self(this);
        // Remembered so that RemoveADListener knows there is something to remove. The removal uses
        // the same owner and name pair as this registration, so the two must stay identical.
        _adListening = true;
        ads->AddIncentiveListener({this, "DIYDesItem.UpdateADBtn"}, [self](bool ready) {
          if (DIYDesItem* item = self.Get()) item->UpdateADBtn(ready);
        });
      }
      // A style that costs a single advert shows the use text instead of a counter reading 0/1.
      // With a value of 3 and one advert watched, the other branch shows 1/3.
      if (_detail.Value == 1) {
        SetActive(useText.Get(), true);
        SetActive(coinText.Get(), false);
      } else {
        BuildingSaveData* data = _building ? _building->Data.get() : nullptr;
        ShowAdProgress(data ? data->GetDIYOrderVideoCount(_customId, _order) : 0);
      }
      break;
    }
    case PayType::Diamond:
      SetIcon(DiamondIcon);
      if (engine::Text* t = coinText.Get()) t->SetText(BigNum(_detail.Value).ToString());
      SetPayBtnBg(YellowBtn);
      break;
    case PayType::Money:
      SetIcon(CoinIcon);
      if (engine::Text* t = coinText.Get()) t->SetText(BigNum(_detail.Value).ToString());
      SetPayBtnBg(YellowBtn);
      break;
    default:
      break;
  }
  // The price text may have changed width, so its layout is rebuilt now instead of showing the old
  // arrangement until a later pass.
  if (engine::Text* t = coinText.Get()) Utils::ForceRebuildLayoutImmediate(t->rectTransform());
}

void DIYDesItem::ShowAdProgress(int32_t watched) {
  if (engine::Text* t = coinText.Get()) {
    t->SetText(std::to_string(watched) + "/" + std::to_string(_detail.Value));
    t->gameObject()->SetActive(true);
  }
  SetActive(useText.Get(), false);
  SetIcon(AdIcon);
}

// Swaps the price for the use text and the apply icon. It changes only the look: whether the next
// tap buys or applies is still decided by Owned.
void DIYDesItem::ShowApplied() {
  SetActive(useText.Get(), true);
  SetActive(coinText.Get(), false);
  SetIcon(ApplyIcon);
}

void DIYDesItem::UpdateADBtn(bool ready) {
  SetPayBtnBg(ready ? GreenBtn : BlackBtn);
  if (auto* track = ThisScope() ? IAnalytics::In(ThisScope(), false) : nullptr) track->ADBtnShow(AdId, ready);
}

// Safe to call repeatedly: the flag is cleared on the first call, and later calls return until
// Refresh registers again.
void DIYDesItem::RemoveADListener() {
  if (!_adListening) return;
  _adListening = false;
  if (auto* ads = ThisScope() ? ThisScope()->Get<ADManager>(false) : nullptr) {
    ads->RemoveIncentiveListener({this, "DIYDesItem.UpdateADBtn"});
  }
}

void DIYDesItem::SendRefresh(bool save) {
  auto* diy = ThisScope() ? ThisScope()->Get<DiyUIExecutor>(false) : nullptr;
  Send(diy, DiyUIMsg::RefreshDIYItem, _order, save);
}

void DIYDesItem::FdesBtnOnClick() {
  // Ownership doubles as the save flag: an owned style is sent with save true, an unowned one with
  // false, as a preview.
  SendRefresh(Owned());
  auto* tutorial = ThisScope() ? ITutorialGuide::In(ThisScope(), false) : nullptr;
  engine::Button* pay = PayBtn.Get();
  // The tutorial step receives the pay button's rectangle, or an empty Ref when the card has no
  // pay button.
  if (tutorial)
    tutorial->DIYStep9(engine::Ref<engine::RectTransform>(pay ? dynamic_cast<engine::RectTransform*>(pay->transform()) : nullptr));
}

void DIYDesItem::PayBtnOnClick() {
  // An owned style is applied again at no cost, and this test comes before the busy check so that
  // it works even while the flag is set.
  if (Owned()) {
    SendRefresh(true);
    return;
  }
  if (_isEndBtn || !_hasDetail) return;
  // Set before anything starts, so a second tap cannot request another advert while the first is
  // pending. Each currency branch clears it at once, as nothing there is awaited; the advert
  // branch leaves it to OnAdvert.
  _isEndBtn = true;
  Vosk::ILifeScope* scope = ThisScope();
  auto* save = scope ? scope->Get<MaroviaSaveModel>(false) : nullptr;
  auto* track = scope ? IAnalytics::In(scope, false) : nullptr;
  const int32_t bId = _building ? _building->bId : 0;
  switch (_detail.PayType) {
    case PayType::video: {
      auto* ads = scope ? scope->Get<ADManager>(false) : nullptr;
      if (!ads) {
        _isEndBtn = false;
        return;
      }
      engine::Ref<DIYDesItem> self(this);
      ads->ShowIncentiveVideo(AdId, [self](bool rewarded) {
        if (DIYDesItem* item = self.Get()) item->OnAdvert(rewarded);
      });
      return;
    }
    case PayType::Diamond: {
      _isEndBtn = false;
      // Missing save data is treated like too few diamonds, so nothing below runs without a save
      // to charge.
      if (!save || save->GetDiamond() < _detail.Value) {
        if (auto* shortage = scope ? scope->Get<NotEnoughDiamondExecutor>(false) : nullptr) {
          shortage->Show(sys::MakeArgs(NotEnoughType::Diamond, _detail.Value));
        }
        return;
      }
      ShowApplied();
      if (track) track->ResUse(mc::PropertyType::Diamond, mc::UsePropertyType::diy_facilities_diamonds, _detail.Value, bId, 0);
      PayDIYAdjust();
      // The diamonds are taken before the refresh message goes out, so whatever handles the
      // message sees the reduced balance.
      save->ReduceDiamond(_detail.Value);
      SendRefresh(true);
      if (track) track->DIYItemUnlock(bId, _customId, static_cast<int32_t>(PayType::Diamond));
      return;
    }
    case PayType::Money: {
      _isEndBtn = false;
      const BigNum price(_detail.Value);
      const BigNum coins = save ? save->GetCoin() : BigNum();
      // A balance equal to the price is enough. With a price of 500 and 120 coins, the shortage
      // pop-up is given the difference, 380. Without save data the balance counts as zero.
      if (coins < price) {
        auto* diy = scope ? scope->Get<DiyUIExecutor>(false) : nullptr;
        Send(diy, DiyUIMsg::HideCoinOrDiamond);
        if (auto* shortage = scope ? scope->Get<AllNotEnoughUIExecutor>(false) : nullptr) {
          shortage->Show(sys::MakeArgs(mc::GoodsType::coin, price - coins));
          engine::Ref<DIYDesItem> self(this);
          // The counters hidden above are brought back by this callback, handed to the pop-up. It
          // looks the card and its scope up again when it runs, since either may be gone by then.
          Send(shortage, AllNotEnoughPanelMsg::TweenAction, std::function<void()>([self] {
            DIYDesItem* item = self.Get();
            auto* panel = item && item->ThisScope() ? item->ThisScope()->Get<DiyUIExecutor>(false) : nullptr;
            Send(panel, DiyUIMsg::ShowCoinOrDiamond);
          }));
        }
        return;
      }
      if (bId == FirstRestaurantId) {
        if (auto* tutorial = ITutorialGuide::In(scope, false)) tutorial->DIYEnd();
        Send(scope->Get<DiyUIExecutor>(false), DiyUIMsg::TutDiyStep10);
      }
      save->ReduceCoin(price);
      if (track) track->ResUse(mc::PropertyType::Coin, mc::UsePropertyType::diy_facilities_cash, _detail.Value, bId, 0);
      PayDIYAdjust();
      SendRefresh(true);
      ShowApplied();
      if (track) track->DIYItemUnlock(bId, _customId, static_cast<int32_t>(PayType::Money));
      return;
    }
    default:
      // Not buyable: the card stays busy, as a tap has nothing to start.
      return;
  }
}

// Runs when the advert ends, with or without a reward. The busy flag is released first, so that an
// unrewarded advert can be tried again.
void DIYDesItem::OnAdvert(bool rewarded) {
  _isEndBtn = false;
  if (!rewarded) return;
  RemoveADListener();
  BuildingSaveData* data = _building ? _building->Data.get() : nullptr;
  if (!data) return;
  data->SetDIYOrderVideoCount(_customId, _order);
  // The count is read back after the update and compared with the price. If it reads 2 and the
  // style costs 3, the card shows 2/3 and stays for sale; at 3 the unlock below follows.
  const int32_t watched = data->GetDIYOrderVideoCount(_customId, _order);
  if (watched < _detail.Value) {
    // The count is kept with the building.
    _building->SaveData();
    ShowAdProgress(watched);
    return;
  }
  PayDIYADAdjust();
  SendRefresh(true);
  auto* track = ThisScope() ? IAnalytics::In(ThisScope(), false) : nullptr;
  if (track) track->DIYItemUnlock(_building->bId, _customId, static_cast<int32_t>(PayType::video));
  ShowApplied();
}

// A coin or diamond purchase raises both first-time events where their counts are still 0, since
// this goes on into PayDIYADAdjust; an advert purchase calls only that second one.
void DIYDesItem::PayDIYAdjust() {
  if (!_building || !_building->Data) return;
  if (_building->Data->PayDIYCount == 0) _building->PayDIYCountEvent();
  PayDIYADAdjust();
}

void DIYDesItem::PayDIYADAdjust() {
  if (!_building || !_building->Data) return;
  if (_building->Data->PayDIY_Ad_Count == 0) _building->PayDIY_AD_CountEvent();
}

// Builds the paused sequence that PlayPayBtn runs both ways: in 0.1 seconds the picture rises by
// 40 and shrinks to 0.86 while the pay button rises from -135 to -104.5 and fades in. The old
// sequence is killed first, so two never move the same parts. Without a pay button or picture no
// sequence exists.
void DIYDesItem::ClickAnima() {
  if (_sequence) _sequence->Kill();
  _sequence.reset();
  engine::Button* pay = PayBtn.Get();
  engine::Image* picture = facilities.Get();
  engine::CanvasGroup* group = PayBtnGroup.Get();
  if (!pay || !picture) return;
  // Positions, scale and alpha go back to rest, as an earlier run may have left the parts raised.
  pay->transform()->SetLocalPosition({0, -135, 0});
  picture->transform()->SetLocalPosition({0, 0, 0});
  picture->transform()->SetLocalScale({1, 1, 1});
  if (group) {
    group->SetEnabled(true);
    group->SetAlpha(0);
  }
  auto seq = engine::Tweens::Sequence();
  seq->Append(engine::TweenLocalMoveY(picture->transform(), 40, 0.1f)->SetEase(engine::Ease::InSine));
  seq->Join(engine::TweenScale(picture->transform(), 0.86f, 0.1f)->SetEase(engine::Ease::InSine));
  seq->Join(engine::TweenLocalMoveY(pay->transform(), -104.5f, 0.1f)->SetEase(engine::Ease::InSine));
  if (group) seq->Join(engine::TweenFade(group, 1.0f, 0.1f)->SetEase(engine::Ease::InSine));
  engine::Ref<engine::CanvasGroup> g(group);
  engine::Ref<engine::Button> p(pay);
  seq->OnComplete([g] {
    if (engine::CanvasGroup* c = g.Get()) {
      c->SetAlpha(1);
      c->SetEnabled(false);
    }
  });
  // Playing backward to the start ends with the pay button inactive.
  seq->OnRewind([p] {
    if (engine::Button* b = p.Get()) b->gameObject()->SetActive(false);
  });
  // Without this a finished sequence would be discarded and could not be played backward or again.
  seq->SetAutoKill(false);
  seq->Pause();
  _sequence = seq;
}

void DIYDesItem::PlayPayBtn(bool forward) {
  if (!_sequence) return;
  if (forward)
    _sequence->PlayForward();
  else
    _sequence->PlayBackwards();
}

// The listener goes first, as it is registered under this object's address, and the sequence is
// killed before the parts it moves are torn down with the base.
void DIYDesItem::OnDestroy() {
  RemoveADListener();
  if (_sequence) _sequence->Kill();
  _sequence.reset();
  MonoBase::OnDestroy();
}

}  // namespace Marovia
