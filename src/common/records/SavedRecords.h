#pragma once
// Small saved records: store and advert counters, remote advert control, tester switches and the
// restore mark.
#include <cstdint>
#include <memory>

#include "common/enums/GameEnums.h"
#include "runtime/json/JsonFields.h"

namespace Marovia {

namespace mc = MaroviaCommon;

// Saved under "StoreRecordDataPath".
struct StoreRecordData {
  static constexpr const char* SaveKey = "StoreRecordDataPath";
  int32_t ADTIMES_ALL = 0;  // rewarded adverts watched in total

  SYS_JSON_FIELDS(StoreRecordData, ADTIMES_ALL)
};

struct OnlineInterCtrlInfo {
  bool switch_ = false;
  float firstCdTime = 0.0f;
  float cdTime = 0.0f;
  int32_t step = 0;
  int32_t offset = 0;
  float afVideoTime = 0.0f;
  int32_t afVideoStep = 0;

  SYS_JSON_FIELDS_EX(OnlineInterCtrlInfo, (switch_, ReadWrite, "switch"), (firstCdTime), (cdTime), (step), (offset),
                     (afVideoTime), (afVideoStep))
};

// Remote advert control (nothing fills it yet).
struct OnlineADCtrlInfo {
  std::shared_ptr<OnlineInterCtrlInfo> insCtrl;

  SYS_JSON_FIELDS(OnlineADCtrlInfo, insCtrl)
};

// Tester switches, kept under the preference key "ModifierInfoDataPath".
struct ModifierInfo {
  static constexpr const char* SaveKey = "ModifierInfoDataPath";
  bool NoIncentiveAd = false;
  bool NoInterstitialAd = false;
  int32_t GameSpeed = 1;
  bool StorePay = false;
  float MinDisMoved = 1.4f;
  mc::ActivityId ActivityId = mc::ActivityId::GridBasedGame;
  bool LvUpAndRewardAnimSpeedUp = false;
  bool DisableAssetPackBgDownload = false;
  bool MergeTest = false;
  bool IsChristmasServerProduction = false;

  SYS_JSON_FIELDS(ModifierInfo, NoIncentiveAd, NoInterstitialAd, GameSpeed, StorePay, MinDisMoved, ActivityId,
                  LvUpAndRewardAnimSpeedUp, DisableAssetPackBgDownload, MergeTest, IsChristmasServerProduction)
};

// Saved under "RestoreSaveDataPath": the local save was replaced by a downloaded one.
struct RestoreSaveData {
  static constexpr const char* SaveKey = "RestoreSaveDataPath";
  bool IsRestore = false;

  SYS_JSON_FIELDS(RestoreSaveData, IsRestore)
};

}  // namespace Marovia
