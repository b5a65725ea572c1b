/*
 * Runs the play field of the open merge board: it places the saved items in their slots, turns
 * energy into new items, drops reward items and hints at a move when the player is idle. Init has
 * to come first, as it fetches the services and builds the slot list that the rest indexes. The
 * special items go through Spawn, which picks a slot, reserves it, saves and starts the flight.
 * The board's record is shared with the manager and is rebuilt from the slots by SetMergeDropData.
 * Tween callbacks hold a Ref and test it, because the component may be gone when they fire.
 */
#include "merge/board/MergeContent.h"

#include <cmath>
#include <memory>

#include "common/module/ModuleMessageTypes.h"
#include "common/time/TimeSystem.h"
#include "common/tween/TweenTools.h"
#include "common/utils/Utils.h"
#include "common/widgets/TutorialHandCtrl.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/MergeTables.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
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
#include "framework/scope/GameScopeType.h"
#include "merge/BuildingMergeManager.h"
#include "merge/BuildingMergeUIExecutor.h"
#include "merge/MergeNotEnoughExecutor.h"
#include "merge/board/MergeDrag.h"
#include "merge/board/MergeDropController.h"
#include "merge/ui/BuildingMergePanelMsg.h"
#include "runtime/core/Args.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/OutputTextCtrl.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"

namespace Marovia {

using Vosk::Service;
using Kind = mc::MergeDragState;
using Msg = BuildingMergePanelMsg;

MergeContent::~MergeContent() = default;

std::type_index MergeContent::LifeScopeType() const { return Vosk::GameScopeType(); }

// Reads the manager's pointer anew on each call, so a change of board is seen at once. The result
// is null without a manager or an open board, and callers must test it.
BuildingMergeInfo* MergeContent::Board() const {
  return _buildingMergeManager ? _buildingMergeManager->BuildingMergeInfo : nullptr;
}

engine::Transform* MergeContent::BoardNode() const { return transform(); }

// The order matters: the slot list is filled before EndActivity and InitMergeDrag, which walk or
// index it, and RefreshMergeId sets the level that RefreshOutputSelect sends to the panel.
void MergeContent::Init(engine::Transform* canvasTrans) {
  clickIndex = 1;
  // 3 is the resting value of the tutorial counter; StartTutMode sets it to 0 to begin counting.
  tutModeIndex = 3;
  isCurStep = false;
  if (!_saveModel) _saveModel = Service<MaroviaSaveModel>(thisScope_);
  if (!_assetsManager) _assetsManager = Service<AssetsManager>(thisScope_);
  if (!_mergeUI) _mergeUI = Service<BuildingMergeUIExecutor>(thisScope_);
  if (!_buildingMergeManager) _buildingMergeManager = Service<BuildingMergeManager>(thisScope_);
  if (!_tutorialManager) _tutorialManager = Service<TutorialManager>(thisScope_);
  if (_buildingMergeManager) pic_merge_item_ = _buildingMergeManager->pic_merge_item_;
  canvas = engine::Ref<engine::Transform>(canvasTrans);
  InitShovelNum = Board() ? Board()->mergeNum : 0;
  ShowEnergy(InitShovelNum);
  engine::Ref<MergeContent> self(this);
  Utils::OnClick(outputBtn.Get(), [self] {
    if (MergeContent* c = self.Get()) c->OutputBtnClick();
  });
  // Init can run again on the same object; without the clear the slots would be listed twice.
  _mergeDrops.clear();
  if (engine::Transform* slots = mergePos.Get()) {
    // An item's key in the saved record is its slot's position in this list. Children without a
    // controller are skipped and take no number, so reordering the slots in the template moves
    // saved items.
    for (int32_t i = 0; i < slots->childCount(); ++i) {
      if (auto* slot = slots->GetChild(i)->gameObject()->GetComponent<MergeDropController>()) _mergeDrops.push_back(slot);
    }
  }
  EndActivity();
  InitMergeDrag();
  if (select) select->gameObject()->SetActive(false);
  if (OutputTextCtrl) OutputTextCtrl->gameObject()->SetActive(false);
  if (tutorialHandCtrl) tutorialHandCtrl->Stop();
  if (tutModeMask) tutModeMask->gameObject()->SetActive(false);
  if (outputXingxing) outputXingxing->gameObject()->SetActive(InitShovelNum > 0);
  RefreshMergeId();
  RefreshOutputSelect();
  StartCD();
}

void MergeContent::ShowEnergy(int32_t value) {
  if (engine::Text* t = outputNum.Get()) t->SetText(std::to_string(value));
}

// Stops the hints of a finished board and shows the end notice only for such a board.
void MergeContent::EndActivity() {
  const bool ended = Board() && Board()->isBuildingMergeEnd;
  if (ended) StopCD();
  if (endActivity) endActivity->gameObject()->SetActive(ended);
}

// Works in two passes: first it removes entries that can't be shown, then it creates an item for
// each entry that is left.
void MergeContent::InitMergeDrag() {
  BuildingMergeInfo* board = Board();
  if (!board) return;
  const sys::DateTime now = TimeSystem::GetLocalTime();
  // Keys are gathered here and removed afterwards, since removing them inside the loop would
  // change the dictionary being walked.
  std::vector<int32_t> gone;
  for (const auto& [slot, info] : board->mergeDrop) {
    // A NotMerge item goes when it has no end time or less than a second left: with an end at
    // 12:00:10 it is dropped at 12:00:09.5 (0.5 s) and kept at 12:00:09 (1.0 s).
    if (info.MergeDragState == Kind::NotMerge &&
        (!info.EndDateTimeEx || (info.EndDateTimeEx->DateTime() - now).TotalSeconds() < 1.0))
      gone.push_back(slot);
    if (slot < 0 || slot >= static_cast<int32_t>(_mergeDrops.size())) {
      engine::Debug::LogWarning("The merge board " + std::to_string(board->BId) + " has an item saved in slot " +
                                std::to_string(slot) + ", which it does not have: dropped");
      gone.push_back(slot);
    }
  }
  for (int32_t slot : gone) board->mergeDrop.Remove(slot);
  if (!gone.empty() && _buildingMergeManager) _buildingMergeManager->SaveBuildingMergeData();
  MergeDrag* original = mergeDrag.Get();
  const auto* rect = dynamic_cast<engine::RectTransform*>(canvas.Get());
  for (const auto& [slot, info] : board->mergeDrop) {
    if (!original) break;
    // The index is in range because the first pass removed the slots the board does not have.
    engine::Transform* parent = _mergeDrops[static_cast<size_t>(slot)]->transform();
    MergeDrag* item = engine::Instantiate(original, parent);
    item->transform()->SetLocalPosition({0, 0, 0});
    item->transform()->SetLocalScale({1, 1, 1});
    item->gameObject()->SetActive(true);
    item->SetLifeScope(thisScope_);  // after its wake-up, which takes the scope of its type
    item->Init(const_cast<engine::RectTransform*>(rect), BoardNode(), select.Get(), info);
  }
  Vosk::Send(_mergeUI, Msg::RefreshSelectTran);
  // Rebuilds the record from the items now in the slots. It must stay after the loop, as it
  // replaces the dictionary the loop reads; the -1 is not looked at while the flag is false.
  SetMergeDropData(-1, false);
}

// The output button makes level 1 items, so the picture is the board's prefix plus "1", such as
// "pic_merge_item_Pub_1".
void MergeContent::RefreshMergeId() {
  mergeId = 1;
  engine::Image* icon = mergIcon.Get();
  BuildingMergeInfo* board = Board();
  if (!icon || !_assetsManager || !board) return;
  // Each request takes a new number, and a finished load sets the picture only if its number is
  // still the latest. A slow load for an earlier request therefore can't overwrite a newer
  // picture.
  const int32_t generation = ++iconGeneration_;
  engine::Ref<engine::Image> target(icon);
  engine::Ref<MergeContent> self(this);
  auto task = _assetsManager->GetBuildingMergeSprite(board->BType, pic_merge_item_ + "1");
  task.OnCompleted([task, target, self, generation] {
    MergeContent* c = self.Get();
    if (c && generation == c->iconGeneration_ && target && task.IsCompletedSuccessfully()) target->SetSprite(task.Result());
  });
}

// The selection frame is one object shared by the whole board, so selecting the button means
// moving the frame under it. The panel is then told whether energy has run out and which level to
// show.
void MergeContent::RefreshOutputSelect() {
  if (engine::Transform* frame = select.Get(); frame && outputBtn) {
    frame->SetParent(outputBtn->transform(), false);
    frame->SetAsFirstSibling();
    frame->SetLocalPosition({0, 0, 0});
    frame->SetLocalScale({1, 1, 1});
    frame->gameObject()->SetActive(true);
  }
  const int32_t energy = Board() ? Board()->mergeNum : 0;
  Vosk::Send(_mergeUI, Msg::ShowDesGetBtn, true, energy < 1);
  Vosk::Send(_mergeUI, Msg::RefreshDesOutputImage, mergeId);
}

// Goes by slot number, lowest first; -1 means the board is full or has no slots.
int32_t MergeContent::FirstFreeSlot() const {
  for (size_t i = 0; i < _mergeDrops.size(); ++i) {
    if (_mergeDrops[i]->IsFree()) return static_cast<int32_t>(i);
  }
  return -1;
}

// Checks energy, then clickIndex, then room, and spends energy only when all three allow it.
void MergeContent::OutputBtnClick() {
  RefreshOutputSelect();
  BuildingMergeInfo* board = Board();
  if (!board) return;
  if (board->mergeNum < 1) {
    Vosk::Send(_mergeUI, Msg::ShowDesGetBtn, true, true);
    if (auto* shortage = Service<MergeNotEnoughExecutor>(thisScope_)) shortage->Show({});
    return;
  }
  // At 0 the press is used up by selecting the button; the next press makes an item.
  if (clickIndex == 0) {
    clickIndex = 1;
    return;
  }
  // Looked up before energy is taken, so a press on a full board costs nothing and only shows the
  // tip.
  const int32_t slot = FirstFreeSlot();
  if (slot < 0) {
    if (::Marovia::OutputTextCtrl* tip = OutputTextCtrl.Get(); tip && outputBtn) {
      tip->gameObject()->SetActive(true);
      tip->Show(HudText::Get("Merge_text_5"), dynamic_cast<engine::RectTransform*>(outputBtn->transform()), ArrowDir::Right);
    }
    return;
  }
  // Restarts the idle wait from zero and ends a running hint.
  StopCD();
  StartCD();
  // Counts items made since StartTutMode: the first gives 1, the second gives 2 and brings up the
  // mask below, the third gives 3, where the count stays. Presses refused above don't count.
  tutModeIndex = std::min(tutModeIndex + 1, 3);
  if (_saveModel) _saveModel->ReduceMergeNum(board->BId, 1);
  // Read back from the record after the deduction, so the number shown is the saved one.
  InitShovelNum = board->mergeNum;
  ShowEnergy(InitShovelNum);
  if (outputXingxing && InitShovelNum <= 0) outputXingxing->gameObject()->SetActive(false);
  MergeDrag* original = mergeDrag.Get();
  if (!original) return;
  engine::Transform* slotNode = _mergeDrops[static_cast<size_t>(slot)]->transform();
  MergeDrag* item = engine::Instantiate(original, slotNode);
  // The item is created under its slot but moved onto the button's icon, which is where its flight
  // starts.
  if (engine::Image* icon = mergIcon.Get()) item->transform()->SetPosition(icon->transform()->position());
  item->transform()->SetLocalScale({1, 1, 1});
  item->gameObject()->SetActive(true);
  item->SetLifeScope(thisScope_);
  MergeDragInfo info;
  info.mergeLv = mergeId;
  info.MergeDragState = Kind::Merge;
  item->Init(dynamic_cast<engine::RectTransform*>(canvas.Get()), BoardNode(), select.Get(), info);
  RefreshMergeId();
  // Switched off for the flight, so the item takes no part in play until FlyInto's landing step
  // enables it again.
  item->SetEnabled(false);
  // Only this slot is new, so it is written straight to the record and FlyInto is told not to save
  // on landing.
  board->mergeDrop.Set(slot, info);
  if (_buildingMergeManager) _buildingMergeManager->SaveBuildingMergeData();
  FlyInto(item, slot, false);
  if (tutModeIndex == 2 && tutModeMask) {
    tutModeMask->gameObject()->SetActive(true);
    if (_tutorialManager) _tutorialManager->ActivityMerge4(engine::Ref<engine::RectTransform>(tutModeMask.Get()));
  }
}

// Reserves the slot, moves the item to the board node for the flight and puts it into the slot on
// arrival. The slot must be a valid index. With `save` the record is rebuilt after landing.
void MergeContent::FlyInto(MergeDrag* drag, int32_t slot, bool save) {
  MergeDropController* target = _mergeDrops[static_cast<size_t>(slot)];
  target->isOccupied = true;
  target->flying = engine::Ref<MergeDrag>(drag);
  // Keeps the world position, so the tween starts from where the item is.
  drag->transform()->SetParent(BoardNode(), true);
  engine::Ref<MergeDrag> item(drag);
  engine::Ref<MergeDropController> slotRef(target);
  engine::Ref<MergeContent> self(this);
  auto land = [item, slotRef, self, save] {
    MergeDropController* s = slotRef.Get();
    // The reservation is lifted before the item is checked; otherwise an item removed in flight
    // would leave its slot blocked.
    if (s) {
      s->isOccupied = false;
      s->flying = {};
    }
    MergeDrag* d = item.Get();
    if (!d || d->IsRemoved() || !s) return;
    d->transform()->SetParent(s->transform(), false);
    d->transform()->SetLocalPosition({0, 0, 0});
    d->lastSlot = engine::Ref<engine::Transform>(s->transform());
    d->gameObject()->SetActive(true);
    d->SetEnabled(true);
    // Saved last, when the item is already in its slot and the rebuild can find it there.
    if (MergeContent* c = self.Get(); c && save) c->SetMergeDropData(c->mergeId, false);
  };
  engine::TweenMove(drag->transform(), target->transform()->position(), FlyTime)->OnComplete(land);
}

// Replaces the whole slot record with what the slots hold now, leaving out empty slots and items
// of kind None. With items of level 2 in slot 0 and level 3 in slot 2, a call with id 3 and
// `rewardAnima` true records slot 0 only.
void MergeContent::SetMergeDropData(int32_t id, bool rewardAnima) {
  BuildingMergeInfo* board = Board();
  if (!board) return;
  board->mergeDrop = {};
  for (size_t i = 0; i < _mergeDrops.size(); ++i) {
    MergeDrag* item = _mergeDrops[i]->Item();
    if (!item || item->mergeDragState == Kind::None) continue;
    // The building item that just reached a new level flies into the rewards and leaves the board.
    if (rewardAnima && item->mergeDragState == Kind::Merge && item->mergeId == id) continue;
    // The copy keeps the item's timer and reward data; level and kind come from the item's live
    // fields, which may have changed since it was created.
    MergeDragInfo info = item->mergeDragInfo;
    info.mergeLv = item->mergeId;
    info.MergeDragState = item->mergeDragState;
    board->mergeDrop.Set(static_cast<int32_t>(i), info);
  }
  if (_buildingMergeManager) _buildingMergeManager->SaveBuildingMergeData();
}

// Finds the free slot nearest by number to the item's last slot, or the first free one when that
// slot is unknown. It returns -1 on a full board.
int32_t MergeContent::GetMergeTranIndex(MergeDrag* mergeItem) const {
  int32_t s = -1;
  if (mergeItem) {
    engine::Transform* at = mergeItem->lastSlot.Get();
    for (size_t i = 0; i < _mergeDrops.size(); ++i) {
      if (_mergeDrops[i]->transform() == at) s = static_cast<int32_t>(i);
    }
  }
  if (s < 0) return FirstFreeSlot();
  int32_t down = -1, up = -1;
  for (int32_t i = s; i >= 0; --i) {
    if (_mergeDrops[static_cast<size_t>(i)]->IsFree()) {
      down = i;
      break;
    }
  }
  for (int32_t i = s; i < static_cast<int32_t>(_mergeDrops.size()); ++i) {
    if (_mergeDrops[static_cast<size_t>(i)]->IsFree()) {
      up = i;
      break;
    }
  }
  if (down < 0) return up;
  if (up < 0) return down;
  // A tie goes to the lower slot: from 5 with 3 and 6 free the distances are 2 and 1, giving 6;
  // with 4 and 6 free both are 1, giving 4.
  return up - s < s - down ? up : down;
}

// Returns null without a template or parent. The copy starts at the source item's position, so a
// reward seems to come out of the item that produced it.
MergeDrag* MergeContent::InstantiateDrag(MergeDrag* mergeItem, engine::Transform* parentTran) {
  MergeDrag* original = mergeDrag.Get();
  if (!original || !parentTran) return nullptr;
  MergeDrag* item = engine::Instantiate(original, parentTran);
  if (mergeItem) item->transform()->SetPosition(mergeItem->transform()->position());
  item->transform()->SetLocalScale({1, 1, 1});
  item->gameObject()->SetActive(true);
  item->SetLifeScope(thisScope_);  // the board's items belong where the board does
  return item;
}

void MergeContent::Spawn(MergeDrag* mergeItem, MergeDragInfo info) {
  const int32_t slot = GetMergeTranIndex(mergeItem);
  if (slot < 0) return;  // a full board gets nothing
  MergeDrag* item = InstantiateDrag(mergeItem, _mergeDrops[static_cast<size_t>(slot)]->transform());
  if (item) DragSetParentAndAnima(item, info, slot);
}

void MergeContent::DragSetParentAndAnima(MergeDrag* drag, const MergeDragInfo& mergeStruct, int32_t slot) {
  drag->Init(dynamic_cast<engine::RectTransform*>(canvas.Get()), BoardNode(), select.Get(), mergeStruct);
  // Stops before the reservation when Init has already removed the item, so the slot stays free.
  if (drag->IsRemoved()) return;
  drag->SetEnabled(false);
  // Reserved first, so the save below keeps the item under its slot while it flies.
  MergeDropController* target = _mergeDrops[static_cast<size_t>(slot)];
  target->isOccupied = true;
  target->flying = engine::Ref<MergeDrag>(drag);
  SetMergeDropData(mergeId, false);  // saves the boards with the reserved item
  FlyInto(drag, slot, true);
}

// Places a coin item at the level the row gives, or a diamond item, which is always level 1.
void MergeContent::InstantiateResMerge(MergeDrag* mergeItem, const MergeConfigInfo& row) {
  MergeDragInfo info;
  if (row.GoodsType == mc::GoodsType::coin) {
    info.mergeLv = row.GoodsLevel;
    info.MergeDragState = Kind::Money;
  } else if (row.GoodsType == mc::GoodsType::diamond) {
    info.mergeLv = 1;
    info.MergeDragState = Kind::Diamond;
  } else {
    return;  // a kind without an item: nothing to place
  }
  // The end time is simply now. InitMergeDrag drops only NotMerge items by time, so this one is
  // still placed when the board opens again.
  info.EndDateTimeEx = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime());
  Spawn(mergeItem, info);
}

void MergeContent::InstantiateAdMergeMoney(MergeDrag* mergeItem, const MergeConfigInfo& row) {
  MergeDragInfo info;
  info.mergeLv = 1;
  info.MergeDragState = Kind::AdMerge;
  info.MergeLockCondition = mc::MergeLockCondition::AD;
  info.GoldCoinReward = row.GoldCoinReward;
  // Here the end time is a real deadline: a GoldCountdown of 120 puts it two minutes from now.
  info.EndDateTimeEx = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime().AddSeconds(row.GoldCountdown));
  Spawn(mergeItem, info);
}

void MergeContent::InstantiateBoxMerge(MergeDrag* mergeItem, const MergeConfigInfo& row) {
  // A copy, so the shuffle leaves the order in the configuration table alone. The first option
  // after the shuffle is the random pick.
  std::vector<MergeBoxRewardInfo> options = row.BoxRewardInfos;
  if (options.empty()) return;
  Utils::ListRandom(options);
  const MergeBoxRewardInfo& pick = options.front();
  MergeDragInfo info;
  info.mergeLv = 1;
  info.MergeDragState = Kind::Box;
  info.BoxRewardInfo.GoodsType = pick.Type;
  info.BoxRewardInfo.Multiplier = pick.Multiplier;
  info.BoxRewardInfo.BoxCountdown = row.BoxCountdown;
  // Coin values are converted by the building manager, while diamond and certificate values are
  // taken as they stand; other kinds get 0.
  switch (pick.Type) {
    case mc::GoodsType::coin: info.BoxRewardInfo.Value = BuildingManager::I().ShopRewardCoin(pick.Value); break;
    case mc::GoodsType::diamond:
    case mc::GoodsType::EmployeeCertificate: info.BoxRewardInfo.Value = pick.Value; break;
    default: info.BoxRewardInfo.Value = 0.0f; break;
  }
  // The box starts locked and carries its countdown as a length in BoxRewardInfo, not as a
  // deadline.
  info.MergeBoxUnlockInfo.BoxState = mc::MergeBoxState::Lock;
  info.EndDateTimeEx = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime());
  Spawn(mergeItem, info);
}

// Makes a locked copy of the source item's level: a level 4 source gives a level 4 bubble, no
// source gives level 1. As a NotMerge item it is removed by InitMergeDrag once its time is up.
void MergeContent::InstantiateBubbleMerge(MergeDrag* mergeItem, const MergeConfigInfo& row) {
  MergeDragInfo info;
  info.mergeLv = mergeItem ? mergeItem->mergeId : 1;
  info.MergeDragState = Kind::NotMerge;
  info.MergeLockCondition = row.OutputType == mc::CostType::Ad        ? mc::MergeLockCondition::AD
                            : row.OutputType == mc::CostType::Diamond ? mc::MergeLockCondition::Diamond
                                                                      : mc::MergeLockCondition::None;
  info.EndDateTimeEx = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime().AddSeconds(row.OutputCountdown));
  Spawn(mergeItem, info);
}

// No end time is set for this kind; the reward and its multiplier travel with the item.
void MergeContent::InstantiateSocksMerge(MergeDrag* mergeItem, const MergeConfigInfo& row) {
  MergeDragInfo info;
  info.mergeLv = 1;
  info.MergeDragState = Kind::Socks;
  info.ChristmasSocksInfo = {row.ChristmasstockingReward, row.ChristmasstockingMultiplier};
  Spawn(mergeItem, info);
}

void MergeContent::InstantiateMergeUnlockKey(MergeDrag* mergeItem, const MergeConfigInfo& row) {
  MergeDragInfo info;
  info.mergeLv = 1;
  info.MergeDragState = Kind::MergeUnlockKey;
  info.MergeUnlockKeyInfo.KeyReward = row.KeyReward;
  Spawn(mergeItem, info);
}

// Resets the click state of the other items, so that at most `mdrag` keeps its own; passing null
// resets them all.
void MergeContent::SetRefreshMoneyState(MergeDrag* mdrag) {
  for (MergeDropController* slot : _mergeDrops) {
    MergeDrag* item = slot->Item();
    if (item && item != mdrag) item->SetResClickIndex();
  }
}

// Refreshes each item on the board, but only `mdrag` may get the animation.
void MergeContent::SetRefreshMergeBoxState(MergeDrag* mdrag, bool isAnima) {
  for (MergeDropController* slot : _mergeDrops) {
    if (MergeDrag* item = slot->Item()) item->RefreshBoxState(item == mdrag && isAnima);
  }
}

// Waits HintWait seconds before the hints begin. An earlier wait is killed first, so two can't run
// side by side.
void MergeContent::StartCD() {
  if (isCurStep) return;
  if (_hintWait) _hintWait->Kill();
  engine::Ref<MergeContent> self(this);
  _hintWait = engine::Tweens::Sequence();
  _hintWait->AppendInterval(HintWait)->AppendCallback([self] {
    if (MergeContent* c = self.Get()) c->MergeTimeCD();
  });
}

void MergeContent::MergeTimeCD() {
  if (mergeCD) mergeCD->Kill();
  engine::Ref<MergeContent> self(this);
  mergeCD = engine::Tweens::Sequence();
  mergeCD->AppendInterval(1.0f)->AppendCallback([self] {
    if (MergeContent* c = self.Get()) c->HintStep();
  });
  // Endless: HintStep repeats about once a second until StopCD kills the sequence.
  mergeCD->SetLoops(-1, engine::LoopType::Yoyo);
}

void MergeContent::HintStep() {
  BuildingMergeInfo* board = Board();
  if (!board) return;
  // The number of rows serves as the top level. Items at that level are left out below, having
  // nothing to merge into; without the table the limit is 0 and no pair is hinted.
  const int32_t maxLv = _assetsManager && _assetsManager->Merge().MergeConfigInfo
                            ? static_cast<int32_t>(_assetsManager->Merge().MergeConfigInfo->Count())
                            : 0;
  seatList.clear();
  levelList.clear();
  for (const auto& [slot, info] : board->mergeDrop) {
    if (info.MergeDragState == Kind::Merge && info.mergeLv < maxLv) {
      seatList.push_back(slot);
      levelList.push_back(info.mergeLv);
    }
  }
  // Takes the first equal pair in record order and stops: levels 1, 2, 3, 2 pulse the second and
  // fourth entries.
  for (size_t i = 0; i < levelList.size(); ++i) {
    for (size_t j = i + 1; j < levelList.size(); ++j) {
      if (levelList[i] != levelList[j]) continue;
      auto pulse = [this](int32_t slot, engine::SequencePtr& seq) {
        if (slot < 0 || slot >= static_cast<int32_t>(_mergeDrops.size())) return;
        MergeDrag* item = _mergeDrops[static_cast<size_t>(slot)]->Item();
        if (!item) return;
        if (seq) seq->Kill();
        engine::Transform* t = item->transform();
        seq = engine::Tweens::Sequence();
        // The steps add up to 0.8 s, less than the one-second repeat, and end at scale 1, so a
        // pulse is over before the next begins.
        seq->Append(engine::TweenScale(t, 1.3f, 0.2f));
        seq->Append(engine::TweenScale(t, 1.05f, 0.2f));
        seq->Append(engine::TweenScale(t, 1.2f, 0.1f));
        seq->Append(engine::TweenScale(t, 1.05f, 0.1f));
        seq->Append(engine::TweenScale(t, 1.1f, 0.1f));
        seq->Append(engine::TweenScale(t, 1.0f, 0.1f));
      };
      pulse(seatList[i], mergeSeq);
      pulse(seatList[j], nextMergeSeq);
      return;
    }
  }
  // Reached only when no pair exists. The hand then points at the output button, provided there is
  // energy to spend, no tutorial runs and the hand isn't already showing.
  TutorialHandCtrl* hand = tutorialHandCtrl.Get();
  const bool tutorial = _tutorialManager && _tutorialManager->CurMode() != mc::TutMode::None;
  if (hand && !tutorial && !hand->gameObject()->activeSelf() && board->mergeNum >= 1 && outputBtn)
    hand->Play(dynamic_cast<engine::RectTransform*>(outputBtn->transform()), -120.0f, -170.0f, 120.0f);
}

void MergeContent::StopCD() {
  if (_hintWait) _hintWait->Kill();
  if (mergeCD) mergeCD->Kill();
  if (mergeSeq) mergeSeq->Kill();
  if (nextMergeSeq) nextMergeSeq->Kill();
  _hintWait.reset();
  mergeCD.reset();
  mergeSeq.reset();
  nextMergeSeq.reset();
  if (tutorialHandCtrl) tutorialHandCtrl->Stop();
  // A pulse killed midway leaves its item enlarged, by up to 1.3, so the sizes are put back after
  // the kills.
  for (MergeDropController* slot : _mergeDrops) {
    if (MergeDrag* item = slot->Item()) item->transform()->SetLocalScale({1, 1, 1});
  }
}

// Plays the energy flying in from `tran`, then counts the number up to the amount already in the
// record.
void MergeContent::RefreshUI(engine::Transform* tran) {
  BuildingMergeInfo* board = Board();
  if (!board) return;
  if (auto* coins = Service<CoinAnimUIExecutor>(thisScope_); coins && tran && mergeIconAnima)
    coins->Show({std::any(tran->position()), std::any(TransformRef(mergeIconAnima->transform())),
                 sys::Box(mc::GoodsType::MergeProp)});
  int32_t shown = InitShovelNum;
  // Counting starts from the number on screen: if an earlier count is cut off at 7, the next goes
  // on from 7 without a jump. Text that is not a number falls back to InitShovelNum.
  if (engine::Text* t = outputNum.Get()) {
    try {
      shown = std::stoi(t->text());
    } catch (const std::exception&) {
    }
  }
  if (animaMerge) animaMerge->Kill();
  engine::Ref<MergeContent> self(this);
  animaMerge = TweenTools::ToiL(static_cast<float>(shown), static_cast<float>(board->mergeNum), 0.4f,
                                [self](float value, bool finished) {
                                  MergeContent* c = self.Get();
                                  if (!c) return;
                                  // The record is read again at the end instead of using the
                                  // target set at the start, so energy spent during the count is
                                  // not shown as still there.
                                  BuildingMergeInfo* b = c->Board();
                                  if (!finished || !b) {
                                    c->ShowEnergy(static_cast<int32_t>(std::lround(value)));
                                    return;
                                  }
                                  c->InitShovelNum = b->mergeNum;
                                  c->ShowEnergy(b->mergeNum);
                                  if (c->outputXingxing) c->outputXingxing->gameObject()->SetActive(b->mergeNum > 0);
                                },
                                0.0f, 0.5f);
}

// Restarts the tutorial's item count and points it at the output button. The text stays empty when
// the board has no row in the table.
void MergeContent::StartTutMode() {
  tutModeIndex = 0;
  if (!_tutorialManager || !outputBtn) return;
  std::string text;
  if (_assetsManager && _assetsManager->Merge().MergeConfig && Board()) {
    if (const MergeConfig* row = _assetsManager->Merge().MergeConfig->Find(Board()->BId)) text = HudText::Get(row->InitialItem);
  }
  _tutorialManager->ActivityMerge3(engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(outputBtn->transform())),
                                   text);
}

void MergeContent::TutMode6() {
  // Other tutorials may be running on this board, so the step is taken only in the ActivityMerge
  // one.
  if (!_tutorialManager || _tutorialManager->CurMode() != mc::TutMode::ActivityMerge || !outputBtn) return;
  _tutorialManager->ActivityMerge8(engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(outputBtn->transform())));
}

void MergeContent::HideTutModeMask() {
  if (tutModeMask) tutModeMask->gameObject()->SetActive(false);
}

// The hint loop has no end of its own and must be stopped when the board is hidden.
void MergeContent::OnDisable() {
  if (animaMerge) animaMerge->Kill();
  animaMerge.reset();
  StopCD();
}

// The strings are the link names, odd spellings such as "mergIcon" included; changing one breaks
// its match with the name it is linked by.
void MergeContent::DeclareFields(engine::FieldList<MergeContent>& f) {
  f.Link("mergePos", &MergeContent::mergePos);
  f.Link("select", &MergeContent::select);
  f.Link("endActivity", &MergeContent::endActivity);
  f.Link("mergeDrag", &MergeContent::mergeDrag);
  f.Link("outputBtn", &MergeContent::outputBtn);
  f.Link("mergIcon", &MergeContent::mergIcon);
  f.Link("mergeIconAnima", &MergeContent::mergeIconAnima);
  f.Link("outputNum", &MergeContent::outputNum);
  f.Link("tutorialHandCtrl", &MergeContent::tutorialHandCtrl);
  f.Link("tutModeMask", &MergeContent::tutModeMask);
  f.Link("outputXingxing", &MergeContent::outputXingxing);
  f.Link("OutputTextCtrl", &MergeContent::OutputTextCtrl);
}

ENGINE_COMPONENT_FIELDS(MergeContent, "MergeContent", &MergeContent::DeclareFields);

}  // namespace Marovia
