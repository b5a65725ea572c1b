/*
 * Groups independent records whose defaults describe a fresh install or an unset option. Four of
 * them carry the key they are stored under, while the advert control pair has none. Plain numbers
 * and flags can be read at once, but dates, dictionaries and the nested control record are shared
 * pointers that start null.
 */
#pragma once
// Small saved records: store, advert and analytics counters, remote advert control, tester
// switches and the restore mark.
#include <cstdint>
#include <memory>
#include <string>

#include "common/enums/GameEnums.h"
#include "framework/time/DateTimeEx.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonRecord.h"

namespace Marovia {

namespace mc = MaroviaCommon;

// Saved under "StoreRecordDataPath".
struct StoreRecordData {
  // Stored data is found by this text, so renaming it would make the total start again from 0.
  static constexpr const char* SaveKey = "StoreRecordDataPath";
  int32_t ADTIMES_ALL = 0;  // rewarded adverts watched in total

  SYS_JSON_FIELDS(StoreRecordData, ADTIMES_ALL)
  SYS_JSON_HOOKS(StoreRecordData)
};

// Analytics counters, saved under "TrackSaveDataPath".
struct TrackSaveData {
  static constexpr const char* SaveKey = "TrackSaveDataPath";
  int32_t BuildingLvUpCount = 0;
  int32_t EmployeeLvUpCount = 0;
  int32_t SpecialEventCount = 0;
  int32_t AssuresCount = 0;
  int32_t SettlementCount = 0;
  bool AdjustUpMoney = false;
  // Null is distinct from an empty dictionary; create one before adding an entry.
  std::shared_ptr<sys::Dictionary<std::string, int32_t>> CoinDataCache;
  int32_t FuelDataCache = 0;
  int32_t CacheDataCD = 0;
  int32_t CacheDataCDTimer = 0;
  bool SetRename = false;
  bool SetRenameFalseMark = false;
  bool SetAutoCheckin = false;
  bool SetAutoCheckinFalseMark = false;
  int32_t StoreCount = 0;
  int32_t FindGoodsVedioCount = 0;
  // Null until a date is assigned, while DiamondCostIn7Day beside it already reads 0.
  std::shared_ptr<Vosk::DateTimeEx> DiamondCostIn7DayDateEx;
  int32_t DiamondCostIn7Day = 0;
  // Starts null like the diamond date, and is separate from it, so the two periods need not begin
  // together.
  std::shared_ptr<Vosk::DateTimeEx> PayAndVideoPriceIn7DayDateEx;
  double PayAndVideoPriceIn7Day = 0.0;
  int32_t PayCount = 0;
  int32_t ChinaIapPrice = 0;
  // Needs the same null check as CoinDataCache.
  std::shared_ptr<sys::Dictionary<std::string, int32_t>> ChinaIapPriceDic;
  int32_t FourStarCount = 0;
  double MaxEcpmCn = 0.0;  // highest advert revenue per thousand seen

  SYS_JSON_FIELDS(TrackSaveData, BuildingLvUpCount, EmployeeLvUpCount, SpecialEventCount, AssuresCount,
                  SettlementCount, AdjustUpMoney, CoinDataCache, FuelDataCache, CacheDataCD, CacheDataCDTimer,
                  SetRename, SetRenameFalseMark, SetAutoCheckin, SetAutoCheckinFalseMark, StoreCount,
                  FindGoodsVedioCount, DiamondCostIn7DayDateEx, DiamondCostIn7Day, PayAndVideoPriceIn7DayDateEx,
                  PayAndVideoPriceIn7Day, PayCount, ChinaIapPrice, ChinaIapPriceDic, FourStarCount, MaxEcpmCn)
  SYS_JSON_HOOKS(TrackSaveData)
};

// Settings nested in OnlineADCtrlInfo; with switch_ false and all numbers zero by default.
struct OnlineInterCtrlInfo {
  // The underscore is needed because switch is a C++ keyword.
  bool switch_ = false;
  float firstCdTime = 0.0f;
  float cdTime = 0.0f;
  int32_t step = 0;
  int32_t offset = 0;
  float afVideoTime = 0.0f;
  int32_t afVideoStep = 0;

  // The JSON name is given explicitly so that the data can say "switch" although the member
  // cannot.
  SYS_JSON_FIELDS_EX(OnlineInterCtrlInfo, (switch_, ReadWrite, "switch"), (firstCdTime), (cdTime), (step), (offset),
                     (afVideoTime), (afVideoStep))
  SYS_JSON_HOOKS(OnlineInterCtrlInfo)
};

// Remote advert control (nothing fills it).
struct OnlineADCtrlInfo {
  // Null unless assigned, so a reader must handle the absence of the whole record, not just of its
  // values.
  std::shared_ptr<OnlineInterCtrlInfo> insCtrl;

  SYS_JSON_FIELDS(OnlineADCtrlInfo, insCtrl)
  SYS_JSON_HOOKS(OnlineADCtrlInfo)
};

// Tester switches, kept under the preference key "ModifierInfoDataPath".
struct ModifierInfo {
  static constexpr const char* SaveKey = "ModifierInfoDataPath";
  bool NoIncentiveAd = false;
  bool NoInterstitialAd = false;
  // Starts at 1, unlike the switches, which start off.
  int32_t GameSpeed = 1;
  bool StorePay = false;
  float MinDisMoved = 1.4f;
  // The default is a real activity, so there is no "unset" value to test for.
  mc::ActivityId ActivityId = mc::ActivityId::GridBasedGame;
  bool LvUpAndRewardAnimSpeedUp = false;
  bool DisableAssetPackBgDownload = false;
  bool MergeTest = false;
  bool IsChristmasServerProduction = false;

  SYS_JSON_FIELDS(ModifierInfo, NoIncentiveAd, NoInterstitialAd, GameSpeed, StorePay, MinDisMoved, ActivityId,
                  LvUpAndRewardAnimSpeedUp, DisableAssetPackBgDownload, MergeTest, IsChristmasServerProduction)
  SYS_JSON_HOOKS(ModifierInfo)
};

// Saved under "RestoreSaveDataPath": the local save was replaced by a downloaded one.
struct RestoreSaveData {
  static constexpr const char* SaveKey = "RestoreSaveDataPath";
  // False by default, so a missing record reads as no restore.
  bool IsRestore = false;

  SYS_JSON_FIELDS(RestoreSaveData, IsRestore)
  SYS_JSON_HOOKS(RestoreSaveData)
};

}  // namespace Marovia
