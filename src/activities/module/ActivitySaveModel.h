#pragma once
// The activity games' door to their saved records, props, tutorial steps and analytics. It owns
// no record: every operation is one numbered message to module 1, and the records it hands out
// are module 1's own objects, so a game changes them in place and then sends the matching save.
// Answers module 1 cannot give (its service is gone) read as the neutral value: null records,
// false, 0, round 1.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/griddig/GemIndexData.h"
#include "common/bignum/BigNum.h"
#include "common/enums/GameEnums.h"
#include "common/module/ModuleMessageTypes.h"
#include "data/records/ActivitySaveRecords.h"
#include "engine/core/Ref.h"
#include "framework/scope/AbstractRoles.h"
#include "runtime/core/Args.h"

namespace engine {
class Component;
class RectTransform;
}  // namespace engine

namespace Vosk {
class ModuleSystem;
}

namespace Marovia {

class CommonModuleManager;
struct GetRewardInfo;

class ActivitySaveModel : public Vosk::AbstractModel {
  SYS_TYPE(ActivitySaveModel, "Marovia.ActivitySaveModel", Vosk::AbstractModel)
 public:
  using RectRef = engine::Ref<engine::RectTransform>;

  ~ActivitySaveModel() override;
  void OnInit() override;

  // ---- records and rotation ----
  std::shared_ptr<::Marovia::OpenGridActivityData> OpenGridActivityData();
  void SaveGridActivityData();
  // The grid dig's gem table, created on first use.
  ::Marovia::GemIndexData& GemIndexData();
  // Refills the gem table for the grid record's current level (level 1 without a record).
  void InitGemIndexData();
  std::shared_ptr<::Marovia::PuzzleMatchData> PuzzleMatchData();
  void SavePuzzleMatchData();
  std::shared_ptr<::Marovia::LeaderboardSaveData> LeaderboardSaveData();
  void SaveLeaderboardData();
  std::shared_ptr<::Marovia::JigsawPuzzleSaveData> JigsawPuzzleSaveData();
  void SaveJigsawPuzzleSaveData();
  void SaveBuildingMergeData();
  void SaveTutorialData();
  void AddShovel(int32_t value);
  void ReduceShovel(int32_t value);
  void AddBottleNum(int32_t value);
  void ReduceBottleNum(int32_t value);
  void ClearActivityPropNum(MaroviaCommon::ActivityId id);
  void RefreshGroupsActivity();
  bool IsActivityRewardUnclaimed(MaroviaCommon::ActivityId id);
  // 1 for an activity never counted.
  int32_t GetActivityRound(MaroviaCommon::ActivityId id);
  std::shared_ptr<std::vector<int32_t>> GetJigsawPuzzleRewardIds();
  std::shared_ptr<GetRewardInfo> JigsawPuzzleUnclaimedRewardInfo(bool containVisitor);
  int32_t JigsawPuzzleRewardCoin(float value);

  // ---- tutorial steps ----
  void OpenGridStartTutMode(const RectRef& rectTran);
  void OpenGridTutMode2(const RectRef& rectTran);
  void OpenGridTutMode3();
  void OpenGridTutMode4(const RectRef& rectTran);
  void OpenGridTutMode5(const RectRef& rectTran);
  void OpenGridTutMode6(const RectRef& rectTran);
  void OpenGridTutMode7();
  void PuzzleMatchStartTutMode(const RectRef& rectTran);
  void PuzzleMatchTutMode2();
  void PuzzleMatchTutMode3(const RectRef& arrowTran, const RectRef& rectTran);
  void PuzzleMatchTutMode4(const RectRef& arrowTran, const RectRef& rectTran);
  void PuzzleMatchTutMode5(const RectRef& boxtTran, const RectRef& rectTran);
  void PuzzleMatchTutMode6();
  void PuzzleMatchTutMode7(const RectRef& rectTran);
  void PuzzleMatchTutMode8(const RectRef& rectTran);
  void PuzzleMatchTutMode9();
  void TutLeaderboard1(const engine::Ref<engine::Component>& leaderboardPresenter, const TransformRef& maroviaTrans,
                       const RectRef& endLineRect, const BigNum& targetCash, const RectRef& tutChestRect,
                       const RectRef& ruleBtn, std::function<void()> onComplete);

  // ---- analytics (message 1000 with the shared, cleared parameter dictionary) ----
  void GridTrackEvent(int32_t level, int32_t count);
  void PuzzleMatchTrackEvent(int32_t level, int32_t count);
  void LeaderboardPassTheLevelTrack(int32_t round, int32_t level);
  // The dictionary the last event was sent with.
  const TrackParametersPtr& TrackParameters() const { return _trackParameters; }

  // ---- messages to module 1 ----
  void InvokeCore(int32_t msgID, const sys::Args& args);
  std::any InvokeReturnCore(int32_t msgID, const sys::Args& args);

 private:
  void FinishActivity(const char* key, int32_t targetId, int32_t levels, MaroviaCommon::ActivityId round);

  Vosk::ModuleSystem* _moduleSystem = nullptr;
  CommonModuleManager* _commonModuleManager = nullptr;
  TrackParametersPtr _trackParameters;
  std::unique_ptr<::Marovia::GemIndexData> _gemIndexData;
};

}  // namespace Marovia
