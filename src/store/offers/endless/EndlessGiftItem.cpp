/*
 * Draws one card, pays out its row and animates its part when the chain moves on. Init stores the
 * row and the two flags that later methods branch on. A tap goes to PayClick, which reaches
 * RewardAnima at once for a free row or after a watched advert; RewardAnima credits the save,
 * messages the panel's executor, records the row and opens the pop-up. AnimaState and LockAnima
 * play on tween sequences kept in members, and Init has to run before LockAnima because it
 * measures where the lock rests.
 */
#include "store/offers/endless/EndlessGiftItem.h"

#include <cmath>

#include "common/ads/ADManager.h"
#include "common/records/RewardRecords.h"
#include "common/utils/Utils.h"
#include "common/widgets/UIShinyDataMono.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/config/records/OfferConfigRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/scope/GameScopeType.h"
#include "runtime/text/Formatter.h"
#include "store/offers/EndlessGiftExecutor.h"
#include "store/offers/EndlessGiftPanelMsg.h"
#include "store/offers/GiftManager.h"
#include "store/offers/StoreIAPManager.h"
#include "store/offers/goods/OfferGoodsView.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"

namespace Marovia {

namespace mc = MaroviaCommon;

namespace {

void EndlessItemShow(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

}  // namespace

EndlessGiftItem::~EndlessGiftItem() = default;
std::type_index EndlessGiftItem::LifeScopeType() const { return Vosk::GameScopeType(); }

void EndlessGiftItem::ReadFields(const engine::ComponentFields& f) {
  f.Reference("DiscountText", DiscountText);
  f.Reference("priceText", priceText);
  f.ReferenceList("giftIcons", giftIcons);
  f.Reference("Free", Free);
  f.Reference("payText", payText);
  f.Reference("Discount", Discount);
  f.Reference("TagTips", TagTips);
  f.Reference("yesImage", yesImage);
  f.Reference("btnCon", btnCon);
  f.Reference("btnLock", btnLock);
  f.Reference("payBtn", payBtn);
  f.Reference("UIShinyDataMono", UIShinyDataMono_);
  f.Reference("FreeImage", FreeImage);
  f.Reference("ItemBg", ItemBg);
  f.Reference("lockImage", lockImage);
  f.Reference("xingxing_yes", xingxing_yes);
  f.Reference("xingxing_lock", xingxing_lock);
}

ENGINE_TEMPLATE_COMPONENT(EndlessGiftItem, "EndlessGiftItem");

bool EndlessGiftItem::Shiny() const {
  const UIShinyDataMono* shine = UIShinyDataMono_.Get();
  return shine && shine->enabled();
}

void EndlessGiftItem::SetShine(bool on) {
  if (UIShinyDataMono* shine = UIShinyDataMono_.Get()) shine->SetEnabled(on);
}

// The name is kept even when the button, its image or the asset service is missing, so
// ButtonSprite() reports the last sprite asked for, not proof that it was drawn. SetBadge works
// the same way.
void EndlessGiftItem::SetButtonSprite(const std::string& sprite) {
  buttonSprite_ = sprite;
  auto* assets = Vosk::Service<AssetsManager>(ThisScope());
  engine::Image* image = payBtn ? payBtn->gameObject()->GetComponent<engine::Image>() : nullptr;
  if (image && assets) image->SetSprite(assets->GetCommonSprite(sprite));
}

void EndlessGiftItem::SetBadge(const std::string& sprite) {
  badgeSprite_ = sprite;
  auto* assets = Vosk::Service<AssetsManager>(ThisScope());
  if (engine::Image* badge = FreeImage.Get(); badge && assets) badge->SetSprite(assets->GetCommonSprite(sprite));
}

// The frame is the Image on the slot object itself; the picture of the goods sits on the slot's
// "icon" child and is not touched here.
void EndlessGiftItem::FirstCardSprites() {
  auto* assets = Vosk::Service<AssetsManager>(ThisScope());
  if (!assets) return;
  if (engine::Image* bg = ItemBg.Get()) bg->SetSprite(assets->GetGiftIconSprite(CardSprite));
  for (const auto& slot : giftIcons)
    if (engine::Transform* t = slot.Get())
      if (auto* frame = t->gameObject()->GetComponent<engine::Image>()) frame->SetSprite(assets->GetGiftIconSprite(SlotSprite));
}

// `showLock` true means the card is open for claiming, and false puts the lock on it. A null row
// still replaces the old one before the return, which leaves RefreshBtnUI and RewardAnima with
// nothing to act on.
void EndlessGiftItem::Init(const EndlessGiftConfig* row, bool showLock, bool animaRefresh) {
  giftConfig = row;
  isShowLock = showLock;
  isAnimaRefresh = animaRefresh;
  if (!row) return;
  auto* assets = Vosk::Service<AssetsManager>(ThisScope());
  // True for an open card whose lock has yet to fall. Its card sprites, shine, red dot and button
  // colour are held back here, because LockAnima changes them in step with the animation; setting
  // them now would give away the result before it plays.
  const bool firstRefreshed = isShowLock && isAnimaRefresh;
  if (!firstRefreshed) {
    FirstCardSprites();
    SetShine(isShowLock);
  }
  switch (row->CostType) {
    case mc::CostType::Free:
      EndlessItemShow(Free, false);
      EndlessItemShow(payText, false);
      EndlessItemShow(Discount, true);
      if (engine::Text* t = priceText.Get()) t->gameObject()->SetActive(true);
      if (engine::Image* badge = FreeImage.Get()) badge->gameObject()->SetActive(false);
      if (engine::Text* t = priceText.Get()) t->SetText(HudText::Get("Turntable_des_free"));
      if (!firstRefreshed) {
        EndlessItemShow(TagTips, isShowLock);
        SetButtonSprite("btn_green");
      }
      break;
    case mc::CostType::InApp: {
      EndlessItemShow(Free, false);
      EndlessItemShow(payText, false);
      EndlessItemShow(TagTips, false);
      EndlessItemShow(Discount, true);
      if (engine::Text* t = priceText.Get()) t->gameObject()->SetActive(true);
      if (engine::Text* t = DiscountText.Get()) t->SetText(sys::Format("{0}%", row->Off));
      const ProductData* product = StoreIAPManager::I().GetProductData(row->ChinaInappId);
      // A product the store has no data for still gets a readable button, with "Buy" in place of
      // the price.
      if (engine::Text* t = priceText.Get()) t->SetText(product ? product->Price : std::string("Buy"));
      SetBadge(DiscountBadge);
      if (!firstRefreshed) SetButtonSprite("btn_yellow");
      break;
    }
    case mc::CostType::Ad:
      EndlessItemShow(Free, true);
      EndlessItemShow(payText, true);
      EndlessItemShow(Discount, false);
      if (engine::Text* t = priceText.Get()) t->gameObject()->SetActive(false);
      SetBadge(FreeBadge);
      if (!firstRefreshed) EndlessItemShow(TagTips, isShowLock);
      break;
    default: break;
  }
  // Slots are all hidden first, so leftovers from an earlier row cannot show. With three goods and
  // five slots, the last two stay hidden; goods beyond the number of slots are not drawn.
  for (const auto& slot : giftIcons)
    if (engine::Transform* t = slot.Get()) t->gameObject()->SetActive(false);
  for (size_t k = 0; k < row->Infos.size() && k < giftIcons.size(); ++k) {
    const EndlessGiftInfo& good = row->Infos[k];
    engine::Transform* slot = giftIcons[k].Get();
    if (!slot) continue;
    // For a decoration GoodsValue is a building id rather than an amount, so it needs the facility
    // and order ids to find its picture.
    const OfferGoodsLook look =
        good.GoodsType == mc::GoodsType::DIYShin
            ? OfferGoodsView::DecorationLook(assets, static_cast<int32_t>(good.GoodsValue), good.FacilitiesId, good.OrderId)
            : OfferGoodsView::Look(assets, good.GoodsType, good.GoodsValue, true);
    OfferGoodsView::Apply(look, OfferGoodsView::ImageAt(slot, "icon"), OfferGoodsView::TextAt(slot, "numText"));
    slot->gameObject()->SetActive(true);
  }
  engine::Ref<EndlessGiftItem> self(this);
  Utils::OnClick(payBtn.Get(), [self, row] {
    if (EndlessGiftItem* item = self.Get()) item->PayClick(row);
  });
  if (engine::Image* lock = lockImage.Get()) {
    // LockAnima offsets the lock from this position and puts it back there afterwards, so Init
    // should run while the lock is at rest; a position read in mid-fall would become the new
    // resting place.
    lockInitPos = lock->transform()->localPosition();
    lock->gameObject()->SetActive(false);
  }
  // The taken stamp shrinks btnCon to zero and grows yesImage from zero, so a card used again
  // needs both scales restored.
  if (engine::Transform* t = btnCon.Get()) t->SetLocalScale({1.0f, 1.0f, 1.0f});
  if (engine::Transform* t = yesImage.Get()) t->SetLocalScale({1.0f, 1.0f, 1.0f});
  EndlessItemShow(btnLock, !isShowLock);
  if (auto* s = xingxing_yes.Get()) s->gameObject()->SetActive(false);
  if (auto* s = xingxing_lock.Get()) s->gameObject()->SetActive(false);
  AnimaState(false);
}

// `ready` governs only an open card: its shine, raycast target and interactable state. A locked
// card's button keeps its state, since a tap on it still has to reach the toast in PayClick.
void EndlessGiftItem::RefreshBtnUI(bool ready) {
  if (!giftConfig) return;
  // Until the flag is cleared, LockAnima alone paints this card. It clears the flag just for
  // advert rows, so an open free or in-app card set up with it goes on ignoring refreshes until
  // the next Init.
  if (isShowLock && isAnimaRefresh) return;
  if (isShowLock) {
    SetShine(ready);
    if (engine::Button* btn = payBtn.Get()) {
      if (auto* image = btn->gameObject()->GetComponent<engine::Image>()) image->SetRaycastTarget(ready);
      btn->SetInteractable(ready);
    }
    SetButtonSprite("btn_green");
    return;
  }
  switch (giftConfig->CostType) {
    case mc::CostType::Free: SetButtonSprite("btn_green"); break;
    case mc::CostType::InApp: SetButtonSprite("btn_yellow"); break;
    case mc::CostType::Ad: SetBadge(FreeBadge); break;
    default: break;
  }
}

void EndlessGiftItem::PayClick(const EndlessGiftConfig* row) {
  Vosk::ILifeScope* scope = ThisScope();
  // The lock is tested before the row, so a locked card answers with the toast whatever its cost
  // type.
  if (!isShowLock) {
    if (auto* toast = Vosk::Service<ToastUIExecutor>(scope)) toast->Show({HudText::Get("Gift_des_tips")});
    return;
  }
  if (!row) return;
  id = row->ChinaInappId;
  switch (row->CostType) {
    case mc::CostType::Ad: {
      auto* ads = Vosk::Service<ADManager>(scope);
      if (!ads) return;
      engine::Ref<EndlessGiftItem> self(this);
      // The answer comes later, when the card may be gone, hence the Ref. An advert that was not
      // watched through grants nothing, and a watched one pays whatever giftConfig holds at that
      // moment.
      ads->ShowIncentiveVideo(AdID, [self](bool watched) {
        if (EndlessGiftItem* item = self.Get(); item && watched) item->RewardAnima();
      });
      break;
    }
    // This branch only starts the purchase; no goods are granted here.
    case mc::CostType::InApp: StoreIAPManager::I().OnPurchaseClicked(id, nullptr); break;
    case mc::CostType::Free: RewardAnima(); break;
    default: break;
  }
}

void EndlessGiftItem::RewardAnima() {
  const EndlessGiftConfig* row = giftConfig;
  Vosk::ILifeScope* scope = ThisScope();
  auto* save = Vosk::Service<MaroviaSaveModel>(scope);
  auto* assets = Vosk::Service<AssetsManager>(scope);
  // A late grant of a row that is already taken (a second tap, an advert answer after the
  // chain moved on) would pay twice and leave the panel refusing to close: nothing happens.
  if (!row || !save || GiftManager::I().IsEndPayId(row->Id)) return;
  _rewardInfos.clear();
  // -1 stands for no building and stays in the pop-up's data unless a decoration with a known
  // building is among the goods.
  auto buildingType = static_cast<mc::BuildingType>(-1);
  std::string texture;
  constexpr auto reason = mc::AddPropertyType::gift_endless;
  for (const EndlessGiftInfo& good : row->Infos) {
    const auto whole = static_cast<int32_t>(good.GoodsValue);
    switch (good.GoodsType) {
      case mc::GoodsType::coin: {
        // Coins are scaled by ShopRewardCoin from the unrounded value and then rounded up, so a
        // result of 120.2 pays 121. The same number goes to the pop-up, so the player sees exactly
        // what was credited. The other currencies use `whole`, which drops the fraction.
        const auto coins = static_cast<int32_t>(std::ceil(BuildingManager::I().ShopRewardCoin(good.GoodsValue)));
        save->AddCoin(coins, reason, false, "");
        _rewardInfos.push_back(std::make_shared<RewardInfo>(good.GoodsType, coins));
        break;
      }
      case mc::GoodsType::diamond:
        save->AddDiamond(whole, reason, true, "");
        _rewardInfos.push_back(std::make_shared<RewardInfo>(good.GoodsType, whole));
        break;
      case mc::GoodsType::Oil:
        save->AddOil(whole, reason, true, "", false);
        _rewardInfos.push_back(std::make_shared<RewardInfo>(good.GoodsType, whole));
        break;
      case mc::GoodsType::EmployeeCertificate:
        save->AddEmployeeCertificate(whole, reason, "");
        _rewardInfos.push_back(std::make_shared<RewardInfo>(good.GoodsType, whole));
        break;
      case mc::GoodsType::Invest:
        save->AddInvest(whole, reason, "");
        _rewardInfos.push_back(std::make_shared<RewardInfo>(good.GoodsType, whole));
        break;
      case mc::GoodsType::DIYShin: {
        BuildingManager::I().PresentedDiyItem(whole, good.FacilitiesId, good.OrderId);
        // The amount shown is 1, because `whole` is the building id here.
        _rewardInfos.push_back(std::make_shared<RewardInfo>(mc::GoodsType::DIYShin, 1));
        if (const BuildingConfig* building = assets ? assets->GetBuildingInfo(whole) : nullptr) {
          buildingType = building->BType;
          // The pop-up has room for one decoration, so the last one with a known building wins.
          // Clearing first keeps an earlier decoration's texture from being paired with this
          // building when no detail matches the order id.
          texture.clear();
          for (const DIYItemDetail& detail : assets->GetDIYItemInfo(building->BType, good.FacilitiesId).Details)
            if (detail.Order == good.OrderId) {
              texture = detail.Texture;
              break;
            }
        }
        break;
      }
      default: break;
    }
  }
  auto* executor = Vosk::Service<EndlessGiftExecutor>(scope);
  Vosk::Send(executor, EndlessGiftPanelMsg::RefreshAnimaState);
  // From here on the guard at the top refuses this row. The goods are already credited by now, and
  // the pop-up opens only after the row is recorded.
  GiftManager::I().AddEndPayId(row->Id);
  auto info = std::make_shared<GetRewardInfo>();
  info->Type = mc::GetRewardPanelType::EndlessGift;
  info->RewardInfos = _rewardInfos;
  info->diyShinId = texture;
  info->BuildingType = buildingType;
  if (auto* reward = Vosk::Service<GetRewardUIExecutor>(scope)) reward->Show(sys::MakeArgs(info));
}

// Every early exit still calls `done`, so a card without a sparkle moves on at once instead of
// stalling the step that waits for it.
void EndlessGiftItem::PlaySparkle(engine::skeleton::SkeletonGraphic* sparkle, std::function<void()> done) {
  if (!sparkle) {
    if (done) done();
    return;
  }
  sparkle->Initialize(true);
  sparkle->gameObject()->SetActive(true);
  auto* state = sparkle->AnimationState();
  auto entry = state ? state->SetAnimation(0, animation, false) : nullptr;
  if (!entry) {
    // Without the animation nothing would end the step.
    sparkle->gameObject()->SetActive(false);
    if (done) done();
    return;
  }
  engine::Ref<engine::skeleton::SkeletonGraphic> held(sparkle);
  // The key combines the card with the sparkle's role, which keeps the stamp's handler distinct
  // from the lock's. The handler hides the sparkle before calling `done`, so the next step starts
  // with it out of sight.
  state->Complete.Set({this, sparkle == xingxing_yes.Get() ? "EndlessGiftItem.Stamp" : "EndlessGiftItem.Lock"},
                      [held, done](engine::skeleton::TrackEntry*) {
                        if (auto* s = held.Get()) s->gameObject()->SetActive(false);
                        if (done) done();
                      });
}

// With `isAnima` false the look is set at once and `action` is not called; a caller waiting for it
// must pass true.
void EndlessGiftItem::AnimaState(bool isAnima, std::function<void()> action) {
  if (!isAnima) {
    if (engine::Transform* t = btnCon.Get()) t->gameObject()->SetActive(true);
    if (engine::Transform* t = yesImage.Get()) t->gameObject()->SetActive(false);
    if (auto* s = xingxing_yes.Get()) s->gameObject()->SetActive(false);
    return;
  }
  if (engine::Transform* t = btnCon.Get()) t->gameObject()->SetActive(false);
  if (engine::Transform* t = yesImage.Get()) {
    t->gameObject()->SetActive(true);
    t->SetLocalScale({0.0f, 0.0f, 0.0f});
  }
  if (auto* s = xingxing_yes.Get()) s->gameObject()->SetActive(false);
  if (seq_1) seq_1->Kill();
  seq_1 = engine::Tweens::Sequence();
  // The button takes 0.2 s to shrink and the stamp 0.2 s to grow. An interval fills in for a
  // missing part so that the timing holds.
  if (engine::Transform* t = btnCon.Get()) seq_1->Append(engine::TweenScale(t, 0.0f, rota * 0.5f));
  else seq_1->AppendInterval(rota * 0.5f);
  if (engine::Transform* t = yesImage.Get()) seq_1->Append(engine::TweenScale(t, 1.0f, rota * 0.5f));
  else seq_1->AppendInterval(rota * 0.5f);
  engine::Ref<EndlessGiftItem> self(this);
  // At 0.28 s the stamp is still growing, as it reaches full size at 0.4 s. `action` waits for the
  // sparkle to finish, not for the sequence.
  seq_1->InsertCallback(rota * 0.7f, [self, action] {
    if (EndlessGiftItem* item = self.Get()) item->PlaySparkle(item->xingxing_yes.Get(), action);
  });
}

// Two strands run side by side: the lock swings aside and drops, while the button shrinks, changes
// its look and pops back. They end separately, `hideMask` after about 0.6 s and `fallen` after
// about 0.8 s when there is a lock, so neither callback may count on the other strand being over.
void EndlessGiftItem::LockAnima(std::function<void()> action, std::function<void()> hideMask) {
  engine::Image* lock = lockImage.Get();
  if (lock) {
    lock->transform()->SetLocalPosition(lockInitPos);
    lock->SetColor(engine::Color::white);
    lock->gameObject()->SetActive(true);
  }
  EndlessItemShow(btnLock, false);
  if (auto* s = xingxing_lock.Get()) s->gameObject()->SetActive(false);
  engine::Ref<EndlessGiftItem> self(this);
  if (seq_2) seq_2->Kill();
  seq_2 = engine::Tweens::Sequence();
  seq_2->InsertCallback(0.0f, [self] {
    if (EndlessGiftItem* item = self.Get()) item->PlaySparkle(item->xingxing_lock.Get(), nullptr);
  });
  // Returns the lock to its resting position, full opacity and zero rotation before hiding it, so
  // the next fall starts clean. The red dot waits until now, when nothing covers the card any
  // more.
  auto fallen = [self, action] {
    EndlessGiftItem* item = self.Get();
    if (!item || !item->giftConfig) return;
    if (engine::Image* l = item->lockImage.Get()) {
      l->transform()->SetLocalPosition(item->lockInitPos);
      l->SetColor(engine::Color::white);
      l->transform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
      l->gameObject()->SetActive(false);
    }
    EndlessItemShow(item->btnLock, false);
    switch (item->giftConfig->CostType) {
      case mc::CostType::Free: EndlessItemShow(item->TagTips, true); break;
      case mc::CostType::InApp: EndlessItemShow(item->TagTips, false); break;
      case mc::CostType::Ad:
        // The flag has to be cleared before `action` runs, because RefreshBtnUI returns early
        // while it is set and a refresh made from `action` would be lost.
        item->isAnimaRefresh = false;
        if (action) action();
        EndlessItemShow(item->TagTips, true);
        item->SetBadge(FreeBadge);
        break;
      default: break;
    }
  };
  if (lock) {
    engine::Transform* lt = lock->transform();
    seq_2->Insert(0.0f, engine::TweenLocalRotate(lt, {0.0f, 0.0f, -90.0f}, rota * 1.5f));
    // The aside values are an offset, but LockDropY is an absolute local height. A lock resting at
    // y = 10 rises to 53 and then falls to -220, not to -210.
    const engine::Vector3 aside = lockInitPos + engine::Vector3{LockAsideX, LockAsideY, 0.0f};
    seq_2->Insert(0.0f, engine::TweenLocalMove(lt, aside, rota * 0.5f)->SetEase(engine::Ease::OutQuad)->OnComplete([self, fallen] {
      EndlessGiftItem* item = self.Get();
      engine::Image* l = item ? item->lockImage.Get() : nullptr;
      if (!l) return;
      auto drop = engine::Tweens::Sequence();
      drop->Append(engine::TweenLocalMoveY(l->transform(), LockDropY, rota)->SetEase(engine::Ease::InQuad));
      // The fade starts with the drop but lasts 0.6 s against 0.4 s, so `fallen` hangs on the
      // fade, the later of the two to end.
      drop->Join(engine::TweenColor(l, engine::Color(1.0f, 1.0f, 1.0f, 0.0f), rota * 1.5f)->OnComplete(fallen));
    }));
  } else {
    // Without a lock there is nothing to fall, yet the red dot and `action` are still due, so the
    // same ending runs after 0.6 s.
    seq_2->InsertCallback(rota * 1.5f, fallen);
  }
  if (engine::Button* btn = payBtn.Get()) {
    engine::Transform* bt = btn->transform();
    // The button is swapped at scale zero, 0.2 s in, so the player does not see the colour or
    // badge change.
    seq_2->Insert(rota * 0.2f, engine::TweenScale(bt, 0.0f, rota * 0.3f)->OnComplete([self, hideMask] {
      EndlessGiftItem* item = self.Get();
      if (!item || !item->giftConfig || !item->payBtn) return;
      switch (item->giftConfig->CostType) {
        case mc::CostType::Free: item->SetButtonSprite("btn_green"); break;
        case mc::CostType::InApp: item->SetButtonSprite("btn_yellow"); break;
        case mc::CostType::Ad: item->SetBadge(FreeBadge); break;
        default: break;
      }
      engine::Transform* t = item->payBtn->transform();
      if (item->seq_3) item->seq_3->Kill();
      item->seq_3 = engine::Tweens::Sequence();
      item->seq_3->Append(engine::TweenScale(t, 1.1f, rota * 0.5f));
      item->seq_3->Append(engine::TweenScale(t, 1.0f, rota * 0.5f));
      // The card and slot frames change just after the button starts to grow, about 0.24 s into
      // the whole animation.
      item->seq_3->InsertCallback(0.04f, [self] {
        if (EndlessGiftItem* i = self.Get()) i->FirstCardSprites();
      });
      item->seq_3->OnComplete([self, hideMask] {
        EndlessGiftItem* i = self.Get();
        // Called before the card is tested, so lifting the mask does not depend on the card still
        // being there. The shine comes last, once the button is back at its normal size.
        if (hideMask) hideMask();
        if (i) i->SetShine(i->isShowLock);
      });
    }));
  }
}

// Stops the tweens that would otherwise go on moving this card's transforms; callbacks that still
// arrive find their Ref empty.
void EndlessGiftItem::OnDestroy() {
  if (seq_1) seq_1->Kill();
  if (seq_2) seq_2->Kill();
  if (seq_3) seq_3->Kill();
}

}  // namespace Marovia
