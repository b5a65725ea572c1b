/*
 * Runs the merge boards of buildings: opens a board, moves its level rewards along, unlocks boards
 * in order and counts down the video cooldown. SetBuildingType has to come before
 * InitRewardConfig, which points BuildingMergeInfo at the saved record that the reward and counter
 * methods then change; without a record they return early or give a default. A level goes from
 * None to Claimable to UnClaimable, which here means already collected. Changes only mark a save
 * as due, and the write follows in the late update or at disposal.
 */
#include "merge/BuildingMergeManager.h"

#include <memory>
#include <stdexcept>

#include "common/records/MergeRecords.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/MergeTables.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "merge/MergeBoxRewardPanelMsg.h"
#include "merge/BuildingMergeUIExecutor.h"
#include "merge/CloseMergeUIExecutor.h"
#include "merge/MergeBoxRewardUIExecutor.h"
#include "merge/ui/BuildingMergePanelMsg.h"
#include "online/track/TrackManager.h"
#include "runtime/core/EnumNames.h"
#include "runtime/core/Exceptions.h"
#include "ui/hud/common/HudText.h"

namespace Marovia {

using Vosk::Service;
using State = mc::BuildingMergeState;
using Reward = mc::MergeRewardState;

BuildingMergeManager::BuildingMergeManager() = default;
BuildingMergeManager::~BuildingMergeManager() = default;

void BuildingMergeManager::OnInit() {
  _saveModel = Service<MaroviaSaveModel>(thisScope_);
  _assetsManager = Service<AssetsManager>(thisScope_);
  _activityUIExecutor = Service<BuildingMergeUIExecutor>(thisScope_);
  _mergeBoxRewardUIExecutor = Service<MergeBoxRewardUIExecutor>(thisScope_);
  _closeMergeUIExecutor = Service<CloseMergeUIExecutor>(thisScope_);
  _track = Service<TrackManager>(thisScope_);
  IsPlayRewardAnima = false;
  isMergeVideoCD = false;
  isMergeReadyCD = false;
  mergeVideoCD = 0;
}

// Plain messages are ignored, while InvokeReturn throws because its caller expects an answer.
void BuildingMergeManager::Invoke(int32_t, const sys::Args&) {}

std::any BuildingMergeManager::InvokeReturn(int32_t msgID, std::any, const sys::Args&) {
  throw sys::NotImplementedException("BuildingMergeManager has no message " + std::to_string(msgID));
}

// Only stores the reference; the open board does not change until InitRewardConfig runs.
void BuildingMergeManager::SetBuildingType(Building* _building) { building = engine::Ref<Building>(_building); }

void BuildingMergeManager::InitRewardConfig() {
  Building* b = building.Get();
  if (!b || !_saveModel || !_saveModel->BuildingMergeData || !_assetsManager) return;
  const int32_t id = b->bId;
  const auto* row = _assetsManager->Merge().MergeRewardConfigs.Find(id);
  // Thrown before a record is created, so a building without a reward row leaves no empty board in
  // the save.
  if (!row || !*row) throw std::out_of_range("The merge reward table has no row for building " + std::to_string(id));
  auto& boards = _saveModel->BuildingMergeData->BuildingMergeInfoDic;
  if (!boards.ContainsKey(id)) boards.Add(id, std::make_shared<::Marovia::BuildingMergeInfo>());
  // A plain pointer to a record that the save's dictionary owns, so the record must stay there
  // while the board is in use.
  BuildingMergeInfo = boards.At(id).get();
  BuildingMergeInfo->BId = id;
  // The placed building's own data comes first, then its configuration, and None when it has
  // neither.
  BuildingMergeInfo->BType = b->Data ? b->Data->Type : (b->Config ? b->Config->BType : mc::BuildingType::None);
  TitleName = (*row)->MergeTitle;
  MergeRewardConfigs = {};
  MaxLv = 0;
  for (const GoodsInfo& info : (*row)->Infos) {
    MergeRewardConfigs.Set(info.OrderId, info);
    MaxLv = info.OrderId;  // the last row's level, not the largest
  }
  pic_merge_item_ = "pic_merge_item_" + sys::EnumToString(BuildingMergeInfo->BType) + "_";
  // Adds only the levels the save lacks and keeps the known states: with level 1 saved as
  // collected and levels 1 and 2 in the table, only 2 is added as None.
  for (const auto& [level, info] : MergeRewardConfigs) {
    if (!BuildingMergeInfo->rewardDic.ContainsKey(level)) BuildingMergeInfo->rewardDic.Add(level, Reward::None);
  }
  SaveBuildingMergeData();
}

void BuildingMergeManager::AddRewardID(int32_t id) {
  if (!BuildingMergeInfo) return;
  const Reward* state = BuildingMergeInfo->rewardDic.Find(id);
  if (!state) throw std::out_of_range("The open merge board has no level " + std::to_string(id));
  // A level is granted once. Repeated calls stop here, so neither the tracking event nor the
  // animation is triggered again.
  if (*state != Reward::None) return;
  IsPlayRewardAnima = true;
  BuildingMergeInfo->rewardDic.Set(id, Reward::Claimable);
  BuildingMergeInfo->lv = id;
  // Round 1 is tracked as "build_merge", and later rounds share "build_merge2".
  if (_track)
    _track->MergeTrackEvent(BuildingMergeInfo->BId, id, BuildingMergeInfo->mergeRound > 1 ? "build_merge2" : "build_merge");
  // A level without a reward row keeps the CollectBuff that was set before.
  if (const GoodsInfo* reward = MergeRewardConfigs.Find(BuildingMergeInfo->lv)) BuildingMergeInfo->CollectBuff = reward->CollectBuff;
  SaveBuildingMergeData();
}

// Plays at most once for each grant: AddRewardID raises the flag and this method lowers it, so a
// call without a new reward does nothing.
void BuildingMergeManager::PlayRewardAnima(int32_t id, engine::Transform* trans) {
  if (!IsPlayRewardAnima) return;
  Vosk::Send(_activityUIExecutor, BuildingMergePanelMsg::RefreshOutputSelect, id, true);
  Vosk::Send(_activityUIExecutor, BuildingMergePanelMsg::RefreshMergeRewardAnima, id, trans);
  IsPlayRewardAnima = false;
}

// A missing board or an unknown level gives the same answer as a collected one, so a caller does
// not see a reward to claim.
mc::MergeRewardState BuildingMergeManager::GetMergeRewardState(int32_t id) const {
  if (!BuildingMergeInfo) return Reward::UnClaimable;
  const Reward* state = BuildingMergeInfo->rewardDic.Find(id);
  return state ? *state : Reward::UnClaimable;
}

// Runs the action at once, or passes it to the closing panel when one level is left uncollected
// and the board still holds an item in a state other than Merge or NotMerge. With 5 levels, the
// panel needs exactly 4 collected.
void BuildingMergeManager::ClaimableLastReward(std::function<void()> action) {
  if (!BuildingMergeInfo) {
    if (action) action();
    return;
  }
  int32_t claimed = 0;
  for (const auto& [level, state] : BuildingMergeInfo->rewardDic) {
    if (state == Reward::UnClaimable) ++claimed;
  }
  bool collectable = false;
  for (const auto& [slot, item] : BuildingMergeInfo->mergeDrop) {
    if (item.MergeDragState != mc::MergeDragState::Merge && item.MergeDragState != mc::MergeDragState::NotMerge)
      collectable = true;
  }
  const int32_t levels = static_cast<int32_t>(BuildingMergeInfo->rewardDic.Count());
  if (claimed == levels - 1 && collectable && _closeMergeUIExecutor) {
    _closeMergeUIExecutor->Show(sys::MakeArgs(std::move(action)));
    // The action has been moved into the panel's arguments, so it must not be run below.
    return;
  }
  if (action) action();
}

void BuildingMergeManager::ClaimableReward(int32_t id) {
  if (!BuildingMergeInfo) return;
  BuildingMergeInfo->rewardDic.Set(id, Reward::UnClaimable);
  // Checked after each collected level, because the last one ends the round.
  IsEndActivity();
  SaveBuildingMergeData();
}

// Ends the round, but only once no level is None or Claimable. The first round also completes the
// board, which can unlock the boards behind it; later rounds just refresh the displays.
void BuildingMergeManager::IsEndActivity() {
  if (!BuildingMergeInfo) return;
  for (const auto& [level, state] : BuildingMergeInfo->rewardDic) {
    if (state == Reward::None || state == Reward::Claimable) return;
  }
  if (BuildingMergeInfo->mergeRound == 1) {
    BuildingMergeInfo->isBuildingMergeEnd = true;
    BuildingMergeInfo->BuildingMergeState = State::Complete;
    // Sent before NewMergeData, while the record still belongs to the finished round.
    Vosk::Send(_activityUIExecutor, BuildingMergePanelMsg::EndActivity);
    BuildingMergeInfo->NewMergeData();
    SaveBuildingMergeData();
    // Has to follow the change to Complete, since EarlierBoardBlocks lets the next board through
    // on that state.
    RefreshBuildMergeState();
    return;
  }
  Vosk::Send(_activityUIExecutor, BuildingMergePanelMsg::EndActivity);
  BuildingManager::I().RefreshAllMergeDisplayItem();
  BuildingMergeInfo->NewMergeData();
  SaveBuildingMergeData();
}

// Walks the opening order up to this board and looks for an earlier one still unfinished in its
// first round. With the order 10, 20, 30 and only 10 complete, 20 is free but 30 waits for 20. A
// board without a record does not block.
bool BuildingMergeManager::EarlierBoardBlocks(int32_t bId) const {
  if (!_assetsManager || !_saveModel || !_saveModel->BuildingMergeData) return false;
  const auto& boards = _saveModel->BuildingMergeData->BuildingMergeInfoDic;
  for (int32_t before : _assetsManager->Merge().MergeOpenOrderBuilds) {
    if (before == bId) return false;
    const auto* record = boards.Find(before);
    if (record && *record && (*record)->BuildingMergeState != State::Complete && (*record)->mergeRound == 1) return true;
  }
  return false;  // a board outside the order unlocks at once
}

// Turns locked boards into unlocked ones where nothing earlier blocks them. A board unlocked here
// is not yet Complete, so during its first round it still holds back those behind it in the same
// pass.
void BuildingMergeManager::RefreshBuildMergeState() {
  if (!_saveModel || !_saveModel->BuildingMergeData) return;
  for (auto& [bId, board] : _saveModel->BuildingMergeData->BuildingMergeInfoDic) {
    if (!board || board->BuildingMergeState != State::Lock) continue;
    if (EarlierBoardBlocks(bId)) continue;
    if (_track) _track->OpenMergeTrack(bId, "order", "open_merge");
    board->BuildingMergeState = State::Unlock;
  }
  BuildingManager::I().RefreshAllMergeDisplayItem();
  SaveBuildingMergeData();
}

// Finds a board that is unlocked, by its state or its round state, and whose building is fully
// staffed. The loop does not stop at a match, so the last one wins; 0 means none.
int32_t BuildingMergeManager::NotKeyGetMergeBuildingID() {
  if (!_saveModel || !_saveModel->BuildingMergeData) return 0;
  int32_t found = 0;
  for (const auto& [bId, board] : _saveModel->BuildingMergeData->BuildingMergeInfoDic) {
    if (!board || (board->BuildingMergeState != State::Unlock && board->mergeRoundState != State::Unlock)) continue;
    Building* b = BuildingManager::I().GetBuilding(bId, true);
    if (b && b->IsFullStaff(false)) found = bId;
  }
  return found;
}

// Prefers a board that can be played now. Otherwise it takes the first one in the order that is
// unlocked by default, and the flag is true when that board's record is not unlocked yet. An id of
// 0 means there is no board to offer.
std::pair<int32_t, bool> BuildingMergeManager::GetMergeBuildingID() {
  if (const int32_t playable = NotKeyGetMergeBuildingID()) return {playable, false};
  if (!_assetsManager || !_saveModel || !_saveModel->BuildingMergeData) return {0, false};
  for (int32_t bId : _assetsManager->Merge().MergeOpenOrderBuilds) {
    const auto* row = _assetsManager->Merge().MergeOpenOrderConfigs.Find(bId);
    if (!row || !*row || !(*row)->DefaultUnlock) continue;
    const auto* record = _saveModel->BuildingMergeData->BuildingMergeInfoDic.Find(bId);
    if (!record || !*record) {
      // Its building is not placed yet, so there is no board to open.
      engine::Debug::LogWarning("GetMergeBuildingID: the first open board " + std::to_string(bId) + " has no record");
      return {0, false};
    }
    const bool playable = (*record)->mergeRoundState == State::Unlock || (*record)->BuildingMergeState == State::Unlock;
    return {bId, !playable};
  }
  return {0, false};
}

// One box in its cooldown is enough; boxes in other states and other items do not count.
bool BuildingMergeManager::IsBoxCdTime() const {
  if (!BuildingMergeInfo) return false;
  for (const auto& [slot, item] : BuildingMergeInfo->mergeDrop) {
    if (item.MergeDragState == mc::MergeDragState::Box && item.MergeBoxUnlockInfo.BoxState == mc::MergeBoxState::Cd)
      return true;
  }
  return false;
}

void BuildingMergeManager::SaveBoxOutputCount() {
  if (!BuildingMergeInfo) return;
  ++BuildingMergeInfo->boxOutputCount;
  SaveBuildingMergeData();
}

void BuildingMergeManager::SaveXmaxOutputCount() {
  if (!BuildingMergeInfo) return;
  ++BuildingMergeInfo->xmaxTimesCount;
  SaveBuildingMergeData();
}

// Several changes within a frame become a single write, as each call only sets the flag.
void BuildingMergeManager::SaveBuildingMergeData() { saveDue_ = true; }

void BuildingMergeManager::FlushBuildingMergeData() {
  if (!saveDue_) return;
  // Cleared before the write, so a request made during the save stays due for the next flush.
  saveDue_ = false;
  if (_saveModel) _saveModel->SaveBuildingMergeData();
}

void BuildingMergeManager::OnLateUpdate(float) { FlushBuildingMergeData(); }

// Writes a change that is still due, as no later update may come to do it.
void BuildingMergeManager::Disposeable(bool) { FlushBuildingMergeData(); }

// Starts the cooldown, or restarts a running one from the full time. Clearing the timer gives the
// first second its full length.
void BuildingMergeManager::SetVideoTime() {
  mergeCdTimer = 0.0f;
  isMergeVideoCD = true;
  mergeVideoCD = VideoCoolDown;
  Vosk::Send(_activityUIExecutor, BuildingMergePanelMsg::RefreshMergeVideoCDTime);
  Vosk::Send(_activityUIExecutor, BuildingMergePanelMsg::RefreshMergeVideoCDBtn);
  Vosk::Send(_mergeBoxRewardUIExecutor, MergeBoxRewardPanelMsg::RefreshMergeVideoCDTime);
  Vosk::Send(_mergeBoxRewardUIExecutor, MergeBoxRewardPanelMsg::RefreshMergeVideoCDBtn);
}

std::string BuildingMergeManager::MergeCd() const { return std::to_string(mergeVideoCD) + "s"; }

std::string BuildingMergeManager::MergeCdStr() const {
  return HudText::Format("Merge_des_prepareadvertisement", sys::MakeArgs(mergeVideoCD));
}

// Takes one off the counter whenever at least a second has gathered. With frames of 0.4 the timer
// reads 0.4, 0.8, 1.2, so the third frame makes the step and the timer starts again from 0.
void BuildingMergeManager::Update(float deltaTime) {
  if (!isMergeVideoCD) return;
  mergeCdTimer += deltaTime;
  if (mergeCdTimer < 1.0f) return;
  mergeCdTimer = 0.0f;
  --mergeVideoCD;
  Vosk::Send(_activityUIExecutor, BuildingMergePanelMsg::RefreshMergeVideoCDTime);
  Vosk::Send(_mergeBoxRewardUIExecutor, MergeBoxRewardPanelMsg::RefreshMergeVideoCDTime);
  // The panels have already been told to show 0 at this point. The flag is lowered before the
  // button messages, so the cooldown is over when they go out.
  if (mergeVideoCD < 1) {
    isMergeVideoCD = false;
    Vosk::Send(_activityUIExecutor, BuildingMergePanelMsg::RefreshMergeVideoCDBtn);
    Vosk::Send(_mergeBoxRewardUIExecutor, MergeBoxRewardPanelMsg::RefreshMergeVideoCDBtn);
  }
}

}  // namespace Marovia
