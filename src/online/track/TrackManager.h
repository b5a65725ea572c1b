#pragma once
// Analytics: events with the common parameters ("stars", "uid", "emailid", "firebaseid") on the
// analytics endpoint, user properties, gains and spends with their reasons (the frequent coin and
// fuel gains summed per reason and sent every 600 / 300 s of loaded play), attribution events,
// some once per user, and the saved record of counters ("TrackSaveDataPath"). The parameter lists
// and the event's text are kept and refilled by every operation, and the batched gains save the
// record once at the frame's end, so neither allocates once warm. No operation throws: what the
// bridge refuses is logged and dropped.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/bignum/BigNum.h"
#include "backend/core/FirebaseAccount.h"
#include "common/bridges/AdRecords.h"
#include "common/enums/GameEnums.h"
#include "data/services/IAnalytics.h"
#include "data/config/records/ConfigEnums.h"
#include "facilities/core/BuildingUpgradeEntrance.h"
#include "framework/scope/LoopInterfaces.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/core/Event.h"
#include "runtime/time/TimeSpan.h"
#include "framework/scope/PendingExecutor.h"
#include "online/track/TrackEventList.h"

namespace Vosk {
class StorageSystem;
}
namespace Vosk {
class DateTimeEx;
}

namespace Marovia {

using Vosk::PendingExecutor;
class Building;
struct MissionConfig;
struct BuildingSaveData;
struct TrackSaveData;
class MaroviaSaveModel;
class UserManager;
class RoleCollectionManager;
class AssetsManager;
class RemoteGameSavingManager;
class TutorialManager;

class TrackManager : public PendingExecutor, public virtual Vosk::IUpdate, public IAnalytics {
  SYS_TYPE(TrackManager, "Marovia.TrackManager", PendingExecutor, Vosk::IUpdate)
  TrackManager();
  ~TrackManager() override;
 public:
  static constexpr const char* ABTestProperty = "abtest";
  static constexpr const char* ABTestLocalProperty = "abtest_local";
  static constexpr int32_t CacheDataCheckTime = 60;
  static constexpr int32_t CacheDataCD1 = 600;
  static constexpr int32_t CacheDataCD2 = 300;
  static constexpr const char* MaroviaLevelUpTrackKey = "MaroviaLevelUpTrackKey";
  static constexpr const char* FirstChannelKey = "first_channel";
  static constexpr const char* SumMoneyKey = "sum_money";
  static constexpr const char* GetTrackDataName = "GetTrackData";

  using Parameters = sys::Dictionary<std::string, std::any>;
  using EndPoint = Brisel::Pexo::EventEndPoint;
  // What left for the library, as sent: every event (endpoint, key, parameters in order) and every
  // user property (key, value as given). For observers such as the runner; the game reads nothing
  // (the parameters are boxed only while someone listens).
  static sys::Event<EndPoint, const std::string&, const Parameters&>& Sent();
  static sys::Event<const std::string&, const std::any&>& PropertySent();

  // Reads or creates the record, hands the automatic pop-up queue the game scope, listens to the
  // save model's currency changes and gains, sends the start-up properties and offers the live
  // record as "GetTrackData".
  void OnInit() override;
  // The flush of the batched gains, every 60 s of loaded play.
  void Update(float deltaTime) override;
  // A primitive value (text, number, boolean), sent to the analytics library.
  virtual void SetUserProperty(const std::string& key, const std::any& value);
  // The A/B scheme taken from the remote description, and the one chosen locally.
  void SetABTest(const std::string& value) { SetUserProperty(ABTestProperty, std::any(value)); }
  void SetABTestLocal(const std::string& value) { SetUserProperty(ABTestLocalProperty, std::any(value)); }

  // A resource gain ("res_get"; coins of the frequent reasons and online fuel are batched), and a
  // diamond gain credited to a building (its id as "res_evt_id", never batched).
  virtual void ResGet(MaroviaCommon::PropertyType propertyType, MaroviaCommon::AddPropertyType addType, int32_t value,
                      const std::string& resevtId);
  virtual void ResGet(MaroviaCommon::PropertyType propertyType, MaroviaCommon::AddPropertyType addType, int32_t value,
                      int32_t buildID);
  // Attribution hooks that have no effect (the attribution events of this game go through the
  // `_CN` forms).
  virtual void AdjustEvent(const std::string& key);
  virtual void AdjustUserEvent(const std::string& key);
  // A ship level-up: its attribution milestone, "upgrade" (at level 1 once per device) and the
  // level as a user property.
  virtual void MaroviaLevelUp();
  // "guide" with the mode's tutorial key; nothing for a mode without one.
  virtual void Guide(MaroviaCommon::TutMode mode);
  // Speed-up counting hook: records nothing.
  virtual void SpeedUpCounting();
  // A passed jigsaw round ("activite_puzzle"), an opened merge board (event `value`).
  virtual void JigsawPuzzlePassTheLevelTrack(int32_t round);
  virtual void OpenMergeTrack(int32_t id, const std::string& key, const std::string& value);
  // A merge board reached a level for the first time (key "build_merge", later rounds "build_merge2").
  virtual void MergeTrackEvent(int32_t bId, int32_t lv, const std::string& key);
  // A special event ended unfinished ("unlock", "special_event", flags "incomplete").
  virtual void SpecialEventIncomplete(int32_t eventId);
  // Event "counting" of a port added to the collection ("target_key" "unlock_port", "target_id"
  // the port number).
  virtual void PortUnlockEF(int32_t id);
  // Event "counting" of a decoration style chosen in the building panel ("target_key" "change_diy",
  // "target_id" the building id, "diy_name" the decoration point, "diy_id" the style order).
  virtual void DIYElecteStyle(const std::string& Build, const std::string& customId, int32_t diy_id);
  // The login-day milestones (one and two calendar days after the user's marker date; the span is
  // not used), the one-time purchase-sum step, and a voyage's destination (the port id as text).
  virtual void SetLoginTime(sys::TimeSpan span);
  virtual void AdjustIAPMoneyUp();
  virtual void PortEF(int32_t port);
  // Attribution of the 8th and 9th completed voyages.
  virtual void SailEnd();
  // One event: the caller's parameters in their order, then the common ones (parameters may be
  // null).
  virtual void TrackEvent(const std::string& key, std::shared_ptr<Parameters> parameters);
  virtual void AdjustUserEventWithRevenue(const std::string& revenue, const std::string& key);
  virtual void SaveData();
  // The record is saved at this frame's end (also at a pause, the quit and the scope's end): the
  // batched gains change it many times a frame.
  void SaveAtFrameEnd() { saveDue_ = true; }
  bool SaveIsDue() const { return saveDue_; }
  // A resource spend ("res_use"); `buildingId` is reported for debris, `level` for the merge uses.
  virtual void ResUse(MaroviaCommon::PropertyType propertyType, MaroviaCommon::UsePropertyType useType, int32_t value,
                      int32_t buildingId, int32_t level);
  virtual void PayAndVideoPrice(double value);
  // One recruitment in the recruit panel, one settlement advert shown: counted in the record.
  virtual void AssuresCount();
  virtual void SettlementCount();
  // An attribution event now, and one sent at most once per user.
  virtual void AdjustEvent_CN(const std::string& key);
  virtual void AdjustUserEvent_CN(const std::string& key);
  // A completed building ("counting" "unlock_build") and a building level ("upgrade" "levels_up",
  // counted).
  virtual void UnlockBuilding(Building* building);
  virtual void BuildingLvUp(BuildingUpgradeEntrance entrance, const BuildingSaveData& bData);
  // A staff member hired or levelled up (a level-up is counted).
  virtual void EmployeeUnlockOrLvUp(EmployeeType eType, int32_t eId, int32_t level, bool isUnlock, bool isMaxLv);
  // A decoration item bought ("unlock" "unlock_diy"); nothing for the foredeck (200000).
  virtual void DIYItemUnlock(int32_t bId, const std::string& customId, int32_t diyOrder);
  // A build button of the building panel ("button_click", flags "unlock_build").
  virtual void UnlockBuild(const std::string& buttonId);
  // An advert button shown with or without an advert ready ("ad_btnshow"); the placement becomes
  // the advert service's current one.
  virtual void ADBtnShow(const std::string& adId, bool ready);
  // The first automatic resident assignment: marks that tutorial step done, saves the tutorial
  // record and reports the step; later calls do nothing.
  virtual void SetAutoCheckin();

  // Event "mission" of a claimed main mission ("target_key" "mission_receive", "mission_id"), and
  // of a claimed daily mission ("mission_daily").
  virtual void MissionComplete(int32_t mId);
  virtual void DailyMissionComplete(const MissionConfig& config);
  // A four-star collection completed: counted, the second and third once per user.
  virtual void FourStarCount();
  // Event "unlock" of a collection entry ("target_key" "collection", "flags" the page, "target_id"
  // the id), and of a page's milestone chest (pages of roles, ports and events only).
  virtual void IllustratedCollectEvent(IllustratedType illustratedType, int32_t id);
  virtual void IllustratedCollectAllEvent(IllustratedType illustratedType, int32_t nProgressId);
  // A book entry's one-time reward was taken: a hook without effect.
  virtual void IllustratedCollectNum();

  // ---- the record, properties and milestones ----
  // The live record (shared, as "GetTrackData" gives it); null before OnInit.
  const std::shared_ptr<::Marovia::TrackSaveData>& Data() const { return trackSaveData; }
  // Replaces the record (a restored cloud save) and saves it.
  void SetData(std::shared_ptr<::Marovia::TrackSaveData> data);
  bool CheckNetworkAvailable();
  void LatestStartGameTime();
  void SetChannel();
  virtual void SetPlayerRename(bool hadSet);
  void PropertyChanged(MaroviaCommon::PropertyType propertyType, MaroviaCommon::PropertyChange change);
  virtual void SkipTutorial(MaroviaCommon::TutMode tutMode, bool isSkip);
  virtual void StoreCount();
  virtual void IAPMoneyCount_CN(float price);
  virtual void ChinaIapPrice(int32_t price);
  virtual void PayCount();
  virtual void SpecialEventComplete();
  virtual void FindGoodsVedioCount();

  // ---- event operations ----
  virtual void SpecialEvent(int32_t eId, const std::string& flags);
  virtual void SpecialEventOpen(int32_t eId);
  virtual void SpecialEventClose(int32_t eId);
  virtual void SpecialEventAD(int32_t eId);
  virtual void SpecialEventManual(int32_t eId);
  virtual void SpecialEventAuto(int32_t eId);
  virtual void NotEnough(MaroviaCommon::GoodsType goodsType, const std::string& payType);
  virtual void CountingCount(const std::string& target_key);
  virtual void CountingLaunch(const std::string& key);
  virtual void Pay_BtnShow(const std::string& ItemID);
  virtual void Pay_Start(const std::string& itemId, int32_t round);
  virtual void Pay_Ok(const std::string& ItemId, const std::string& orderId, int32_t round);
  virtual void Pay_Cancel();
  virtual void MissionClose(int32_t mId, bool completed);
  virtual void MissionAutoFinish(int32_t mId);
  virtual void FirstClickInfo();
  virtual void VisitorEventSelect(MaroviaCommon::RoleType roleType, int32_t eId, bool isRight);
  virtual void HangUpQv(bool oneOrDouble);
  virtual void HangUpLevel(int32_t level);
  virtual void RatePopUp();
  virtual void RateClick();
  virtual void EvaluateQv(bool isCancel, int32_t level);
  virtual void ClickSurvey();
  virtual void SubmitSurvey(const std::string& jsonResult);
  virtual void GoSocialmedia(const std::string& id);
  virtual void GoDiscord(bool IsGo);
  virtual void UseSkinClick(const std::string& target_id);
  virtual void Login(FirebaseExt::FirebaseAccount account, const std::string& targetId, const std::string& flags);
  virtual void Login_CN(bool isSuccess);
  virtual void UploadData(const std::string& flags);
  virtual void DownloadData(const std::string& flags);
  virtual void DeleteData(const std::string& flags);
  virtual void UploadDataBtnClick();
  virtual void DownloadDataBtnClick();
  virtual void GuestTrackEvent();
  virtual void StartActivity(MaroviaCommon::ActivityId activityId);
  virtual void HalloweenTrackEvent(int32_t day, int32_t cardType, int32_t giftId);
  virtual void TimePassCardTrackEvent(int32_t seasonId, int32_t day, int32_t cardType, int32_t giftId);
  virtual void ChristmascampSelect(int32_t round, int32_t teamId);
  virtual void ChristmascampScore(int32_t round, int32_t teamId, int32_t score);

  // Hooks other parts still call; they have no effect.
  virtual void ShopPanelAdJust(const std::string& ID);
  virtual void AdjustIAPMoneyCount(float count);
  virtual void IAPMoneyCount(float price);
  virtual void Pay_Error();
  virtual void SignDayNum(int32_t num);
  virtual void BuyLobbyMgr(int32_t floorId);
  virtual void FullLevelBuinding(int32_t bType);

 protected:
  std::shared_ptr<::Marovia::TrackSaveData> trackSaveData;
  void Disposeable(bool disposing) override;

 private:
  // Sends the list with the common parameters added to it.
  void Send(const std::string& key, TrackEventList* parameters);
  void RefreshCommonParameters();
  void FlushCache();
  void SendResGet(const std::string& resId, const std::string& reasonKey, int32_t amount);
  void HookFrameEnd();
  void UnhookFrameEnd();
  bool InSevenDays(const std::shared_ptr<Vosk::DateTimeEx>& start) const;
  TrackEventList& Clear(TrackEventList& list);

  MaroviaSaveModel* saveModel_ = nullptr;
  UserManager* userManager_ = nullptr;
  RoleCollectionManager* roleCollectionManager_ = nullptr;
  AssetsManager* assetsManager_ = nullptr;
  RemoteGameSavingManager* remoteGameSavingManager_ = nullptr;
  Vosk::StorageSystem* storage_ = nullptr;
  TutorialManager* tutorialManager_ = nullptr;

  BigNum lastCoin_;
  int32_t lastDiamond_ = 0;
  float checkTimer_ = 0.0f;
  // The common parameters are never cleared (kept after a sign-out until the next start); the
  // others are each operation's scratch lists.
  TrackEventList commonParameters_, outgoing_, general_, purchase_, port_, decoration_, shortage_;
  std::string eventText_;
  bool saveDue_ = false;
  uint64_t frameHook_ = 0;
  std::string hookName_;
  std::string resGetKey_ = "res_get";
  // Watched by the "GetTrackData" entry, so a call after this manager is gone gives null.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Marovia
