#pragma once
// The model of the merge boards: the board that is open (its record, level rewards and maximum
// level), the levels reached and claimed, the end of a round once every level reward is claimed,
// the opening order of the boards, the shared 60-second cool-down of the merge game's adverts and
// which board another screen should open. Every board lives in the save model's merge record; the
// manager keeps nothing of its own between runs.
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "common/enums/GameEnums.h"
#include "data/config/records/MergeConfigRecords.h"
#include "engine/core/Ref.h"
#include "framework/scope/AbstractRoles.h"
#include "framework/scope/LoopInterfaces.h"
#include "runtime/collections/Dictionary.h"

namespace engine {
class Transform;
}

namespace Marovia {

class AssetsManager;
class Building;
class BuildingMergeUIExecutor;
class CloseMergeUIExecutor;
class MaroviaSaveModel;
class MergeBoxRewardUIExecutor;
class TrackManager;
struct BuildingMergeInfo;

class BuildingMergeManager : public Vosk::AbstractExecutor, public virtual Vosk::IUpdate, public virtual Vosk::ILateUpdate {
  SYS_TYPE(BuildingMergeManager, "Marovia.BuildingMergeManager", Vosk::AbstractExecutor, Vosk::IUpdate, Vosk::ILateUpdate)
 public:
  static constexpr int32_t VideoCoolDown = 60;  // seconds

  BuildingMergeManager();
  ~BuildingMergeManager() override;
  using AbstractExecutor::InvokeReturn;

  void OnInit() override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  // The manager takes no messages: any id is a programmer's error.
  std::any InvokeReturn(int32_t msgID, std::any defaultValue, const sys::Args& args) override;
  void Update(float deltaTime) override;
  // Writes the merge record once a frame when something changed it (FlushBuildingMergeData).
  void OnLateUpdate(float deltaTime) override;

  void SetBuildingType(Building* _building);
  // Takes the board of `building` as the open one: its record (made when missing), its level
  // rewards and maximum level; every level missing from the record starts unmade.
  void InitRewardConfig();
  // A merge made level `id`: the first time, the level becomes claimable, the board's level and
  // bonus follow it and its reward animation is due.
  void AddRewardID(int32_t id);
  void PlayRewardAnima(int32_t id, engine::Transform* trans);
  // UnClaimable for a level outside the board's table.
  mc::MergeRewardState GetMergeRewardState(int32_t id) const;
  // Runs `action` now, or after the leave warning when the reward about to be claimed is the
  // last one and collectable items are still on the board.
  void ClaimableLastReward(std::function<void()> action);
  void ClaimableReward(int32_t id);
  void IsEndActivity();
  void RefreshBuildMergeState();
  // (board to open, whether its building must be shown first); (0, false) for none.
  std::pair<int32_t, bool> GetMergeBuildingID();
  int32_t NotKeyGetMergeBuildingID();
  bool IsBoxCdTime() const;
  void SaveBoxOutputCount();
  void SaveXmaxOutputCount();
  // Marks the merge record changed: a merge changes it several times in one frame and the record
  // holds every board, so it is written once, at the end of the frame or when the board closes.
  void SaveBuildingMergeData();
  // Writes the merge record now when it changed since the last write.
  void FlushBuildingMergeData();
  bool IsSaveDue() const { return saveDue_; }
  void SetVideoTime();
  std::string MergeCd() const;
  std::string MergeCdStr() const;

  // The open board's level rewards by level.
  sys::Dictionary<int32_t, GoodsInfo> MergeRewardConfigs;
  bool IsPlayRewardAnima = false;
  // Picture name prefix of the open board's items ("pic_merge_item_Pub_").
  std::string pic_merge_item_;
  engine::Ref<Building> building;
  ::Marovia::BuildingMergeInfo* BuildingMergeInfo = nullptr;
  int32_t MaxLv = 0;
  std::string TitleName;
  int32_t mergeVideoCD = 0;
  bool isMergeVideoCD = false;
  bool isMergeReadyCD = false;
  float mergeCdTimer = 0.0f;

 private:
  bool EarlierBoardBlocks(int32_t bId) const;
  // The game is closing: what the last frame changed is written.
  void Disposeable(bool disposing) override;

  MaroviaSaveModel* _saveModel = nullptr;
  AssetsManager* _assetsManager = nullptr;
  BuildingMergeUIExecutor* _activityUIExecutor = nullptr;
  MergeBoxRewardUIExecutor* _mergeBoxRewardUIExecutor = nullptr;
  CloseMergeUIExecutor* _closeMergeUIExecutor = nullptr;
  TrackManager* _track = nullptr;
  bool saveDue_ = false;
};

}  // namespace Marovia
