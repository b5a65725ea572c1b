/*
 * Gives the activities one typed front for the saved data, tutorial steps and analytics of the
 * game. Reads and commands become messages to module 1: commands go through InvokeCore, and
 * questions through InvokeReturnCore, whose boxed answer is turned back into a typed value here.
 * Locally it keeps only the gem index data and one parameter map for analytics. OnInit has to run
 * first, since it finds the module system and creates that map.
 */
#include "activities/module/ActivitySaveModel.h"

#include "common/module/CommonModuleManager.h"
#include "common/module/ModuleConst.h"
#include "common/records/RewardRecords.h"
#include "engine/ui/RectTransform.h"
#include "framework/module/ModuleSystem.h"
#include "framework/scope/ILifeScope.h"

namespace Marovia {

namespace {

using FacadeMsg = ModuleConst;
using FacadeAId = MaroviaCommon::ActivityId;
// Must stay equal to ActivityModule::GameModuleId, as both address the same module.
constexpr int32_t SaveFacadeGameModule = 1;

// A value answer, or `fallback` when module 1 gave none.
template <class T>
T FacadeValueOr(const std::any& answer, T fallback) {
  // Only an empty answer gives the fallback; a boxed 0 or false is a real answer and is returned
  // as it is.
  return answer.has_value() ? sys::Unbox<T>(answer) : fallback;
}

}  // namespace

ActivitySaveModel::~ActivitySaveModel() = default;

void ActivitySaveModel::OnInit() {
  // Without a scope both pointers stay null: commands are then dropped and questions get empty
  // answers.
  if (Vosk::ILifeScope* s = ThisScope()) {
    if (!_moduleSystem) _moduleSystem = s->Get<Vosk::ModuleSystem>(true);
    if (!_commonModuleManager) _commonModuleManager = s->Get<CommonModuleManager>(true);
  }
  _trackParameters = std::make_shared<::Marovia::TrackParameters>();
  // Has to follow the module system lookup, because it reads the grid record through it. Run
  // earlier, it would find no record and settle for level 1.
  InitGemIndexData();
}

void ActivitySaveModel::InvokeCore(int32_t msgID, const sys::Args& args) {
  if (_moduleSystem) _moduleSystem->Invoke(SaveFacadeGameModule, msgID, args);
}

std::any ActivitySaveModel::InvokeReturnCore(int32_t msgID, const sys::Args& args) {
  // The empty result becomes a null pointer in the record getters and the fallback in those that
  // use FacadeValueOr.
  return _moduleSystem ? _moduleSystem->InvokeReturn(SaveFacadeGameModule, msgID, args) : std::any();
}

// ---- records and rotation ----

std::shared_ptr<::Marovia::OpenGridActivityData> ActivitySaveModel::OpenGridActivityData() {
  // The result can be null, so callers test it. The type is written with ::Marovia:: because
  // inside this class the plain name finds the method of the same name.
  return sys::Unbox<std::shared_ptr<::Marovia::OpenGridActivityData>>(InvokeReturnCore(FacadeMsg::MSG_Core_ReadOpenGridActivityData, {}));
}
// The message carries no record: module 1 is told to save, not what to save.
void ActivitySaveModel::SaveGridActivityData() { InvokeCore(FacadeMsg::MSG_Core_SaveOpenGridActivityData, {}); }
::Marovia::GemIndexData& ActivitySaveModel::GemIndexData() {
  // Made on first use, so the returned reference is valid even before OnInit. It belongs to this
  // model and must not outlive it.
  if (!_gemIndexData) _gemIndexData = std::make_unique<::Marovia::GemIndexData>();
  return *_gemIndexData;
}
void ActivitySaveModel::InitGemIndexData() {
  auto data = OpenGridActivityData();
  // With no saved record the gems are set up as for level 1; a record with lv 3 passes 3.
  GemIndexData().InitGemIndex(data ? data->lv : 1);
}
std::shared_ptr<::Marovia::PuzzleMatchData> ActivitySaveModel::PuzzleMatchData() {
  return sys::Unbox<std::shared_ptr<::Marovia::PuzzleMatchData>>(InvokeReturnCore(FacadeMsg::MSG_Core_Read_PuzzleMatchSaveData, {}));
}
void ActivitySaveModel::SavePuzzleMatchData() { InvokeCore(FacadeMsg::MSG_Core_Save_PuzzleMatchSaveData, {}); }
std::shared_ptr<::Marovia::LeaderboardSaveData> ActivitySaveModel::LeaderboardSaveData() {
  return sys::Unbox<std::shared_ptr<::Marovia::LeaderboardSaveData>>(InvokeReturnCore(FacadeMsg::MSG_Core_Read_LeaderboardSaveData, {}));
}
void ActivitySaveModel::SaveLeaderboardData() { InvokeCore(FacadeMsg::MSG_Core_Save_LeaderboardSaveData, {}); }
std::shared_ptr<::Marovia::JigsawPuzzleSaveData> ActivitySaveModel::JigsawPuzzleSaveData() {
  return sys::Unbox<std::shared_ptr<::Marovia::JigsawPuzzleSaveData>>(InvokeReturnCore(FacadeMsg::MSG_Core_Read_JigsawPuzzleSaveData, {}));
}
void ActivitySaveModel::SaveJigsawPuzzleSaveData() { InvokeCore(FacadeMsg::MSG_Core_Save_JigsawPuzzleSaveData, {}); }
void ActivitySaveModel::SaveBuildingMergeData() { InvokeCore(FacadeMsg::MSG_Core_Save_BuildingMergeSaveData, {}); }
void ActivitySaveModel::SaveTutorialData() { InvokeCore(FacadeMsg::MSG_Core_Save_TutorialData, {}); }
void ActivitySaveModel::AddShovel(int32_t value) { InvokeCore(FacadeMsg::MSG_Core_AddShovel, sys::MakeArgs(value)); }
void ActivitySaveModel::ReduceShovel(int32_t value) { InvokeCore(FacadeMsg::MSG_Core_ReduceShovel, sys::MakeArgs(value)); }
void ActivitySaveModel::AddBottleNum(int32_t value) { InvokeCore(FacadeMsg::MSG_Core_Save_AddBottleData, sys::MakeArgs(value)); }
void ActivitySaveModel::ReduceBottleNum(int32_t value) {
  InvokeCore(FacadeMsg::MSG_Core_Save_ReduceBottleData, sys::MakeArgs(value));
}
// The id is boxed as the enum and not as an integer, so the receiving side has to unbox that same
// type.
void ActivitySaveModel::ClearActivityPropNum(FacadeAId id) { InvokeCore(FacadeMsg::MSG_Core_Clear_ActivityPropNum, sys::MakeArgs(id)); }
void ActivitySaveModel::RefreshGroupsActivity() { InvokeCore(FacadeMsg::MSG_Core_RefreshGroupsActivity, {}); }
bool ActivitySaveModel::IsActivityRewardUnclaimed(FacadeAId id) {
  // No answer counts as nothing left to claim.
  return FacadeValueOr<bool>(InvokeReturnCore(FacadeMsg::MSG_Core_Get_IsActivityRewardUnclaimed, sys::MakeArgs(id)), false);
}
int32_t ActivitySaveModel::GetActivityRound(FacadeAId id) {
  // Falls back to 1, so a round that cannot be read is treated as the first and not as round 0.
  return FacadeValueOr<int32_t>(InvokeReturnCore(FacadeMsg::MSG_Core_Read_ActivityCarouselRound, sys::MakeArgs(id)), 1);
}
std::shared_ptr<std::vector<int32_t>> ActivitySaveModel::GetJigsawPuzzleRewardIds() {
  return sys::Unbox<std::shared_ptr<std::vector<int32_t>>>(InvokeReturnCore(FacadeMsg::MSG_Core_Get_GetJigsawPuzzleRewardIds, {}));
}
std::shared_ptr<GetRewardInfo> ActivitySaveModel::JigsawPuzzleUnclaimedRewardInfo(bool containVisitor) {
  return sys::Unbox<std::shared_ptr<GetRewardInfo>>(
      InvokeReturnCore(FacadeMsg::MSG_Core_Get_JigsawPuzzleUnclaimedRewardInfo, sys::MakeArgs(containVisitor)));
}
int32_t ActivitySaveModel::JigsawPuzzleRewardCoin(float value) {
  // Without an answer the reward is 0 coins.
  return FacadeValueOr<int32_t>(InvokeReturnCore(FacadeMsg::MSG_Core_Get_JigsawPuzzleRewardCoin, sys::MakeArgs(value)), 0);
}

// ---- tutorial steps ----

void ActivitySaveModel::OpenGridStartTutMode(const RectRef& r) { InvokeCore(FacadeMsg::MSG_Core_OpenGridStartTutMode, sys::MakeArgs(r)); }
void ActivitySaveModel::OpenGridTutMode2(const RectRef& r) { InvokeCore(FacadeMsg::MSG_Core_OpenGridTutMode2, sys::MakeArgs(r)); }
// Steps 3 and 7 of the grid tutorial point at no rectangle, so their messages go out without
// arguments.
void ActivitySaveModel::OpenGridTutMode3() { InvokeCore(FacadeMsg::MSG_Core_OpenGridTutMode3, {}); }
void ActivitySaveModel::OpenGridTutMode4(const RectRef& r) { InvokeCore(FacadeMsg::MSG_Core_OpenGridTutMode4, sys::MakeArgs(r)); }
void ActivitySaveModel::OpenGridTutMode5(const RectRef& r) { InvokeCore(FacadeMsg::MSG_Core_OpenGridTutMode5, sys::MakeArgs(r)); }
void ActivitySaveModel::OpenGridTutMode6(const RectRef& r) { InvokeCore(FacadeMsg::MSG_Core_OpenGridTutMode6, sys::MakeArgs(r)); }
void ActivitySaveModel::OpenGridTutMode7() { InvokeCore(FacadeMsg::MSG_Core_OpenGridTutMode7, {}); }
void ActivitySaveModel::PuzzleMatchStartTutMode(const RectRef& r) {
  InvokeCore(FacadeMsg::MSG_Core_PuzzleMatchStartTutMode, sys::MakeArgs(r));
}
void ActivitySaveModel::PuzzleMatchTutMode2() { InvokeCore(FacadeMsg::MSG_Core_PuzzleMatchTutMode2, {}); }
// Arguments are read by position and both have the same type, so swapping them would compile and
// still mark the wrong places. The arrow comes first here and in step 4, the box first in step 5.
void ActivitySaveModel::PuzzleMatchTutMode3(const RectRef& arrow, const RectRef& r) {
  InvokeCore(FacadeMsg::MSG_Core_PuzzleMatchTutMode3, sys::MakeArgs(arrow, r));
}
void ActivitySaveModel::PuzzleMatchTutMode4(const RectRef& arrow, const RectRef& r) {
  InvokeCore(FacadeMsg::MSG_Core_PuzzleMatchTutMode4, sys::MakeArgs(arrow, r));
}
void ActivitySaveModel::PuzzleMatchTutMode5(const RectRef& box, const RectRef& r) {
  InvokeCore(FacadeMsg::MSG_Core_PuzzleMatchTutMode5, sys::MakeArgs(box, r));
}
void ActivitySaveModel::PuzzleMatchTutMode6() { InvokeCore(FacadeMsg::MSG_Core_PuzzleMatchTutMode6, {}); }
void ActivitySaveModel::PuzzleMatchTutMode7(const RectRef& r) { InvokeCore(FacadeMsg::MSG_Core_PuzzleMatchTutMode7, sys::MakeArgs(r)); }
void ActivitySaveModel::PuzzleMatchTutMode8(const RectRef& r) { InvokeCore(FacadeMsg::MSG_Core_PuzzleMatchTutMode8, sys::MakeArgs(r)); }
void ActivitySaveModel::PuzzleMatchTutMode9() { InvokeCore(FacadeMsg::MSG_Core_PuzzleMatchTutMode9, {}); }
void ActivitySaveModel::TutLeaderboard1(const engine::Ref<engine::Component>& presenter, const TransformRef& maroviaTrans,
                                        const RectRef& endLineRect, const BigNum& targetCash, const RectRef& tutChestRect,
                                        const RectRef& ruleBtn, std::function<void()> onComplete) {
  // The seven arguments must keep this order. The callback is moved into the list, so onComplete
  // must not be used after this call.
  InvokeCore(FacadeMsg::MSG_Core_Tut_Leaderboard_Step1,
             sys::MakeArgs(presenter, maroviaTrans, endLineRect, targetCash, tutChestRect, ruleBtn, std::move(onComplete)));
}

// ---- analytics ----

void ActivitySaveModel::FinishActivity(const char* key, int32_t targetId, int32_t levels, FacadeAId round) {
  const int32_t activeRound = GetActivityRound(round);
  // One map serves all these events, so it is emptied before being filled again. A receiver that
  // keeps the pointer would see the next event's values. OnInit must have created it, as it is
  // used here without a null test.
  _trackParameters->Clear();
  (*_trackParameters)["target_key"] = std::string("finish_activite");
  (*_trackParameters)["target_id"] = targetId;
  (*_trackParameters)["levels"] = levels;
  (*_trackParameters)["active_round"] = activeRound;
  if (_commonModuleManager) _commonModuleManager->TrackEvent(key, _trackParameters);
}

void ActivitySaveModel::GridTrackEvent(int32_t level, int32_t count) {
  FinishActivity("activite_grid", level, count, FacadeAId::GridBasedGame);
}
void ActivitySaveModel::PuzzleMatchTrackEvent(int32_t level, int32_t count) {
  FinishActivity("activite_match", level, count, FacadeAId::PuzzleMatch);
}
void ActivitySaveModel::LeaderboardPassTheLevelTrack(int32_t round, int32_t level) {
  // Here target_id carries the leaderboard round and levels the level, so round 2, level 5 is sent
  // as 2 and 5. The other two events put their level in target_id and their count in levels.
  FinishActivity("activite_rank", round, level, FacadeAId::Leaderboard);
}

}  // namespace Marovia
