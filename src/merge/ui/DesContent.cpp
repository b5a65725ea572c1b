/*
 * Drives the bar that describes the selected board item and the one button that acts on it.
 * RefreshUI remembers the item in mdrag, resets the shared controls to a common state and then
 * switches on what the item's kind needs; later ticks and advert answers touch the bar only
 * through that selection. A press on the button either unlocks a bubble, by diamonds or by an
 * advert, or lets the item collect itself. Pictures may arrive late, so generation_ ties a load to
 * the refresh that asked for it. Init must come first, since it supplies the sprite prefix and the
 * button handlers.
 */
#include "merge/ui/DesContent.h"

#include <algorithm>

#include "common/ads/ADManager.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/MergeTables.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/records/FeatureRecords.h"
#include "data/settings/GlobalSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/scope/GameScopeType.h"
#include "merge/BuildingMergeManager.h"
#include "merge/BuildingMergeUIExecutor.h"
#include "merge/MergeDetailPopUIExecutor.h"
#include "merge/MergeNotEnoughExecutor.h"
#include "merge/board/MergeDrag.h"
#include "merge/ui/BuildingMergePanelMsg.h"
#include "online/track/TrackManager.h"
#include "runtime/text/Formatter.h"
#include "seasonal/christmas/ChristmasActivityManager.h"
#include "store/shop/NotEnoughDiamondExecutor.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/ToastUIExecutor.h"

namespace Marovia {

namespace {

using Kind = mc::MergeDragState;
using Msg = BuildingMergePanelMsg;

// These small helpers accept null, so a control that is not linked is skipped and the callers need
// no test of their own.
void DesShow(engine::Transform* t, bool show) {
  if (t) t->gameObject()->SetActive(show);
}
void DesShow(engine::Component* c, bool show) {
  if (c) c->gameObject()->SetActive(show);
}
void DesText(engine::Text* t, const std::string& text) {
  if (t) t->SetText(text);
}
// The size belongs to the rectangle, not the image, hence the cast; an image on a plain transform
// keeps its size.
void DesSize(engine::Image* image, float w, float h) {
  if (auto* rect = image ? dynamic_cast<engine::RectTransform*>(image->transform()) : nullptr) rect->SetSizeDelta({w, h});
}
// The row of `id` in one of the board's tables, or null.
template <class Dic>
auto DesRow(const std::shared_ptr<Dic>& table, int32_t id) -> decltype(table->Find(id)) {
  // Covers a table that is not loaded as well as an id without a row, so callers test one pointer
  // for both.
  return table ? table->Find(id) : nullptr;
}

}  // namespace

DesContent::~DesContent() = default;
std::type_index DesContent::LifeScopeType() const { return Vosk::GameScopeType(); }

// Looks up only the services that are still null. It is called again on refreshes, so a service
// that was not available at Init is picked up later.
void DesContent::Resolve() {
  if (!_assetsManager) _assetsManager = Vosk::Service<AssetsManager>(thisScope_);
  if (!_mergeUI) _mergeUI = Vosk::Service<BuildingMergeUIExecutor>(thisScope_);
  if (!_saveModel) _saveModel = Vosk::Service<MaroviaSaveModel>(thisScope_);
  if (!_buildingMergeManager) _buildingMergeManager = Vosk::Service<BuildingMergeManager>(thisScope_);
  if (!_track) _track = Vosk::Service<TrackManager>(thisScope_);
  if (!_adManager) _adManager = Vosk::Service<ADManager>(thisScope_);
}

void DesContent::Init() {
  Resolve();
  // The prefix to which an item's id is appended to name its picture, so it has to be set before
  // the first refresh that loads one.
  pic_merge_item = _buildingMergeManager ? _buildingMergeManager->pic_merge_item_ : std::string();
  engine::Ref<DesContent> self(this);
  auto bind = [&self](engine::Button* button, void (DesContent::*action)()) {
    // Clicks hold a Ref to the bar, so one that comes after the bar is gone is ignored.
    Utils::OnClick(button, [self, action] {
      if (DesContent* d = self.Get()) (d->*action)();
    });
  };
  bind(deleteBtn.Get(), &DesContent::DeleteMergeDrag);
  bind(desBtn.Get(), &DesContent::ShowDetailPopPanel);
  // A tester control: the board shows none of those to players.
  DesShow(deleteBtn.Get(), false);
  // Starts with nothing selected, which puts the question marks on the bar and hides getBtn.
  RefreshUI(nullptr);
  EndActivity();
  // Once the activity has ended the button can still be pressed but does nothing; EndActivity
  // gives it the matching black look.
  Utils::OnClick(getBtn.Get(), [self] {
    DesContent* d = self.Get();
    const BuildingMergeInfo* board = d && d->_buildingMergeManager ? d->_buildingMergeManager->BuildingMergeInfo : nullptr;
    if (!board || board->isBuildingMergeEnd) return;
    if (auto* shortage = Vosk::Service<MergeNotEnoughExecutor>(d->thisScope_)) shortage->Show();
  });
  bind(outputMergeBtn.Get(), &DesContent::OutputMergeBtnClick);
}

// The advert listener is stored outside the bar under this key, so it is removed here; the tween
// goes too, as it would go on scaling a button that is no longer shown.
void DesContent::OnDisable() {
  if (_tweener) _tweener->Kill();
  _tweener.reset();
  if (_adManager) _adManager->RemoveIncentiveListener({this, "DesContent"});
}

// Starts the load and returns at once; the old picture stays until the new one arrives. The record
// is tested here because the coroutine reads the board type from it without testing again.
void DesContent::LoadItemSprite(engine::Image* image, std::string name) {
  const BuildingMergeInfo* board = _buildingMergeManager ? _buildingMergeManager->BuildingMergeInfo : nullptr;
  if (!image || !_assetsManager || !board) return;
  (void)tasks().Run(LoadItemSpriteAsync(engine::Ref<engine::Image>(image), std::move(name), generation_));
}

// The parameters are taken by value so that they live in the coroutine's own frame while it waits;
// references to the caller's locals would dangle. Selecting A at generation 5 and then B at 6
// means A's picture comes back with 5 and is dropped.
engine::Task<void> DesContent::LoadItemSpriteAsync(engine::Ref<engine::Image> image, std::string name, int32_t generation) {
  // The bar's task host cancels the load when the bar goes, so `this` stays valid here.
  std::shared_ptr<engine::Sprite> sprite =
      co_await _assetsManager->GetBuildingMergeSprite(_buildingMergeManager->BuildingMergeInfo->BType, name);
  // A later refresh owns the bar now: an older picture must not overwrite it.
  if (generation != generation_ || !sprite) co_return;
  // The image is held by Ref, since it may be destroyed during the wait even when the bar is not.
  if (engine::Image* target = image.Get()) target->SetSprite(sprite);
}

// Changes the background of the action button, whose colour is how the player sees its state: the
// callers use black for a button that is blocked.
void DesContent::SetButtonSprite(const char* name) {
  engine::Button* button = outputMergeBtn.Get();
  if (!button || !_assetsManager) return;
  if (auto* bg = button->gameObject()->GetComponent<engine::Image>()) bg->SetSprite(_assetsManager->GetCommonSprite(name));
}

void DesContent::SetButtonUsable(bool usable) {
  if (engine::Button* button = outputMergeBtn.Get()) {
    button->SetInteractable(usable);
    button->SetEnabled(usable);
  }
}

// The button layout shared by the rewards that are simply collected: no price, no advert label and
// no time left. bubbleTime is hidden through its parent, so whatever else stands in that group
// goes with it.
void DesContent::CollectLayout() {
  DesShow(outputDiamondNum.Get(), false);
  DesShow(adText.Get(), false);
  DesShow(outputCoin.Get(), true);
  DesShow(bubbleName.Get(), false);
  DesShow(bubble.Get(), false);
  if (bubbleTime) DesShow(bubbleTime->transform()->parent(), false);
}

void DesContent::ListenForAdverts() {
  if (!_adManager) return;
  engine::Ref<DesContent> self(this);
  // Removing before adding keeps one subscription per bar, however often a refresh or the end of
  // the cooldown calls this. Without it, one change of advert state would run UpdateBtn several
  // times.
  _adManager->RemoveIncentiveListener({this, "DesContent"});
  _adManager->AddIncentiveListener({this, "DesContent"}, [self](bool ready) {
    if (DesContent* d = self.Get()) d->UpdateBtn(ready);
  });
}

// Redraws the whole bar for an item, or for none. Controls are shared between kinds, so whatever
// one kind shows has to be hidden again for the next, and that is done before the switch below.
void DesContent::RefreshUI(MergeDrag* item) {
  Resolve();
  // Raised before a picture is requested, so loads still under way from an earlier selection no
  // longer match.
  ++generation_;
  boxDiamond = 0;
  // An item already taken off the board counts as no selection, so the bar does not offer an
  // action on it.
  if (item && item->IsRemoved()) item = nullptr;
  const MergeTables* tables = _assetsManager ? &_assetsManager->Merge() : nullptr;
  if (!item) {
    // Clearing the selection also silences the countdown texts and the action button, which test
    // mdrag first.
    mdrag = engine::Ref<MergeDrag>();
    if (engine::Image* icon = mergeIcon.Get(); icon && _assetsManager) {
      icon->SetSprite(_assetsManager->LoadMergeActivityAtlas(ic_active_juicy_merge_query));
      icon->SetNativeSize();
    }
    DesText(iconName.Get(), "???");
    DesText(iconDes.Get(), "???");
    DesShow(mergeContent.Get(), true);
    DesShow(bubbleContent.Get(), false);
  } else {
    mdrag = engine::Ref<MergeDrag>(item);
    mergeId = item->mergeId;
    LoadItemSprite(mergeIcon.Get(), pic_merge_item + std::to_string(item->mergeId));
    DesSize(mergeIcon.Get(), 160, 160);
    const MergeConfigInfo* row = tables ? DesRow(tables->MergeConfigInfo, item->mergeId) : nullptr;
    // Special items name and describe themselves from their own tables below.
    if (row) {
      DesText(iconName.Get(), HudText::Get(row->ItemName));
      DesText(iconDes.Get(), HudText::Format(row->ItemDes, sys::MakeArgs(std::string(GreenOpen), std::string(ColourClose))));
    } else if (item->mergeDragState == Kind::Merge || item->mergeDragState == Kind::NotMerge) {
      return;  // no row: the refresh ends here
    }
    DesSize(bubbleMergeIcon.Get(), 160, 160);
    const Kind kind = item->mergeDragState;
    const bool plain = kind == Kind::Merge;
    // Building items use one half of the bar, special items the other; showing the two is decided
    // by the same flag, so they cannot appear together.
    DesShow(mergeContent.Get(), plain);
    DesShow(desBtn.Get(), plain);
    DesShow(bubbleContent.Get(), !plain);
    DesShow(bubbleName.Get(), true);
    DesShow(bubble.Get(), true);
    // From here the controls are set to a neutral state, and the button is made usable again in
    // case the previous item had blocked it. The cases below switch on what they need.
    if (countdownText) DesShow(countdownText->transform()->parent(), false);
    DesShow(adSpeedText.Get(), false);
    DesShow(diamondSpeedCon.Get(), false);
    DesShow(outputCoin.Get(), false);
    DesShow(boxOpenCon.Get(), false);
    DesShow(videoCdText.Get(), false);
    SetButtonUsable(true);
    // This picture is fetched and set in one step, without a wait, so unlike LoadItemSprite it
    // needs no generation check.
    auto bubbleSprite = [this](const std::string& name) {
      if (engine::Image* icon = bubbleMergeIcon.Get(); icon && _assetsManager) icon->SetSprite(_assetsManager->GetBuildingMergeSprite_1(name));
    };
    // Special items keep their names and texts in tables of their own, one per kind, looked up by
    // the same mergeId.
    auto extra = [&](const std::shared_ptr<MergeTables::MergeExtraRewardInfoDic>& table) {
      return tables ? DesRow(table, item->mergeId) : nullptr;
    };
    switch (kind) {
      case Kind::Merge: break;
      // A bubble holds a building item that is still locked. The row is used without a test
      // because a NotMerge item without one has already returned above.
      case Kind::NotMerge: {
        DesText(bubbleIconName.Get(), HudText::Get(row->ItemName));
        DesText(bubbleIconDes.Get(), HudText::Format(row->ItemDes, sys::MakeArgs(std::string(GreenOpen), std::string(ColourClose))));
        LoadItemSprite(bubbleMergeIcon.Get(), pic_merge_item + std::to_string(item->mergeId));
        // Kept as a member because BubbleClick charges this very amount, so the price shown and
        // the price paid are the same.
        OutputDiamond = row->OutputNumber;
        DesText(outputDiamondNum.Get(), std::to_string(OutputDiamond));
        DesShow(outputCoin.Get(), false);
        if (bubbleTime) DesShow(bubbleTime->transform()->parent(), true);
        SetButtonSprite(btn_yellow);
        // The lock condition chooses between a diamond price and an advert label. The advert
        // listener is registered just for the second, and its answer then decides whether the
        // button can be pressed.
        const bool advert = item->mergeDragInfo.MergeLockCondition == mc::MergeLockCondition::AD;
        DesShow(outputDiamondNum.Get(), !advert);
        DesShow(adText.Get(), advert);
        if (advert) ListenForAdverts();
        break;
      }
      case Kind::Money:
      case Kind::Diamond: {
        // Coins and diamonds differ only in their table, their inline sprite, 0 or 2, and their
        // picture: coins have one per level, diamonds share a single one.
        const bool coins = kind == Kind::Money;
        const MergeExtraRewardInfo* r = extra(coins ? tables->MergeExtraRewardInfo : tables->MergeDiamondRewardInfo);
        if (!r) return;
        OutputCoin = r->GoodsValue;
        DesText(bubbleIconName.Get(), HudText::Get(r->ItemName));
        const std::string amount = sys::Format(coins ? "<sprite=0><color=#2EE62E>{0}</color>" : "<sprite=2><color=#2EE62E>{0}</color>", OutputCoin);
        DesText(bubbleIconDes.Get(), HudText::Format(r->ItemDes, sys::MakeArgs(amount)));
        bubbleSprite(coins ? MergeDrag::pic_merge_item_coin_ + std::to_string(item->mergeId) : std::string(MergeDrag::pic_merge_item_diamond_1));
        SetButtonSprite(btn_green);
        CollectLayout();
        break;
      }
      case Kind::Box: {
        const MergeExtraRewardInfo* r = extra(tables->MergeBoxRewardInfo);
        if (!r) return;
        DesText(bubbleIconName.Get(), HudText::Get(r->ItemName));
        bubbleSprite(MergeDrag::pic_merge_item_box_1);
        SetButtonSprite(btn_green);
        // The order matters: the plain collect layout first, then the two box refreshes, which
        // adjust button, coin label and timer to the box's state. Reversed, CollectLayout would
        // show the coin label on a box that is still locked.
        CollectLayout();
        RefreshMergeBoxDes();
        RefreshBoxTimeText(item);
        break;
      }
      case Kind::AdMerge: {
        // The stored reward is run through ShopRewardCoin before it is shown, so the number on the
        // bar need not equal GoldCoinReward.
        AdMergeNum = BigNum(static_cast<double>(BuildingManager::I().ShopRewardCoin(item->mergeDragInfo.GoldCoinReward)), 0);
        DesText(bubbleIconName.Get(), HudText::Get("Merge_des_name_gold"));
        const std::string amount = sys::Format("<sprite=0><color=#2EE62E>{0}</color>", AdMergeNum.ToString());
        DesText(bubbleIconDes.Get(), HudText::Format("Merge_des_describe_gold", sys::MakeArgs(amount)));
        bubbleSprite(MergeDrag::pic_merge_item_coin_gold);
        SetButtonSprite(btn_green);
        if (bubbleTime) DesShow(bubbleTime->transform()->parent(), true);
        DesShow(outputDiamondNum.Get(), false);
        DesShow(outputCoin.Get(), false);
        DesShow(adText.Get(), true);
        // The label alone does not make the offer work: UpdateBtn, called through this listener,
        // sets the button's colour and whether it can be pressed.
        ListenForAdverts();
        break;
      }
      case Kind::Socks: {
        const MergeExtraRewardInfo* r = extra(tables->MergeSocksRewardInfo);
        if (!r) return;
        auto* christmas = Vosk::Service<ChristmasActivityManager>(thisScope_);
        const std::string scoreIcon = christmas ? christmas->GetScoreIconName() : std::string();
        DesText(bubbleIconName.Get(), scoreIcon);
        // Team numbers start one higher than the inline sprites: team 1 uses sprite 0, team 2
        // sprite 1. Without the contest manager sprite 0 is used.
        const int32_t team = christmas ? static_cast<int32_t>(christmas->ChristmasActivityData().TeamId) - 1 : 0;
        const std::string amount = sys::Format("<sprite={0}><color=#2EE62E>{1}</color>", team,
                                               item->mergeDragInfo.ChristmasSocksInfo.ChristmasstockingReward);
        DesText(bubbleIconDes.Get(), HudText::Format(r->ItemDes, sys::MakeArgs(amount, scoreIcon)));
        if (christmas) bubbleSprite(christmas->GetChristmasMergeIcon());
        SetButtonSprite(btn_green);
        CollectLayout();
        break;
      }
      case Kind::MergeUnlockKey: {
        const MergeExtraRewardInfo* r = extra(tables->MergeUnlockKeyInfo);
        if (!r) return;
        // The name comes from the table row, but the number in the description comes from the item
        // itself, so two keys of one level may promise different amounts.
        DesText(bubbleIconName.Get(), HudText::Get(r->ItemName));
        const std::string amount = sys::Format("<color=#2EE62E>{0}</color>", item->mergeDragInfo.MergeUnlockKeyInfo.KeyReward);
        DesText(bubbleIconDes.Get(), HudText::Format(r->ItemDes, sys::MakeArgs(amount)));
        bubbleSprite(MergeDrag::pic_merge_item_key_1);
        SetButtonSprite(btn_green);
        CollectLayout();
        break;
      }
      default: break;
    }
  }
  // Closing steps.
  ShowGetBtn(false, false);
  DesShow(outputImage.Get(), false);
  // Undoes the lift of 20 that RefreshOutputUI gives both icons, so the next item is centred
  // again.
  for (engine::Image* icon : {mergeIcon.Get(), bubbleMergeIcon.Get()})
    if (icon) icon->transform()->SetLocalPosition({0, 0, 0});
}

// Describes the producer, the board's source of items, instead of an item lying on it. mdrag is
// cleared, so ticks and the action button have nothing to work on, while mergeId is set so that
// the details window still opens for it.
void DesContent::RefreshOutputUI(int32_t id) {
  Resolve();
  ++generation_;
  mdrag = engine::Ref<MergeDrag>();
  mergeId = id;
  const std::string name = pic_merge_item + std::to_string(id);
  LoadItemSprite(mergeIcon.Get(), name);
  // Both halves of the bar get the picture and name, although only mergeContent is shown at the
  // end.
  LoadItemSprite(bubbleMergeIcon.Get(), name);
  for (engine::Image* icon : {mergeIcon.Get(), bubbleMergeIcon.Get()}) {
    DesSize(icon, 160, 160);
    if (icon) icon->transform()->SetLocalPosition({0, 20, 0});
  }
  DesShow(outputImage.Get(), true);
  const MergeTables* tables = _assetsManager ? &_assetsManager->Merge() : nullptr;
  const BuildingMergeInfo* board = _buildingMergeManager ? _buildingMergeManager->BuildingMergeInfo : nullptr;
  if (const MergeConfigInfo* row = tables ? DesRow(tables->MergeConfigInfo, id) : nullptr) {
    DesText(iconName.Get(), HudText::Get(row->ItemName));
    DesText(bubbleIconName.Get(), HudText::Get(row->ItemName));
  }
  if (board && _assetsManager) {
    const MergeConfig* boardRow = DesRow(tables->MergeConfig, board->BId);
    // A board without an event row says it makes nothing per visit rather than failing.
    const auto* events = tables->_mergeEventConfigDic.Find(board->BId);
    // The count is taken from the last entry of the event row: entries with counts 10, 12 and 15
    // show 15. A missing, null or empty row gives 0.
    const int32_t count = events && *events && !(*events)->Infos.empty() ? (*events)->Infos.back().Count : 0;
    DesText(iconDes.Get(), HudText::Format("Merge_des_production",
                                           sys::MakeArgs(count, boardRow ? HudText::Get(boardRow->InitialItem) : std::string())));
  }
  DesShow(mergeContent.Get(), true);
  DesShow(bubbleContent.Get(), false);
}

// Without the animation only the visibility changes; a pulse already running is left to finish.
void DesContent::ShowGetBtn(bool isShow, bool anima) {
  engine::Button* button = getBtn.Get();
  if (!button) return;
  button->gameObject()->SetActive(isShow);
  if (!anima) return;
  if (_tweener) _tweener->Kill();
  // The pulse starts from the current size, so a button caught at 1.1 by the kill would come to
  // rest at 1.1. Setting it to 1 first makes it go to 1.2 and back to 1 in 0.3 seconds.
  button->transform()->SetLocalScale({1, 1, 1});
  _tweener = engine::TweenScale(button->transform(), 1.2f, 0.15f)->SetLoops(2, engine::LoopType::Yoyo);
}

// Only repaints getBtn to match the record; it neither hides nor disables it. Init calls it once,
// so an activity that ended before the visit shows black from the start.
void DesContent::EndActivity() {
  engine::Button* button = getBtn.Get();
  const BuildingMergeInfo* board = _buildingMergeManager ? _buildingMergeManager->BuildingMergeInfo : nullptr;
  if (!button || !_assetsManager) return;
  if (auto* bg = button->gameObject()->GetComponent<engine::Image>())
    bg->SetSprite(_assetsManager->GetCommonSprite(board && board->isBuildingMergeEnd ? btn_black : btn_green));
}

// Receives the advert state for the selected item. The placement id follows from the item's kind:
// a bubble with the advert lock and a gold item have different ones.
void DesContent::UpdateBtn(bool ready) {
  MergeDrag* item = mdrag.Get();
  if (!item || !_buildingMergeManager) return;
  if (item->mergeDragState == Kind::NotMerge && item->mergeDragInfo.MergeLockCondition == mc::MergeLockCondition::AD)
    adId = "ad_bubble";
  else if (item->mergeDragState == Kind::AdMerge)
    adId = "ad_unlock_activity_box_gold";
  // Stored before the cooldown test, because BubbleClick reads it later and must know the state
  // even if it changed during a cooldown.
  _buildingMergeManager->isMergeReadyCD = ready;
  // The cooldown outranks a ready advert: the button shows the time left and no button display is
  // tracked. RefreshVideoCDBtn returns in its cooldown branch, before it would register the
  // listener again, so the two methods do not call each other in circles.
  if (_buildingMergeManager->isMergeVideoCD) {
    RefreshVideoCDBtn();
    return;
  }
  SetButtonUsable(ready);
  SetButtonSprite(ready ? btn_green : btn_black);
  if (_track) _track->ADBtnShow(adId, ready);
}

void DesContent::RefreshVideoCDBtn() {
  MergeDrag* item = mdrag.Get();
  // During the cooldown the advert label gives way to a running time, whose first text is set here
  // so that no stale one shows until the next tick.
  if (_buildingMergeManager && _buildingMergeManager->isMergeVideoCD) {
    SetButtonSprite(btn_black);
    DesShow(videoCdText.Get(), true);
    DesShow(outputCoin.Get(), false);
    DesShow(adText.Get(), false);
    RefreshVideoCD();
    return;
  }
  if (!item) return;
  // A box that is counting down keeps the button RefreshOutputMergeBtn gave it; the end of the
  // advert cooldown must not replace it.
  if (item->mergeDragState == Kind::Box && item->mergeDragInfo.MergeBoxUnlockInfo.BoxState == mc::MergeBoxState::Cd) return;
  DesShow(videoCdText.Get(), false);
  DesShow(outputCoin.Get(), false);
  DesShow(adText.Get(), true);
  // Registering again lets the advert manager report its present state, through which UpdateBtn
  // takes the button out of its black look.
  ListenForAdverts();
}

// The tick of the cooldown: it changes the text alone and leaves the button to RefreshVideoCDBtn.
void DesContent::RefreshVideoCD() {
  if (_buildingMergeManager && _buildingMergeManager->isMergeVideoCD) DesText(videoCdText.Get(), _buildingMergeManager->MergeCd());
}

void DesContent::RefreshBubbleTimeText(MergeDrag* item) {
  // Other items on the board count down as well, and without this comparison their times would
  // flicker through the selected item's text. The advert gold and the boxes follow the same rule.
  if (item && item == mdrag.Get()) DesText(bubbleTime.Get(), item->MergeRemainingTimeStr());
}

void DesContent::RefreshAdMoneyTimeText(MergeDrag* item) {
  if (item && item == mdrag.Get()) DesText(bubbleTime.Get(), item->AdMoneyRemainingTimeStr());
}

void DesContent::RefreshBoxTimeText(MergeDrag* item) {
  if (!item || item != mdrag.Get()) return;
  DesText(countdownText.Get(), item->GetBoxTimeTextStr());
  const int32_t total = item->mergeDragInfo.BoxRewardInfo.BoxCountdown;
  // The bar fills as the time runs out: of 600 in total, 150 left gives 1 - 150 / 600 = 0.75. A
  // total of 0 is skipped to avoid dividing by it, and the casts keep the division from rounding
  // to whole numbers.
  if (engine::Image* fill = countdown.Get(); fill && total > 0)
    fill->SetFillAmount(1.0f - static_cast<float>(item->boxEndTime) / static_cast<float>(total));
  // Runs first because it shows the coin label and hides boxOpenCon whatever the state; for a
  // locked box RefreshOutputMergeBtn then turns both round.
  RefreshBoxSpeedCon(item);
  RefreshOutputMergeBtn(item);
}

// Sets the action button for a box by its state: open to collect, locked and waiting to be
// started, or counting down. Items of another kind are ignored, since their button is set up in
// RefreshUI.
void DesContent::RefreshOutputMergeBtn(MergeDrag* item) {
  if (!item || item->mergeDragState != Kind::Box) return;
  const auto state = item->mergeDragInfo.MergeBoxUnlockInfo.BoxState;
  DesShow(adSpeedText.Get(), false);
  DesShow(diamondSpeedCon.Get(), false);
  engine::Transform* countdownGroup = countdownText ? countdownText->transform()->parent() : nullptr;
  switch (state) {
    // The box can be collected now: the button is usable and neither the countdown nor the opening
    // time is shown.
    case mc::MergeBoxState::None:
    case mc::MergeBoxState::Unlock:
      SetButtonSprite(btn_yellow);
      SetButtonUsable(true);
      DesShow(countdownGroup, false);
      DesShow(outputCoin.Get(), true);
      DesShow(boxOpenCon.Get(), false);
      break;
    case mc::MergeBoxState::Lock: {
      // One box counts down at a time. While another does, this one shows its opening time on a
      // black button that cannot be pressed.
      const bool another = _buildingMergeManager && _buildingMergeManager->IsBoxCdTime();
      SetButtonSprite(another ? btn_black : btn_green);
      SetButtonUsable(!another);
      DesShow(countdownGroup, false);
      DesShow(outputCoin.Get(), false);
      DesShow(boxOpenCon.Get(), true);
      DesText(boxOpenText.Get(), item->GetBoxTimeTextStr());
      break;
    }
    case mc::MergeBoxState::Cd:
      SetButtonSprite(btn_black);
      // A counting box cannot be collected, so the button is blocked until the state changes and a
      // refresh comes through here again.
      SetButtonUsable(false);
      DesShow(countdownGroup, true);
      DesShow(outputCoin.Get(), false);
      DesShow(boxOpenCon.Get(), false);
      RefreshBoxSpeedCon(item);
      break;
  }
}

void DesContent::RefreshBoxSpeedCon(MergeDrag* item) {
  DesShow(adSpeedText.Get(), false);
  DesShow(outputCoin.Get(), true);
  DesShow(boxOpenCon.Get(), false);
  DesShow(diamondSpeedCon.Get(), false);
  // The price is at least 1, so a box with a moment left still shows -1 and not -0. RefreshUI
  // resets the stored price to 0 on a new selection.
  boxDiamond = std::max(1, DiamondSpeedUpCost(item));
  DesText(diamondText.Get(), "-" + std::to_string(boxDiamond));
}

// Works from the time the box has left, so the price is computed anew at each refresh. Without
// global settings the rate passed on is 0.
int32_t DesContent::DiamondSpeedUpCost(MergeDrag* item) const {
  if (!item) return 0;
  const int32_t perMinute = _assetsManager && _assetsManager->GlobalSettings ? _assetsManager->GlobalSettings->BuildSpeedUpMinute : 0;
  return BuildingManager::SpeedUpCost(static_cast<double>(item->boxEndTime), perMinute);
}

void DesContent::RefreshMergeBoxDes() {
  MergeDrag* item = mdrag.Get();
  if (!item || item->mergeDragState != Kind::Box) return;
  // The same question that blocks the button of a locked box in RefreshOutputMergeBtn, so text and
  // button agree on why it cannot be started.
  const bool counting = _buildingMergeManager && _buildingMergeManager->IsBoxCdTime();
  DesText(bubbleIconDes.Get(), HudText::Get(BoxDesKey(item->mergeDragInfo.MergeBoxUnlockInfo.BoxState, counting)));
}

// Depends on its two arguments alone. A running countdown elsewhere matters just for a locked box:
// it gets text3 instead of text1.
const char* DesContent::BoxDesKey(mc::MergeBoxState state, bool counting) {
  switch (state) {
    case mc::MergeBoxState::Lock: return counting ? "Merge_des_text3" : "Merge_des_text1";
    case mc::MergeBoxState::Cd: return "Merge_des_text2";
    default: return "Merge_des_text4";
  }
}

void DesContent::ShowDetailPopPanel() {
  // An id of -1 stands for no item, as in DeleteMergeDrag, so there is nothing to give details of.
  if (mergeId == -1) return;
  if (auto* detail = Vosk::Service<MergeDetailPopUIExecutor>(thisScope_)) detail->Show(sys::MakeArgs(mergeId));
}

void DesContent::DeleteMergeDrag() {
  MergeDrag* item = mdrag.Get();
  if (!item) return;
  // Taken off the board and the record alike, so the next opening does not bring it back.
  item->mergeId = -1;
  item->Remove();
  // Sent after the item has its id of -1 and is removed, so the board stores its drops with the
  // item already gone.
  Vosk::Send(_mergeUI, Msg::SaveMergeDropData, -1, true);
  RefreshUI(nullptr);
}

// Unlocks a bubble into an ordinary building item. The diamond way finishes within this call; the
// advert way finishes in a callback that may come much later, or with a failure.
void DesContent::BubbleClick(MergeDrag& item) {
  if (item.mergeDragInfo.MergeLockCondition == mc::MergeLockCondition::Diamond) {
    if (!_saveModel) return;
    // A balance equal to the price is enough. With 20 diamonds and a price of 25 the shortage
    // window opens and nothing is spent.
    if (_saveModel->GetDiamond() < OutputDiamond) {
      if (auto* shortage = Vosk::Service<NotEnoughDiamondExecutor>(thisScope_)) shortage->Show();
      return;
    }
    _saveModel->ReduceDiamond(OutputDiamond);
    const BuildingMergeInfo* board = _buildingMergeManager ? _buildingMergeManager->BuildingMergeInfo : nullptr;
    if (_track)
      _track->ResUse(mc::PropertyType::Diamond, mc::UsePropertyType::activity_merge_bubble, OutputDiamond, 0, board ? board->BId : 0);
    // The state changes before the item is redrawn and saved, so both see an ordinary item. The
    // last refresh switches the bar to its building half, where a second press does nothing and
    // cannot charge twice.
    item.mergeDragState = Kind::Merge;
    item.RefreshDragUI(true);
    Vosk::Send(_mergeUI, Msg::SaveMergeDropData, item.mergeId, false);
    RefreshUI(&item);
    return;
  }
  // Without a ready advert the press is ignored silently; during the cooldown a toast tells the
  // player how long to wait.
  if (!_buildingMergeManager || !_buildingMergeManager->isMergeReadyCD) return;
  if (_buildingMergeManager->isMergeVideoCD) {
    if (auto* toast = Vosk::Service<ToastUIExecutor>(thisScope_)) toast->Show(sys::MakeArgs(_buildingMergeManager->MergeCdStr()));
    return;
  }
  // Tested before the flag below is raised: with no manager there would be no callback to lower
  // it, and the bubble's countdown would stay held.
  if (!_adManager) return;
  // The bubble's own countdown holds while its advert plays; any answer frees it.
  item.isPlayAd = true;
  // The callback outlives this call, so it keeps Refs to the item and the bar in place of the
  // reference parameter and this.
  engine::Ref<MergeDrag> itemRef(&item);
  engine::Ref<DesContent> self(this);
  _adManager->ShowIncentiveVideo("ad_bubble", [itemRef, self](bool success) {
    MergeDrag* d = itemRef.Get();
    if (!d) return;
    // Lowered before the other tests, so a failed advert or a vanished bar does not leave the
    // item's countdown held.
    d->isPlayAd = false;
    DesContent* bar = self.Get();
    // The board may have changed during the advert, so the item is checked again: one that was
    // removed or is no longer a bubble is left as it is.
    if (!success || d->IsRemoved() || d->mergeDragState != Kind::NotMerge || !bar) return;
    // Runs only when the advert really unlocked something, so a failed or useless one does not
    // cost the player a cooldown.
    if (bar->_buildingMergeManager) bar->_buildingMergeManager->SetVideoTime();
    d->mergeDragState = Kind::Merge;
    d->RefreshDragUI(true);
    Vosk::Send(bar->_mergeUI, Msg::SaveMergeDropData, d->mergeId, false);
    // Selects the unlocked item, even if the player chose a different one while the advert was
    // running.
    bar->RefreshUI(d);
  });
}

// Decides by the item's kind at the moment of the press, not by what the bar last drew. Bubbles
// are dealt with here because they need payment; the rewards know themselves how to be collected.
void DesContent::OutputMergeBtnClick() {
  MergeDrag* item = mdrag.Get();
  if (!item || item->IsRemoved()) return;
  switch (item->mergeDragState) {
    case Kind::NotMerge: BubbleClick(*item); break;
    case Kind::Money:
    case Kind::Diamond:
    case Kind::Box:
    case Kind::AdMerge:
    case Kind::Socks:
    case Kind::MergeUnlockKey: item->Collect(); break;
    default: break;  // a building item has no action
  }
}

// Groups such as the parents of bubbleTime and countdownText have no entry of their own: the code
// reaches them through these texts, so moving a text to another parent changes what is hidden with
// it.
void DesContent::DeclareFields(engine::FieldList<DesContent>& f) {
  f.Link("mergeContent", &DesContent::mergeContent);
  f.Link("mergeIcon", &DesContent::mergeIcon);
  f.Link("iconName", &DesContent::iconName);
  f.Link("iconDes", &DesContent::iconDes);
  f.Link("desBtn", &DesContent::desBtn);
  f.Link("outputImage", &DesContent::outputImage);
  f.Link("bubbleContent", &DesContent::bubbleContent);
  f.Link("bubbleMergeIcon", &DesContent::bubbleMergeIcon);
  f.Link("bubbleIconName", &DesContent::bubbleIconName);
  f.Link("bubbleIconDes", &DesContent::bubbleIconDes);
  f.Link("bubbleName", &DesContent::bubbleName);
  f.Link("bubble", &DesContent::bubble);
  f.Link("bubbleTime", &DesContent::bubbleTime);
  f.Link("outputMergeBtn", &DesContent::outputMergeBtn);
  f.Link("outputDiamondNum", &DesContent::outputDiamondNum);
  f.Link("outputCoin", &DesContent::outputCoin);
  f.Link("adText", &DesContent::adText);
  f.Link("videoCdText", &DesContent::videoCdText);
  f.Link("countdown", &DesContent::countdown);
  f.Link("countdownText", &DesContent::countdownText);
  f.Link("boxOpenCon", &DesContent::boxOpenCon);
  f.Link("boxOpenText", &DesContent::boxOpenText);
  f.Link("diamondSpeedCon", &DesContent::diamondSpeedCon);
  f.Link("diamondText", &DesContent::diamondText);
  f.Link("adSpeedText", &DesContent::adSpeedText);
  f.Link("getBtn", &DesContent::getBtn);
  f.Link("deleteBtn", &DesContent::deleteBtn);
}

ENGINE_COMPONENT_FIELDS(DesContent, "DesContent", &DesContent::DeclareFields);

}  // namespace Marovia
