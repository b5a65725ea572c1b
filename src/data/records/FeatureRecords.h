#pragma once
// Saved records of small features: bought packs, cleared areas, attribution events, the
// decoration-pay record, lobby managers, recruiting, the cloud-save account and the two-team
// contest.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/bignum/BigNum.h"
#include "common/enums/GameEnums.h"
#include "data/config/records/ConfigEnums.h"
#include "data/records/VisitorRecords.h"
#include "framework/time/DateTimeEx.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/core/EnumNames.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonRecord.h"

namespace Marovia {

namespace mc = MaroviaCommon;

// Saved under "StoreIAPDataPath": product ids of the packs bought once.
struct StoreIAPData {
  static constexpr const char* SaveKey = "StoreIAPDataPath";

  std::vector<std::string> GiftIDs;

  bool HadGiftID(const std::string& giftID) const;
  // Appends the id unless present; true when it was added.
  bool AddGiftID(const std::string& giftID);

  SYS_JSON_FIELDS(StoreIAPData, GiftIDs)
  SYS_JSON_HOOKS(StoreIAPData)
};

// Saved under "LockRubbishAreaDataPath": ids of the locked areas cleared of rubbish.
struct LockRubbishAreaData {
  static constexpr const char* SaveKey = "LockRubbishAreaDataPath";

  std::vector<int32_t> _areaList;

  // Area 0 is always open.
  bool IsAreaUnlock(int32_t shadowId) const;
  // Appends the area unless it is open already; true when it was added.
  bool AddArea(int32_t areaId);

  SYS_JSON_FIELDS(LockRubbishAreaData, _areaList)
  SYS_JSON_HOOKS(LockRubbishAreaData)
};

// Saved under "AdjustUserKeySaveDataPath": attribution events already sent (each with 0).
struct AdjustUserKeySaveData {
  static constexpr const char* SaveKey = "AdjustUserKeySaveDataPath";

  sys::Dictionary<std::string, int32_t> KeyDic;

  // Adds the key unless present; true when it was added.
  bool AddKey(const std::string& key);

  SYS_JSON_FIELDS(AdjustUserKeySaveData, KeyDic)
  SYS_JSON_HOOKS(AdjustUserKeySaveData)
};

// Saved under "DIYAdjustSaveData"; loaded, saved and carried to the cloud, never changed.
struct DiyAdjustData {
  static constexpr const char* SaveKey = "DIYAdjustSaveData";

  sys::Dictionary<PayType, int32_t> diyData;

  SYS_JSON_FIELDS(DiyAdjustData, diyData)
  SYS_JSON_HOOKS(DiyAdjustData)
};

// ---- lobby managers -------------------------------------------------------------------------

SYS_ENUM(LobbyMgrState, int32_t, None = 0, AD = 1, Owned = 2, WaitReceive = 3)

// The lobby manager of one floor.
struct LobbyMgrSaveData {
  int32_t Lv = 1;
  int32_t FloorId = 0;
  float Timer = 0.0f;
  LobbyMgrState State = LobbyMgrState::None;
  bool UseFree = false;  // the free trial has been used
  std::shared_ptr<Vosk::DateTimeEx> ADDateTimeEx;  // day of ADCount
  int32_t ADCount = 0;
  int32_t StoreCoinCount = 0;
  BigNum StorageCash;

  // The advert day becomes today at 00:00.
  void SetAdDTToday();
  bool HadLobbyMgr() const { return State == LobbyMgrState::AD || State == LobbyMgrState::Owned; }

  SYS_JSON_FIELDS_EX(LobbyMgrSaveData, (Lv), (FloorId), (Timer), (State), (UseFree), (ADDateTimeEx), (ADCount),
                     (StoreCoinCount), (StorageCash), (HadLobbyMgr, WriteOnly))
  SYS_JSON_HOOKS(LobbyMgrSaveData)
};

// Saved under "LobbyMgrListDataPath".
struct LobbyMgrListSaveData {
  static constexpr const char* SaveKey = "LobbyMgrListDataPath";

  sys::Dictionary<int32_t, std::shared_ptr<LobbyMgrSaveData>> LobbyMgrDic;  // floor id -> manager
  bool IsHandleOldUserData = false;

  // The first-run list: a manager at level 1 for each of the floors 1, 2 and 3, its advert day
  // today.
  static std::shared_ptr<LobbyMgrListSaveData> CreateFirstRun();

  SYS_JSON_FIELDS(LobbyMgrListSaveData, LobbyMgrDic, IsHandleOldUserData)
  SYS_JSON_HOOKS(LobbyMgrListSaveData)
};

// ---- recruiting -----------------------------------------------------------------------------

struct SolicitingRoomInfo {
  mc::BuildingType BType = mc::BuildingType::None;
  int32_t BId = 0;

  SYS_JSON_FIELDS(SolicitingRoomInfo, BType, BId)
  SYS_JSON_HOOKS(SolicitingRoomInfo)
};

// Saved under "SolicitingSaveDataDataPath".
struct SolicitingSaveData {
  static constexpr const char* SaveKey = "SolicitingSaveDataDataPath";

  std::vector<SolicitingRoomInfo> RoomInfos;
  std::vector<std::shared_ptr<VisitorInfo>> ConfirmInfos;  // recruits boarding at the next departure
  std::vector<mc::RoleType> UnlockRoleTypes;
  std::vector<mc::RoleType> NewRoleTypes;
  sys::Dictionary<int32_t, int32_t> ResidentVisitorDic;
  sys::Dictionary<int32_t, std::vector<int32_t>> StayVisitorDic;
  int32_t AdvancedSolicitingTimes = 0;
  int32_t RewardRoleIndex = 0;

  // Empties the rooms, the confirmed recruits and the new roles; the rest stays.
  void Clear();

  SYS_JSON_FIELDS(SolicitingSaveData, RoomInfos, ConfirmInfos, UnlockRoleTypes, NewRoleTypes, ResidentVisitorDic,
                  StayVisitorDic, AdvancedSolicitingTimes, RewardRoleIndex)
  SYS_JSON_HOOKS(SolicitingSaveData)
};

// ---- cloud-save account ---------------------------------------------------------------------

// Saved under "FirebaseUserInfoPath" by the cloud-save service. The account token is a
// credential: it is never written to this file (the service keeps it in protected storage); a
// token found in an older file is still read, so the service can move it there.
struct FirebaseUserInfo {
  static constexpr const char* SaveKey = "FirebaseUserInfoPath";

  std::optional<std::string> UserId;
  std::optional<std::string> Name;
  std::optional<std::string> Email;
  std::optional<std::string> ProviderId;
  std::shared_ptr<Vosk::DateTimeEx> ManualUploadDT;
  std::shared_ptr<Vosk::DateTimeEx> AutoUploadDT;
  std::optional<std::string> BsToken;  // not written
  std::optional<std::string> BsFileId;  // id of the cloud file

  void Set(const std::string& userId, const std::string& name, const std::string& providerId,
           const std::string& email);

  // ReadJson reads the written members and, from older files, the token.
  SYS_JSON_FIELDS(FirebaseUserInfo, UserId, Name, Email, ProviderId, ManualUploadDT, AutoUploadDT, BsFileId)
  SYS_JSON_HOOKS(FirebaseUserInfo)
};

// ---- two-team contest -----------------------------------------------------------------------

// Saved under "ChristmasActivityDataPath" by the contest service.
struct ChristmasActivitySaveData {
  static constexpr const char* SaveKey = "ChristmasActivityDataPath";

  int32_t TeamId = 0;  // 0 none, 1 or 2
  int32_t Points = 0;
  int32_t WaitingForUploadPoints = 0;
  int32_t UploadSuccessFulPoints = 0;
  int32_t Round = -1;
  std::vector<int32_t> RewardIds;
  bool isFirstShowPanel = false;
  int32_t FakeTeam1People = 0;
  int32_t FakeTeam2People = 0;
  int32_t FakeTeam1Score = 0;
  int32_t FakeTeam2Score = 0;

  void BeginRound(int32_t teamId, int32_t round);
  void ClearData();
  void Clear();
  // A tie counts for team 1.
  bool IsWin(int32_t score1, int32_t score2) const { return score1 >= score2 ? TeamId == 1 : TeamId == 2; }
  // Any round record with the two teams' scores `score1` and `score2`.
  template <class RoundData>
  bool IsWin(const RoundData& roundData) const {
    return IsWin(roundData.score1, roundData.score2);
  }

  SYS_JSON_FIELDS(ChristmasActivitySaveData, TeamId, Points, WaitingForUploadPoints, UploadSuccessFulPoints, Round,
                  RewardIds, isFirstShowPanel, FakeTeam1People, FakeTeam2People, FakeTeam1Score, FakeTeam2Score)
  SYS_JSON_HOOKS(ChristmasActivitySaveData)
};

}  // namespace Marovia
