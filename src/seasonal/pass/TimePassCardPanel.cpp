/*
 * Draws the online-time pass: a column of day tags, the free and premium reward rows of the
 * selected day, and a time bar between the marks. TagClick is the centre of it, as opening the
 * panel, choosing a tag and a RefreshRewardState message all lead there, and it rebuilds the day
 * from the model and the tables. The panel keeps no progress of its own; item states are read back
 * from the model on each refresh. Reward items and bar segments come from pools and are reused
 * between days, so their Init must set again whatever an earlier use changed. Clicks and tween
 * callbacks hold checked references, because a widget may be gone when they run.
 */
#include "seasonal/pass/TimePassCardPanel.h"

#include <algorithm>

#include "common/time/TimeSystem.h"
#include "common/utils/Utils.h"
#include "common/widgets/Shown.h"
#include "data/assets/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "framework/ui/UISystem.h"
#include "runtime/text/Formatter.h"
#include "seasonal/pass/TimePassCardModelManager.h"
#include "seasonal/pass/TimePassCardPanelMsg.h"
#include "seasonal/pass/TimePassCardSysManager.h"
#include "store/offers/StoreIAPManager.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/ToastUIExecutor.h"

namespace Marovia {

namespace mc = MaroviaCommon;

namespace {

// Colour is read, changed and written back so that the tint's other channels survive.
void TimePassSetAlpha(engine::Image* image, float alpha) {
  if (!image) return;
  engine::Color c = image->color();
  c.a = alpha;
  image->SetColor(c);
}

// The texts of a day that is not open yet: hours and minutes until it opens.
std::string TimePassUnlockText(const sys::TimeSpan& left) {
  // TotalHours includes whole days while Minutes is just the remainder: 1 day, 6 hours and 15
  // minutes gives 30 and 15.
  return HudText::Format("Halloween_des_unlocktime",
                         sys::MakeArgs(std::string(), static_cast<int32_t>(left.TotalHours()), left.Minutes()));
}

}  // namespace

// Picks the picture, text and size for a goods kind and applies them to whichever of the two
// widgets exists. An unlisted kind returns false before either widget is touched, so they keep
// what they showed.
bool TimePassShowGoods(Vosk::ILifeScope* scope, const TimePassCardRewardInfo& reward, engine::Image* icon,
                       engine::Text* amount) {
  AssetsManager* assets = scope ? scope->Get<AssetsManager>(true) : nullptr;
  std::shared_ptr<engine::Sprite> sprite;
  std::string text;
  float scale = 1.0f;
  engine::Vector2 size{85.0f, 85.0f};
  switch (reward.GoodsType) {
    case mc::GoodsType::coin:
    case mc::GoodsType::diamond:
    case mc::GoodsType::Oil: {
      const char* name = reward.GoodsType == mc::GoodsType::coin      ? "img_get_resource_coin_1"
                         : reward.GoodsType == mc::GoodsType::diamond ? "img_get_resource_diamond_1"
                                                                      : "img_get_resource_gas_1";
      if (assets) sprite = assets->GetCommonSprite(name);
      text = sys::Format("+{0}", reward.GoodsValue);
      break;
    }
    case mc::GoodsType::Visitor:
      if (assets) sprite = assets->GetVisitorPopHeadSprite(static_cast<mc::RoleType>(reward.GoodsId));
      text = "+1";
      break;
    case mc::GoodsType::MaroviaHead:
      if (assets) sprite = assets->GetPersonaliconUI(sys::EnumToString(static_cast<mc::PlayerHeadType>(reward.GoodsId)));
      text = "+1";
      // Head pictures get a larger box with a smaller scale: 270 by 260 at 0.35 comes to about 94
      // by 91, close to the 85 by 85 of the other goods.
      scale = 0.35f;
      size = {270.0f, 260.0f};
      break;
    default: return false;
  }
  if (icon) {
    icon->SetSprite(sprite);
    // Scale and size are written for all kinds, not just heads, since a pooled item that last
    // showed a head would otherwise keep its small scale.
    icon->transform()->SetLocalScale({scale, scale, 1.0f});
    if (auto* rect = dynamic_cast<engine::RectTransform*>(icon->transform())) rect->SetSizeDelta(size);
  }
  if (amount) amount->SetText(text);
  return true;
}

// ---- the day tag ----

TimePassTag::~TimePassTag() = default;

// Ties a cloned tag to its day and panel. The click handler reaches both through checked
// references, so a click after the tag or panel is gone does nothing.
void TimePassTag::Init(int32_t day, TimePassCardPanel* panel) {
  _day = day;
  panel_ = engine::Ref<TimePassCardPanel>(panel);
  engine::Ref<TimePassTag> self(this);
  Utils::OnClick(gameObject()->GetComponent<engine::Button>(), [self] {
    TimePassTag* tag = self.Get();
    if (TimePassCardPanel* p = tag ? tag->panel_.Get() : nullptr) p->TagClick(tag->_day);
  });
  // Comes last because the redraw reads the day and the panel set above.
  RefreshUI();
}

// Redraws the tag from the model: the lock for a closed day, the red point for an open day with
// something to claim. A missing model counts as closed.
void TimePassTag::RefreshUI() {
  TimePassCardPanel* panel = panel_.Get();
  TimePassCardModelManager* model = panel ? panel->Model() : nullptr;
  TimePassCardSysManager* sys = panel ? panel->System() : nullptr;
  const bool open = model && model->CheckDayIsUnlock(_day);
  if (engine::Image* image = tagImage.Get(); image && sys) image->SetSprite(sys->PassTagIcon(_day));
  SetActive(lockImage.Get(), !open);
  SetActive(tagTips.Get(), open && model->IsNeedShowRedPointByDay(_day));
  // This puts an open tag back to its unselected look, so whoever refreshes the selected tag must
  // select it again afterwards, as Invoke does through TagClick.
  if (engine::Image* bg = tagBgImage.Get(); bg && sys)
    bg->SetSprite(sys->GetTimePassCardSprite(open ? "btn_online_time_pass_tag_normal" : "btn_online_time_pass_tag_locked"));
}

void TimePassTag::SetSelected(bool selected) {
  TimePassCardPanel* panel = panel_.Get();
  TimePassCardSysManager* sys = panel ? panel->System() : nullptr;
  const bool open = panel && panel->Model() && panel->Model()->CheckDayIsUnlock(_day);
  if (!open) return;  // a locked tag keeps its look
  if (engine::Image* bg = tagBgImage.Get(); bg && sys)
    bg->SetSprite(sys->GetTimePassCardSprite(selected ? "btn_online_time_pass_tag_selected" : "btn_online_time_pass_tag_normal"));
}

// The quoted names are the keys under which the template supplies these references, so renaming
// one here means renaming it in the template as well.
ENGINE_COMPONENT_FIELDS(TimePassTag, "TimePassTag", [](engine::FieldList<TimePassTag>& f) {
  f.Link("tagImage", &TimePassTag::tagImage);
  f.Link("lockImage", &TimePassTag::lockImage);
  f.Link("tagTips", &TimePassTag::tagTips);
  f.Link("tagBgImage", &TimePassTag::tagBgImage);
});

// ---- a reward ----

TimePassRewardItem::~TimePassRewardItem() = default;

// Runs each time the item is taken from the pool, so day, gift, row and click handler are all
// replaced before the redraw that uses them.
void TimePassRewardItem::Init(int32_t day, int32_t giftId, TimePassCardType cardType, TimePassCardPanel* panel) {
  _day = day;
  _giftId = giftId;
  _cardType = cardType;
  panel_ = engine::Ref<TimePassCardPanel>(panel);
  engine::Ref<TimePassRewardItem> self(this);
  Utils::OnClick(gameObject()->GetComponent<engine::Button>(), [self] {
    if (TimePassRewardItem* item = self.Get()) item->GetRewardClick();
  });
  RefreshItem();
}

// Switches the three markers off first and then lets the state turn on at most one. Without that
// reset a reused item could show a lock and a red point together.
void TimePassRewardItem::RefreshItem() {
  TimePassCardPanel* panel = panel_.Get();
  TimePassCardModelManager* model = panel ? panel->Model() : nullptr;
  TimePassCardSysManager* sys = panel ? panel->System() : nullptr;
  if (!model || !sys) return;
  // The state is kept in the item, and GetRewardClick decides by this copy. It is as fresh as the
  // last refresh.
  _state = model->GetRewardState(_day, static_cast<int32_t>(_cardType), _giftId);
  if (const TimePassCardRewardInfo* reward = sys->RewardInfo(_day, _cardType, _giftId))
    TimePassShowGoods(panel->ThisScope, *reward, rewardIcon.Get(), rewardNum.Get());
  SetActive(lockImage.Get(), false);
  SetActive(tagTips.Get(), false);
  SetActive(collectedImage.Get(), false);
  // The normal alpha is set before the switch, so an item that was faded as received returns to it
  // when reused.
  _alpha = NotReceivedAlpha;
  const bool free = _cardType == TimePassCardType::NormalCard;
  const char* light = free ? "btn_online_time_pass_reward_free_light" : "btn_online_time_pass_reward_pro_light";
  const char* dark = free ? "btn_online_time_pass_reward_free_dark" : "btn_online_time_pass_reward_pro_dark";
  const char* background = nullptr;
  switch (_state) {
    case RewardState::Received:
      SetActive(collectedImage.Get(), true);
      _alpha = ReceivedAlpha;
      background = light;
      break;
    case RewardState::NotReach:
      SetActive(lockImage.Get(), true);
      background = dark;
      break;
    case RewardState::NotReceive:
      SetActive(tagTips.Get(), true);
      background = light;
      break;
    // A reward unknown to the record gets no marker and keeps the background picture it had.
    case RewardState::None: break;
  }
  if (engine::Image* bg = itemImage.Get()) {
    if (background) bg->SetSprite(sys->GetTimePassCardSprite(background));
    TimePassSetAlpha(bg, _alpha);
  }
}

void TimePassRewardItem::GetRewardClick() {
  // A cheap first test on the stored copy; GetReward checks the record itself again before it
  // gives anything.
  if (_state != RewardState::NotReceive) return;
  TimePassCardPanel* panel = panel_.Get();
  TimePassCardModelManager* model = panel ? panel->Model() : nullptr;
  if (!model) return;
  // Taken before the claim, because the claim sends RefreshRewardState and the panel answers that
  // by rebuilding the day this item belongs to.
  engine::Ref<TimePassRewardItem> self(this);
  model->GetReward(_day, static_cast<int32_t>(_cardType), _giftId);
  // The model's refresh may have rebuilt the day, destroying this item.
  if (TimePassRewardItem* item = self.Get()) item->RefreshItem();
}

ENGINE_COMPONENT_FIELDS(TimePassRewardItem, "TimePassRewardItem", [](engine::FieldList<TimePassRewardItem>& f) {
  f.Link("itemImage", &TimePassRewardItem::itemImage);
  f.Link("rewardIcon", &TimePassRewardItem::rewardIcon);
  f.Link("rewardNum", &TimePassRewardItem::rewardNum);
  f.Link("lockImage", &TimePassRewardItem::lockImage);
  f.Link("tagTips", &TimePassRewardItem::tagTips);
  f.Link("collectedImage", &TimePassRewardItem::collectedImage);
});

// ---- a bar segment ----

TimePassCardProgress::~TimePassCardProgress() = default;

// Sets up one time mark and the bar that leads from it to the next mark. The last mark has no next
// one, so its bar is hidden.
void TimePassCardProgress::Init(int32_t day, int32_t timeIndex, bool last, int32_t onLineTime, TimePassCardPanel* panel) {
  (void)day;
  (void)timeIndex;
  panel_ = engine::Ref<TimePassCardPanel>(panel);
  isMax = last;
  OnLineTime = onLineTime;
  if (engine::Text* t = timeNum.Get()) t->SetText(std::to_string(onLineTime) + "m");
  if (engine::RectTransform* bar = progress.Get()) bar->gameObject()->SetActive(!isMax);
  // Starts as locked, which also clears the look left by an earlier use; RefreshOnLineTime then
  // sets the real state.
  SetReached(false);
}

void TimePassCardProgress::SetReached(bool reached) {
  TimePassCardPanel* panel = panel_.Get();
  if (engine::Image* mark = timeImage.Get(); mark && panel && panel->System())
    mark->SetSprite(panel->System()->GetTimePassCardSprite(reached ? "ic_online_time_pass_time_unlocked"
                                                                   : "ic_online_time_pass_time_locked"));
}

// Changes the width and keeps the height. The cap at progressMax stops the bar from running past
// the next mark, and the last segment ignores the call.
void TimePassCardProgress::SetProgress(float width) {
  if (isMax) return;
  if (engine::RectTransform* bar = progress.Get()) {
    engine::Vector2 size = bar->sizeDelta();
    size.x = std::min(width, progressMax);
    bar->SetSizeDelta(size);
  }
}

ENGINE_COMPONENT_FIELDS(TimePassCardProgress, "TimePassCardProgress", [](engine::FieldList<TimePassCardProgress>& f) {
  // A plain number from the template, unlike the references below: the bar width that stands for
  // the full way to the next mark.
  f.Value("progressMax", &TimePassCardProgress::progressMax);
  f.Link("timeImage", &TimePassCardProgress::timeImage);
  f.Link("progress", &TimePassCardProgress::progress);
  f.Link("timeNum", &TimePassCardProgress::timeNum);
});

// ---- the big reward ----

SuperRewardItem::~SuperRewardItem() = default;

void SuperRewardItem::Init(Vosk::ILifeScope* scope, const TimePassCardRewardInfo& reward) {
  TimePassShowGoods(scope, reward, rewardIcon.Get(), rewardNum.Get());
}

ENGINE_COMPONENT_FIELDS(SuperRewardItem, "SuperRewardItem", [](engine::FieldList<SuperRewardItem>& f) {
  f.Link("rewardIcon", &SuperRewardItem::rewardIcon);
  f.Link("rewardNum", &SuperRewardItem::rewardNum);
});

// ---- the panel ----

TimePassCardPanel::~TimePassCardPanel() {
  // Kills a tip animation still playing, so that its tween does not go on to a view that is being
  // destroyed.
  if (_tipSeq) _tipSeq->Kill();
}

// The base class reads its own fields first. The quoted names have to match those in the template.
void TimePassCardPanel::ReadFields(const engine::ComponentFields& f) {
  UIPanel::ReadFields(f);
  f.Reference("closeBtn", closeBtn);
  f.Reference("payBtn", payBtn);
  f.Reference("timeText", timeText);
  f.Reference("onlineTimeText", onlineTimeText);
  f.Reference("payText", payText);
  f.Reference("startTipsTxt1", startTipsTxt1);
  f.Reference("startTipsTxt2", startTipsTxt2);
  f.Reference("freeContent", freeContent);
  f.Reference("vipContent", vipContent);
  f.Reference("timeContent", timeContent);
  f.Reference("timePassTag", timePassTag);
  f.Reference("timePassRewardItem", timePassRewardItem);
  f.Reference("timePassCardProgress", timePassCardProgress);
  f.Reference("superRewardCon", superRewardCon);
  f.Reference("superRewardVipItem", superRewardVipItem);
  f.Reference("switchTagGroup", switchTagGroup);
  f.Reference("startTipsView", startTipsView);
  f.Reference("freeIcon", freeIcon);
  f.Reference("vipIcon", vipIcon);
  f.Reference("scrollRect", scrollRect);
  f.Reference("vipLockImage", vipLockImage);
  f.Reference("cutTimeTxt", cutTimeTxt);
}

// Prepares a fresh opening: it looks up the model and the tables, clears the flags of the last
// use, chooses the day and hides the templates before handing over to the base class.
void TimePassCardPanel::Show(const sys::Args& args) {
  model_ = ThisScope ? ThisScope->Get<TimePassCardModelManager>(true) : nullptr;
  sys_ = ThisScope ? ThisScope->Get<TimePassCardSysManager>(true) : nullptr;
  // Close sets this flag and leaves it set, so a panel shown again could not be closed without
  // this line.
  _closing = false;
  _rowsBuilt = false;
  if (engine::ScrollRect* scroll = scrollRect.Get()) {
    engine::Ref<TimePassCardPanel> self(this);
    // The scroll view outlives a single showing, so old listeners are removed first; otherwise
    // each opening would add another.
    scroll->onValueChanged().RemoveAllListeners();
    scroll->onValueChanged().AddListener([self](engine::Vector2) {
      if (TimePassCardPanel* p = self.Get()) p->ApplyScrollRule();
    });
  }
  // The day asked for, else the first configured one.
  _curDay = 1;
  if (!args.empty()) {
    _curDay = sys::ArgAt<int32_t>(args, 0);
  } else if (const auto* days = sys_ ? sys_->TimePassCardCacheConfigs() : nullptr) {
    // The flag makes the first day replace the default of 1. With days 3 and 2 the choice goes 3,
    // then 2; a bare minimum would have stayed at 1, a day the table lacks.
    bool first = true;
    for (const auto& [day, cards] : *days) {
      if (first || day < _curDay) _curDay = day;
      first = false;
    }
  }
  // The three templates are sources for cloning and must not show among their copies.
  for (auto* templ : {timePassTag ? timePassTag->gameObject() : nullptr,
                      timePassRewardItem ? timePassRewardItem->gameObject() : nullptr,
                      timePassCardProgress ? timePassCardProgress->gameObject() : nullptr})
    SetActive(templ, false);
  SetActive(startTipsView.Get(), false);
  UIPanel::Show(args);
  isTweenEnd = true;  // no entrance is played: the back key reaches the panel at once
}

void TimePassCardPanel::UpdatePanel() {
  UIPanel::UpdatePanel();
  engine::Ref<TimePassCardPanel> self(this);
  Utils::OnClick(closeBtn ? closeBtn->GetComponent<engine::Button>() : nullptr, [self] {
    if (TimePassCardPanel* p = self.Get()) p->Close();
  });
  Utils::OnClick(payBtn ? payBtn->GetComponent<engine::Button>() : nullptr, [self] {
    if (TimePassCardPanel* p = self.Get()) p->PayClick();
  });
  // Building the tags also selects the day and fills its rows, so this call draws nearly the whole
  // panel.
  InitSwitchTagGroup();
  RefreshCutTime();
}

// Destroys the old tags and clones one for each configured day. Tags are not pooled, unlike the
// rewards and segments.
void TimePassCardPanel::InitSwitchTagGroup() {
  for (const auto& tag : tags_)
    if (TimePassTag* t = tag.Get()) engine::Destroy(t->gameObject());
  tags_.clear();
  const auto* days = sys_ ? sys_->TimePassCardCacheConfigs() : nullptr;
  if (days && timePassTag && switchTagGroup) {
    for (const auto& [day, cards] : *days) {
      engine::GameObject* go = engine::Instantiate(timePassTag->gameObject(), switchTagGroup.Get());
      go->SetName("timePassTag_" + std::to_string(day));
      // The copy starts inactive like its template, which Show has hidden, so it has to be
      // switched on.
      go->SetActive(true);
      go->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
      if (auto* tag = go->GetComponent<TimePassTag>()) {
        tag->Init(day, this);
        tags_.emplace_back(tag);
      }
    }
  }
  // Has to follow the loop, since selecting a day marks its tag and so needs the tags in place.
  TagClick(_curDay);
  ApplyScrollRule();
}

// Selects a day and rebuilds what depends on it. A closed day shows a toast and returns before
// _curDay changes, so the rows on screen stay those of the earlier day.
void TimePassCardPanel::TagClick(int32_t day) {
  if (!model_ || !model_->CheckDayIsUnlock(day)) {
    // A day not open yet keeps the selection; a toast says when it opens.
    const std::string title = sys_ ? sys_->PassTitleStr(day) : std::string();
    const sys::TimeSpan left = model_ ? model_->GetNeedHoursByDay(day) : sys::TimeSpan::Zero();
    if (auto* toast = Vosk::Service<ToastUIExecutor>(ThisScope, true))
      toast->Show(sys::MakeArgs(title + TimePassUnlockText(left)));
    return;
  }
  // Set before the calls below, as ShowUnlockTextView and RefreshOnLineTime take the day from here
  // and not from an argument.
  _curDay = day;
  ShowUnlockTextView();
  SetActive(vipLockImage.Get(), !model_->IsVipCard(day));
  for (const auto& tag : tags_)
    if (TimePassTag* t = tag.Get()) t->SetSelected(t->TagDays() == day);
  // The big reward is the last entry of the day's premium list. When that list is missing or
  // empty, the widget keeps its previous content.
  if (const TimePassCardCacheConfig* vip = sys_ ? sys_->DayConfig(day, TimePassCardType::VipCard) : nullptr)
    if (vip->DayLinkedListRewardInfos && vip->DayLinkedListRewardInfos->GetTail())
      if (SuperRewardItem* big = superRewardVipItem.Get())
        big->Init(ThisScope, vip->DayLinkedListRewardInfos->GetTail()->Data());
  // The order counts: the old items go back to the pools, the new rows are taken from them, and
  // then the bar is drawn over the new segments.
  ClearDay();
  CreateRewardScrollView(day);
  RefreshOnLineTime();
  // One item's share of the scroll range, for instance 0.2 with five free rewards. The empty case
  // avoids a division by zero.
  _itemF = freeItems_.empty() ? 1.0f : 1.0f / static_cast<float>(freeItems_.size());
  _rowsBuilt = true;
  ApplyScrollRule();
}

// Hands the shown items and segments back to their pools and empties the lists. The pools are made
// here on first use, so this must run before CreateRewardScrollView, which creates no items
// without them.
void TimePassCardPanel::ClearDay() {
  if (!cardPool_ && timePassRewardItem)
    cardPool_ = std::make_unique<ObjPool<TimePassRewardItem>>(timePassRewardItem->gameObject());
  if (!segmentPool_ && timePassCardProgress)
    segmentPool_ = std::make_unique<ObjPool<TimePassCardProgress>>(timePassCardProgress->gameObject());
  for (auto* list : {&freeItems_, &vipItems_})
    for (const auto& item : *list)
      if (TimePassRewardItem* i = item.Get(); i && cardPool_) cardPool_->Return(i);
  for (const auto& segment : segments_)
    if (TimePassCardProgress* s = segment.Get(); s && segmentPool_) segmentPool_->Return(s);
  freeItems_.clear();
  vipItems_.clear();
  segments_.clear();
}

// Fills the two reward rows and the time marks for a day, and sets the card icons and the price.
// It expects empty lists, as it appends to them.
void TimePassCardPanel::CreateRewardScrollView(int32_t day) {
  if (!sys_ || !model_) return;
  if (engine::Image* icon = freeIcon.Get()) icon->SetSprite(sys_->GetPassCardIcon(day, 0));
  if (engine::Image* icon = vipIcon.Get()) icon->SetSprite(sys_->GetPassCardIcon(day, 1));
  if (!model_->IsVipCard(day))
    if (const TimePassCardCacheConfig* vip = sys_->DayConfig(day, TimePassCardType::VipCard))
      if (engine::Text* t = payText.Get()) {
        const ProductData* product = StoreIAPManager::I().GetProductData(vip->InappId);
        // The store may have no product data, in which case a plain word takes the place of the
        // price.
        t->SetText(product ? product->Price : std::string("Buy"));
      }
  const auto* days = sys_->TimePassCardCacheConfigs();
  const auto* cards = days ? days->Find(day) : nullptr;
  if (!cards || !cardPool_) return;
  for (const auto& [type, config] : *cards) {
    if (!config || !config->DayLinkedListRewardInfos) continue;
    const bool free = type == TimePassCardType::NormalCard;
    // Whatever is not the normal card goes to the premium row.
    engine::RectTransform* parent = free ? freeContent.Get() : vipContent.Get();
    if (!parent) continue;
    for (auto* n = config->DayLinkedListRewardInfos->GetHead(); n; n = n->Next()) {
      TimePassRewardItem* item = cardPool_->PopInto(parent);
      if (!item) continue;
      item->gameObject()->SetName(std::string(free ? "freeReward_" : "vipReward_") + std::to_string(n->Data().GiftBagId));
      (free ? freeItems_ : vipItems_).emplace_back(item);
      item->Init(day, n->Data().GiftBagId, type, this);
    }
    // Time marks are built from the free row alone, so the two rows share one time bar and its
    // thresholds are those of the free rewards.
    if (!free || !segmentPool_ || !timeContent) continue;
    for (auto* n = config->DayLinkedListRewardInfos->GetHead(); n; n = n->Next()) {
      TimePassCardProgress* segment = segmentPool_->PopInto(timeContent.Get());
      if (!segment) continue;
      segment->gameObject()->SetName("timeProgress_" + std::to_string(n->Data().GiftBagId));
      // The entry with no successor is marked as last, which hides its bar.
      segment->Init(day, n->Data().GiftBagId, n->Next() == nullptr, n->Data().OnLineTime, this);
      segments_.emplace_back(segment);
    }
  }
}

// Draws the day's online units onto the text, the marks and the bars between them. It works on the
// segments already in place, so it can run on each time message without rebuilding the rows.
void TimePassCardPanel::RefreshOnLineTime() {
  if (!model_) return;
  const auto* record = model_->TimePassCardSaveData();
  const TimePassDayDate* day = record ? record->TimePassDayDateDic.Find(_curDay) : nullptr;
  const int32_t units = day ? day->OnlineTime : 0;
  // The last mark is the day's highest goal if the table lists rewards by rising time. From that
  // value on the text reads Max.
  const int32_t last = segments_.empty() || !segments_.back() ? 0 : segments_.back()->OnLineTime;
  if (engine::Text* t = onlineTimeText.Get())
    t->SetText(units < last ? HudText::Format("Halloween_des_rule2", sys::MakeArgs(units)) : std::string("Max"));
  // Starts at the size, which means that no mark is short. The loop lowers it to the first mark
  // still above the units.
  size_t firstShort = segments_.size();
  for (size_t i = 0; i < segments_.size(); ++i) {
    TimePassCardProgress* s = segments_[i].Get();
    if (!s) continue;
    s->SetReached(s->OnLineTime <= units);
    s->SetProgress(0.0f);
    if (firstShort == segments_.size() && units < s->OnLineTime) firstShort = i;
  }
  // Bar i runs from mark i to mark i + 1. With marks 10, 30 and 60, 40 units and progressMax 100,
  // firstShort is 2: bar 0 is full and bar 1 gets 100 * (40 - 30) / (60 - 30), about 33. With 5
  // units firstShort is 0 and all bars stay empty.
  for (size_t i = 0; i < segments_.size(); ++i) {
    TimePassCardProgress* s = segments_[i].Get();
    if (!s) continue;
    // Written as i + 1 because the index is unsigned: firstShort - 1 would wrap round to a huge
    // number when firstShort is 0.
    if (firstShort == segments_.size() || i + 1 < firstShort) {
      s->SetProgress(s->progressMax);
    } else if (i + 1 == firstShort) {
      const TimePassCardProgress* next = segments_[firstShort].Get();
      const int32_t span = next ? next->OnLineTime - s->OnLineTime : 0;
      // Two marks at the same time give a span of 0, and the test keeps that from being divided
      // by.
      s->SetProgress(span > 0 ? s->progressMax * static_cast<float>(units - s->OnLineTime) / static_cast<float>(span) : 0.0f);
    }
  }
}

// Hides the tip for an open day and plays it for a closed one: it grows in 0.3 seconds, stays for
// 2.5 and is then hidden.
void TimePassCardPanel::ShowUnlockTextView() {
  _isUnlock = model_ && model_->CheckDayIsUnlock(_curDay);
  if (engine::Text* t = startTipsTxt1.Get()) t->SetText(sys_ ? sys_->PassTitleStr(_curDay) : std::string());
  // The earlier sequence ends in a callback that hides the view, so left alive it would cut the
  // new tip short.
  if (_tipSeq) _tipSeq->Kill();
  _tipSeq.reset();
  engine::GameObject* view = startTipsView.Get();
  if (_isUnlock || !view) {
    SetActive(view, false);
    return;
  }
  if (engine::Text* t = startTipsTxt2.Get()) t->SetText(TimePassUnlockText(model_->GetNeedHoursByDay(_curDay)));
  view->transform()->SetLocalScale({0.1f, 0.1f, 1.0f});
  view->SetActive(true);
  _tipSeq = engine::Tweens::Sequence();
  _tipSeq->Append(engine::TweenScale(view->transform(), 1.0f, 0.3f)->SetEase(engine::Ease::OutBack));
  _tipSeq->AppendInterval(2.5f);
  engine::Ref<TimePassCardPanel> self(this);
  _tipSeq->AppendCallback([self] {
    if (TimePassCardPanel* p = self.Get()) SetActive(p->startTipsView.Get(), false);
  });
}

void TimePassCardPanel::ApplyScrollRule() {
  if (!_rowsBuilt) return;  // before any row the big reward keeps its template state
  engine::ScrollRect* scroll = scrollRect.Get();
  const float position = scroll ? scroll->horizontalNormalizedPosition() : 0.0f;
  // The limit works out as 1 - 1/n for n free rewards. With five it is 0.2 * 5 - 0.2 = 0.8, so the
  // big reward shows until the scroll position reaches 0.8, about where the last item comes into
  // view. With one free reward or none it stays hidden at position 0.
  SetActive(superRewardCon.Get(), position < _itemF * static_cast<float>(freeItems_.size()) - _itemF);
}

// Starts a purchase for an open day whose premium card is not owned yet. A closed day replays the
// unlock tip instead, and an owned card makes the click do nothing.
void TimePassCardPanel::PayClick() {
  if (!model_ || !sys_) return;
  if (!model_->CheckDayIsUnlock(_curDay)) {
    ShowUnlockTextView();
    return;
  }
  if (model_->IsVipCard(_curDay)) return;
  if (const TimePassCardCacheConfig* vip = sys_->DayConfig(_curDay, TimePassCardType::VipCard))
    StoreIAPManager::I().OnPurchaseClicked(vip->InappId, nullptr);
}

void TimePassCardPanel::RefreshCutTime() {
  const auto* record = model_ ? model_->TimePassCardSaveData() : nullptr;
  if (!record || !sys_) return;
  const sys::TimeSpan left = sys_->GetCurPeriodEndDateTime(record->SeasonId) - sys::DateTime::Now();
  // Hours include whole days, so 2 days, 3 hours and 20 minutes reads 51h20m. A period already
  // over reads 0h0m and not a negative time.
  const std::string text = left.Ticks() > 0
                               ? sys::Format("{0}h{1}m", static_cast<int32_t>(left.TotalHours()), left.Minutes())
                               : std::string("0h0m");
  if (engine::Text* t = cutTimeTxt.Get()) t->SetText(text);
}

// Receives the messages that the executor and the model send. A reward change rebuilds the current
// day, while a time message just redraws the bar and the remaining time, which leaves the rows
// alone at each counted unit.
void TimePassCardPanel::Invoke(int32_t msgID, const sys::Args& args) {
  using M = TimePassCardPanelMsg;
  switch (static_cast<M>(msgID)) {
    case M::InvokeHidePanel: Close(); break;
    case M::RefreshRewardState: {
      // Without a change list the tags are left as they are, but the selected day is still rebuilt
      // below.
      auto changes = args.empty() ? nullptr : sys::ArgAt<std::shared_ptr<TimePassRewardChanges>>(args, 0);
      if (changes)
        for (const auto& tag : tags_)
          if (TimePassTag* t = tag.Get(); t && changes->ContainsKey(t->TagDays())) t->RefreshUI();
      // Runs after the tag refresh because that refresh drops the selected look, which this call
      // restores.
      TagClick(_curDay);
      break;
    }
    case M::CmdRefreshTimeProgress:
      RefreshOnLineTime();
      RefreshCutTime();
      break;
  }
}

// The flag lets one hide request through for each showing, so a double click or a back key during
// closing does not ask again.
void TimePassCardPanel::Close() {
  if (_closing) return;
  _closing = true;
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, true, true);
}

// Releases the sprites of the pass and stops the tip before the base class finishes hiding. The
// next Show looks up the model and the tables again.
void TimePassCardPanel::OnHide() {
  if (sys_) sys_->ReleaseSprite();
  if (_tipSeq) _tipSeq->Kill();
  _tipSeq.reset();
  UIPanel::OnHide();
}

ENGINE_TEMPLATE_COMPONENT(TimePassCardPanel, "TimePassCardPanel");

}  // namespace Marovia
