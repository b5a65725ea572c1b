/*
 * Keeps each floor's lobby-manager record and passes coin collection orders on to the guest rooms
 * of that floor. OnInit takes the services from the scope, and the lookups yield null while one is
 * missing. Limits come from the configuration through Row and LevelRow, while the changing state
 * lives in the save model's list. GetLobbyMgrSaveData hands out a pointer into that list, so a
 * caller edits the record in place and then calls SaveData to write it.
 */
#include "voyage/lobby/LobbyManager.h"

#include <cmath>

#include "data/assets/AssetsManager.h"
#include "data/assets/BuiltInTables.h"
#include "data/assets/GeneralTables.h"
#include "data/profile/UserManager.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/kinds/GuestRoom.h"
#include "facilities/kinds/ServiceCenterBase.h"
#include "runtime/text/Formatter.h"
#include "voyage/recruit/SolicitingManager.h"

namespace Marovia {

LobbyManager::LobbyManager() = default;
LobbyManager::~LobbyManager() = default;

void LobbyManager::OnInit() {
  auto* s = ThisScope();
  if (!s) return;
  _saveModel = s->Get<MaroviaSaveModel>(false);
  _assetsManager = s->Get<AssetsManager>(false);
  _solicitingManager = s->Get<SolicitingManager>(false);
  _userManager = s->Get<UserManager>(false);
}

const LobbyManagerConfig* LobbyManager::Row(int32_t floorId) const {
  const auto* row = _assetsManager ? _assetsManager->General().LobbyManagerConfigDic.Find(floorId) : nullptr;
  return row && *row ? row->get() : nullptr;
}

const LobbyManagerUpgrade* LobbyManager::LevelRow(int32_t floorId, int32_t lv) const {
  const LobbyManagerConfig* row = Row(floorId);
  if (!row || row->Infos.empty()) return nullptr;
  // Levels count from 1 and rows from 0: level 1 reads row 0, level 3 reads row 2, and level 0 is
  // clamped to row 0 as well.
  const auto index = static_cast<size_t>(std::clamp(lv - 1, 0, row->MaxLv() - 1));
  return &row->Infos[index];
}

LobbyMgrSaveData* LobbyManager::GetLobbyMgrSaveData(int32_t floorId) {
  if (!_saveModel || !_saveModel->LobbyMgrListData) return nullptr;
  auto* entry = _saveModel->LobbyMgrListData->LobbyMgrDic.Find(floorId);
  return entry && *entry ? entry->get() : nullptr;
}

void LobbyManager::SaveData(LobbyMgrSaveData& data) {
  if (!_saveModel || !_saveModel->LobbyMgrListData) return;
  auto& dic = _saveModel->LobbyMgrListData->LobbyMgrDic;
  auto* entry = dic.Find(data.FloorId);
  // A record edited in place is already in the list and only needs writing. A separate object is
  // copied in, so later edits to the caller's object do not reach the list without another call.
  if (!entry || entry->get() != &data) dic.Set(data.FloorId, std::make_shared<LobbyMgrSaveData>(data));
  _saveModel->SaveLobbyMgrListData();
}

void LobbyManager::RefreshLobbyMgrView(int32_t floorId) {
  Building* desk = BuildingManager::I().GetServiceCenter(floorId);
  if (auto* center = dynamic_cast<ServiceCenterBase*>(desk)) center->RefreshLobbyMgrView();
}

bool LobbyManager::IsStoreCoinCountMax(const LobbyMgrSaveData& data) const {
  const ::Marovia::LobbyManagerUpgrade* row = LevelRow(data.FloorId, data.Lv);
  // A negative Storage means no limit, so such a level never counts as full, and neither does a
  // floor without a row. With a Storage of 8, a count of 8 is already full.
  return row && row->Storage >= 0 && data.StoreCoinCount >= row->Storage;
}

namespace {
// Runs f on the floor's guest rooms; an entry that is not a GuestRoom fails the cast and is
// skipped.
template <class F>
void ForEachGuestRoom(int32_t floorId, F f) {
  for (Building* b : BuildingManager::I().GetGuestRoomsByFloorId(floorId))
    if (auto* room = dynamic_cast<GuestRoom*>(b)) f(*room);
}
}  // namespace

void LobbyManager::CheckAutoCollectCoin(const LobbyMgrSaveData& data) {
  ForEachGuestRoom(data.FloorId, [](GuestRoom& room) { room.CheckAutoCollectCoin(); });
}

void LobbyManager::StopCollectCoin(const LobbyMgrSaveData& data) {
  ForEachGuestRoom(data.FloorId, [](GuestRoom& room) { room.StopCollectCoin(); });
}

void LobbyManager::ResetAndBeginCollectCoin(const LobbyMgrSaveData& data) {
  ForEachGuestRoom(data.FloorId, [](GuestRoom& room) { room.ResetAndBeginCollectCoin(); });
}

void LobbyManager::FocusServiceCenter(int32_t floorId) {
  if (Building* desk = BuildingManager::I().GetServiceCenter(floorId)) desk->FocusCenter();
}

void LobbyManager::LobbyManagerUpgrade(LobbyMgrSaveData& data) {
  data.Lv += 1;
  SaveData(data);
  // The rooms restart after the new level is stored, so a room that reads the record during its
  // restart finds the raised level.
  ResetAndBeginCollectCoin(data);
}

bool LobbyManager::IsLobbyMgrMaxLv(const LobbyMgrSaveData& data) const {
  const LobbyManagerConfig* row = Row(data.FloorId);
  // A floor without a configuration row counts as being at its highest level, since it has no
  // further row to move to.
  return !row || data.Lv >= row->MaxLv();
}

// Estimates the limit as the average income of the floor's rooms times the number of collections
// the level allows. Two rooms earning 100 and 150 average 125, which at a Storage of 3 gives 375.
std::string LobbyManager::CalcStoreCoinStr(const LobbyMgrSaveData& data, int32_t lv) const {
  const ::Marovia::LobbyManagerUpgrade* row = LevelRow(data.FloorId, lv);
  if (!row || !_assetsManager) return "0";
  if (row->Storage < 0) return "\u221E";
  const auto& model = _assetsManager->GetVisitorConfig(mc::RoleType::Model);
  double sum = 0.0;
  int32_t rooms = 0;
  for (Building* room : BuildingManager::I().GetGuestRoomsByFloorId(data.FloorId)) {
    // A room without configuration or data is left out of both the sum and the count, so it does
    // not pull the average down.
    if (!room->Config || !room->Data) continue;
    const mc::RoleType role = room->Data->ResidentRole;
    const auto* resident = role != mc::RoleType::None ? _assetsManager->BuiltIn()._visitorConfigDic.Find(role) : nullptr;
    // A room with no resident, or with one whose role has no configuration, is reckoned with the
    // income of the Model visitor.
    const VisitorConfig& v = resident && *resident ? **resident : model;
    sum += BuildingManager::GetResidentInCome(v, *room->Config).ToDouble();
    ++rooms;
  }
  double average = 0.0;
  if (rooms > 0) {
    average = sum / rooms;
  } else {
    // With no room to average, the first guest room found in the building table stands in, again
    // with the Model visitor, so the text need not show zero on an empty floor.
    for (const auto& [id, b] : _assetsManager->BuiltIn().BuildingInfoDic) {
      if (b && b->Tag == BuildingTag::GuestRoom) {
        average = BuildingManager::GetResidentInCome(model, *b).ToDouble();
        break;
      }
    }
  }
  // The fraction is cut off after the multiplication, not before: an average of 33.5 with a
  // Storage of 3 gives 100.5 and shows as 100.
  return BigNum(std::trunc(average * row->Storage), 0).ToString();
}

bool LobbyManager::OwnLobbyMgrByCdKey(int32_t floorId) {
  LobbyMgrSaveData* data = GetLobbyMgrSaveData(floorId);
  if (!data || !Row(floorId)) {
    engine::Debug::LogWarning("[Lobby] a redeemed lobby manager for floor " + std::to_string(floorId) +
                              ", which has no lobby-manager post, is refused");
    return false;
  }
  data->State = LobbyMgrState::Owned;
  // Ownership is stored before the desk redraws, so the view can read the new state.
  SaveData(*data);
  RefreshLobbyMgrView(floorId);
  return true;
}

void LobbyManager::HandleOldUserData() {
  // The model is fetched here when OnInit has not set it, so this call does not depend on OnInit
  // having found it.
  if (!_saveModel && ThisScope()) _saveModel = ThisScope()->Get<MaroviaSaveModel>(false);
  if (!_saveModel || !_saveModel->LobbyMgrListData || _saveModel->LobbyMgrListData->IsHandleOldUserData) return;
  _saveModel->LobbyMgrListData->IsHandleOldUserData = true;
  _saveModel->SaveLobbyMgrListData();
}

}  // namespace Marovia
