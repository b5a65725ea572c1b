/*
 * Implements the pieces of the daily offer: the milestone slot, the pack card and the button that
 * opens the panel. A card's press either starts a store purchase or shows an advert; a watched
 * advert leads to RewardAnima, which grants the goods, records the pack as taken, raises the day's
 * count and only then messages the panel. The panel answers by calling GetClick on its slots,
 * which pay out the milestones reached, and by running Init again on slots and cards. GiftManager
 * holds the shared record of taken packs, claimed milestones and the count, so Init can be
 * repeated at will to bring a widget in line with it.
 */
#include "store/offers/daily/DailyItems.h"

#include "common/ads/ADManager.h"
#include "common/i18n/I18n.h"
#include "common/records/RewardRecords.h"
#include "common/utils/Utils.h"
#include "common/widgets/UIShinyDataMono.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/OfferConfigRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/scope/GameScopeType.h"
#include "online/track/TrackManager.h"
#include "progression/collection/RoleCollectionManager.h"
#include "runtime/text/Formatter.h"
#include "store/offers/DailyGiftExecutor.h"
#include "store/offers/DailyGiftPanelMsg.h"
#include "store/offers/GiftManager.h"
#include "store/offers/StoreIAPManager.h"
#include "store/offers/goods/OfferGoodsView.h"
#include "ui/hud/common/HudText.h"

namespace Marovia {

namespace mc = MaroviaCommon;

namespace {

void DailyItemShow(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

// Shreds of a role (0: universal) granted with no source role; their lines and the role to reveal.
void DailyItemShreds(Vosk::ILifeScope* scope, int32_t roleId, int32_t value, DailyRewardList& out, mc::RoleType& reveal) {
  auto* roles = Vosk::Service<RoleCollectionManager>(scope);
  if (!roles) return;
  auto shred = roles->AddRoleShred(static_cast<mc::RoleType>(roleId), value, mc::AddPropertyType::gift_daily, true,
                                   mc::RoleType::None);
  if (!shred) return;
  out.insert(out.end(), shred->Rewards.begin(), shred->Rewards.end());
  // Each successful call overwrites the role, so when a pack holds several shred goods the last
  // one decides which role is revealed. On the early returns both outputs keep what they had.
  reveal = shred->ShowReplenishRole;
}

}  // namespace

// ---- DailyCountItem ----

DailyCountItem::~DailyCountItem() = default;
std::type_index DailyCountItem::LifeScopeType() const { return Vosk::GameScopeType(); }

void DailyCountItem::ReadFields(const engine::ComponentFields& f) {
  f.Reference("btn", btn);
  f.Reference("itemBg", itemBg);
  f.Reference("icon", icon);
  f.Reference("countText", countText);
  f.Reference("rewardNum", rewardNum);
  f.Reference("yesImage", yesImage);
}

ENGINE_TEMPLATE_COMPONENT(DailyCountItem, "DailyCountItem");

void DailyCountItem::Init(const DailyConfig* row) {
  _dailyConfig = row;
  if (!row) return;
  GiftManager& gifts = GiftManager::I();
  auto* assets = Vosk::Service<AssetsManager>(ThisScope());
  if (engine::Text* t = countText.Get()) t->SetText(sys::Format("{0}", row->ID));
  // The point lights up when the count reaches the row's ID: for ID 3, counts 0 to 2 show it
  // locked and 3 shows it unlocked.
  pointSprite_ = gifts.GetExpDemand() < row->ID ? PointLocked : PointUnlocked;
  if (engine::Image* point = itemBg.Get(); point && assets) point->SetSprite(assets->GetGiftIconSprite(pointSprite_));
  // Cached for GetClick, which relies on this flag to refuse a second claim. Init must therefore
  // have run for the current row first.
  isGet = gifts.IsDailyCountId(row->ID);
  DailyItemShow(yesImage, isGet);
  if (engine::Button* b = btn.Get()) {
    b->SetEnabled(!isGet);
    if (auto* image = b->gameObject()->GetComponent<engine::Image>()) image->SetRaycastTarget(!isGet);
  }
  if (row->Infos.empty()) return;
  // A milestone carries one good: only the first entry is drawn here, and only the first is
  // granted in GetClick.
  const DailyInfo& good = row->Infos.front();
  std::shared_ptr<engine::Sprite> sprite;
  switch (good.GoodsType) {
    case mc::GoodsType::None:
      if (engine::Button* b = btn.Get()) b->gameObject()->SetActive(false);
      return;
    case mc::GoodsType::coin:
    case mc::GoodsType::diamond:
    case mc::GoodsType::EmployeeCertificate:
      // Only the icon is taken from the look, so the amount passed is a plain 0; the number is
      // written separately below.
      if (assets) sprite = OfferGoodsView::Look(assets, good.GoodsType, 0.0f, false).icon;
      break;
    case mc::GoodsType::RoleShred:
      if (assets) sprite = assets->GetVisitorSherd(OfferGoodsView::RoleShredSprite(good.GoodsId));
      break;
    default: return;  // fuel and the rest show nothing here, though fuel is still granted
  }
  if (engine::Image* i = icon.Get()) i->SetSprite(sprite);
  if (engine::Text* t = rewardNum.Get()) t->SetText("+" + std::to_string(good.GoodsValue));
}

// Claims the milestone if it is due and returns the reward lines of this call alone. A slot that
// is not reached, already claimed or has no row returns an empty list, so the panel can call it on
// every slot without checking. The reference points at the slot's own list, which the next call
// clears, so callers must copy what they want to keep.
const DailyRewardList& DailyCountItem::GetClick() {
  _rewardInfos.clear();
  const DailyConfig* row = _dailyConfig;
  GiftManager& gifts = GiftManager::I();
  if (!row || gifts.GetExpDemand() < row->ExpDemand || isGet) return _rewardInfos;
  // The claim is recorded before anything is granted, so a call that comes back in during the
  // grants or the refresh message finds isGet set and pays nothing.
  gifts.AddDailyCountId(row->ID);
  isGet = true;
  Vosk::ILifeScope* scope = ThisScope();
  auto* save = Vosk::Service<MaroviaSaveModel>(scope);
  if (!row->Infos.empty() && save) {
    const DailyInfo& good = row->Infos.front();
    constexpr auto reason = mc::AddPropertyType::gift_daily_progress;
    switch (good.GoodsType) {
      case mc::GoodsType::coin: {
        // For coins the table value is an input to ShopRewardCoin, not the final amount. The
        // reward line carries the result, so the window shows what was really added to the save.
        const int32_t coins = BuildingManager::I().ShopRewardCoin(good.GoodsValue);
        save->AddCoin(coins, reason, false, "");
        _rewardInfos.push_back(std::make_shared<RewardInfo>(good.GoodsType, coins));
        break;
      }
      case mc::GoodsType::diamond:
        save->AddDiamond(good.GoodsValue, reason, true, "");
        _rewardInfos.push_back(std::make_shared<RewardInfo>(good.GoodsType, good.GoodsValue));
        break;
      case mc::GoodsType::Oil:
        save->AddOil(good.GoodsValue, reason, true, "", false);
        _rewardInfos.push_back(std::make_shared<RewardInfo>(good.GoodsType, good.GoodsValue));
        break;
      case mc::GoodsType::EmployeeCertificate:
        save->AddEmployeeCertificate(good.GoodsValue, reason, "");
        _rewardInfos.push_back(std::make_shared<RewardInfo>(good.GoodsType, good.GoodsValue));
        break;
      case mc::GoodsType::RoleShred:
        DailyItemShreds(scope, good.GoodsId, good.GoodsValue, _rewardInfos, showReplenishRoleType);
        break;
      default: break;
    }
  }
  // Posted after the claim is recorded, so that the redraw finds this milestone among the claimed
  // ones and shows its tick.
  Vosk::Send(Vosk::Service<DailyGiftExecutor>(scope), DailyGiftPanelMsg::RefreshItemInfo);
  return _rewardInfos;
}

// ---- DailyPayItem ----

DailyPayItem::~DailyPayItem() = default;
std::type_index DailyPayItem::LifeScopeType() const { return Vosk::GameScopeType(); }

void DailyPayItem::ReadFields(const engine::ComponentFields& f) {
  f.Reference("DiscountText", DiscountText);
  f.Reference("priceText", priceText);
  f.ReferenceList("giftIcons", giftIcons);
  f.Reference("Free", Free);
  f.Reference("payText", payText);
  f.Reference("TagTips", TagTips);
  f.Reference("payBtn", payBtn);
  f.Reference("UIShinyDataMono", UIShinyDataMono_);
  f.Reference("FreeImage", FreeImage);
  f.Reference("itemBg", itemBg);
}

ENGINE_TEMPLATE_COMPONENT(DailyPayItem, "DailyPayItem");

bool DailyPayItem::Pressable() const {
  const engine::Button* b = payBtn.Get();
  return b && b->enabled();
}

void DailyPayItem::SetButtonSprite(const std::string& sprite) {
  buttonSprite_ = sprite;
  auto* assets = Vosk::Service<AssetsManager>(ThisScope());
  engine::Image* image = payBtn ? payBtn->gameObject()->GetComponent<engine::Image>() : nullptr;
  if (image && assets) image->SetSprite(assets->GetCommonSprite(sprite));
}

// Shine, raycast target and button are switched together: a card that cannot be pressed neither
// glints nor catches the pointer.
void DailyPayItem::SetPressable(bool on) {
  if (UIShinyDataMono* shine = UIShinyDataMono_.Get()) shine->SetEnabled(on);
  if (engine::Button* b = payBtn.Get()) {
    if (auto* image = b->gameObject()->GetComponent<engine::Image>()) image->SetRaycastTarget(on);
    b->SetEnabled(on);
  }
}

void DailyPayItem::RemoveAdListener() {
  // The listener is identified by this object plus the text, so the pair must match the one used
  // in Init exactly. The weak reference covers a manager that has gone first, and clearing it
  // makes repeated calls harmless.
  if (ADManager* ads = listeningTo_.Get()) ads->RemoveIncentiveListener({this, "DailyPayItem.RefreshBtnUI"});
  listeningTo_ = nullptr;
}

// Draws the card for a row in three passes: the cost type sets the base look, the taken state
// overrides parts of it, and then the goods are laid out. The second pass must follow the first,
// since both write the price text, the tags and the button sprite. It runs again on each
// RefreshItemInfo, so whatever it starts has to be replaced or stopped on the next run.
void DailyPayItem::Init(const GiftConfig* row) {
  giftConfig = row;
  if (!row) return;
  Vosk::ILifeScope* scope = ThisScope();
  auto* assets = Vosk::Service<AssetsManager>(scope);
  auto badge = [&](const char* sprite) {
    badgeSprite_ = sprite;
    if (engine::Image* b = FreeImage.Get(); b && assets) b->SetSprite(assets->GetCommonSprite(sprite));
  };
  engine::GameObject* discountBadge = DiscountText && DiscountText->transform()->parent()
                                          ? DiscountText->transform()->parent()->gameObject()
                                          : nullptr;
  switch (row->CostType) {
    case mc::CostType::InApp: {
      DailyItemShow(Free, false);
      DailyItemShow(payText, false);
      DailyItemShow(TagTips, false);
      if (discountBadge) discountBadge->SetActive(true);
      if (engine::Text* t = priceText.Get()) t->gameObject()->SetActive(true);
      if (engine::Text* t = DiscountText.Get()) t->SetText(sys::Format("{0}%", row->Off));
      SetButtonSprite("btn_yellow");
      const ProductData* product = StoreIAPManager::I().GetProductData(row->ChinaId);
      // The store's own price text is used once product data is there; until then the button reads
      // "Buy".
      if (engine::Text* t = priceText.Get()) t->SetText(product ? product->Price : std::string("Buy"));
      badge("ic_shop_goods_tag_discounnt");
      break;
    }
    case mc::CostType::Ad: {
      DailyItemShow(Free, true);
      DailyItemShow(payText, true);
      DailyItemShow(TagTips, true);
      if (discountBadge) discountBadge->SetActive(false);
      if (engine::Text* t = priceText.Get()) t->gameObject()->SetActive(false);
      badge("ic_pack_free_label");
      if (auto* ads = Vosk::Service<ADManager>(scope)) {
        listeningTo_ = engine::Ref<ADManager>(ads);
        engine::Ref<DailyPayItem> self(this);
        // The callback may outlive the card, so it goes through a weak reference and does nothing
        // once the card is gone.
        ads->AddIncentiveListener({this, "DailyPayItem.RefreshBtnUI"}, [self](bool ready) {
          if (DailyPayItem* item = self.Get()) item->RefreshBtnUI(ready);
        });
      }
      break;
    }
    default: break;
  }
  const bool taken = GiftManager::I().IsDailyPayId(row->ChinaId);
  SetPressable(!taken);
  if (engine::Image* bg = itemBg.Get(); bg && assets) bg->SetSprite(assets->GetGiftIconSprite(taken ? CardTaken : CardOpen));
  if (taken) {
    DailyItemShow(TagTips, false);
    DailyItemShow(payText, false);
    if (engine::Text* t = priceText.Get()) {
      t->gameObject()->SetActive(true);
      t->SetText(StagioSDK::I18n::Instance().GetTextOrNull("Build_text_Purchased").value_or(""));
    }
    // A later readiness report would run RefreshBtnUI and make a taken card pressable and green
    // again, so the listener has to go. For in-app cards there is nothing registered and the call
    // does nothing.
    RemoveAdListener();
    SetButtonSprite("btn_black");
  }
  // All slots are hidden first and only those that receive a good are shown again, so a redraw
  // leaves no slot over from an earlier row.
  for (const auto& slot : giftIcons)
    if (engine::Transform* t = slot.Get()) t->gameObject()->SetActive(false);
  Icons.clear();
  const size_t n = row->Infos.size();
  // The slot at index 0 stands alone for a single good, while a pair uses the slots from index 1
  // on. With two goods, good 0 goes to giftIcons[1] and good 1 to giftIcons[2]; with one, the row
  // that holds the others is hidden as well. Any other number fills the slots from index 0.
  if (n == 2) {
    for (size_t k = 1; k < giftIcons.size(); ++k) Icons.push_back(giftIcons[k]);
  } else if (n == 1) {
    if (!giftIcons.empty()) Icons.push_back(giftIcons[0]);
    if (giftIcons.size() > 1 && giftIcons[1] && giftIcons[1]->parent()) giftIcons[1]->parent()->gameObject()->SetActive(false);
  } else {
    Icons = giftIcons;
  }
  // Bounded by both lists: surplus goods are not drawn, and surplus slots stay hidden.
  for (size_t k = 0; k < Icons.size() && k < n; ++k) {
    engine::Transform* slot = Icons[k].Get();
    if (!slot) continue;
    const GiftInfo& good = row->Infos[k];
    if (auto* frame = slot->gameObject()->GetComponent<engine::Image>(); frame && assets)
      frame->SetSprite(assets->GetGiftIconSprite(taken ? SlotTaken : SlotOpen));
    if (engine::Transform* mark = slot->Find("yesImage")) mark->gameObject()->SetActive(taken);
    engine::Image* iconImage = OfferGoodsView::ImageAt(slot, "icon");
    engine::Text* num = OfferGoodsView::TextAt(slot, "numText");
    switch (good.GoodsType) {
      case mc::GoodsType::DIYShin:
        // For a decoration GoodsValue is not an amount: together with the facility and order ids
        // it picks out the item.
        OfferGoodsView::Apply(OfferGoodsView::DecorationLook(assets, good.GoodsValue, good.FacilitiesId, good.OrderId), iconImage, num);
        break;
      case mc::GoodsType::RoleShred:
        if (iconImage && assets) iconImage->SetSprite(assets->GetVisitorSherd(OfferGoodsView::RoleShredSprite(good.GoodsId)));
        if (num) num->SetText(sys::Format("+{0}", good.GoodsValue));
        break;
      default:
        OfferGoodsView::Apply(OfferGoodsView::Look(assets, good.GoodsType, static_cast<float>(good.GoodsValue), false), iconImage, num);
        break;
    }
    slot->gameObject()->SetActive(true);
  }
  if (engine::Image* b = FreeImage.Get()) {
    // Killing a pulse leaves the badge at whatever size it had reached, so the scale goes back to
    // 1 before a new pulse starts or the badge is hidden.
    b->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (sequence) sequence->Kill();
    sequence = nullptr;
    b->gameObject()->SetActive(!taken);
    if (!taken) {
      engine::Transform* t = b->transform();
      sequence = engine::Tweens::Sequence();
      // One beat takes 0.1 + 0.1 + 0.15 = 0.35 s. Two beats and the 2 s rest make a cycle of 2.7
      // s, which repeats until the sequence is killed.
      for (int i = 0; i < 2; ++i) {
        sequence->Append(engine::TweenScale(t, 0.9f, 0.1f));
        sequence->Append(engine::TweenScale(t, 1.1f, 0.1f));
        sequence->Append(engine::TweenScale(t, 1.0f, 0.15f));
      }
      sequence->AppendInterval(2.0f);
      sequence->SetLoops(-1);
    }
  }
  engine::Ref<DailyPayItem> self(this);
  Utils::OnClick(payBtn.Get(), [self] {
    if (DailyPayItem* item = self.Get()) item->PayClick();
  });
}

// Follows the advert's readiness. Init sets no button sprite for an advert pack that is still
// open, so its green or black look comes from here.
void DailyPayItem::RefreshBtnUI(bool ready) {
  if (auto* track = Vosk::Service<TrackManager>(ThisScope())) track->ADBtnShow(AdID, ready);
  SetPressable(ready);
  SetButtonSprite(ready ? "btn_green" : "btn_black");
}

void DailyPayItem::PayClick() {
  const GiftConfig* row = giftConfig;
  if (!row) return;
  id = row->ChinaId;
  switch (row->CostType) {
    case mc::CostType::InApp:
      // Nothing is granted at this point; the press only hands the product id and the button's
      // position to the store manager.
      StoreIAPManager::I().OnPurchaseClicked(id, payBtn ? engine::Ref<engine::Transform>(payBtn->transform()) : nullptr);
      break;
    case mc::CostType::Ad: {
      auto* ads = Vosk::Service<ADManager>(ThisScope());
      if (!ads) return;
      engine::Ref<DailyPayItem> self(this);
      ads->ShowIncentiveVideo(AdID, [self](bool watched) {
        DailyPayItem* item = self.Get();
        // The answer comes after the video, when the card may be gone. An advert that was not
        // watched to the reward leaves the pack open and the button's tip untouched.
        if (!item || !watched) return;
        item->RewardAnima();
        GiftManager::I().SetDailyBtnTip(false);
      });
      break;
    }
    default: break;
  }
}

// Grants all goods of the pack, then updates the record, then informs the panel. The check at the
// top makes it pay once per pack and day, because the id is recorded below. Goods of a type not
// handled here are passed over without a reward line.
void DailyPayItem::RewardAnima() {
  const GiftConfig* row = giftConfig;
  Vosk::ILifeScope* scope = ThisScope();
  auto* save = Vosk::Service<MaroviaSaveModel>(scope);
  GiftManager& gifts = GiftManager::I();
  if (!row || !save || gifts.IsDailyPayId(row->ChinaId)) return;
  auto rewards = std::make_shared<DailyRewardList>();
  // Cleared so that a role left from an earlier grant is not revealed again when this pack holds
  // no shreds.
  showReplenishRoleType = mc::RoleType::None;
  constexpr auto reason = mc::AddPropertyType::gift_daily;
  for (const GiftInfo& good : row->Infos) {
    switch (good.GoodsType) {
      case mc::GoodsType::coin: {
        const int32_t coins = BuildingManager::I().ShopRewardCoin(good.GoodsValue);
        save->AddCoin(coins, reason, false, "");
        rewards->push_back(std::make_shared<RewardInfo>(good.GoodsType, coins));
        break;
      }
      case mc::GoodsType::diamond:
        save->AddDiamond(good.GoodsValue, reason, true, "");
        rewards->push_back(std::make_shared<RewardInfo>(good.GoodsType, good.GoodsValue));
        break;
      case mc::GoodsType::Oil:
        save->AddOil(good.GoodsValue, reason, true, "", false);
        rewards->push_back(std::make_shared<RewardInfo>(good.GoodsType, good.GoodsValue));
        break;
      case mc::GoodsType::EmployeeCertificate:
        save->AddEmployeeCertificate(good.GoodsValue, reason, "");
        rewards->push_back(std::make_shared<RewardInfo>(good.GoodsType, good.GoodsValue));
        break;
      case mc::GoodsType::DIYShin:
        BuildingManager::I().PresentedDiyItem(good.GoodsValue, good.FacilitiesId, good.OrderId);
        // The line counts one item, since GoodsValue here is part of the decoration's identity and
        // would show as a false quantity.
        rewards->push_back(std::make_shared<RewardInfo>(mc::GoodsType::DIYShin, 1));
        break;
      case mc::GoodsType::RoleShred: DailyItemShreds(scope, good.GoodsId, good.GoodsValue, *rewards, showReplenishRoleType); break;
      default: break;
    }
  }
  _rewardInfos = *rewards;
  // Both records must be written before the messages go out. If this pack takes the count from 2
  // to 3, a milestone that needs 3 is paid in the same reward window; with the order reversed it
  // would still look unreached.
  gifts.AddDailyPayId(row->ChinaId);
  gifts.ADDExpDemand();
  auto* executor = Vosk::Service<DailyGiftExecutor>(scope);
  Vosk::Send(executor, DailyGiftPanelMsg::RewardAnimation, rewards, showReplenishRoleType);
  // Slots post this message only when they claim something, so it is sent here as well to mark the
  // card as taken when no milestone was due.
  Vosk::Send(executor, DailyGiftPanelMsg::RefreshItemInfo);
}

// The listener's key holds a raw pointer to this card and the pulse loops endlessly on its badge,
// so both must end with the card.
void DailyPayItem::OnDestroy() {
  RemoveAdListener();
  if (sequence) sequence->Kill();
}

// ---- DailyBtn ----

DailyBtn::~DailyBtn() = default;
std::type_index DailyBtn::LifeScopeType() const { return Vosk::GameScopeType(); }

void DailyBtn::Init() {
  engine::Ref<DailyBtn> self(this);
  Utils::OnClick(gameObject()->GetComponent<engine::Button>(), [self] {
    DailyBtn* b = self.Get();
    Vosk::ILifeScope* scope = b ? b->ThisScope() : nullptr;
    // The panel's executor is looked up at the moment of the press, so nothing is held between
    // presses and a missing scope or executor makes the press do nothing.
    if (auto* panel = scope ? scope->Get<DailyGiftExecutor>(false) : nullptr) panel->Show({});
  });
  const auto& record = GiftManager::I().DailyGiftData;
  // Without a daily record the tip is hidden, the same as when the record says not to show it.
  if (engine::GameObject* tip = TagTips.Get()) tip->SetActive(record && record->IsShowTip);
  RefreshUI();
}

void DailyBtn::RefreshUI() {
  // Writes the current countdown text once; the button keeps no timer of its own, so the text
  // stands still until the next call.
  if (engine::Text* t = Time.Get()) t->SetText(GiftManager::I().SetDailyMaxTime());
}

void DailyBtn::ReadFields(const engine::ComponentFields& f) {
  f.Reference("Time", Time);
  f.Reference("TagTips", TagTips);
}

ENGINE_TEMPLATE_COMPONENT(DailyBtn, "DailyBtn");

}  // namespace Marovia
