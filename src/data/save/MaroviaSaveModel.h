#pragma once
// The one owner of the game's persistent state: one record per storage key, read once by the
// start-up load (Init), given a new game's defaults when absent, and written back whenever the
// service that changed a record asks for it (SaveXxx). Coins, diamonds, experience, fuel,
// certificates, invest points and merge keys change only through this model, which raises the
// change events, refreshes the HUD and saves at once.
//
// Every record is the file SaveData/<key>.json (compact UTF-8 JSON) through the storage system.
// Two rules keep saved progress safe:
// - a record file that cannot be read is kept aside by the storage system (logged) before the
//   default takes its place, so a later save of the default never destroys it;
// - a failed write is logged and leaves the old file as it was; the change made in memory
//   stands and the operation that asked for the save carries on (listeners already ran).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/bignum/BigNum.h"
#include "common/enums/GameEnums.h"
#include "data/config/records/KeyEnums.h"
#include "framework/scope/AbstractRoles.h"
#include "framework/scope/LoopInterfaces.h"
#include "runtime/core/Args.h"
#include "runtime/core/Event.h"

namespace Vosk {
class DateTimeEx;
class StorageSystem;
class UIExecutor;
}  // namespace Vosk

namespace Marovia {

class AssetsManager;
class IMissions;
class IAnalytics;
class IPortCollection;
class UserManager;
class ISailing;
class IRewardWheel;
class IPortBuildings;
class IAdReminders;
class IActivityCarousel;
class ILeaderboardSpend;
class IContentPacks;
class IActivityEntries;
class MaroviaGlobalSettingsModel;
class Building;
struct GlobalSettings;

// The records this model owns; a source includes the record headers it reads
// (data/records/, common/records/).
struct ActivityCarouselInfo;
struct ActivityCarouselSaveData;
struct AdjustUserKeySaveData;
struct BuildingEmployeeSaveData;
struct BuildingListSaveData;
struct BuildingMergeData;
struct BuildingMergeInfo;
struct BuildingSaveData;
struct CollectProgressSaveData;
struct DiyAdjustData;
struct EmployeeSaveData;
struct EventCollectSaveData;
struct EventCollectedRewardSaveData;
struct FindGoodsCollectSaveData;
struct FindGoodsCollectedRewardSaveData;
struct GuestLotterySaveData;
struct JigsawPuzzleSaveData;
struct LeaderboardSaveData;
struct LobbyMgrListSaveData;
struct LockRubbishAreaData;
struct MaroviaLvInfo;
struct MaroviaSkinSaveData;
struct MergeActivityData;
struct MissionSaveData;
struct OpenGridActivityData;
struct PassCardSaveData;
struct PortBuildingData;
struct PortCollectSaveData;
struct PortCollectedRewardSaveData;
struct PropertySaveData;
struct PuzzleMatchData;
struct RewardWheelSaveData;
struct RoleCollectedRewardSaveData;
struct RoleCollectionListSaveData;
struct SailingSaveData;
struct SettleSaveData;
struct ShopAdData;
struct SignDaySaveData;
struct SolicitingSaveData;
struct SpeedUpSaveData;
struct StatisticalSaveData;
struct StoreIAPData;
struct TutorialData;
struct UserSettings;
struct VisitorEventSaveData;
struct VisitorIdSaveData;
struct VisitorInfo;

class MaroviaSaveModel : public Vosk::AbstractModel, public virtual Vosk::ITick {
  SYS_TYPE(MaroviaSaveModel, "Marovia.MaroviaSaveModel", Vosk::AbstractModel, Vosk::ITick)
  MaroviaSaveModel();
  ~MaroviaSaveModel() override;
 public:
  using PropertyType = MaroviaCommon::PropertyType;
  using PropertyChange = MaroviaCommon::PropertyChange;
  using AddPropertyType = MaroviaCommon::AddPropertyType;

  static constexpr const char* VisitorIdKey = "VisitorIdKey";
  static constexpr const char* ReduceDiamondAdjustFirstKey = "ReduceDiamondAdjustFirst";
  static constexpr int32_t ForedeckId = 200000;

  // Tag of the start-up load, so that it stays apart from the framework's own (empty) hook.
  struct StartupLoad {};

  void OnInit() override {}
  void Tick(float) override {}

  // Looks up the services, loads the start-up keys in order (making the defaults of a new
  // game), reads the visitor counter and loads the activity keys. The framework's own Init()
  // (OnInit, empty) stays callable as well, so each call names the one it means.
  using Vosk::AbstractModel::Init;
  void Init(StartupLoad);

  // ---- records (start-up keys, in load order) ----
  std::shared_ptr<::Marovia::BuildingListSaveData> BuildingListSaveData;
  std::shared_ptr<::Marovia::PropertySaveData> PropertySaveData;
  std::shared_ptr<::Marovia::PortBuildingData> PortBuildingData;
  std::shared_ptr<::Marovia::VisitorIdSaveData> VisitorIdSaveData;
  std::shared_ptr<::Marovia::SailingSaveData> SailingSaveData;
  std::shared_ptr<::Marovia::TutorialData> TutorialData;
  std::shared_ptr<::Marovia::ShopAdData> ShopAdData;
  std::shared_ptr<::Marovia::VisitorEventSaveData> VisitorEventSaveData;
  std::shared_ptr<::Marovia::SettleSaveData> SettleSaveData;
  std::shared_ptr<::Marovia::UserSettings> UserSettings;
  std::shared_ptr<::Marovia::SpeedUpSaveData> SpeedUpSaveData;
  std::shared_ptr<::Marovia::RoleCollectionListSaveData> RoleCollectionListSaveData;
  std::shared_ptr<::Marovia::MaroviaSkinSaveData> MaroviaSkinSaveData;
  std::shared_ptr<::Marovia::RoleCollectedRewardSaveData> RoleCollectedRewardSaveData;
  std::shared_ptr<::Marovia::PortCollectedRewardSaveData> PortCollectedRewardSaveData;
  std::shared_ptr<::Marovia::EventCollectedRewardSaveData> EventCollectedRewardSaveData;
  std::shared_ptr<::Marovia::FindGoodsCollectedRewardSaveData> FindGoodsCollectedRewardSaveData;
  std::shared_ptr<::Marovia::StatisticalSaveData> StatisticalSaveData;
  std::shared_ptr<::Marovia::MissionSaveData> MissionSaveData;
  std::shared_ptr<::Marovia::SolicitingSaveData> SolicitingSaveData;
  std::shared_ptr<::Marovia::DiyAdjustData> diyAdjustData;
  std::shared_ptr<::Marovia::CollectProgressSaveData> CollectProgressSaveData;
  std::shared_ptr<::Marovia::PortCollectSaveData> PortCollectSaveData;
  std::shared_ptr<::Marovia::StoreIAPData> StoreIAPData;
  std::shared_ptr<::Marovia::EventCollectSaveData> EventCollectSaveData;
  std::shared_ptr<::Marovia::FindGoodsCollectSaveData> FindGoodsCollectSaveData;
  std::shared_ptr<::Marovia::RewardWheelSaveData> RewardWheelSaveData;
  std::shared_ptr<::Marovia::SignDaySaveData> SignDaySaveData;
  std::shared_ptr<::Marovia::PassCardSaveData> PassCardSaveData;
  std::shared_ptr<::Marovia::LockRubbishAreaData> LockRubbishAreaData;
  std::shared_ptr<::Marovia::AdjustUserKeySaveData> AdjustUserKeySaveData;
  std::shared_ptr<::Marovia::LobbyMgrListSaveData> LobbyMgrListData;
  std::shared_ptr<::Marovia::GuestLotterySaveData> GuestLotterySaveData;
  // ---- records (activity keys) ----
  std::shared_ptr<::Marovia::ActivityCarouselSaveData> ActivityCarouselSaveData;
  std::shared_ptr<::Marovia::OpenGridActivityData> OpenGridActivityData;
  std::shared_ptr<::Marovia::PuzzleMatchData> PuzzleMatchData;
  std::shared_ptr<::Marovia::LeaderboardSaveData> LeaderboardSaveData;
  std::shared_ptr<::Marovia::JigsawPuzzleSaveData> JigsawPuzzleSaveData;
  std::shared_ptr<::Marovia::BuildingMergeData> BuildingMergeData;
  std::shared_ptr<::Marovia::MergeActivityData> MergeActivityData;  // stays null when never saved

  // ---- saving: each writes its record under its key ----
  void SaveProperty();
  void SaveUserSettings();
  void SaveLobbyMgrListData();
  void SaveBuildingListData();
  void SaveShopADDate();
  void SaveStatisticalData();
  void SaveSailingData();
  void SaveVisitorIdData();
  void SaveMissionData();
  void SaveTutorialData();
  void SaveVisitorEventData();
  void SaveSettleData();
  void SaveSolicitingData();
  void SaveSpeedUpData();
  void SaveStoreIAPData();
  void SaveDIYAdjustData();
  void SaveMaroviaSkinData();
  void SaveCollectionProgress();
  void SaveRoleCollectionData();
  void SavePortCollectRedMark();
  void SaveEventCollectRedMark();
  void SaveFindGoodsCollectRedMark();
  void SaveRoleCollectedReward();
  void SaveEventCollectedReward();
  void SavePortCollectedReward();
  void SaveFindGoodsCollectedReward();
  void SaveRewardWheelSaveData();
  void SaveSignDaySaveData();
  void SaveLockRubbishAreaData();
  void SavePassCardSaveData();
  void SavePortBuildingData();
  void SaveAdjustUserKeyData();
  void SaveGuestLotteryData();
  void SaveActivityCarouselData();
  void SaveLeaderboardData();
  void SaveJigsawPuzzleSaveData();
  void SaveMagicCauldronData();
  void SaveOpenGridActivityData();
  void SaveBuildingMergeData();

  // ---- records of one entity each ----
  static std::string BuildingDataSaveKey(int32_t bId);
  // Null when the building has no readable record (no default is made).
  std::shared_ptr<BuildingSaveData> LoadBuildingData(int32_t bId);
  // With `syncToBuilding`, the live building of the record is bound to it again first.
  void SaveBuildingData(const std::shared_ptr<BuildingSaveData>& bData, bool syncToBuilding);
  void SaveBuildingStoreCoin(const std::shared_ptr<BuildingSaveData>& data, int32_t value);
  static std::string BuildingEmployeeDataSaveKey(int32_t bId);
  std::shared_ptr<BuildingEmployeeSaveData> LoadBuildingEmployeeData(int32_t bId);
  void SaveBuildingEmployeeData(const std::shared_ptr<BuildingEmployeeSaveData>& eData);
  // Read from storage each time; null when the building has no staff record or the employee is
  // not hired.
  std::shared_ptr<EmployeeSaveData> GetEmployeeSaveData(int32_t bId, int32_t eId);
  static std::string VisitorInfoSaveKey(int32_t id);
  void SaveVisitorInfo(const std::shared_ptr<VisitorInfo>& info);
  std::shared_ptr<VisitorInfo> LoadVisitorInfo(int32_t id);
  void RemoveVisitorInfo(int32_t id, bool removeId);
  // Visitor ids: the counter of the last id handed out is the preference "VisitorIdKey".
  int32_t CreateNewVisitorId();
  void AddNewVisitorId(int32_t id);
  void RemoveVisitorId(int32_t id, bool save);

  // ---- events ----
  using PropertyChangedAction = sys::Action<PropertyType, PropertyChange>;
  using AddPropertyAction = sys::Action<PropertyType, AddPropertyType, int32_t, const std::string&>;
  using OilValueChangedAction = sys::Action<PropertyChange, bool, bool>;  // change, animate, caused by a level-up
  using LevelUpAction = sys::Action<int32_t>;
  // A listener is known by its key: listening again with the same key replaces it.
  void ListenPropertyChanged(const sys::EventKey& key, PropertyChangedAction action);
  void RemovePropertyChanged(const sys::EventKey& key);
  void ListenAddProperty(const sys::EventKey& key, AddPropertyAction action);
  void RemoveAddProperty(const sys::EventKey& key);
  void ListenOilValueChanged(const sys::EventKey& key, OilValueChangedAction action);
  void RemoveOilValueChanged(const sys::EventKey& key);
  void ListenLevelUp(const sys::EventKey& key, LevelUpAction action);
  void RemoveLevelUp(const sys::EventKey& key);
  // A level-up that asks for its pop-up (AddExp with showLvUpUI), raised before the level-up
  // event: the level-up panel's executor puts itself at the front of the automatic pop-up queue.
  void ListenLevelUpPanel(const sys::EventKey& key, sys::Action<> action);
  void RemoveLevelUpPanel(const sys::EventKey& key);
  // Saving stopped working (false: a full or read-only disk) or works again (true), once each
  // change: the toast tells the player.
  void ListenSavingWorks(const sys::EventKey& key, sys::Action<bool> action);
  void RemoveSavingWorks(const sys::EventKey& key);
  void RaiseSavingWorks(bool works) { onSavingWorks_(works); }

  // ---- coins ----
  void AddCoin(int32_t value, AddPropertyType addType, bool refreshCoin, const std::string& res_evt_id);
  void AddCoin(BigNum value, AddPropertyType addType, bool refreshCoin, const std::string& res_evt_id);
  void ReduceCoin(BigNum value);
  BigNum GetCoin() const;

  // ---- diamonds ----
  void AddDiamond(int32_t value, AddPropertyType addType, bool refreshMainUI, const std::string& res_evt_id);
  // A gain credited to a building: reported to analytics directly, no gain event.
  void AddDiamond(int32_t value, AddPropertyType addType, int32_t buildID);
  void ReduceDiamond(int32_t value);
  int32_t GetDiamond() const;

  // ---- invest points ----
  void AddInvest(int32_t value, AddPropertyType addType, const std::string& res_evt_id);
  void ReduceInvest(int32_t value);

  // ---- employee certificates ----
  void AddEmployeeCertificate(int32_t value, AddPropertyType addType, const std::string& res_evt_id);
  void ReduceEmployeeCertificate(int32_t value);
  int32_t GetEmployeeCertificate() const;

  // ---- fuel, water, power ----
  void AddOil(int32_t value, AddPropertyType addType, bool overMax, const std::string& res_evt_id, bool isLvUp);
  void ReduceOil(int32_t value);
  void SetOilMax(int32_t value);
  bool IsOilMax() const;
  int32_t GetOil() const;
  void SetWater(int32_t value);
  void SetPower(int32_t value);

  // ---- experience and level ----
  // True when the ship levelled up (at most one level per call).
  bool AddExp(int32_t exp, bool showLvUpUI);
  bool AddExpCanLvUp(int32_t exp) const;
  float ExpProgress() const;
  bool IsMaxLevel() const;
  // The level table row of the current level; null when the table has none.
  const MaroviaLvInfo* CurLvInfo() const;
  void CorrectionMaroviaLv(int32_t maxLv);
  void CallOnLevelUp();
  int32_t GetLv() const;
  int32_t GetLvExp() const;

  // ---- other ----
  void AddBuildEngineer();
  void AddMergeUnlockKey(int32_t num, AddPropertyType addType);
  void ReduceMergeUnlockKey(int32_t num);
  void InvokeAddProperty(PropertyType propertyType, AddPropertyType addPropertyType, int32_t value,
                         const std::string& res_evt_id);
  bool GetIsVip() const;
  bool GetIsSvip() const;

  // ---- statistics: the counters of StatisticalSaveData (every sum stops at its cap, a negative
  // amount adds nothing, the earnings total stops at the int range) saved at once ----
  void StatisticalOilCost(int32_t value);
  void StatisticalNumberOfServices();
  void StatisticalGuestRoomRevenue(BigNum value);
  void StatisticalSailCount();
  void StatisticalRecruitment3StarVisitor(int32_t value);
  void StatisticalRecruitmentCumulativeStar(int32_t value);
  void StatisticalFindGoodsCount();
  // Not saved here: the speed-up button writes the statistics once a second.
  void StatisticalSailSpeedUpTime(double value);
  void AddAllBuildingEarnCoin(int32_t value);
  void ResetBuildingEarnCoin();
  void AddFullLevelBuilding(MaroviaCommon::BuildingType bType, int32_t bId);
  int32_t GetFullLevelBuildingCount(MaroviaCommon::BuildingType bType) const;

  // ---- tutorial answers ----
  bool IsManualOperationComplete() const;
  // The offline span counts only after the resident-visitor tutorial.
  bool CanCalcOfflineTime() const;

  // ---- packs, cleared areas, attribution keys, port buildings ----
  // A pack bought once is recorded once (and written only when new).
  void AddGiftID(const std::string& giftID);
  bool HadGiftID(const std::string& giftID) const;
  const std::vector<int32_t>& GetAreaList() const;
  // Area 0 is never locked.
  bool IsAreaUnlock(int32_t shadowId) const;
  void SetLockRubbishAreaId(int32_t areaId);
  void AddAdjustUserKey(const std::string& key);
  // Records a finished port building: a port without a list starts with [1]; a new id raises
  // the port's level and saves, a known one changes nothing.
  void SavePortBuildingData(PortType portType, int32_t id);
  bool IsPortBuildingDataContainsKey(PortType portType, int32_t id) const;

  // ---- daily advert counters (count < limit can watch; a count stops at its limit) ----
  int32_t GetCoinAdCount() const;
  bool CanWatchCoinAd() const;
  void ADDCoinAdCount(int32_t num);
  int32_t GetStaminaAdCount() const;
  bool CanWatchadStaminaAd() const;
  void ADDStaminaAdCount(int32_t num);
  int32_t GetDiamondAdCount() const;
  bool CanWatchDiamondAd() const;
  void ADDDiamondAdCount(int32_t num);
  int32_t GetEmpCerFreeCount() const;
  bool CanWatchadEmpCerFree() const;
  void AddEmpCerFreeCount(int32_t num);
  void ShopPayCount();
  // The day change: false when the stored day is the given one (compared field by field);
  // otherwise the counters and the merge boards' daily values start again and it is true.
  bool ShopADTimeStamp(const Vosk::DateTimeEx& dateTimeEx);
  // Records of old versions without a day get one now.
  void SetADTime();

  // ---- game speed-up ----
  void ResetADSpeedUp();
  bool CanWatchSpeedUpAD() const;
  // A new speed-up replaces what is left of the last one.
  void BuySpeedUp(bool isAD);
  // True while speed-up time is left; it runs only at sea.
  bool JudgeSpeeding();
  void EndSpeeding();

  // ---- activities ----
  void AddActivityShowVisitorId(int32_t vId);
  void RemoveActivityShowVisitorId(int32_t vId);
  // Starts a new round of an activity; the rotation counts it whatever the activity.
  void CreateNewActivityData(const ActivityCarouselInfo& aInfo, MaroviaCommon::ActivityId activityId);
  // Boxes 0 to 4 that are missing start as `none`; then the record is saved.
  void InitOpenGridActivityData();
  void AddShovel(int32_t value);
  void ReduceShovel(int32_t value);
  void AddBottleNum(int32_t value);
  void ReduceBottleNum(int32_t value);
  void ClearActivityPropNum(MaroviaCommon::ActivityId activityId);
  // Clears the activity props gathered by a live building (the foredeck also redraws the HUD).
  void ClearBuildingActivityPropData(int32_t bId);
  // Takes the jigsaw round `TakeId` when the event table has it, and moves on to the next.
  void AddJigsawPuzzleTakeId();

  // ---- merge boards ----
  // Settles every board's state at start (ended rounds, opening order) and saves.
  void InitMergeData();
  void InitBuildingMergeData(int32_t bId);
  // A locked board opens once every board before it in the opening order is complete or past
  // its first round. Not saved here.
  void RefreshBuildMergeState(int32_t key, BuildingMergeInfo& value);
  // On a building without a board, these log and change nothing.
  void AddMergeNum(int32_t bId, int32_t value);
  void ReduceMergeNum(int32_t bId, int32_t value);
  void AddBuildingMergeAdCount(int32_t bId);
  BuildingMergeInfo* GetBuildingMergeInfo(int32_t bId) const;
  int32_t GetBuildingMergeNum(int32_t bId) const;
  // The board's share of the building's earning, rounded half to even.
  int32_t GetBuildingMergeCollectBuff(const Building& building) const;
  struct MergeUnClaimable {
    int32_t count = 0;
    int32_t total = 0;
    bool active = false;
  };
  // The merge reward table must hold the building (std::out_of_range otherwise).
  MergeUnClaimable GetMergeUnClaimableData(int32_t bId) const;
  void BuildingMergeClear();
  void ClearBuildingMergeXmaxData();

  // The last visitor id handed out.
  int32_t VisitorId() const { return visitorId_; }

  // How often a facility's record and a facility's staff record were saved: a watcher of either
  // skips the frames in which neither changed.
  uint64_t BuildingWrites() const { return buildingWrites_; }
  uint64_t StaffWrites() const { return staffWrites_; }
  // How often a record of type T was saved (every facility's record counts for its one type): a
  // watcher of a record looks at it again only after it was written.
  template <class T>
  uint64_t WritesOf() const {
    const size_t slot = WriteSlot<T>();
    return slot < writes_.size() ? writes_[slot] : 0;
  }

 private:
  template <class T>
  std::shared_ptr<T> Read(const std::string& key);
  template <class T>
  void Write(const std::string& key, const std::shared_ptr<T>& record);

  uint64_t buildingWrites_ = 0;
  uint64_t staffWrites_ = 0;
  // Write counts by record type, each type's slot handed out at its first use.
  std::vector<uint64_t> writes_;
  static size_t NewWriteSlot();
  template <class T>
  static size_t WriteSlot() {
    static const size_t slot = NewWriteSlot();
    return slot;
  }

  void LookUpServices();
  void LoadStartupKeys();
  // The records read once the player's language is known (MaroviaSaveModelLoadProgress.cpp).
  void LoadProgressKeys();
  void InitActivity();
  std::shared_ptr<::Marovia::PropertySaveData> FirstRunProperty();
  void InitUserSettings();
  // A date text of a loaded record that does not parse is replaced by the current trusted time.
  void CheckSavedDates();
  // One daily advert counter: its count field, its limit and whether reaching it schedules the
  // advert reminder.
  struct AdCounter {
    int32_t ShopAdData::*count;
    int32_t (*limit)();
    bool remind;
  };
  static const AdCounter CoinAd, StaminaAd, DiamondAd, EmpCerFree;
  int32_t AdCount(const AdCounter& counter) const;
  bool CanWatchAd(const AdCounter& counter) const;
  void AddAdCount(const AdCounter& counter, int32_t num);
  void RefreshActivityEntry(MaroviaCommon::ActivityId activityId);
  int32_t LevelExpDemand(int32_t lv) const;
  const ::Marovia::GlobalSettings* Settings() const;
  void OnLevelUp();

  Vosk::StorageSystem* storageSystem_ = nullptr;
  AssetsManager* assetsManager_ = nullptr;
  IMissions* missionManager_ = nullptr;
  IAnalytics* trackManager_ = nullptr;
  IPortCollection* portCollectionManager_ = nullptr;
  UserManager* userManager_ = nullptr;
  ISailing* sailingManager_ = nullptr;
  IRewardWheel* rewardWheelManager_ = nullptr;
  IPortBuildings* portBuildingManager_ = nullptr;
  IAdReminders* notificationManager_ = nullptr;
  IActivityCarousel* activityCarouselManager_ = nullptr;
  ILeaderboardSpend* leaderboardSimulateManager_ = nullptr;
  IAnalytics* activityTrackManager_ = nullptr;  // the activity operations' own reference
  IContentPacks* remoteAssetPackMgr_ = nullptr;
  Vosk::UIExecutor* mainUIExecutor_ = nullptr;
  IActivityEntries* mainPanelManager_ = nullptr;
  MaroviaGlobalSettingsModel* globalSettingsModel_ = nullptr;

  int32_t visitorId_ = 0;
  // A new game made without global settings: its record of zeros is never written, so the next
  // start with settings makes the real one.
  bool propertyWithoutSettings_ = false;
  sys::Event<PropertyType, PropertyChange> onPropertyChanged_;
  sys::Event<PropertyType, AddPropertyType, int32_t, const std::string&> onAddProperty_;
  sys::Event<PropertyChange, bool, bool> onOilValueChanged_;
  sys::Event<int32_t> onLevelUp_;
  sys::Event<> onLevelUpPanel_;
  sys::Event<bool> onSavingWorks_;
  std::vector<int32_t> jigsawFragments_;  // scratch list of the jigsaw round being taken
};

}  // namespace Marovia
