#pragma once
// The one door through which code that must not know the game's classes (the adverts and audio
// services, the activity module) reaches the game module (module 1). Every operation packs its
// arguments in a fixed order and sends them under a ModuleConst id: commands through
// ModuleSystem::Invoke, queries through ModuleSystem::InvokeReturn. Besides a few cached records
// (the very objects module 1 owns, so later changes show through them) it keeps only the restore
// mark, saved under "RestoreSaveDataPath".
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "common/enums/GameEnums.h"
#include "common/module/ModuleConst.h"
#include "common/module/ModuleMessageTypes.h"
#include "common/records/ActivityRecords.h"
#include "common/records/ConfigRows.h"
#include "common/records/RewardRecords.h"
#include "common/records/SavedRecords.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/records/ProfileRecords.h"
#include "engine/math/Vector3.h"
#include "framework/module/ModuleSystem.h"
#include "framework/scope/AbstractRoles.h"
#include "framework/storage/StorageSystem.h"
#include "runtime/core/Args.h"
#include "runtime/time/TimeSpan.h"

namespace Marovia {

class CommonModuleManager : public Vosk::AbstractExecutor {
  SYS_TYPE(CommonModuleManager, "Marovia.CommonModuleManager", Vosk::AbstractExecutor)
  CommonModuleManager();
  ~CommonModuleManager() override;
 public:
  using AbstractExecutor::InvokeReturn;

  // The game module's id in the module system.
  static constexpr int32_t TargetModule = 1;

  // Resolves the module and storage systems up the scope chain and reads (or first creates and
  // saves) the restore mark.
  void OnInit() override;
  // Nothing addresses the gateway by message.
  void Invoke(int32_t, const sys::Args&) override {}
  std::any InvokeReturn(int32_t, std::any, const sys::Args&) override { return {}; }

  // The scope's build makes the first call, which runs OnInit as for every executor. Every later
  // call fills the record cache from module 1 (ids 5, 0, 17, 28, 106 in that order): the asset
  // manager's load makes it once the save model has initialised every record.
  void Init() override;

  // Used instead of the scope's when set before OnInit.
  void SetModuleSystem(Vosk::ModuleSystem* moduleSystem) { _moduleSystem = moduleSystem; }

  // ---- core ----
  void InvokeCore(int32_t msgID, const sys::Args& args);
  // The answer as T: null for a pointer type, "" for text when module 1 answers null; a missing
  // value-typed answer is a programming error (std::logic_error).
  template <class T>
  T InvokeReturnCore(int32_t msgID, const sys::Args& args) {
    std::any answer = _moduleSystem ? _moduleSystem->InvokeReturn(TargetModule, msgID, args) : std::any();
    if constexpr (std::is_same_v<T, std::string>) {
      if (!answer.has_value()) return std::string();
    } else if constexpr (!std::is_pointer_v<T> && !sys::IsSharedPtr<T>::value) {
      if (!answer.has_value()) throw std::logic_error(NoAnswerMessage(msgID));
    }
    return sys::Unbox<T>(answer);
  }

  // ---- currencies, fragments and counters ----
  void AddCoin(int32_t value, MaroviaCommon::AddPropertyType addType, bool refreshCoin);
  void AddDiamond(int32_t value, MaroviaCommon::AddPropertyType addType, bool refresh);
  void ReduceDiamond(int32_t value);
  void AddEmployeeCertificate(int32_t value, MaroviaCommon::AddPropertyType addType);
  void AddOil(int32_t value, MaroviaCommon::AddPropertyType addType, bool overMax);
  void AddInvest(int32_t value, MaroviaCommon::AddPropertyType addType);
  std::shared_ptr<AddRoleShredInfo> AddRoleShred(MaroviaCommon::RoleType roleType, int32_t value,
                                                 MaroviaCommon::AddPropertyType addPropertyType);
  // Removal needs the same pointer that was added.
  void ListenPropertyChanged(const PropertyChangedActionPtr& action);
  void RemovePropertyChanged(const PropertyChangedActionPtr& action);
  void SetStoreRecordDataAdTimes();
  void IncentiveVideoComplete();

  // ---- reads of game state ----
  std::shared_ptr<::Marovia::LeaderboardSaveData> LeaderboardSaveData();
  bool IsUnlockGift();
  MaroviaCommon::TutMode CurTutMode();
  int32_t CurStep();
  bool InterstitialGiftIsTopUp();
  int64_t GameTimeForMinute();
  MaroviaCommon::MaroviaSkinType CurMaroviaSkinType();
  const MaroviaLvInfo* CurLvInfo();
  int32_t GetRewardCoin(float coin);
  std::string ReadAIName(int32_t id);
  const VisitorConfig* GetVisitorConfig(MaroviaCommon::RoleType roleType);
  bool IsRoleUnlocked(MaroviaCommon::RoleType roleType);
  NewRoleInfoListPtr ReplenishSpecialVisitorData(const RoleTypeListPtr& roles);
  UIExecutorPtr GetRewardUIExecutor();
  UIExecutorPtr NewRolePanelExecutor();

  // ---- sprites (null when absent) ----
  SpritePtr GetPersonalHeadSprite(const std::string& name);
  SpritePtr GetCommonResSprite(const std::string& name);
  SpritePtr GetVisitorIconSprite(const std::string& name);
  SpritePtr GetShopUISprite(const std::string& name);
  SpritePtr GetVisitorSherdSprite(const std::string& name);
  SpritePtr GetVisitorShredSprite(MaroviaCommon::RoleType roleType);
  SpritePtr GetVisitorPopHeadSprite(MaroviaCommon::RoleType roleType);

  // ---- panels, presentation and the pop-up queue ----
  void HandleBGM();
  void ShowInterstitialGift();
  void RefreshGiftList();
  void ShowToast(const std::string& text);
  // Both send one new GetRewardInfo holding the lines and the completion callback.
  void ShowGetRewardPanel(std::vector<std::shared_ptr<RewardInfo>> rewardInfos, std::function<void()> onComplete);
  void ShowGetRewardPanel(std::vector<std::shared_ptr<RewardInfo>> rewardInfos, MaroviaCommon::RoleType roleType,
                          std::function<void()> onComplete);
  void ShowCoinAnimaPanel(engine::Vector3 startPos, MaroviaCommon::GoodsType goodsType);
  void ShowCoinAnimaPanel(engine::Vector3 startPos, TransformRef endTran, MaroviaCommon::GoodsType goodsType);
  void ShowMainPanelContent(bool show);
  void ShowIllustratedDetailsPanel(MaroviaCommon::RoleType roleType);
  void ReplenishSpecialVisitorUI(const NewRoleInfoListPtr& newRoleInfos);
  void ShowJigsawPuzzleEventPanel();
  void ShowAssuresPanel();
  void ShowShopPanl(MaroviaCommon::GoodsType goodsType);
  void ShowDiamonNotEnough();
  void HideActivityTutorialText();
  void AddPopData(const Vosk::PanelPopData& data, bool showImmediately);
  void InsertPopDatasAtFirst(const PanelPopDataListPtr& datas);
  void StartPopList();
  void PauseAutoPopPanel();

  // ---- game pause, camera and activities ----
  void PauseGame(const std::string& pauseId);
  void ForcePauseGame(const std::string& pauseId);
  void ResumeGame(const std::string& pauseId);
  void ForceResumeGame();
  void PauseCamera(bool pause, const std::string& lockId, bool resetLockId);
  void FocusOpenBuilding(int32_t bid, bool isOpenBuilding);
  void FocusActivity();
  void EnterActivity(MaroviaCommon::ActivityId activityId);
  void EndActivity(MaroviaCommon::ActivityId id, bool previewNext);
  void ExitActivity(MaroviaCommon::ActivityId activityId);
  void ActivityRewardClaimed(MaroviaCommon::ActivityId activityId);
  void SaveActivityCarouselData();
  std::shared_ptr<ActivityDetailSaveData> GetActivityDetailSaveData(MaroviaCommon::ActivityId id);
  std::string ActivityRemainingTimeStr(sys::TimeSpan ts);
  // The one activity operation whose id travels as a plain integer.
  MaroviaCommon::RoleType ActivityRoleType(int32_t activityId);
  bool HadPropUnused(MaroviaCommon::ActivityId activityId);
  int32_t RemainingPropsNum(MaroviaCommon::ActivityId activityId);
  std::shared_ptr<GetRewardInfo> GetActivityUnclaimedRewardInfo(MaroviaCommon::ActivityId activityId);

  // ---- analytics ----
  void TrackEvent(const std::string& key, const TrackParametersPtr& parameters);
  void TrackSetUserProperty(const std::string& key, std::any value);
  void TrackAdjustUserEvent(const std::string& key);
  void TrackAdjustUserEventWithRevenue(const std::string& revenueAdjust, const std::string& key);
  void TrackAdjustEvent(const std::string& key);
  void TrackSaveData();
  void TrackGuide(MaroviaCommon::TutMode mode);
  void ResUse(MaroviaCommon::PropertyType propertyType, MaroviaCommon::UsePropertyType usePropertyType,
              int32_t value);
  void PayAndVideoPrice(double value);
  void TrackAdjustEvent_CN(const std::string& key);
  void TrackAdjustUserEvent_CN(const std::string& key);

  // ---- restore mark ----
  // Marks that a downloaded save replaced the local one: saves the mark and switches the shared
  // storage operations to file storage.
  void SetUserRestoreMark();

  // ---- cached records (null until Init; ModifierInfo is never filled) ----
  std::shared_ptr<::Marovia::UserSettings> UserSettings;
  std::shared_ptr<::Marovia::ModifierInfo> ModifierInfo;
  std::shared_ptr<::Marovia::PropertySaveData> PropertySaveData;
  std::shared_ptr<::Marovia::StoreRecordData> StoreRecordData;
  std::shared_ptr<::Marovia::UserData> UserData;
  std::shared_ptr<::Marovia::TutorialData> TutorialData;
  std::shared_ptr<::Marovia::RestoreSaveData> RestoreSaveData;

 private:
  static std::string NoAnswerMessage(int32_t msgID);
  void FillCache();
  void SaveRestoreMark();

  Vosk::ModuleSystem* _moduleSystem = nullptr;
  Vosk::StorageSystem* _storageSystem = nullptr;
  bool _scopeInitDone = false;
};

}  // namespace Marovia
