/*
 * Runs one board item from its setup until it is collected, merged or expires, with mergeDragState
 * choosing its picture, timers and payout. Init must come first: it copies the saved record,
 * caches the services and hooks up the click. Clicks and drags then change the item locally and
 * report to the panel through messages on _mergeUI, which also carry the save requests. Items meet
 * in OnDrop, where the target either swaps slots with the dragged item or absorbs it and rises one
 * level. PutItem is the common way into a slot and Remove the common way off the board, so
 * selection and parenting are kept right in those two.
 */
#include "merge/board/MergeDrag.h"

#include <algorithm>

#include "common/ads/ADManager.h"
#include "common/audio/AudioManager.h"
#include "common/module/ModuleMessageTypes.h"
#include "common/time/TimeSystem.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/MergeTables.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/scope/GameScopeType.h"
#include "merge/BuildingMergeManager.h"
#include "merge/BuildingMergeUIExecutor.h"
#include "merge/MergeBoxRewardUIExecutor.h"
#include "merge/ui/BuildingMergePanelMsg.h"
#include "runtime/core/Args.h"
#include "runtime/core/BoxRead.h"
#include "runtime/text/Formatter.h"
#include "seasonal/christmas/ChristmasActivityManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/ToastUIExecutor.h"

namespace Marovia {

using Vosk::Service;
using Kind = mc::MergeDragState;
using Msg = BuildingMergePanelMsg;

namespace {

// A range test, so it relies on the enum order: a kind that is collected by clicking has to lie
// between Money and MergeUnlockKey, while Merge and NotMerge have to stay outside that range.
bool IsSpecial(Kind kind) { return kind >= Kind::Money && kind <= Kind::MergeUnlockKey; }

}  // namespace

MergeDrag::~MergeDrag() = default;

std::type_index MergeDrag::LifeScopeType() const { return Vosk::GameScopeType(); }

// The cast drops the fraction, so 59.8 seconds left gives 59 and 0.9 gives 0. A missing end time
// also gives 0, and an end time more than a second past gives a negative number, which is why
// callers compare with "< 1" or "<= 0".
int32_t MergeDrag::SecondsLeft(const std::shared_ptr<Vosk::DateTimeEx>& end) const {
  if (!end) return 0;
  return static_cast<int32_t>((end->DateTime() - TimeSystem::GetLocalTime()).TotalSeconds());
}

// The item must already be a child of its slot, because lastSlot is taken from the current parent.
// The cached services are looked up only while they are null, but the per-item state is
// overwritten on every call, so a second Init starts the item afresh from the given record.
void MergeDrag::Init(engine::RectTransform* canvas, engine::Transform* parent, engine::Transform* select,
                     const MergeDragInfo& info) {
  isDrag = isPlayAd = isMoneyPlayAd = isBoxEndTime = false;
  if (!_assetsManager) _assetsManager = Service<AssetsManager>(thisScope_);
  if (!_saveModel) _saveModel = Service<MaroviaSaveModel>(thisScope_);
  if (!_mergeUI) _mergeUI = Service<BuildingMergeUIExecutor>(thisScope_);
  if (!_buildingMergeManager) _buildingMergeManager = Service<BuildingMergeManager>(thisScope_);
  if (_buildingMergeManager) pic_merge_item_ = _buildingMergeManager->pic_merge_item_;
  _canvas = engine::Ref<engine::RectTransform>(canvas);
  lastSlot = engine::Ref<engine::Transform>(transform()->parent());
  selectTrans = engine::Ref<engine::Transform>(select);
  dragParent = engine::Ref<engine::Transform>(parent);
  mergeDragInfo = info;
  mergeId = info.mergeLv;
  mergeDragState = info.MergeDragState;
  resClickIndex = 0;
  for (engine::Transform* t : {boxLockTip.Get(), xingxing.Get()})
    if (t) t->gameObject()->SetActive(false);
  if (engine::Image* c = countdown.Get(); c && c->transform()->parent()) c->transform()->parent()->gameObject()->SetActive(false);
  if (auto* clock = clockAnim.Get()) clock->gameObject()->SetActive(false);

  // LoadBuildingIcon sets no scale, so the smaller size of a bubbled item is set here;
  // RefreshDragUI(true) later grows the icon to 1.0. An item whose time ran out is removed before
  // any picture is loaded or click handler attached.
  if (mergeDragState == Kind::NotMerge) {
    if (engine::Image* icon = mergeIcon.Get()) icon->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
    endTime = SecondsLeft(info.EndDateTimeEx);
    SetTimeText();
    if (endTime < 1) {
      endTime = 0;
      Remove();
      return;
    }
  }
  switch (mergeDragState) {
    case Kind::Money: SetPicture(pic_merge_item_coin_ + std::to_string(mergeId), 1.0f); break;
    case Kind::Diamond: SetPicture(pic_merge_item_diamond_1, 1.0f); break;
    case Kind::Box: {
      const auto state = mergeDragInfo.MergeBoxUnlockInfo.BoxState;
      // A box that is locked or counting down is drawn at 0.8 and one that can be opened at 1.0.
      // OnDrop reads this scale back from the icon when two boxes merge.
      SetPicture(pic_merge_item_box_1, state == mc::MergeBoxState::Lock || state == mc::MergeBoxState::Cd ? 0.8f : 1.0f);
      RefreshBoxMergeCon();
      break;
    }
    case Kind::AdMerge:
      SetPicture(pic_merge_item_coin_gold, 0.8f);
      adMoneyTime = SecondsLeft(info.EndDateTimeEx);
      SetTimeText();
      // The remaining time comes from the stored end time, so time spent away from the board
      // counts too. An item that is already over leaves here, before the click handler is set.
      if (adMoneyTime <= 0) {
        adMoneyTime = 0;
        Remove();
        return;
      }
      break;
    case Kind::Socks: {
      auto* christmas = Service<ChristmasActivityManager>(thisScope_);
      SetPicture(christmas ? christmas->GetChristmasMergeIcon() : std::string(), 0.8f);
      break;
    }
    case Kind::MergeUnlockKey: SetPicture(pic_merge_item_key_1, 1.0f); break;
    case Kind::Merge:
    case Kind::NotMerge: LoadBuildingIcon(); break;
    default: break;
  }
  engine::Ref<MergeDrag> self(this);
  // The handler holds a Ref and not a bare pointer, so a click that comes after the item was
  // destroyed does nothing.
  Utils::OnClick(mergeBtn.Get(), [self] {
    if (MergeDrag* d = self.Get()) d->OnClick();
  });
  for (auto* sk : {tuowei.Get(), hecheng.Get(), baokai.Get()})
    if (sk) sk->gameObject()->SetActive(false);
  RefreshDragUI(false);
}

void MergeDrag::SetPicture(const std::string& name, float scale) {
  engine::Image* icon = mergeIcon.Get();
  if (!icon) return;
  ++iconGeneration_;  // a building picture still loading must not replace this one
  icon->transform()->SetLocalScale({scale, scale, scale});
  if (_assetsManager) icon->SetSprite(_assetsManager->GetBuildingMergeSprite_1(name));
}

// Each call takes a new generation number, and a load that ends under an older number is thrown
// away. If level 3 is loading as generation 5 when a merge asks for level 4 as generation 6, a
// late level 3 picture finds 5 != 6 and is not shown.
void MergeDrag::LoadBuildingIcon() {
  if (!_assetsManager || !_buildingMergeManager || !_buildingMergeManager->BuildingMergeInfo) return;
  (void)tasks().Run(LoadBuildingIconAsync(pic_merge_item_ + std::to_string(mergeId), ++iconGeneration_));
}

engine::Task<void> MergeDrag::LoadBuildingIconAsync(std::string name, int32_t generation) {
  // The item's task host cancels the load when the item goes, so `this` stays valid here.
  std::shared_ptr<engine::Sprite> sprite =
      co_await _assetsManager->GetBuildingMergeSprite(_buildingMergeManager->BuildingMergeInfo->BType, name);
  if (generation != iconGeneration_) co_return;  // the item changed meanwhile
  if (engine::Image* icon = mergeIcon.Get()) icon->SetSprite(sprite);
}

// The top level of the item's kind is the highest key in its reward table, so keys 1, 2 and 3 give
// 3. A missing table gives 0, which OnDrop treats as already at the top, so nothing merges.
// AdMerge has no table and a fixed length of 1. Building items also give 0 here, since their limit
// is the manager's MaxLv.
int32_t MergeDrag::ChainLength() const {
  const std::shared_ptr<sys::Dictionary<int32_t, MergeExtraRewardInfo>>* chain = nullptr;
  if (!_assetsManager) return 0;
  switch (mergeDragState) {
    case Kind::Money: chain = &_assetsManager->Merge().MergeExtraRewardInfo; break;
    case Kind::Diamond: chain = &_assetsManager->Merge().MergeDiamondRewardInfo; break;
    case Kind::Box: chain = &_assetsManager->Merge().MergeBoxRewardInfo; break;
    case Kind::AdMerge: return 1;
    case Kind::Socks: chain = &_assetsManager->Merge().MergeSocksRewardInfo; break;
    case Kind::MergeUnlockKey: chain = &_assetsManager->Merge().MergeUnlockKeyInfo; break;
    default: return 0;
  }
  if (!*chain) return 0;
  int32_t top = 0;
  for (const auto& [level, info] : **chain) top = std::max(top, level);
  return top;
}

// IsRemoved is tested after the first message, so a removal made while that message is handled is
// caught as well.
void MergeDrag::OnClick() {
  Vosk::Send(_mergeUI, Msg::RefreshMoneyState, this);
  if (IsRemoved()) return;
  // Special items need two clicks: the first sets resClickIndex to 1 and goes on to select the
  // item, the second collects it. Clicks that arrive while a drag is running are ignored, so they
  // can neither arm nor collect. Building items and bubbles skip this block and are only selected.
  if (IsSpecial(mergeDragState)) {
    if (isDrag) return;
    if (resClickIndex == 1) {
      Collect();
      return;
    }
    resClickIndex = 1;
  }
  Vosk::Send(_mergeUI, Msg::StopMergeCD);
  Vosk::Send(_mergeUI, Msg::StartMergeCD);
  Vosk::Send(_mergeUI, Msg::RefreshDesContent, this);
  Vosk::Send(_mergeUI, Msg::RefreshClickIndex);
  SelectAnima();
  SetTimeText();
}

// Pays out according to the kind. In the kinds that pay at once, the reward is added before
// PlayAdMoneyClick, which clears the state and destroys the item. HUD icons are asked for only as
// targets of the reward flight; without the main panel the query gives null and the flight is left
// out.
void MergeDrag::Collect() {
  auto* main = Service<MainUIExecutor>(thisScope_);
  auto hudIcon = [main](MainPanelQuery query) -> engine::Transform* {
    if (!main) return nullptr;
    return sys::UnboxOr<TransformRef>(Vosk::SendReturn(main, query), nullptr).Get();
  };
  switch (mergeDragState) {
    case Kind::Box: {
      const auto state = mergeDragInfo.MergeBoxUnlockInfo.BoxState;
      // Both None and Unlock mean that the box can be opened. The box stays on the board while the
      // reward panel is up and goes only when the panel runs the callback, which checks again that
      // the item still exists. A locked box starts its countdown instead, and one already counting
      // down does nothing.
      if (state == mc::MergeBoxState::None || state == mc::MergeBoxState::Unlock) {
        engine::Ref<MergeDrag> self(this);
        std::function<void()> removed = [self] {
          MergeDrag* d = self.Get();
          if (!d || d->IsRemoved()) return;
          d->Remove();
          Vosk::Send(d->_mergeUI, Msg::RefreshSelectTran);
          Vosk::Send(d->_mergeUI, Msg::SaveMergeDropData, -1, false);
        };
        if (auto* box = Service<MergeBoxRewardUIExecutor>(thisScope_)) box->Show(sys::MakeArgs(this, removed));
      } else if (state == mc::MergeBoxState::Lock) {
        StartBoxCdTime();
      }
      break;
    }
    case Kind::Money: {
      const MergeExtraRewardInfo* row = _assetsManager && _assetsManager->Merge().MergeExtraRewardInfo
                                            ? _assetsManager->Merge().MergeExtraRewardInfo->Find(mergeId)
                                            : nullptr;
      if (_saveModel && row) _saveModel->AddCoin(row->GoodsValue, mc::AddPropertyType::activity_merge, false, "");
      PlayAdMoneyClick(mc::GoodsType::coin, hudIcon(MainPanelQuery::GetCoinIcon));
      break;
    }
    case Kind::Diamond: {
      const MergeExtraRewardInfo* row = _assetsManager && _assetsManager->Merge().MergeDiamondRewardInfo
                                            ? _assetsManager->Merge().MergeDiamondRewardInfo->Find(mergeId)
                                            : nullptr;
      if (_saveModel && row) _saveModel->AddDiamond(row->GoodsValue, mc::AddPropertyType::activity_merge, false, "");
      PlayAdMoneyClick(mc::GoodsType::diamond, hudIcon(MainPanelQuery::GetDiamondIcon));
      break;
    }
    case Kind::AdMerge: {
      // Outside the ready state a click does nothing, and during the video cooldown it only shows
      // the waiting time. Both tests come before isMoneyPlayAd is set, since a flag left on
      // without an advert would stop the countdown at one second.
      if (!_buildingMergeManager || !_buildingMergeManager->isMergeReadyCD) return;
      if (_buildingMergeManager->isMergeVideoCD) {
        if (auto* toast = Service<ToastUIExecutor>(thisScope_)) toast->Show(sys::MakeArgs(_buildingMergeManager->MergeCdStr()));
        return;
      }
      auto* ads = Service<ADManager>(thisScope_);
      if (!ads) return;
      // The item's own advert holds its countdown at one second until the advert answers.
      isMoneyPlayAd = true;
      engine::Ref<MergeDrag> self(this);
      ads->ShowIncentiveVideo("ad_unlock_activity_box_gold", [self, hudIcon](bool success) {
        MergeDrag* d = self.Get();
        if (!d) return;  // the item is gone: nothing to pay against
        d->isMoneyPlayAd = false;
        // The flag is cleared before this test, so a failed or abandoned advert lets the countdown
        // go on. Only a success on an item still on the board starts the video cooldown and pays
        // the coins.
        if (!success || d->IsRemoved()) return;
        if (d->_buildingMergeManager) d->_buildingMergeManager->SetVideoTime();
        if (d->_saveModel) {
          const float coins = BuildingManager::I().ShopRewardCoin(d->mergeDragInfo.GoldCoinReward);
          d->_saveModel->AddCoin(BigNum(static_cast<double>(coins)), mc::AddPropertyType::activity_merge_box_gold, false, "");
        }
        d->PlayAdMoneyClick(mc::GoodsType::coin, hudIcon(MainPanelQuery::GetCoinIcon));
      });
      break;
    }
    case Kind::Socks: {
      if (auto* christmas = Service<ChristmasActivityManager>(thisScope_))
        christmas->AddPoints(mergeDragInfo.ChristmasSocksInfo.ChristmasstockingReward);
      engine::Transform* target = nullptr;
      if (_mergeUI) {
        target = sys::UnboxOr<TransformRef>(Vosk::SendReturn(_mergeUI, Msg::ReturnChristmasSocksIcon), nullptr).Get();
      }
      PlayAdMoneyClick(mc::GoodsType::Socks, target);
      break;
    }
    case Kind::MergeUnlockKey:
      if (_saveModel) _saveModel->AddMergeUnlockKey(mergeDragInfo.MergeUnlockKeyInfo.KeyReward, mc::AddPropertyType::buildshop);
      PlayAdMoneyClick(mc::GoodsType::MergeUnlockKey, hudIcon(MainPanelQuery::GetDiamondIcon));
      break;
    default: break;
  }
}

// Common ending for collected rewards. The position is read for the flight before Remove, and the
// item goes even when there is no target to fly to. The selection is refreshed and the board saved
// only after the item is marked as removed. The id -1 is used for saves that do not come from
// placing or merging an item.
void MergeDrag::PlayAdMoneyClick(mc::GoodsType goodsType, engine::Transform* animaTran) {
  if (auto* coins = Service<CoinAnimUIExecutor>(thisScope_); coins && animaTran)
    coins->Show({std::any(transform()->position()), std::any(TransformRef(animaTran)), sys::Box(goodsType)});
  Remove();
  Vosk::Send(_mergeUI, Msg::RefreshSelectTran);
  Vosk::Send(_mergeUI, Msg::SaveMergeDropData, -1, false);
}

// The state becomes None at once, while the object itself lives on until the end of the frame, so
// later code in the same frame no longer sees a live kind. The shared selection frame is moved out
// before the destroy, or it would still be a child of the dying item.
void MergeDrag::Remove() {
  mergeDragState = mc::MergeDragState::None;
  HideSelectTrans();
  engine::Component::Destroy(gameObject());
}

void MergeDrag::SelectAnima() {
  engine::Transform* frame = selectTrans.Get();
  engine::Transform* parent = selectParent ? selectParent.Get() : transform();
  if (!frame) return;
  frame->SetParent(parent, false);
  frame->SetLocalPosition({0, 0, 0});
  frame->SetLocalScale({1, 1, 1});
  frame->gameObject()->SetActive(true);
  engine::TweenKill(frame);
  selectSeq_ = engine::Tweens::Sequence();
  selectSeq_->Append(engine::TweenScale(frame, 0.9f, 0.05f));
  selectSeq_->Append(engine::TweenScale(frame, 1.1f, 0.05f));
  selectSeq_->Append(engine::TweenScale(frame, 1.0f, 0.05f));
}

// Acts only when this item holds the frame, so removing an unselected item leaves the selection of
// another untouched.
void MergeDrag::HideSelectTrans() {
  if (!IsSelectTran()) return;
  engine::Transform* frame = selectTrans.Get();
  frame->gameObject()->SetActive(false);
  frame->SetParent(dragParent.Get(), false);
}

// Selection is not stored as a flag but read from the frame's parent. It must use the same parent
// choice as SelectAnima, selectParent or else the item itself, or a selected item would not
// recognise itself.
bool MergeDrag::IsSelectTran() const {
  engine::Transform* frame = selectTrans.Get();
  engine::Transform* parent = selectParent ? selectParent.Get() : transform();
  return frame && frame->parent() == parent;
}

// The format pads to at least two digits: 7 gives 07s and 125 gives 125s.
std::string MergeDrag::MergeRemainingTimeStr() const { return sys::Format("{0:00}s", endTime); }
std::string MergeDrag::AdMoneyRemainingTimeStr() const { return sys::Format("{0:00}s", adMoneyTime); }
std::string MergeDrag::GetBoxTimeTextStr() const {
  if (mergeDragInfo.MergeBoxUnlockInfo.BoxState == mc::MergeBoxState::None) return {};
  return sys::Format("{0:00}s", boxEndTime);
}

// Does nothing for kinds other than NotMerge and AdMerge, so callers need not check the kind
// first.
void MergeDrag::SetTimeText() {
  if (mergeDragState == Kind::NotMerge) {
    Vosk::Send(_mergeUI, Msg::RefreshBubbleMergeTime, this);
    if (engine::Text* t = bubbleTime.Get()) t->SetText(MergeRemainingTimeStr());
  } else if (mergeDragState == Kind::AdMerge) {
    Vosk::Send(_mergeUI, Msg::RefreshMergeAdMoneyTime, this);
    if (engine::Text* t = bubbleTime.Get()) t->SetText(AdMoneyRemainingTimeStr());
  }
}

// Bubble and time label follow mergeDragState, so a new state has to be set before this is called.
// With isAnima the bubble's bursting effect plays and the icon then grows to full size.
// isPlayQPAnima stays true until that growth ends, and OnDrop refuses to merge the item meanwhile.
void MergeDrag::RefreshDragUI(bool isAnima) {
  const bool bubbled = mergeDragState == Kind::NotMerge || mergeDragState == Kind::AdMerge;
  if (engine::Image* b = bubble.Get()) b->gameObject()->SetActive(bubbled);
  if (engine::Text* t = bubbleTime.Get()) t->gameObject()->SetActive(bubbled);
  if (!isAnima) return;
  isPlayAd = false;
  isPlayQPAnima = true;
  engine::skeleton::SkeletonGraphic* sk = qipao.Get();
  engine::Ref<MergeDrag> self(this);
  auto opened = [self] {
    MergeDrag* d = self.Get();
    if (!d) return;
    if (auto* q = d->qipao.Get()) q->gameObject()->SetActive(false);
    engine::Image* icon = d->mergeIcon.Get();
    if (!icon) {
      d->isPlayQPAnima = false;
      return;
    }
    engine::TweenScale(icon->transform(), 1.0f, 0.3f)->SetEase(engine::Ease::OutBack)->OnComplete([self] {
      if (MergeDrag* m = self.Get()) m->isPlayQPAnima = false;
    });
  };
  auto* state = sk ? (sk->gameObject()->SetActive(true), sk->AnimationState()) : nullptr;
  auto entry = state ? state->SetAnimation(0, animation, false) : nullptr;
  if (!entry) {
    opened();  // without the effect nothing would ever end it
    return;
  }
  entry->Complete.Set({this, "MergeDrag.qipao"}, [opened](engine::skeleton::TrackEntry*) { opened(); });
}

// Shows an effect for one run and hides it again on completion. If the animation cannot start, no
// completion would ever come, so the effect is hidden at once.
void MergeDrag::PlayEffect(engine::skeleton::SkeletonGraphic* sk, const char* name, bool loop) {
  if (!sk) return;
  sk->gameObject()->SetActive(true);
  auto* state = sk->AnimationState();
  auto entry = state ? state->SetAnimation(0, name, loop) : nullptr;
  if (!entry) {
    sk->gameObject()->SetActive(false);
    return;
  }
  engine::Ref<engine::skeleton::SkeletonGraphic> ref(sk);
  entry->Complete.Set({this, std::string("MergeDrag.") + name}, [ref](engine::skeleton::TrackEntry*) {
    if (auto* s = ref.Get()) s->gameObject()->SetActive(false);
  });
}

// Lifts the item out of its slot into the drag layer. The old parent is noted before the move,
// because OnEndDrag uses it as the last place to return to. The panel's timer is stopped for the
// length of the drag and started again in OnEndDrag.
void MergeDrag::OnBeginDrag(engine::PointerEventData& eventData) {
  if (IsRemoved()) return;
  isDrag = true;
  if (auto* sk = tuowei.Get()) {
    sk->gameObject()->SetActive(true);
    if (auto* state = sk->AnimationState()) state->SetAnimation(0, animation, true);
  }
  if (auto* sk = hecheng.Get()) sk->gameObject()->SetActive(false);
  Vosk::Send(_mergeUI, Msg::StopMergeCD);
  Vosk::Send(_mergeUI, Msg::RefreshClickIndex);
  Vosk::Send(_mergeUI, Msg::RefreshDesContent, this);
  Vosk::Send(_mergeUI, Msg::RefreshMoneyState, this);
  beginDragTranParent = engine::Ref<engine::Transform>(transform()->parent());
  transform()->SetParent(dragParent.Get(), true);
  SelectAnima();
  // While dragged, the item must not catch the pointer's raycast, or it would hide the slot or
  // item beneath it from the drop. PutItem and OnEndDrag turn this on again.
  if (engine::CanvasGroup* g = canvasGroup.Get()) g->SetBlocksRaycasts(false);
  SetTimeText();
  engine::Vector3 point;
  if (engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(_canvas.Get(), eventData.position,
                                                                      eventData.pressEventCamera(), point)) {
    const engine::Vector3 at = transform()->position();
    // Keeps the distance between item and pointer, so the item does not jump to the pointer. With
    // the item at x 100 and the pointer at 90 the offset is 10, and moving the pointer to 150 puts
    // the item at 160.
    dragOffset = {at.x - point.x, at.y - point.y, 0.0f};
    transform()->SetPosition({point.x + dragOffset.x, point.y + dragOffset.y, at.z});
  }
}

// If the pointer cannot be projected onto the canvas, the item stays where it was.
void MergeDrag::OnDrag(engine::PointerEventData& eventData) {
  if (!isDrag || IsRemoved()) return;
  engine::Vector3 point;
  if (engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(_canvas.Get(), eventData.position,
                                                                      eventData.pressEventCamera(), point)) {
    transform()->SetPosition({point.x + dragOffset.x, point.y + dragOffset.y, transform()->position().z});
  }
}

void MergeDrag::OnEndDrag(engine::PointerEventData& eventData) {
  // Merged away by the drop: the target holds the selection and the item goes at the frame's end.
  if (IsRemoved()) return;
  if (engine::CanvasGroup* g = canvasGroup.Get()) g->SetBlocksRaycasts(true);
  if (auto* sk = tuowei.Get()) sk->gameObject()->SetActive(false);
  isDrag = false;
  Vosk::Send(_mergeUI, Msg::StartMergeCD);
  engine::GameObject* under = eventData.pointerCurrentRaycast.gameObject.Get();
  // Letting go over anything not tagged as a slot puts the item into lastSlot. After a swap
  // lastSlot already names the new slot, so this repeats the placement and does not undo the swap.
  // The next line catches an item that is still in the drag layer because nothing took it, and
  // returns it to where the drag began.
  if (!under || under->tag() != dragSlot) PutItem(lastSlot.Get());
  if (transform()->parent() == dragParent.Get()) PutItem(beginDragTranParent.Get());
}

// Every placement goes through here. It records the slot, centres the item, takes the selection
// frame and asks for a save. When two items are placed one after the other, the second one ends up
// with the frame. A null slot or a removed item changes nothing.
void MergeDrag::PutItem(engine::Transform* slot) {
  if (!slot || IsRemoved()) return;
  lastSlot = engine::Ref<engine::Transform>(slot);
  transform()->SetParent(slot, false);
  transform()->SetLocalPosition({0, 0, 0});
  if (engine::CanvasGroup* g = canvasGroup.Get()) g->SetBlocksRaycasts(true);
  SelectAnima();
  Vosk::Send(_mergeUI, Msg::SaveMergeDropData, mergeId, false);
  Vosk::Send(_mergeUI, Msg::StartMergeCD);
  Vosk::Send(_mergeUI, Msg::RefreshDesContent, this);
}

void MergeDrag::BackWithMaxTip(MergeDrag& other) {
  // Both go back to their slots; the tip waits until they have settled.
  other.PutItem(other.lastSlot.Get());
  // The target is placed second, so it holds the selection when the tip appears over it 0.1
  // seconds later. If it has been destroyed by then, no tip is shown.
  PutItem(lastSlot.Get());
  engine::Ref<MergeDrag> self(this);
  engine::Tweens::Sequence()->AppendInterval(0.1f)->AppendCallback([self] {
    if (MergeDrag* t = self.Get())
      Vosk::Send(t->_mergeUI, Msg::ShowMergeMaxTip, static_cast<engine::RectTransform*>(t->transform()));
  });
}

// Both slots are read before either item moves, because PutItem overwrites lastSlot. With items in
// slots 2 and 5, reading the second one late would send both to the same slot.
void MergeDrag::SwapWith(MergeDrag& other) {
  engine::Transform* mine = lastSlot.Get();
  engine::Transform* theirs = other.lastSlot.Get();
  PutItem(theirs);
  other.PutItem(mine);
}

// Runs on the target, while d is the item being dragged. Different levels always swap, whatever
// the kinds, so a level 3 item dropped on a level 4 one changes places with it. With equal levels
// the kind of the dragged item decides: building items and special items merge with their own
// kind, and a bubble only swaps.
void MergeDrag::OnDrop(engine::PointerEventData& eventData) {
  engine::GameObject* dragged = eventData.pointerDrag.Get();
  MergeDrag* d = dragged ? dragged->GetComponent<MergeDrag>() : nullptr;
  if (!d || d == this || d->IsRemoved() || IsRemoved()) return;
  if (d->mergeId != mergeId) {
    d->SwapWith(*this);
    return;
  }
  if (d->mergeDragState == Kind::Merge) {
    // Two equal levels are not enough: the target must be a building item too, and neither may
    // still be bursting out of its bubble, since that animation is also scaling the icon.
    if (mergeDragState != Kind::Merge || isPlayQPAnima || d->isPlayQPAnima) {
      d->SwapWith(*this);
      return;
    }
    const int32_t maxLv = _buildingMergeManager ? _buildingMergeManager->MaxLv : 0;
    if (mergeId == maxLv) {
      BackWithMaxTip(*d);
      return;
    }
    AudioManager::PlayOnce("activity_merge");
    const int32_t level = mergeId + 1;
    mergeId = level;
    d->mergeId = level;
    // The reward and the put never wait for the picture, so a slow load cannot leave the reward
    // animation pending for the next merge.
    LoadBuildingIcon();
    if (_buildingMergeManager) _buildingMergeManager->AddRewardID(level);
    // The dragged item is removed before PutItem, because PutItem asks for a save and the absorbed
    // item must already be marked as gone by then. The merged item keeps the target's slot.
    d->Remove();
    PutItem(lastSlot.Get());
    auto* tutorial = Service<TutorialManager>(thisScope_);
    if (tutorial && tutorial->CurMode() == mc::TutMode::ActivityMerge) tutorial->ActivityMerge5();
    Vosk::Send(_mergeUI, Msg::HideTutModeMask);
    Vosk::Send(_mergeUI, Msg::InstantiateBubbleMerge, this);
    // PutItem has already asked for a save with the reward flag off; this second request carries
    // the new level with the flag on.
    if (_buildingMergeManager && _buildingMergeManager->IsPlayRewardAnima)
      Vosk::Send(_mergeUI, Msg::SaveMergeDropData, level, true);
    // Reaching the top level plays a different effect from an ordinary merge. The other effect is
    // hidden first, as it may still be running from the merge before.
    if (level == maxLv) {
      if (auto* sk = baokai.Get()) sk->gameObject()->SetActive(false);
      PlayEffect(hecheng.Get(), hecheng_anima, false);
    } else {
      if (auto* sk = hecheng.Get()) sk->gameObject()->SetActive(false);
      PlayEffect(baokai.Get(), animation, false);
    }
    PopScale();
    if (_buildingMergeManager) _buildingMergeManager->PlayRewardAnima(level, transform());
    return;
  }
  if (IsSpecial(d->mergeDragState)) {
    if (mergeDragState != d->mergeDragState || isPlayQPAnima || d->isPlayQPAnima) {
      d->SwapWith(*this);
      return;
    }
    // Kind and level are equal at this point, so either item gives the same answer. In a chain of
    // length 3, two level 2 items become level 3, while two level 3 items go back to their slots
    // with the tip.
    const int32_t length = d->ChainLength();
    if (d->mergeId >= length) {
      BackWithMaxTip(*d);
      return;
    }
    AudioManager::PlayOnce("activity_merge");
    const int32_t level = mergeId + 1;
    mergeId = level;
    d->mergeId = level;
    if (mergeDragState == Kind::Money) SetPicture(pic_merge_item_coin_ + std::to_string(level), 1.0f);
    if (mergeDragState == Kind::Diamond) SetPicture(pic_merge_item_diamond_1, 1.0f);
    // The merged box keeps the icon scale of the target, so a target still drawn at 0.8 stays that
    // size and does not look ready to open.
    if (mergeDragState == Kind::Box) SetPicture(pic_merge_item_box_1, mergeIcon ? mergeIcon->transform()->localScale().x : 1.0f);
    d->Remove();
    PutItem(lastSlot.Get());
    Vosk::Send(_mergeUI, Msg::HideTutModeMask);
    Vosk::Send(_mergeUI, Msg::SaveMergeDropData, level, false);
    if (level == length) {
      PlayEffect(hecheng.Get(), hecheng_anima, false);
    } else {
      PlayEffect(baokai.Get(), animation, false);
    }
    PopScale();
    return;
  }
  d->SwapWith(*this);  // a bubble
}

// The previous sequence is killed first, so two quick merges do not both drive the scale. The item
// starts at 0.2 and reaches 1.0 in 0.3 seconds, slightly overshooting on the way.
void MergeDrag::PopScale() {
  if (rewardSeq) rewardSeq->Kill();
  transform()->SetLocalScale({0.2f, 0.2f, 0.2f});
  rewardSeq = engine::Tweens::Sequence();
  rewardSeq->Append(engine::TweenScale(transform(), 1.0f, 0.3f)->SetEase(engine::Ease::OutBack));
}

// Swings around full size for 0.8 seconds in total and ends at exactly 1.0, so a box icon drawn at
// 0.8 while locked is left at full size. The caller's sequence is replaced, which stops a pulse
// still running on it.
void MergeDrag::Pulse(engine::Transform* target, engine::SequencePtr& seq) {
  if (!target) return;
  if (seq) seq->Kill();
  seq = engine::Tweens::Sequence();
  seq->Append(engine::TweenScale(target, 1.3f, 0.2f));
  seq->Append(engine::TweenScale(target, 1.05f, 0.2f));
  seq->Append(engine::TweenScale(target, 1.2f, 0.1f));
  seq->Append(engine::TweenScale(target, 1.05f, 0.1f));
  seq->Append(engine::TweenScale(target, 1.1f, 0.1f));
  seq->Append(engine::TweenScale(target, 1.0f, 0.1f));
}

// Ends an item whose time is up without paying anything. The removal comes first so that the
// selection refresh and the save find the item already marked as gone.
void MergeDrag::Expire() {
  Remove();
  Vosk::Send(_mergeUI, Msg::RefreshSelectTran);
  Vosk::Send(_mergeUI, Msg::SaveMergeDropData, -1, false);
}

void MergeDrag::Update() {
  if (IsRemoved()) return;
  const float dt = engine::Time::deltaTime();
  // A box reads the clock on every frame, whereas the two timed kinds below count down once a
  // second from the value they were given.
  if (mergeDragState == Kind::Box && mergeDragInfo.MergeBoxUnlockInfo.BoxState == mc::MergeBoxState::Cd) SetBoxTimeText();
  if (mergeDragState == Kind::NotMerge) {
    timer += dt;
    if (timer >= 1.0f) {
      // While an advert for the item is open the countdown waits at one second, so the item cannot
      // expire before the answer. The timer is not reset here, so the next tick follows on the
      // first frame after the flag clears.
      if (endTime == 1 && isPlayAd) return;
      timer = 0.0f;
      --endTime;
      SetTimeText();
      if (endTime < 1) {
        endTime = 0;
        Expire();
      }
    }
  } else if (mergeDragState == Kind::AdMerge) {
    adMoneyTimer += dt;
    if (adMoneyTimer >= 1.0f) {
      if (adMoneyTime == 1 && isMoneyPlayAd) return;
      adMoneyTimer = 0.0f;
      --adMoneyTime;
      SetTimeText();
      if (adMoneyTime <= 0) {
        adMoneyTime = 0;
        Expire();
      }
    }
  }
}

// Frames may not run in the background, so the remaining times are worked out again from the
// stored end times. The second IsRemoved test is needed because the bubble update may have just
// expired the item.
void MergeDrag::OnApplicationFocus(bool focus) {
  if (!focus || IsRemoved()) return;
  NotMergeUpdateTime();
  if (IsRemoved()) return;
  SetBoxTimeText();
  AdMergeUpdateTime();
}

void MergeDrag::NotMergeUpdateTime() {
  // An item with its advert open is skipped, as getting the focus back could otherwise expire it
  // before the advert's answer is handled.
  if (mergeDragState != Kind::NotMerge || isPlayAd) return;
  endTime = SecondsLeft(mergeDragInfo.EndDateTimeEx);
  if (endTime < 1) {
    endTime = 0;
    Expire();
    return;
  }
  SetTimeText();
}

void MergeDrag::AdMergeUpdateTime() {
  if (mergeDragState != Kind::AdMerge || isMoneyPlayAd) return;
  adMoneyTime = SecondsLeft(mergeDragInfo.EndDateTimeEx);
  SetTimeText();
  if (adMoneyTime <= 0) {
    adMoneyTime = 0;
    Expire();
  }
}

// Only one box counts down at a time, so the call does nothing while another one is running. State
// and end time are set before the save is requested and before the display is refreshed, since
// both depend on them.
void MergeDrag::StartBoxCdTime() {
  if (_buildingMergeManager && _buildingMergeManager->IsBoxCdTime()) return;
  boxEndTime = mergeDragInfo.BoxRewardInfo.BoxCountdown;
  mergeDragInfo.MergeBoxUnlockInfo.BoxState = mc::MergeBoxState::Cd;
  mergeDragInfo.MergeBoxUnlockInfo.UnlockEndDateTimeEx =
      std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime().AddSeconds(mergeDragInfo.BoxRewardInfo.BoxCountdown));
  Vosk::Send(_mergeUI, Msg::SaveMergeDropData, -1, false);
  RefreshBoxMergeCon();
  Vosk::Send(_mergeUI, Msg::RefreshCountdownText, this);
  Vosk::Send(_mergeUI, Msg::RefreshMergeBoxState, this, false);
}

void MergeDrag::SetBoxTimeText() {
  if (mergeDragState != Kind::Box || mergeDragInfo.MergeBoxUnlockInfo.BoxState != mc::MergeBoxState::Cd) return;
  boxEndTime = SecondsLeft(mergeDragInfo.MergeBoxUnlockInfo.UnlockEndDateTimeEx);
  // Changing the state to Unlock makes the guard at the top stop later calls, so the save and
  // refresh go out once per countdown. isBoxEndTime is set before the refresh message because
  // RefreshBoxState uses it to play the pulse.
  if (boxEndTime <= 0) {
    isBoxEndTime = true;
    boxEndTime = 0;
    mergeDragInfo.MergeBoxUnlockInfo.UnlockEndDateTimeEx = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime());
    mergeDragInfo.MergeBoxUnlockInfo.BoxState = mc::MergeBoxState::Unlock;
    Vosk::Send(_mergeUI, Msg::SaveMergeDropData, -1, false);
    Vosk::Send(_mergeUI, Msg::RefreshMergeBoxState, this, false);
  }
  const int32_t total = mergeDragInfo.BoxRewardInfo.BoxCountdown;
  // The ring fills as time passes: with 15 of 60 seconds left it stands at 0.75. A total of zero
  // is skipped to avoid dividing by it.
  if (engine::Image* c = countdown.Get(); c && total > 0)
    c->SetFillAmount(1.0f - static_cast<float>(boxEndTime) / static_cast<float>(total));
  Vosk::Send(_mergeUI, Msg::ShowBoxTimeText, this);
}

// Sets up the box display from the current state. With no countdown on the board, only a locked
// box shows its tip; while one is running, all tips are hidden and only the box being unlocked
// shows the ring. boxEndTime starts as the full length and is replaced by the real remainder,
// never below 0, for the box that is counting.
void MergeDrag::RefreshBoxMergeCon() {
  if (mergeDragState != Kind::Box) return;
  isBoxCd = _buildingMergeManager && _buildingMergeManager->IsBoxCdTime();
  const auto state = mergeDragInfo.MergeBoxUnlockInfo.BoxState;
  engine::GameObject* group = countdown && countdown->transform()->parent() ? countdown->transform()->parent()->gameObject() : nullptr;
  if (boxLockTip) boxLockTip->gameObject()->SetActive(!isBoxCd);
  if (group) group->SetActive(false);
  boxEndTime = mergeDragInfo.BoxRewardInfo.BoxCountdown;
  if (xingxing) xingxing->gameObject()->SetActive(state == mc::MergeBoxState::None || state == mc::MergeBoxState::Unlock);
  if (!isBoxCd) {
    if (boxLockTip) boxLockTip->gameObject()->SetActive(state == mc::MergeBoxState::Lock);
  } else if (state == mc::MergeBoxState::Cd) {
    if (group) group->SetActive(true);
    boxEndTime = std::max(0, SecondsLeft(mergeDragInfo.MergeBoxUnlockInfo.UnlockEndDateTimeEx));
  }
}

// Follows a change of box state after setup. The pulse and the star refresh belong only to the box
// whose countdown just ended, and clearing isBoxEndTime makes them happen once. Tip and ring then
// follow the same rule as in RefreshBoxMergeCon, but boxEndTime is left alone.
void MergeDrag::RefreshBoxState(bool) {
  if (mergeDragState != Kind::Box) return;
  const auto state = mergeDragInfo.MergeBoxUnlockInfo.BoxState;
  if (isBoxEndTime) {
    Pulse(mergeIcon ? mergeIcon->transform() : nullptr, _boxSeq);
    isBoxEndTime = false;
    if (xingxing) xingxing->gameObject()->SetActive(state == mc::MergeBoxState::None || state == mc::MergeBoxState::Unlock);
  }
  engine::GameObject* group = countdown && countdown->transform()->parent() ? countdown->transform()->parent()->gameObject() : nullptr;
  const bool anyCd = _buildingMergeManager && _buildingMergeManager->IsBoxCdTime();
  if (anyCd) {
    if (boxLockTip) boxLockTip->gameObject()->SetActive(false);
    if (group) group->SetActive(state == mc::MergeBoxState::Cd);
  } else {
    if (group) group->SetActive(false);
    if (boxLockTip) boxLockTip->gameObject()->SetActive(state == mc::MergeBoxState::Lock);
  }
}

// Ties each field name to its member for the engine. The code above tests the linked images, texts
// and effects for null before using them, so an item with one of them unset loses that visual and
// still keeps its state.
void MergeDrag::DeclareFields(engine::FieldList<MergeDrag>& f) {
  f.Link("canvasGroup", &MergeDrag::canvasGroup);
  f.Link("mergeIcon", &MergeDrag::mergeIcon);
  f.Link("bubble", &MergeDrag::bubble);
  f.Link("countdown", &MergeDrag::countdown);
  f.Link("mergeBtn", &MergeDrag::mergeBtn);
  f.Link("tuowei", &MergeDrag::tuowei);
  f.Link("hecheng", &MergeDrag::hecheng);
  f.Link("baokai", &MergeDrag::baokai);
  f.Link("bubbleTime", &MergeDrag::bubbleTime);
  f.Link("qipao", &MergeDrag::qipao);
  f.Link("clockAnim", &MergeDrag::clockAnim);
  f.Link("boxLockTip", &MergeDrag::boxLockTip);
  f.Link("xingxing", &MergeDrag::xingxing);
  f.Link("selectParent", &MergeDrag::selectParent);
}

ENGINE_COMPONENT_FIELDS(MergeDrag, "MergeDrag", &MergeDrag::DeclareFields);

}  // namespace Marovia
