#pragma once
// The player's missions: the main chain in chapters and the daily missions beside it. Lists the
// missions, measures their progress from the game's state, records claims and lists follow-ups,
// expires time-limited missions, resets the dailies at the day change, drives the HUD's mission
// red dot and completion notice and picks the task-card mission.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/config/records/ConfigEnums.h"
#include "data/services/IMissions.h"
#include "framework/scope/AbstractRoles.h"
#include "progression/missions/MissionItemInfo.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/collections/HashSet.h"
#include "runtime/core/Event.h"

namespace Marovia {

struct MissionConfig;
struct MissionSaveData;
class MaroviaSaveModel;
class AssetsManager;

class MissionManager : public Vosk::AbstractExecutor, public IMissions {
  SYS_TYPE(MissionManager, "Marovia.MissionManager", Vosk::AbstractExecutor)
 public:
  using ItemPtr = std::shared_ptr<MissionItemInfo>;
  using ItemList = std::vector<ItemPtr>;
  using ChapterMap = sys::Dictionary<int32_t, ItemList>;

  static constexpr int32_t HandTipMId = 900004;
  static constexpr int32_t QuestionnaireMId = 910000;
  static constexpr int32_t HiddenFromTaskCardMId = 909995;
  static constexpr int32_t WheelRedDotMId = 910008;
  static constexpr int32_t HandTipBId = 102001;
  static constexpr int32_t TutorialEId = 300002;
  static const std::vector<int32_t> Video999MIds;

  MissionManager();
  ~MissionManager() override;
  void OnInit() override;
  using AbstractExecutor::InvokeReturn;
  void Invoke(int32_t, const sys::Args&) override {}
  std::any InvokeReturn(int32_t, std::any, const sys::Args&) override { return std::any(); }

  // ---- life cycle and listing ----
  // Start of the chain, once per game start, after the ship and its buildings exist.
  virtual void Launch();
  // Lists every main row that is not running.
  void AddMissionWithNotComplete();
  void AddNewMissionId(int32_t mId, bool saveData);
  // Refresh, listing and expiry, then the chapter lists of the tab (empty for None).
  ChapterMap GetMissionItems(MissionItemType itemType);
  const ItemList* MainMissionItemDic(int32_t chapterID) const;
  const ItemList* DailyMissionItemDic(int32_t chapterID) const;
  MissionItemInfo* GetMainMissionItemInfo(int32_t mId) const;
  void SaveData();
  const ItemList& Items() const { return _items; }

  // ---- questions ----
  bool IsMissionComplete(int32_t mId) const;
  bool IsDailyMissionComplete(int32_t mId) const;
  bool IsMissionRunning(int32_t mId) const;
  bool IsMissionCanAdd(const MissionConfig* mConfig) const;
  // True when the mission is available (level reached, front mission complete): the item's
  // IsLock is its negation.
  bool IsLockMission(int32_t missionId) const;
  bool IsChapterComplete(int32_t chapterId) const;
  // Every counted mission of the main chapter is claimed and its reward not taken; login and
  // questionnaire missions never hold it back.
  bool IsChapterCompleteReward(int32_t chapterId) const;
  bool IsCompleteDailyChapterId(int32_t chapterId) const;
  void AddDailyMissionChapterId(int32_t chapterId);
  const MissionConfig* FindMissionConfigByType(MissionType missionType) const;
  virtual const MissionConfig* FindBuildLevelMissionConfig(int32_t bId) const;
  virtual bool HadCollectCoinMission() const;
  std::pair<bool, const MissionConfig*> CanRecruitEmployeeTutorial();
  virtual bool CanShowRedTips() const;
  // The mission that teaches the manual operations is not complete.
  virtual bool CheckShowHandTip() const;
  int32_t CurTaskCardId() const { return _curTaskCardId; }

  // ---- claim, ordering and notices ----
  // Records the claim of a listed mission and lists its follow-ups; rewards are the claiming
  // view's.
  void MissionComplete(const MissionItemInfo& info, bool isFromTaskCard);
  void CheckTimeOutMission();
  void SortItems();
  // Refreshes every item; true when an available, unclaimed mission wants a red dot or is
  // completed. Unless `isInit`, each completed mission's notice is shown once.
  virtual bool IsShowReddot(bool isInit);
  bool CanMissionNoti(const MissionItemInfo& item) const;
  void SetMissionNotiId(const MissionItemInfo& item);
  MissionItemType PrioritizeDisplayItem(int32_t addPassExp);
  // Picks the task-card mission and tells its listeners when it changed.
  virtual void GetCurMissionFirstId();
  // Tells the HUD to redraw the mission display.
  virtual void NotifiRefreshUI();

  // ---- listeners (a key names the callback) ----
  void AddListenerMainUiTaskCardIdChange(const sys::EventKey& key, sys::Action<int32_t> action);
  void RemoveListenerMainUiTaskCardIdChange(const sys::EventKey& key);
  void AddRefreshCurShowTaskCard(const sys::EventKey& key, sys::Action<int32_t> action);
  void RemoveRefreshCurShowTaskCard(const sys::EventKey& key);
  void AddTaskCardListenRefresh(const sys::EventKey& key, sys::Action<const sys::HashSet<int32_t>&> action);
  void RemoveTaskCardListenRefresh(const sys::EventKey& key);

  // ---- progress ----
  ItemPtr CreateMissionInfo(int32_t mId, bool isNew);
  void RefreshMissionItem(MissionItemInfo& info);
  virtual void RefreshAllItems();
  // Day change and daily listing.
  void AddDailyMission();
  void RecordMissionLastProgress(MissionItemType type);
  // The last shown progress of the building's upgrade missions (0 when `reset`).
  virtual void SetBuildUpgradeLastProgress(int32_t bId, bool reset);
  void OnLevelUp(int32_t level);
  // "{0}m{1}s" under an hour, else "{0}h{1}m" with every whole hour counted.
  static std::string TimeFormatConversion(int64_t second);
  bool IsQuestionnaireComplete() const;

  // ---- counters reported by the rest of the game ----
  virtual void SetIncentiveVideoCount();
  virtual void AddSailCount();
  virtual void AddRecruitmentCumulativeStar(int32_t value);
  void AddFindGoodsCount();
  virtual void AddPortInvest();
  void SetOpenIllustratedMark();
  void SetLoginMark();
  void QuestionnaireComplete();

  MissionItemType missionItemType = MissionItemType::None;

 protected:
  void Disposeable(bool disposing) override;

 private:
  MaroviaSaveModel* Save() const;
  AssetsManager* Assets() const;
  MissionSaveData* Data() const;
  void ShowCompletedToast() const;
  void SetLastProgressOf(MissionItemInfo& item);
  bool IsTimeLimited(const MissionItemInfo& item) const;

  ItemList _items;
  ItemList _notStartedItems, _underWayItems, _completedItems, _dailyItems, _redDotItems;
  ChapterMap _mainMissionItemDic, _dailyMissionItemDic;
  int32_t _curTaskCardId = -1;
  sys::Event<int32_t> _mainUiTaskCardIdChange;
  sys::Event<int32_t> _refreshCurShowTaskCard;
  sys::Event<const sys::HashSet<int32_t>&> _taskCardListenRefresh;
  int32_t _targetVideoCount = 0;
  int32_t _totalVisitorCapacity = 0;
  // Held by reference: the save model's scope may go first.
  engine::Ref<MaroviaSaveModel> levelUpSource_;
};

}  // namespace Marovia
