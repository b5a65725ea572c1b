#pragma once
// Saved records of the ship's buildings: one record per building, the list of built buildings by
// type and the staff of each building.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/bignum/BigNum.h"
#include "common/enums/GameEnums.h"
#include "data/config/records/ConfigEnums.h"
#include "data/config/records/FacilityBuffDeatil.h"
#include "framework/time/DateTimeEx.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/core/EnumNames.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonRecord.h"
#include "runtime/time/DateTime.h"
#include "runtime/time/TimeSpan.h"

namespace Marovia {

namespace mc = MaroviaCommon;

struct BuildingConfig;

// Construction state of a building.
SYS_ENUM(BuildingState, int32_t,
  None = 0,
  Building = 1,  // under construction
  Upgrading = 2)

// Saved under "BuildingDataPath_{0}" with the building id.
struct BuildingSaveData {
  static constexpr const char* SaveKeyFormat = "BuildingDataPath_{0}";

  int32_t Id = 0;
  mc::BuildingType Type = mc::BuildingType::None;
  bool CompleteBuild = false;  // the first construction has finished
  BigNum StoreCoin;  // coins waiting for the player's tap
  int32_t StoreCoinCount = 0;  // payments waiting in StoreCoin
  Marovia::BuildingState BuildingState = Marovia::BuildingState::None;
  float ChargingTimer = 0.0f;  // seconds of the guest-room rent cycle run so far
  mc::RoleType ResidentRole = mc::RoleType::None;
  int32_t MergePropNum = 0;
  int32_t MergePropCollect = 0;
  int32_t MergeCompleteCount = 0;
  int32_t StrengthenCount = 0;
  int32_t LazinessServiceCount = 0;
  bool TriggerLaziness = false;
  int32_t Level = 1;
  int32_t TimeCold = 0;  // construction seconds
  std::shared_ptr<Vosk::DateTimeEx> BuildDT;
  std::optional<std::string> TimeMark;  // kept in the file, unused
  int32_t UpgradeTimeCold = 0;
  std::shared_ptr<Vosk::DateTimeEx> UpgradeDT;
  int32_t RepairTimeCold = 0;
  std::shared_ptr<Vosk::DateTimeEx> RepairDT;
  sys::Dictionary<std::string, int32_t> DIYSelectDic;  // slot custom id -> chosen option
  sys::Dictionary<std::string, std::vector<int32_t>> DIYItemOwnOrderIds;  // slot -> options owned
  sys::Dictionary<std::string, sys::Dictionary<int32_t, int32_t>> DIYOrferVideoCountDic;  // slot -> option -> videos
  int32_t PayDIYCount = 0;
  int32_t PayDIY_Ad_Count = 0;
  std::shared_ptr<std::vector<std::string>> RedDotDIYItemIds;

  BuildingSaveData() : BuildingSaveData(0, mc::BuildingType::None) {}
  BuildingSaveData(int32_t id, mc::BuildingType type);

  bool IsBuilding() const { return BuildingState == Marovia::BuildingState::Building; }
  bool IsUpgrading() const { return BuildingState == Marovia::BuildingState::Upgrading; }
  const FacilityBuffDeatil& Buff() const { return *_buff; }
  FacilityBuffDeatil& Buff() { return *_buff; }
  bool IsGuestRoom() const;

  // Construction timer.
  void SetBuildDT(sys::DateTime time, int32_t timeCold);
  sys::TimeSpan TimeColdTS() const;
  // Recomputes the remaining span against the trusted local time and the progress.
  sys::TimeSpan BuildTs() const;
  double BuildRemainingTime() const { return _buildRemaining.TotalSeconds(); }
  float BuildProgress() const { return _buildProgress; }
  const std::optional<std::string>& BuildRemainingTimeStr() const { return _buildRemainingTimeStr; }
  void SetBuildRemainingTimeStr(std::optional<std::string> text) { _buildRemainingTimeStr = std::move(text); }

  // Upgrade timer.
  void SetUpgradeDT(sys::DateTime time, int32_t timeCold);
  sys::TimeSpan UpgradeTs() const;
  double UpgradeRemainingTime() const { return _upgradeRemaining.TotalSeconds(); }
  float UpgradeProgress() const { return _upgradeProgress; }
  const std::optional<std::string>& UpgradeRemainingTimeStr() const { return _upgradeRemainingTimeStr; }
  void SetUpgradeRemainingTimeStr(std::optional<std::string> text) { _upgradeRemainingTimeStr = std::move(text); }

  // Seconds of the last upgrade span while upgrading, of the last construction span while
  // building, else 0.
  double RemainingTime() const;

  // Repair timer.
  void SetRepairDT(sys::DateTime time, int32_t timeCold);
  sys::TimeSpan RepairTs() const;
  double RepairRemainingTime() const { return _repairRemaining.TotalSeconds(); }
  float RepairProgress() const { return _repairProgress; }
  const std::optional<std::string>& RepairRemainingTimeStr() const { return _repairRemainingTimeStr; }
  void SetRepairRemainingTimeStr(std::optional<std::string> text) { _repairRemainingTimeStr = std::move(text); }

  // The buff becomes the effects of the current level's row of `info` (the building's row of
  // the building table); nothing changes without a row for the level or without `info`.
  void RefreshBuff(const BuildingConfig* info);
  // Sums the water and power costs of the level rows up to the current level; nothing changes
  // without `info`.
  void RefreshWaterAndElectric(const BuildingConfig* info);
  int32_t UseWater() const { return _useWater; }
  int32_t UseElectric() const { return _useElectric; }

  void ClearPropData();

  // Decoration bookkeeping; none of these saves.
  int32_t GetCurDIYItemOrderId(const std::string& customID);
  bool DIYItemHadOrderId(const std::string& customId, int32_t order);
  void DIYItemAddOrderId(const std::string& customId, int32_t order);
  void SetDIYItemOrder(const std::string& customId, int32_t order);
  void SetDIYOrderVideoCount(const std::string& customId, int32_t order);
  int32_t GetDIYOrderVideoCount(const std::string& customId, int32_t order) const;

  // The computed properties follow the fields and are written with their values of the moment;
  // only the three remaining-time texts are read back.
  SYS_JSON_FIELDS_EX(BuildingSaveData, (Id), (Type), (CompleteBuild), (StoreCoin), (StoreCoinCount), (BuildingState),
                     (ChargingTimer), (ResidentRole), (MergePropNum), (MergePropCollect), (MergeCompleteCount),
                     (StrengthenCount), (LazinessServiceCount), (TriggerLaziness), (Level), (TimeCold), (BuildDT),
                     (TimeMark), (UpgradeTimeCold), (UpgradeDT), (RepairTimeCold), (RepairDT), (DIYSelectDic),
                     (DIYItemOwnOrderIds), (DIYOrferVideoCountDic), (PayDIYCount), (PayDIY_Ad_Count),
                     (RedDotDIYItemIds), (IsBuilding, WriteOnly), (IsUpgrading, WriteOnly), (BuffJson, WriteOnly, "Buff"),
                     (IsGuestRoom, WriteOnly), (BuildRemainingTime, WriteOnly), (TimeColdTS, WriteOnly),
                     (BuildTs, WriteOnly), (BuildProgress, WriteOnly), (BuildRemainingTimeStr, Property),
                     (UpgradeRemainingTime, WriteOnly), (UpgradeTs, WriteOnly), (UpgradeProgress, WriteOnly),
                     (UpgradeRemainingTimeStr, Property), (RemainingTime, WriteOnly),
                     (RepairRemainingTime, WriteOnly), (RepairTs, WriteOnly), (RepairProgress, WriteOnly),
                     (RepairRemainingTimeStr, Property), (UseWater, WriteOnly), (UseElectric, WriteOnly))
  SYS_JSON_HOOKS(BuildingSaveData)

 private:
  const FacilityBuffDeatil& BuffJson() const { return *_buff; }
  sys::TimeSpan UpgradeTimeColdTS() const;
  sys::TimeSpan RepairTimeColdTs() const;

  std::shared_ptr<FacilityBuffDeatil> _buff = std::make_shared<FacilityBuffDeatil>();
  mutable std::optional<sys::TimeSpan> _timeColdTS;
  mutable std::optional<sys::TimeSpan> _upgradeTimeColdTS;
  mutable std::optional<sys::TimeSpan> _repairTimeColdTS;
  mutable sys::TimeSpan _buildRemaining;
  mutable sys::TimeSpan _upgradeRemaining;
  mutable sys::TimeSpan _repairRemaining;
  mutable float _buildProgress = 0.0f;
  mutable float _upgradeProgress = 0.0f;
  mutable float _repairProgress = 0.0f;
  std::optional<std::string> _buildRemainingTimeStr;
  std::optional<std::string> _upgradeRemainingTimeStr;
  std::optional<std::string> _repairRemainingTimeStr;
  int32_t _useWater = 0;
  int32_t _useElectric = 0;
};

// A decoration choice presented for a building before it was built.
struct DIYCacheSaveData {
  std::optional<std::string> CustomId;  // decoration slot
  int32_t Order = 0;  // option

  bool operator==(const DIYCacheSaveData&) const = default;

  SYS_JSON_FIELDS(DIYCacheSaveData, CustomId, Order)
  SYS_JSON_HOOKS(DIYCacheSaveData)
};

// Saved under "BuildingListPath": the ids of the built buildings by type.
struct BuildingListSaveData {
  static constexpr const char* SaveKey = "BuildingListPath";

  // Every BuildingType has a list, also after reading an older file.
  sys::Dictionary<mc::BuildingType, std::vector<int32_t>> AllBuildingDic;
  sys::Dictionary<int32_t, std::vector<DIYCacheSaveData>> DIYCacheDic;  // building id -> choices

  BuildingListSaveData();

  // Adds the building's id to its type's list unless present.
  void AddBuilding(const BuildingSaveData& buildingSaveData);
  void AddDiyCacheData(int32_t bId, const std::string& customId, int32_t order);
  void RemoveDiyCacheData(int32_t bId);

  SYS_JSON_FIELDS(BuildingListSaveData, AllBuildingDic, DIYCacheDic)
  SYS_JSON_HOOKS(BuildingListSaveData)
};

SYS_ENUM(MaxLvAutomatedReward, int32_t, None = 0, Receive = 1, Received = 2)

SYS_ENUM(UnLockAutomatedReward, int32_t, None = 0, Receive = 1, Received = 2)

// One hired employee.
struct EmployeeSaveData {
  Marovia::EmployeeType EmployeeType = Marovia::EmployeeType::Waiter;
  int32_t EId = 0;
  int32_t Lv = 1;

  EmployeeSaveData() = default;
  EmployeeSaveData(Marovia::EmployeeType eType, int32_t eId) : EmployeeType(eType), EId(eId) {}

  SYS_JSON_FIELDS(EmployeeSaveData, EmployeeType, EId, Lv)
  SYS_JSON_HOOKS(EmployeeSaveData)
};

// Saved under "BuildingEmployeeDataPath_{0}" with the building id.
struct BuildingEmployeeSaveData {
  static constexpr const char* SaveKeyFormat = "BuildingEmployeeDataPath_{0}";

  int32_t BId = 0;
  MaxLvAutomatedReward maxLvReward = MaxLvAutomatedReward::None;
  UnLockAutomatedReward unLockReward = UnLockAutomatedReward::None;
  // An employee is hired exactly when it has an entry.
  sys::Dictionary<int32_t, std::shared_ptr<EmployeeSaveData>> EmployeeDatas;

  BuildingEmployeeSaveData() = default;
  explicit BuildingEmployeeSaveData(int32_t bId) : BId(bId) {}

  bool IsUnlock(int32_t eId) const { return EmployeeDatas.ContainsKey(eId); }
  // The employee's record, null when not hired.
  std::shared_ptr<EmployeeSaveData> GetEmployeeData(int32_t eId) const;

  SYS_JSON_FIELDS(BuildingEmployeeSaveData, BId, maxLvReward, unLockReward, EmployeeDatas)
  SYS_JSON_HOOKS(BuildingEmployeeSaveData)
};

}  // namespace Marovia
