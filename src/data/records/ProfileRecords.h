#pragma once
// Saved records of the player's resources, profile, settings, tutorial progress, voyage,
// settlement, missions, sailing events and lifetime statistics.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/bignum/BigNum.h"
#include "common/enums/GameEnums.h"
#include "data/config/records/KeyEnums.h"
#include "framework/time/DateTimeEx.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonRecord.h"
#include "runtime/time/DateTime.h"

namespace Marovia {

namespace mc = MaroviaCommon;

// Saved under "PropertyPath": currencies and the ship level.
struct PropertySaveData {
  static constexpr const char* SaveKey = "PropertyPath";

  BigNum Coin;
  int32_t Lv = 1;
  int32_t Exp = 0;  // experience within the level
  int32_t Diamond = 0;
  int32_t Oil = 0;
  int32_t Water = 0;
  int32_t Power = 0;
  int32_t MaxOil = 0;
  int32_t EmployeeCertificate = 0;
  int32_t BuildEnengineer = 1;  // build engineers owned
  int32_t Invest = 0;
  int32_t Steel = 0;  // legacy resources, kept at 0
  int32_t Lumber = 0;
  int32_t Rock = 0;
  bool isVip = false;  // the two paid tiers of the level pass
  bool isSVip = false;
  std::optional<std::string> StaminaDT;  // start of the current fuel regeneration, invariant text
  int32_t LvUpGrantedLv = 0;  // the last level whose level-up goods were granted; 0: none marked

  PropertySaveData() = default;
  PropertySaveData(BigNum coin, int32_t diamond) : Coin(coin), Diamond(diamond) {}

  // The regeneration start: the cached value, else the parsed text, else now (not stored in
  // the text). A text that is not a date reads as now as well, so a damaged file cannot stop
  // the fuel regeneration.
  sys::DateTime GetStaminaDT();
  // The regeneration start becomes now, cached and as text.
  void SetStaminaDT();

  SYS_JSON_FIELDS(PropertySaveData, Coin, Lv, Exp, Diamond, Oil, Water, Power, MaxOil, EmployeeCertificate,
                  BuildEnengineer, Invest, Steel, Lumber, Rock, isVip, isSVip, StaminaDT, LvUpGrantedLv)
  SYS_JSON_HOOKS(PropertySaveData)

 private:
  sys::DateTime _staminaDT = sys::DateTime::MinValue();
};

// Saved under "UserDataPath" by the player profile.
struct UserData {
  static constexpr const char* SaveKey = "UserDataPath";

  std::optional<std::string> Version;
  std::optional<std::string> FirstVersion;
  std::shared_ptr<Vosk::DateTimeEx> ExitGameDate;  // base of the offline span
  int32_t ShopPayDiamond = 0;
  int32_t GiveDiamond = 0;  // compensation diamonds waiting to be granted
  bool CompensationRewardMark = false;
  std::optional<std::string> PersonalID;  // name of a PlayerHeadType member
  std::shared_ptr<std::vector<mc::PlayerHeadType>> UnlockHeadType;
  std::optional<std::string> Name;
  bool IsShowPersonalTip = true;
  std::vector<mc::SocialMediaType> GetRewardMediaTypes;
  bool IsShowRate = false;
  bool CompleteRate = false;
  std::optional<std::string> MarkDT;  // first-start mark, invariant text

  UserData() = default;
  UserData(std::string version, std::string firstVersion)
      : Version(std::move(version)), FirstVersion(std::move(firstVersion)) {}

  // The parsed mark (cached), or now when there is none (not stored).
  sys::DateTime GetDTMark();
  // Sets the mark to now, only while there is none.
  void SetDTMark();
  // The first start was made with another version than `appVersion`.
  bool OldUser(const std::string& appVersion) const;

  SYS_JSON_FIELDS(UserData, Version, FirstVersion, ExitGameDate, ShopPayDiamond, GiveDiamond, CompensationRewardMark,
                  PersonalID, UnlockHeadType, Name, IsShowPersonalTip, GetRewardMediaTypes, IsShowRate, CompleteRate,
                  MarkDT)
  SYS_JSON_HOOKS(UserData)

 private:
  sys::DateTime _markDT = sys::DateTime::MinValue();
};

// Saved under "UserSettingsDataPath".
struct UserSettings {
  static constexpr const char* SaveKey = "UserSettingsDataPath";

  int32_t LanguageFlag = 0;
  bool OpenBgm = true;
  bool OpenSound = true;
  bool OpenShake = true;

  UserSettings() = default;
  explicit UserSettings(int32_t languageFlag) : LanguageFlag(languageFlag) {}

  SYS_JSON_FIELDS(UserSettings, LanguageFlag, OpenBgm, OpenSound, OpenShake)
  SYS_JSON_HOOKS(UserSettings)
};

// Saved under "TutorialDataPath": one flag per finished tutorial.
struct TutorialData {
  static constexpr const char* SaveKey = "TutorialDataPath";

  bool Plot = false;
  bool Prologue = false;
  bool FirstFloor = false;
  bool BuildRestaurant = false;
  bool Recruit = false;
  bool ManualOperation = false;
  bool MissionReward = false;
  bool DIY = false;
  bool Setport = false;
  bool SailSettle = false;
  bool SecondSail = false;
  bool ClearArea = false;
  bool RecruitEmployee = false;
  bool ResidentVisitor = false;
  bool AutoResidentVisitor = false;
  bool GuestLottery = false;
  bool SkinShop = false;
  bool PortInvest = false;
  bool FindGoods = false;
  bool ActivityOpenGrid = false;
  bool ActivityPuzzleMatch = false;
  bool ActivityMerge = false;
  bool Leaderboard = false;
  bool JigsawPuzzle = false;
  bool EndlessGift = false;
  bool MissionRewardMark = false;

  // Marks every tutorial done except the automatic resident and skin-shop ones, which keep
  // their values (players who started in an old version).
  void CloseAll();

  SYS_JSON_FIELDS(TutorialData, Plot, Prologue, FirstFloor, BuildRestaurant, Recruit, ManualOperation, MissionReward,
                  DIY, Setport, SailSettle, SecondSail, ClearArea, RecruitEmployee, ResidentVisitor,
                  AutoResidentVisitor, GuestLottery, SkinShop, PortInvest, FindGoods, ActivityOpenGrid,
                  ActivityPuzzleMatch, ActivityMerge, Leaderboard, JigsawPuzzle, EndlessGift, MissionRewardMark)
  SYS_JSON_HOOKS(TutorialData)
};

// Saved under "SailingPath": the voyage loop's state.
struct SailingSaveData {
  static constexpr const char* SaveKey = "SailingPath";
  // Seconds of the first voyage's countdown before departure.
  static constexpr float BeginLeftTime = 30.0f;

  bool SailMark = false;  // a voyage has been started
  bool IsAtWharf = true;
  int32_t ConsumeEarning = 0;
  int32_t RentEarning = 0;
  int32_t SailCount = 0;
  int32_t CompleteSailCount = 0;
  int32_t ArrivePortCount = 0;
  bool isFirstSail = true;  // the first voyage has not been made yet
  PortType StartPort = PortType::None;
  PortType EndPort = PortType::None;
  sys::Dictionary<PortType, bool> UnLockPortDic;
  float DuaTime = 0.0f;  // seconds the voyage lasts
  float SailingTotalTimer = 0.0f;  // seconds sailed
  int32_t OilCost = 0;
  std::shared_ptr<sys::Dictionary<OfflineRoleType, int32_t>> LastRewardCoinDic;

  void SetDuaTime(float firstDua, float dua) { DuaTime = isFirstSail ? firstDua : dua; }
  void RefreshResidueTime();
  void RefreshProgress();
  float ResidueTime() const { return _residueTime; }
  float CurProgress() const { return _curProgress; }
  void Clear();

  SYS_JSON_FIELDS_EX(SailingSaveData, (SailMark), (IsAtWharf), (ConsumeEarning), (RentEarning), (SailCount),
                     (CompleteSailCount), (ArrivePortCount), (isFirstSail), (StartPort), (EndPort), (UnLockPortDic),
                     (DuaTime), (SailingTotalTimer), (OilCost), (LastRewardCoinDic), (ResidueTime, WriteOnly),
                     (CurProgress, WriteOnly))
  SYS_JSON_HOOKS(SailingSaveData)

 private:
  float _residueTime = 0.0f;
  float _curProgress = 0.0f;
};

// Saved under "SettleSaveDataPath": the last settlement's earnings.
struct SettleSaveData {
  static constexpr const char* SaveKey = "SettleSaveDataPath";

  int32_t ConsumeEarning = 0;
  int32_t RentEarning = 0;
  int32_t TotalEarning = 0;
  int32_t PreEarning = 0;
  std::vector<int32_t> TotalEarningHistoryList;
  int32_t TotalEarningHighRecord = 0;

  SYS_JSON_FIELDS(SettleSaveData, ConsumeEarning, RentEarning, TotalEarning, PreEarning, TotalEarningHistoryList,
                  TotalEarningHighRecord)
  SYS_JSON_HOOKS(SettleSaveData)
};

// One row of the settlement view (not stored).
struct SettleConsumeModel {
  std::string BName;
  int32_t Count = 0;
  BigNum Coin;
};

// Saved under "MissionDataPath": the mission chain and the daily missions.
struct MissionSaveData {
  static constexpr const char* SaveKey = "MissionDataPath";

  std::vector<int32_t> CurIds;
  sys::Dictionary<int32_t, int32_t> CompleteIds;
  sys::Dictionary<int32_t, int32_t> NotiIdDic;
  std::vector<int32_t> ChapterCompleteIds;
  bool RedDotSwitch = false;
  sys::Dictionary<int32_t, std::shared_ptr<Vosk::DateTimeEx>> LimitTimeDic;  // mission id -> deadline
  std::shared_ptr<Vosk::DateTimeEx> DailyDT;  // day of the daily missions
  sys::Dictionary<int32_t, int32_t> DailyCompleteIds;
  std::vector<int32_t> DailyCompleteChapterIds;
  sys::Dictionary<int32_t, int32_t> DailyNotiIdDic;
  int32_t IncentiveVideoCount = 0;
  int32_t SailCount = 0;
  int32_t FindGoodsCount = 0;
  bool OpenIllustratedMark = false;
  int32_t RecruitmentCumulativeStar = 0;
  int32_t PortInvestCount = 0;
  bool OpenLoginMark = false;
  bool QuestionnaireMark = false;

  // A new day: the daily counters and lists start again.
  void Clear();
  void SetDailyDTToday();
  // Gives the mission a deadline `minute` minutes from now, unless it already has one.
  void AddLimitTime(int32_t mId, int32_t minute);

  SYS_JSON_FIELDS(MissionSaveData, CurIds, CompleteIds, NotiIdDic, ChapterCompleteIds, RedDotSwitch, LimitTimeDic,
                  DailyDT, DailyCompleteIds, DailyCompleteChapterIds, DailyNotiIdDic, IncentiveVideoCount, SailCount,
                  FindGoodsCount, OpenIllustratedMark, RecruitmentCumulativeStar, PortInvestCount, OpenLoginMark,
                  QuestionnaireMark)
  SYS_JSON_HOOKS(MissionSaveData)
};

// Saved under "VisitorEventSaveDataPath": the running sailing events.
struct VisitorEventSaveData {
  static constexpr const char* SaveKey = "VisitorEventSaveDataPath";

  SailingEventType EventType = SailingEventType::None;
  SailingEventType TreasureEventType = SailingEventType::None;
  SailingEventType TipEventType = SailingEventType::None;
  SailingEventType FlotsamEventType = SailingEventType::None;
  SailingEventType ExtraVisitorEventType = SailingEventType::None;
  // Absent until Init.
  std::shared_ptr<sys::Dictionary<SailingEventType, int32_t>> PerformCountDic;
  std::shared_ptr<sys::Dictionary<SailingEventType, bool>> SailingEventDic;
  std::shared_ptr<sys::Dictionary<SailingEventType, bool>> FindGoodsDic;
  std::shared_ptr<std::vector<mc::RoleType>> RoleTypes;
  float EventTotalTime = 0.0f;
  float EventTimer = 0.0f;
  float EventClickCount = 0.0f;
  float CoinIntervalTimer = 0.0f;
  mc::RoleType EventRole = mc::RoleType::None;
  bool HadWatchAd = false;

  // Creates the collections that are missing.
  // Appends a role not yet listed (the list is made when absent).
  void AddRoleType(mc::RoleType roleType);
  void Init();
  void Clear(bool clearSet);

  SYS_JSON_FIELDS(VisitorEventSaveData, EventType, TreasureEventType, TipEventType, FlotsamEventType,
                  ExtraVisitorEventType, PerformCountDic, SailingEventDic, FindGoodsDic, RoleTypes, EventTotalTime,
                  EventTimer, EventClickCount, CoinIntervalTimer, EventRole, HadWatchAd)
  SYS_JSON_HOOKS(VisitorEventSaveData)
};

// Saved under "StatisticalPath": lifetime statistics. The unsigned counters and the speed-up
// seconds stop at StatisticalMaxValue. The operations change the record only; the save model
// saves it.
struct StatisticalSaveData {
  static constexpr const char* SaveKey = "StatisticalPath";
  // 2^64 - 1 - 20,000,000,000.
  static constexpr uint64_t StatisticalMaxValue = 18446744053709551615ull;

  int32_t BuildingEarnCoin = 0;
  uint64_t OilCost = 0;
  uint64_t NumberOfServices = 0;
  uint64_t GuestRoomRevenue = 0;
  uint64_t Recruitment3StarVisitor = 0;
  uint64_t RecruitmentCumulativeStar = 0;
  uint64_t FindGoodsCount = 0;
  uint64_t SailCount = 0;
  double SailSpeedUpTime = 0.0;  // seconds
  sys::Dictionary<mc::BuildingType, std::vector<int32_t>> BuildingFullLevelDic;

  // counter + value, stopping at StatisticalMaxValue.
  static uint64_t CappedAdd(uint64_t counter, uint64_t value);

  // A negative amount adds nothing.
  void AddOilCost(int32_t value);
  void AddNumberOfServices() { NumberOfServices = CappedAdd(NumberOfServices, 1); }
  void AddGuestRoomRevenue(uint64_t value) { GuestRoomRevenue = CappedAdd(GuestRoomRevenue, value); }
  void AddSailCount() { SailCount = CappedAdd(SailCount, 1); }
  // Nothing for 0 (false: nothing changed, nothing to save); a negative amount adds nothing.
  bool AddRecruitment3StarVisitor(int32_t value);
  bool AddRecruitmentCumulativeStar(int32_t value);
  void AddFindGoodsCount() { FindGoodsCount = CappedAdd(FindGoodsCount, 1); }
  void AddSailSpeedUpTime(double value);
  // Not capped by StatisticalMaxValue; it stops at the largest int instead of wrapping.
  void AddAllBuildingEarnCoin(int32_t value);
  void ResetBuildingEarnCoin() { BuildingEarnCoin = 0; }
  // Creates the type's list when missing and appends the id unless present; false when it was
  // present.
  bool AddFullLevelBuilding(mc::BuildingType bType, int32_t bId);
  int32_t GetFullLevelBuildingCount(mc::BuildingType bType) const;

  SYS_JSON_FIELDS(StatisticalSaveData, BuildingEarnCoin, OilCost, NumberOfServices, GuestRoomRevenue,
                  Recruitment3StarVisitor, RecruitmentCumulativeStar, FindGoodsCount, SailCount, SailSpeedUpTime,
                  BuildingFullLevelDic)
  SYS_JSON_HOOKS(StatisticalSaveData)
};

}  // namespace Marovia
