/*
 * Draws one pass day at a time and turns taps into claims, purchases and day changes. TagClick is
 * the hub: it empties the lists of cards and marks, rebuilds them from the system's configured
 * rows, then sets the bars, the unlock notice and the fixed cards. Cards and tags hold a Ref to
 * the panel and reach the model through it, so Show must fetch the model and system before it sets
 * up any of them. Changes come back as messages to Invoke, which either rebuilds the current day
 * or refreshes the tags, the countdown and the minutes.
 */
#include "seasonal/halloween/HalloweenPanel.h"

#include <algorithm>

#include "common/utils/Utils.h"
#include "common/widgets/Shown.h"
#include "data/assets/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "framework/ui/UISystem.h"
#include "runtime/text/Formatter.h"
#include "seasonal/halloween/HalloweenModelManager.h"
#include "seasonal/halloween/HalloweenPanelMsg.h"
#include "seasonal/halloween/HalloweenSysManager.h"
#include "store/offers/StoreIAPManager.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/PopupCamera.h"

namespace Marovia {

namespace mc = MaroviaCommon;

namespace {

AssetsManager* HalloweenAssets(Vosk::ILifeScope* scope) { return scope ? scope->Get<AssetsManager>(true) : nullptr; }

// Gives null when the scope or the assets manager is missing; callers hand the result straight to
// SetSprite.
std::shared_ptr<engine::Sprite> HalloweenSprite(Vosk::ILifeScope* scope, const std::string& name) {
  AssetsManager* assets = HalloweenAssets(scope);
  return assets ? assets->GetHalloweenPanelSprite(name) : nullptr;
}

}  // namespace

// ---- the day tag ----

HalloweenTag::~HalloweenTag() = default;

// The click handler holds a Ref instead of the raw pointer, so a tap that arrives after the tag or
// the panel is gone does nothing.
void HalloweenTag::Init(int32_t day, HalloweenPanel* panel) {
  _day = day;
  panel_ = engine::Ref<HalloweenPanel>(panel);
  engine::Ref<HalloweenTag> self(this);
  Utils::OnClick(gameObject()->GetComponent<engine::Button>(), [self] {
    HalloweenTag* tag = self.Get();
    if (HalloweenPanel* p = tag ? tag->panel_.Get() : nullptr) p->TagClick(tag->_day);
  });
  RefreshUI();
}

// Without a panel or model the day counts as locked: the lock shows and the red point stays off.
// The red point also needs an open day, so a locked day never shows one.
void HalloweenTag::RefreshUI() {
  HalloweenPanel* panel = panel_.Get();
  HalloweenModelManager* model = panel ? panel->Model() : nullptr;
  const bool open = model && model->CheckIsUnlock(_day);
  SetActive(lockImage.Get(), !open);
  SetActive(tagTips.Get(), open && model->IsNeedShowRedPointByDay(_day));
}

ENGINE_COMPONENT_FIELDS(HalloweenTag, "HalloweenTag", [](engine::FieldList<HalloweenTag>& f) {
  f.Link("lockImage", &HalloweenTag::lockImage);
  f.Link("tagTips", &HalloweenTag::tagTips);
  f.Link("tagSelcet", &HalloweenTag::tagSelcet);
});

// ---- a reward card ----

HalloweenRewardItem::~HalloweenRewardItem() = default;

// index is the position in the day's configured rows for this card type, not a gift bag id;
// RefreshItem looks the id up. A card from the pool may have served another day, so each
// identifying field is set again before the refresh.
void HalloweenRewardItem::Init(int32_t day, int32_t index, HalloweenCardType cardType, bool isSuper,
                               HalloweenPanel* panel) {
  _day = day;
  _index = index;
  _cardType = cardType;
  _isSuper = isSuper;
  panel_ = engine::Ref<HalloweenPanel>(panel);
  engine::Ref<HalloweenRewardItem> self(this);
  Utils::OnClick(gameObject()->GetComponent<engine::Button>(), [self] {
    if (HalloweenRewardItem* item = self.Get()) item->OnClick();
  });
  RefreshItem();
}

// Works in two passes: the row's goods type picks picture, amount and size, then the reward state
// picks frame, overlays and opacity. It can be called again at any time. If the model, the system
// or the row is missing it returns early and the card keeps its former look and state.
void HalloweenRewardItem::RefreshItem() {
  HalloweenPanel* panel = panel_.Get();
  HalloweenModelManager* model = panel ? panel->Model() : nullptr;
  HalloweenSysManager* sys = panel ? panel->System() : nullptr;
  if (!model || !sys) return;
  const auto* rows = sys->GetRewardConfigByDay(static_cast<int32_t>(_cardType), _day);
  if (!rows || _index < 0 || _index >= static_cast<int32_t>(rows->size())) return;
  const HalloweenTimeRewardInfo& info = (*rows)[static_cast<size_t>(_index)];
  // The id and state are kept for OnClick, which judges a tap by what the card last showed.
  _giftBagId = info.GiftBagId;
  _rewardState = model->GetRewardState(_day, static_cast<int32_t>(_cardType), info.GiftBagId);
  Vosk::ILifeScope* scope = panel->ThisScope;
  AssetsManager* assets = HalloweenAssets(scope);
  std::shared_ptr<engine::Sprite> sprite;
  std::string amount;
  float scale = 1.0f;
  engine::Vector2 size{85.0f, 85.0f};
  bool shown = true;
  switch (info.GoodsType) {
    case mc::GoodsType::coin: sprite = assets ? assets->GetCommonSprite("img_get_resource_coin_1") : nullptr; break;
    case mc::GoodsType::diamond: sprite = assets ? assets->GetCommonSprite("img_get_resource_diamond_1") : nullptr; break;
    case mc::GoodsType::Oil: sprite = assets ? assets->GetCommonSprite("img_get_resource_gas_1") : nullptr; break;
    case mc::GoodsType::Visitor:
      sprite = assets ? assets->GetVisitorPopHeadSprite(static_cast<mc::RoleType>(info.GoodsId)) : nullptr;
      amount = "+1";
      break;
    case mc::GoodsType::MaroviaHead:
    // Head and skin share this branch. Their pictures are laid out large and scaled down: 270 by
    // 260 at 0.35 comes to about 94 by 91, close to the 85 by 85 of the other goods.
    case mc::GoodsType::Skin:
      sprite = HalloweenSprite(scope, info.GoodsType == mc::GoodsType::Skin ? "img_H_skin" : "img_H_head");
      amount = "+1";
      scale = 0.35f;
      size = {270.0f, 260.0f};
      break;
    default: shown = false; break;  // no picture rule: the template's look stays
  }
  if (shown) {
    // An amount still empty here means a countable good, so the configured value is shown: a
    // GoodsValue of 500 gives "+500".
    if (amount.empty()) amount = sys::Format("+{0}", info.GoodsValue);
    if (engine::Image* icon = rewardIcon.Get()) {
      icon->SetSprite(sprite);
      icon->transform()->SetLocalScale({scale, scale, 1.0f});
      if (auto* rect = dynamic_cast<engine::RectTransform*>(icon->transform())) rect->SetSizeDelta(size);
    }
    if (engine::Text* t = rewardNum.Get()) t->SetText(amount);
  }
  // All overlays go off first because the card may still carry those of an earlier state or day;
  // the switch below turns on just what the present state needs.
  SetActive(lockImage.Get(), false);
  SetActive(tagTips.Get(), false);
  SetActive(collectedImage.Get(), false);
  SetActive(vipLight.Get(), false);
  _alpha = 1.0f;
  const bool free = _cardType == HalloweenCardType::NormalCard;
  // Stays null for RewardState::None, and the frame then keeps the sprite it has.
  const char* frame = nullptr;
  switch (_rewardState) {
    case RewardState::Received:
      SetActive(collectedImage.Get(), true);
      _alpha = 0.5f;
      frame = free ? "ic_H_time_reward_free" : "ic_H_time_reward_vip_1";
      break;
    case RewardState::NotReceive:
      if (!free) SetActive(vipLight.Get(), true);
      SetActive(tagTips.Get(), true);
      frame = free ? "ic_H_time_reward_free" : "ic_H_time_reward_vip_1";
      break;
    // A reward not reached yet has the same frame in the free and the premium row; the other two
    // states choose the frame by row.
    case RewardState::NotReach:
      SetActive(lockImage.Get(), true);
      frame = "ic_H_time_reward";
      break;
    case RewardState::None: break;
  }
  if (engine::Image* img = frameImage.Get()) {
    if (frame) img->SetSprite(HalloweenSprite(scope, frame));
    // The opacity is written on each refresh, so a card that was faded to 0.5 as received returns
    // to 1 when it is used for another reward. The fade touches the frame image's colour, not the
    // icon's.
    engine::Color c = img->color();
    c.a = _alpha;
    img->SetColor(c);
  }
}

// Claims through the model and then reads the state back from it, so the card shows what the model
// recorded and does not assume that the claim succeeded.
void HalloweenRewardItem::OnClick() {
  if (_rewardState != RewardState::NotReceive) return;
  HalloweenPanel* panel = panel_.Get();
  HalloweenModelManager* model = panel ? panel->Model() : nullptr;
  if (!model) return;
  // Both Refs are taken before the claim and looked up again after it, so a card or panel that
  // went away during GetReward is not touched.
  engine::Ref<HalloweenRewardItem> self(this);
  engine::Ref<HalloweenPanel> panelRef(panel);
  model->GetReward(static_cast<int32_t>(_cardType), _day, _giftBagId);
  HalloweenRewardItem* item = self.Get();
  if (!item) return;
  item->RefreshItem();
  // A fixed card shows the same row as the last card of its scrolling list. Claiming through it
  // therefore asks for a rebuild of the day, so that the twin in the list changes too.
  if (item->_isSuper)
    if (HalloweenPanel* p = panelRef.Get()) Vosk::Send(p, HalloweenPanelMsg::RefreshRewardItem);
}

ENGINE_COMPONENT_FIELDS(HalloweenRewardItem, "HalloweenRewardItem", [](engine::FieldList<HalloweenRewardItem>& f) {
  f.Link("frameImage", &HalloweenRewardItem::frameImage);
  f.Link("rewardIcon", &HalloweenRewardItem::rewardIcon);
  f.Link("rewardNum", &HalloweenRewardItem::rewardNum);
  f.Link("lockImage", &HalloweenRewardItem::lockImage);
  f.Link("tagTips", &HalloweenRewardItem::tagTips);
  f.Link("collectedImage", &HalloweenRewardItem::collectedImage);
  f.Link("vipLight", &HalloweenRewardItem::vipLight);
});

// ---- an online-time mark ----

HalloweenTimeProgress::~HalloweenTimeProgress() = default;

// The minutes come from the free rows (card type 0), whose count also sets the number of marks.
// With no such row the time is 0, which shows as "0m" and counts as reached from the start.
void HalloweenTimeProgress::Init(int32_t day, int32_t index, bool isMax, HalloweenPanel* panel) {
  panel_ = engine::Ref<HalloweenPanel>(panel);
  _isMax = isMax;
  const auto* rows = panel && panel->System() ? panel->System()->GetRewardConfigByDay(0, day) : nullptr;
  OnLineTime = rows && index >= 0 && index < static_cast<int32_t>(rows->size()) ? (*rows)[static_cast<size_t>(index)].OnLineTime : 0;
  if (engine::Text* t = timeNum.Get()) t->SetText(std::to_string(OnLineTime) + "m");
  // A mark's bar runs from it towards the next mark, so the last mark has none.
  if (engine::RectTransform* bar = progress.Get()) bar->gameObject()->SetActive(!_isMax);
  // Needs panel_ set above, since the sprite is looked up through the panel's scope. It also
  // clears the reached picture of a reused mark.
  SetReached(false);
}

void HalloweenTimeProgress::SetReached(bool reached) {
  HalloweenPanel* panel = panel_.Get();
  if (engine::Image* mark = markImage.Get(); mark && panel)
    mark->SetSprite(HalloweenSprite(panel->ThisScope, reached ? "ic_H_time_1" : "ic_H_time_2"));
}

// Changes the width alone and caps it at progressMax: with a maximum of 115, a width of 140
// becomes 115. There is no lower cap, so callers must pass zero or more.
void HalloweenTimeProgress::SetProgress(float width) {
  if (_isMax) return;
  if (engine::RectTransform* bar = progress.Get()) {
    engine::Vector2 size = bar->sizeDelta();
    size.x = std::min(width, progressMax);
    bar->SetSizeDelta(size);
  }
}

ENGINE_COMPONENT_FIELDS(HalloweenTimeProgress, "HalloweenTimeProgress", [](engine::FieldList<HalloweenTimeProgress>& f) {
  f.Value("progressMax", &HalloweenTimeProgress::progressMax);
  f.Link("markImage", &HalloweenTimeProgress::markImage);
  f.Link("progress", &HalloweenTimeProgress::progress);
  f.Link("timeNum", &HalloweenTimeProgress::timeNum);
});

// ---- the panel ----

HalloweenPanel::~HalloweenPanel() {
  // The sequence animates the unlock view's transform, so it must not run on after the panel.
  if (_unlockSeq) _unlockSeq->Kill();
}

void HalloweenPanel::ReadFields(const engine::ComponentFields& f) {
  UIPanel::ReadFields(f);
  f.Reference("closeBtn", closeBtn);
  f.Reference("payBtn", payBtn);
  f.Reference("descBtn", descBtn);
  f.Reference("ruleImageBtn", ruleImageBtn);
  // The order of this list matters: entry i belongs to day i + 1 in ShowRuleImage. The banners
  // list follows the same rule in TagClick.
  f.ReferenceList("ruleContents", ruleContents);
  f.Reference("activityTimeText", activityTimeText);
  f.Reference("onlineTimeText", onlineTimeText);
  f.Reference("priceText", priceText);
  f.Reference("unlockText", unlockText);
  f.Reference("unlockTitleText", unlockTitleText);
  f.Reference("dayTitleText", dayTitleText);
  f.Reference("freeContent", freeContent);
  f.Reference("timeContent", timeContent);
  f.Reference("vipContent", vipContent);
  f.Reference("tagBar", tagBar);
  f.Reference("rewardItem", rewardItem);
  f.Reference("timeItem", timeItem);
  f.Reference("superRewardCon", superRewardCon);
  f.Reference("superRewardFree", superRewardFree);
  f.Reference("superRewardVip", superRewardVip);
  f.ReferenceList("banners", banners);
  f.Reference("unlockView", unlockView);
  f.Reference("freeRowIcon", freeRowIcon);
  f.Reference("vipRowIcon", vipRowIcon);
  f.Reference("scrollRect", scrollRect);
}

// The optional first argument is the day to open on. The order matters: model and system first,
// then the tags, then TagClick, which highlights one of those tags, and last the rule picture,
// which needs the current day.
void HalloweenPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  model_ = ThisScope ? ThisScope->Get<HalloweenModelManager>(true) : nullptr;
  sys_ = ThisScope ? ThisScope->Get<HalloweenSysManager>(true) : nullptr;
  _closing = false;
  // Both pauses are made under PanelName, the name OnHide uses to resume; a different name on
  // either side would break the pairing.
  PopupCamera::Pause(ThisScope, true, PanelName);
  PopupCamera::PauseGame(PanelName);
  if (engine::Text* t = activityTimeText.Get()) t->SetText(model_ ? model_->ActivityCutTime() : std::string());
  SetActive(rewardItem ? rewardItem->gameObject() : nullptr, false);
  SetActive(timeItem ? timeItem->gameObject() : nullptr, false);
  SetActive(unlockView.Get(), false);
  SetActive(ruleImageBtn.Get(), false);
  engine::Ref<HalloweenPanel> self(this);
  Utils::OnClick(closeBtn ? closeBtn->GetComponent<engine::Button>() : nullptr, [self] {
    if (HalloweenPanel* p = self.Get()) p->Close();
  });
  Utils::OnClick(payBtn ? payBtn->GetComponent<engine::Button>() : nullptr, [self] {
    if (HalloweenPanel* p = self.Get()) p->PayClick();
  });
  Utils::OnClick(descBtn ? descBtn->GetComponent<engine::Button>() : nullptr, [self] {
    // The day is read when the button is tapped, so the rule picture fits the day then on show and
    // not the one the panel opened with.
    if (HalloweenPanel* p = self.Get()) p->ShowRuleImage(p->_curDay);
  });
  Utils::OnClick(ruleImageBtn ? ruleImageBtn->GetComponent<engine::Button>() : nullptr, [self] {
    if (HalloweenPanel* p = self.Get()) SetActive(p->ruleImageBtn.Get(), false);
  });
  if (engine::ScrollRect* scroll = scrollRect.Get()) {
    // Clearing first leaves one scroll listener, even if Show runs again on the same panel.
    scroll->onValueChanged().RemoveAllListeners();
    scroll->onValueChanged().AddListener([self](engine::Vector2) {
      if (HalloweenPanel* p = self.Get()) p->ApplyScrollRule();
    });
  }
  // The n-th tag shows the n-th configured day.
  tags.clear();
  std::vector<int32_t> days = sys_ ? sys_->GetCanReceiveRewardDays() : std::vector<int32_t>{};
  if (engine::RectTransform* bar = tagBar.Get()) {
    size_t n = 0;
    // Stops at the end of the shorter list. A child without a tag component is passed over without
    // using up a day: with children tag, plain, tag and days 1, 2, 3, the tags get days 1 and 2.
    for (int32_t i = 0; i < bar->childCount() && n < days.size(); ++i) {
      engine::Transform* child = bar->GetChild(i);
      auto* tag = child ? child->gameObject()->GetComponent<HalloweenTag>() : nullptr;
      if (!tag) continue;
      tag->Init(days[n++], this);
      tags.emplace_back(tag);
    }
  }
  TagClick(args.empty() ? 1 : sys::ArgAt<int32_t>(args, 0));
  // The flag reads the other way round from its name: true means the panel has been opened before.
  // It is set and saved before the picture appears, so a later opening of the same record skips
  // it.
  if (model_ && model_->HalloweenSaveData() && !model_->HalloweenSaveData()->isFirstOpenPanel) {
    model_->HalloweenSaveData()->isFirstOpenPanel = true;
    model_->SaveData();
    ShowRuleImage(_curDay);
  }
  isTweenEnd = true;  // no entrance is played: the back key reaches the panel at once
}

// Creates the pools on first use, so it must run before the two Create methods, which make nothing
// without them. The lists are emptied after the return, because a pooled object may be handed out
// again for another day. The fixed cards are not in these lists and never go to the pool.
void HalloweenPanel::ClearDay() {
  if (!cardPool_ && rewardItem) cardPool_ = std::make_unique<ObjPool<HalloweenRewardItem>>(rewardItem->gameObject());
  if (!markPool_ && timeItem) markPool_ = std::make_unique<ObjPool<HalloweenTimeProgress>>(timeItem->gameObject());
  for (auto* list : {&normalCards, &vipCards})
    for (const auto& item : *list)
      if (HalloweenRewardItem* i = item.Get(); i && cardPool_) cardPool_->Return(i);
  for (const auto& mark : timeProgressesList)
    if (HalloweenTimeProgress* m = mark.Get(); m && markPool_) markPool_->Return(m);
  normalCards.clear();
  vipCards.clear();
  timeProgressesList.clear();
}

// Shows a day from scratch, and is also the way to redraw the current day after a purchase or
// claim. Each call puts the scroll back at its left end and, for a locked day, plays the unlock
// notice again.
void HalloweenPanel::TagClick(int32_t day) {
  _curDay = day;
  ClearDay();
  for (const auto& tag : tags)
    if (HalloweenTag* t = tag.Get()) SetActive(t->tagSelcet.Get(), t->Day() == day);
  CreateRewardScrollView(day);
  CreateTimeProgree(day);
  if (engine::ScrollRect* scroll = scrollRect.Get())
    if (engine::RectTransform* content = scroll->content()) {
      engine::Vector2 p = content->anchoredPosition();
      p.x = 0.0f;
      content->SetAnchoredPosition(p);
    }
  // The share of the scroll range that one free card stands for: 5 cards give 0.2. An empty list
  // gives 1 and avoids a division by zero.
  itemF = normalCards.empty() ? 1.0f : 1.0f / static_cast<float>(normalCards.size());
  for (size_t i = 0; i < banners.size(); ++i) SetActive(banners[i].Get(), static_cast<int32_t>(i) + 1 == day);
  ShowUnlockTextView();
  // Reused bars keep their old width, and RefreshOnLineTime leaves bars beyond the current minute
  // untouched, so all of them must start from zero.
  for (const auto& mark : timeProgressesList)
    if (HalloweenTimeProgress* m = mark.Get()) m->SetProgress(0.0f);
  RefreshOnLineTime();
  // Has to come after itemF and the card list are renewed, as it computes its limit from both.
  ApplyScrollRule();
}

// Fills both rows, free (0) and premium (1), and points the fixed card of each row at its grand
// prize. The price and the product id come from the day's premium row.
void HalloweenPanel::CreateRewardScrollView(int32_t day) {
  if (!sys_ || !model_) return;
  if (engine::Image* icon = freeRowIcon.Get()) icon->SetSprite(HalloweenSprite(ThisScope, "ic_H_time_free_" + std::to_string(day)));
  if (engine::Image* icon = vipRowIcon.Get()) icon->SetSprite(HalloweenSprite(ThisScope, "ic_H_time_vip_" + std::to_string(day)));
  SetActive(payBtn.Get(), !model_->IsVipCardByDay(day));
  if (const HalloweenTimePassConfig* vip = sys_->GetRowConfig(day, 1))
    if (engine::Text* t = priceText.Get()) {
      const ProductData* product = StoreIAPManager::I().GetProductData(vip->PayID);
      // Until the store has data for the product, the button reads "Buy" in place of a price.
      t->SetText(product ? product->Price : std::string("Buy"));
    }
  for (int32_t card : {0, 1}) {
    const auto* rows = sys_->GetRewardConfigByDay(card, day);
    if (!rows || rows->empty() || !rewardItem) continue;
    const auto type = static_cast<HalloweenCardType>(card);
    engine::RectTransform* parent = card == 0 ? freeContent.Get() : vipContent.Get();
    auto& list = card == 0 ? normalCards : vipCards;
    const int32_t n = static_cast<int32_t>(rows->size());
    // With no parent or pool the list stays empty, but the fixed card below is still set up. i
    // follows the configured rows even when the pool yields nothing, so the later cards keep their
    // right index.
    for (int32_t i = 0; i < n && parent && cardPool_; ++i) {
      HalloweenRewardItem* item = cardPool_->PopInto(parent);
      if (!item) continue;
      item->gameObject()->SetName(std::string(card == 0 ? "freeCard_" : "vipCard_") +
                                  std::to_string((*rows)[static_cast<size_t>(i)].GiftBagId));
      list.emplace_back(item);
      item->Init(day, i, type, false, this);
    }
    // The grand prize is the day's last row: with 5 rows the fixed card gets index 4, the same as
    // the last card in the list.
    if (HalloweenRewardItem* fixed = (card == 0 ? superRewardFree : superRewardVip).Get()) fixed->Init(day, n - 1, type, true, this);
  }
}

// One mark for each free row, in the same order; RefreshOnLineTime relies on their minutes rising
// from left to right.
void HalloweenPanel::CreateTimeProgree(int32_t day) {
  const auto* rows = sys_ ? sys_->GetRewardConfigByDay(0, day) : nullptr;
  if (!rows || !markPool_ || !timeContent) return;
  const int32_t n = static_cast<int32_t>(rows->size());
  for (int32_t i = 0; i < n; ++i) {
    HalloweenTimeProgress* mark = markPool_->PopInto(timeContent.Get());
    if (!mark) continue;
    mark->gameObject()->SetName("timeMark_" + std::to_string(i));
    mark->Init(day, i, i == n - 1, this);
    timeProgressesList.emplace_back(mark);
  }
}

// Sets the marks and bars for the day's minutes in two passes: the first finds the first mark not
// reached, the second fills the bars before it. With marks at 10, 20 and 40 and t = 25, firstShort
// is 2: bar 0 is full and bar 1 gets (25 - 20) / (40 - 20), a quarter of its width.
void HalloweenPanel::RefreshOnLineTime() {
  if (!model_ || !sys_) return;
  const int32_t t = model_->GetOnlineTimeByDay(_curDay);
  if (engine::Text* text = onlineTimeText.Get())
    text->SetText(t < sys_->GetMaxOnLineTimeByDay(_curDay) ? HudText::Format("Halloween_des_rule2", sys::MakeArgs(t))
                                                          : std::string("Max"));
  const size_t n = timeProgressesList.size();
  // The value n stands for "every mark reached", and then the second pass fills all the bars. With
  // no marks at all it is 0, so the method returns before that pass.
  size_t firstShort = n;
  for (size_t i = 0; i < n; ++i) {
    HalloweenTimeProgress* m = timeProgressesList[i].Get();
    if (!m) continue;
    m->SetReached(m->OnLineTime <= t);
    if (firstShort == n && t < m->OnLineTime) firstShort = i;
  }
  if (firstShort == 0) return;  // below the first mark nothing is filled
  for (size_t i = 0; i < n; ++i) {
    HalloweenTimeProgress* m = timeProgressesList[i].Get();
    if (!m) continue;
    if (firstShort == n || i + 1 < firstShort) {
      m->SetProgress(m->progressMax);
    } else if (i + 1 == firstShort) {
      const HalloweenTimeProgress* next = timeProgressesList[firstShort].Get();
      const int32_t span = next ? next->OnLineTime - m->OnLineTime : 0;
      // Here this mark is reached and the next is not, so the fraction runs from 0 up to just
      // under 1.
      m->SetProgress(span > 0 ? m->progressMax * static_cast<float>(t - m->OnLineTime) / static_cast<float>(span) : 0.0f);
    }
  }
}

// Also renews _isUnlock and the day's title, which apply to open days too; the notice itself
// appears for a locked day.
void HalloweenPanel::ShowUnlockTextView() {
  _isUnlock = model_ && model_->CheckIsUnlock(_curDay);
  const std::string title = model_ ? model_->PassTitleStr(_curDay) : std::string();
  if (engine::Text* t = dayTitleText.Get()) t->SetText(title);
  // An earlier notice may still be running. Its last step would hide the view in the middle of the
  // new notice, so it is stopped first.
  if (_unlockSeq) _unlockSeq->Kill();
  _unlockSeq.reset();
  engine::GameObject* view = unlockView.Get();
  if (_isUnlock || !view) {
    SetActive(view, false);
    return;
  }
  if (engine::Text* t = unlockTitleText.Get()) t->SetText(title);
  // The time left is shown as whole hours, days included, plus the remaining minutes: 1 day 2
  // hours 30 minutes gives 26 and 30. They are the second and third arguments of the text; the
  // first is left empty.
  const sys::TimeSpan left = model_ ? model_->GetNeedHoursByDay(_curDay) : sys::TimeSpan::Zero();
  if (engine::Text* t = unlockText.Get())
    t->SetText(HudText::Format("Halloween_des_unlocktime",
                               sys::MakeArgs(std::string(), static_cast<int32_t>(left.TotalHours()), left.Minutes())));
  // Grows from a tenth to full size in 0.3 seconds with a slight overshoot, stays for 2.5 seconds
  // and is then hidden, about 2.8 seconds in all.
  view->transform()->SetLocalScale({0.1f, 0.1f, 1.0f});
  view->SetActive(true);
  _unlockSeq = engine::Tweens::Sequence();
  _unlockSeq->Append(engine::TweenScale(view->transform(), 1.0f, 0.3f)->SetEase(engine::Ease::OutBack));
  _unlockSeq->AppendInterval(2.5f);
  engine::Ref<HalloweenPanel> self(this);
  _unlockSeq->AppendCallback([self] {
    if (HalloweenPanel* p = self.Get()) SetActive(p->unlockView.Get(), false);
  });
}

// Shows the fixed cards until the scroll nears its end, where the list's own last card takes over.
// The limit is 1 - 1/n: with 5 free cards they show below 0.8. With one card the limit is 0 and
// with none it is -1, so at position 0 they are hidden.
void HalloweenPanel::ApplyScrollRule() {
  engine::ScrollRect* scroll = scrollRect.Get();
  const float position = scroll ? scroll->horizontalNormalizedPosition() : 0.0f;
  SetActive(superRewardCon.Get(), position < itemF * static_cast<float>(normalCards.size()) - itemF);
}

// On a locked day a tap replays the unlock notice and starts no purchase. Nothing is redrawn here
// after a purchase; that happens when OnUserByVipSuccess reaches Invoke.
void HalloweenPanel::PayClick() {
  if (!model_ || !sys_) return;
  if (!model_->CheckIsUnlock(_curDay)) {
    ShowUnlockTextView();
    return;
  }
  if (const HalloweenTimePassConfig* vip = sys_->GetRowConfig(_curDay, 1))
    StoreIAPManager::I().OnPurchaseClicked(vip->PayID, nullptr);
}

void HalloweenPanel::ShowRuleImage(int32_t day) {
  SetActive(ruleImageBtn.Get(), true);
  // A day with no entry in the list leaves the picture open with all its contents hidden.
  for (size_t i = 0; i < ruleContents.size(); ++i) SetActive(ruleContents[i].Get(), static_cast<int32_t>(i) + 1 == day);
}

void HalloweenPanel::RefreshTags() {
  for (const auto& tag : tags)
    if (HalloweenTag* t = tag.Get()) t->RefreshUI();
}

// Messages not listed in the switch are ignored.
void HalloweenPanel::Invoke(int32_t msgID, const sys::Args& args) {
  using M = HalloweenPanelMsg;
  switch (static_cast<M>(msgID)) {
    case M::InvokeHidePanel: Close(); break;
    case M::OnUserByVipSuccess: TagClick(_curDay); break;
    // The countdown arrives as finished text in the first argument. The minutes are updated in
    // place without rebuilding the day, so the player's scroll position is kept.
    case M::RefreshActivityTime:
      if (engine::Text* t = activityTimeText.Get(); t && !args.empty()) t->SetText(sys::ArgAt<std::string>(args, 0));
      RefreshOnLineTime();
      break;
    case M::RefreshRewardItem:
      // Redraws the cards first and then the tags, since a claim can also change a day's red
      // point.
      TagClick(_curDay);
      RefreshTags();
      break;
    case M::RefreshHalloweenTag: RefreshTags(); break;
  }
}

// The flag lets one hide request through, so a second tap or an InvokeHidePanel message during
// closing has no effect. Show clears it.
void HalloweenPanel::Close() {
  if (_closing) return;
  _closing = true;
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, true, true);
}

// Undoes what Show set up: the pause, the scroll listener and any running notice, whose callback
// would otherwise still be pending. The panel's atlas is released here too, and the base class
// finishes last.
void HalloweenPanel::OnHide() {
  PopupCamera::Resume(ThisScope, PanelName);
  if (_unlockSeq) _unlockSeq->Kill();
  _unlockSeq.reset();
  if (AssetsManager* assets = HalloweenAssets(ThisScope)) assets->ReleaseHalloweenPanelAtlas();
  if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->onValueChanged().RemoveAllListeners();
  UIPanel::OnHide();
}

ENGINE_TEMPLATE_COMPONENT(HalloweenPanel, "HalloweenPanel");

}  // namespace Marovia
