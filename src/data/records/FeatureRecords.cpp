/*
 * Implements the list, reset and first-run logic of several feature records. The add methods
 * refuse an entry that is already there and report by their result whether something was added, so
 * a caller can tell a real change from a repeat. The reset methods change only the record in
 * memory and do not save it.
 */
#include "data/records/FeatureRecords.h"

#include <algorithm>

#include "common/time/TimeSystem.h"
#include "runtime/json/JsonConvert.h"

namespace Marovia {

bool StoreIAPData::HadGiftID(const std::string& giftID) const {
  return std::find(GiftIDs.begin(), GiftIDs.end(), giftID) != GiftIDs.end();
}

bool StoreIAPData::AddGiftID(const std::string& giftID) {
  if (HadGiftID(giftID)) return false;
  GiftIDs.push_back(giftID);
  return true;
}

// Id 0 counts as unlocked without being listed, so AddArea(0) returns false and stores nothing.
bool LockRubbishAreaData::IsAreaUnlock(int32_t shadowId) const {
  return shadowId == 0 || std::find(_areaList.begin(), _areaList.end(), shadowId) != _areaList.end();
}

bool LockRubbishAreaData::AddArea(int32_t areaId) {
  if (IsAreaUnlock(areaId)) return false;
  _areaList.push_back(areaId);
  return true;
}

// A newly added key starts with the value 0.
bool AdjustUserKeySaveData::AddKey(const std::string& key) { return KeyDic.TryAdd(key, 0); }

void LobbyMgrSaveData::SetAdDTToday() {
  ADDateTimeEx = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime().Date());
}

std::shared_ptr<LobbyMgrListSaveData> LobbyMgrListSaveData::CreateFirstRun() {
  auto list = std::make_shared<LobbyMgrListSaveData>();
  // Floors 1 to 3 each get a separate manager record, stored under the same id as its FloorId.
  for (int32_t floorId : {1, 2, 3}) {
    auto manager = std::make_shared<LobbyMgrSaveData>();
    manager->Timer = 0.0f;
    manager->State = LobbyMgrState::None;
    manager->Lv = 1;
    manager->FloorId = floorId;
    manager->SetAdDTToday();
    list->LobbyMgrDic.Set(floorId, std::move(manager));
  }
  return list;
}

void SolicitingSaveData::Clear() {
  RoomInfos.clear();
  ConfirmInfos.clear();
  NewRoleTypes.clear();
}

void FirebaseUserInfo::Set(const std::string& userId, const std::string& name, const std::string& providerId,
                           const std::string& email) {
  UserId = userId;
  Name = name;
  ProviderId = providerId;
  Email = email;
}

void FirebaseUserInfo::ReadJson(const sys::Json& in) {
  sys::ReadFields(in, *this);
  // BsToken is read in a step of its own after the declared fields; when the JSON has no such
  // entry, this step leaves the member as it was.
  auto token = in.find("BsToken");
  if (token != in.end()) sys::ReadMember("BsToken", [&] { sys::FromJson(*token, BsToken); });
}

// Team and round are set here because ClearData leaves both untouched, so the scores restart at
// zero under the new pair.
void ChristmasActivitySaveData::BeginRound(int32_t teamId, int32_t round) {
  TeamId = teamId;
  Round = round;
  ClearData();
}

void ChristmasActivitySaveData::ClearData() {
  Points = 0;
  WaitingForUploadPoints = 0;
  UploadSuccessFulPoints = 0;
  FakeTeam1People = 0;
  FakeTeam2People = 0;
  FakeTeam1Score = 0;
  FakeTeam2Score = 0;
  RewardIds.clear();
}

// Unlike BeginRound, this also drops the membership: team 0 and round -1 are the values left when
// no round is set.
void ChristmasActivitySaveData::Clear() {
  TeamId = 0;
  Round = -1;
  ClearData();
}

SYS_JSON_DEFINE(StoreIAPData)
SYS_JSON_DEFINE(LockRubbishAreaData)
SYS_JSON_DEFINE(AdjustUserKeySaveData)
SYS_JSON_DEFINE(DiyAdjustData)
SYS_JSON_DEFINE(LobbyMgrSaveData)
SYS_JSON_DEFINE(LobbyMgrListSaveData)
SYS_JSON_DEFINE(SolicitingRoomInfo)
SYS_JSON_DEFINE(SolicitingSaveData)
SYS_JSON_DEFINE(ChristmasActivitySaveData)
SYS_JSON_DEFINE_WRITE(FirebaseUserInfo)

}  // namespace Marovia
