/*
 * Builds the card lists of special visitors, split into those with time left and those whose time
 * is over, and ends a resident's stay in a guest room. The lists are made anew on each call and
 * change no saved state. Ending a stay does: the room leaves ResidentVisitorDic first, then the
 * lobby's store and the building record are brought up to date, and the room's views are refreshed
 * last.
 */
#include "voyage/recruit/SolicitingManager.h"
#include "voyage/residents/SolicitingResidentsParts.h"

#include <algorithm>
#include <climits>
#include <map>

#include "data/assets/AssetsManager.h"
#include "data/records/BuildingRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/kinds/GuestRoom.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/VisitorManager.h"
#include "people/visitors/Visitor.h"
#include "voyage/lobby/LobbyManager.h"
#include "common/bignum/BigNum.h"
#include "voyage/recruit/SolicitingDisplay.h"
#include "common/records/ConfigRows.h"

namespace Marovia {

// ---- offline lists ----

std::pair<std::vector<SolicitingManager::CardPtr>, std::vector<SolicitingManager::CardPtr>>
SolicitingManager::GetOfflineVisitorList() {
  std::vector<CardPtr> staying, gone;
  if (!_assetsManager) return {staying, gone};
  std::vector<RoleType> listedFourStar;
  for (const auto& [id, ref] : VisitorManager::I().AllVisitors) {
    Visitor* v = ref.Get();
    if (!v || !v->Info || v->Info->ActivityShowMark) continue;
    const VisitorConfig& row = _assetsManager->GetVisitorConfig(v->Info->RoleType);
    if (!row.IsSpecial) continue;
    const int32_t lv = StarLevel(v->Info->RoleType);
    if (lv > 3) {
      // A role above level 3 gets one card however many visitors share it, the first one met;
      // lower levels get a card per visitor.
      if (std::find(listedFourStar.begin(), listedFourStar.end(), v->Info->RoleType) != listedFourStar.end()) continue;
      listedFourStar.push_back(v->Info->RoleType);
    }
    auto card = std::make_shared<SolicitingVisitorInfo>(v->Info->Id, v->Info->RoleType);
    card->FillRoomLevel = GuestRoomLevel::None;
    card->RoleIcon = row.RoleIcon;
    card->IsSpecial = true;
    card->Level = lv;
    if (row.Duration == -1) {
      // The largest value sorts a visitor who never leaves to the head of staying, and IsResident
      // makes RemainingTimeStr show the endless sign.
      card->RemainingTime = INT32_MAX;
      card->IsResident = true;
    } else {
      // A StayTime of 600 with a Duration of 650 gives -50, which goes to gone; exactly 0 still
      // counts as staying.
      card->RemainingTime = v->Info->StayTime - v->Info->Duration;
      card->IsResident = false;
    }
    (card->RemainingTime < 0 ? gone : staying).push_back(card);
  }
  auto order = [](const CardPtr& a, const CardPtr& b) {
    return a->RemainingTime != b->RemainingTime ? a->RemainingTime > b->RemainingTime : a->Id > b->Id;
  };
  std::sort(staying.begin(), staying.end(), order);
  std::sort(gone.begin(), gone.end(), order);
  return {staying, gone};
}

// ---- a resident's stay ends ----

void SolicitingManager::RemoveResidentVisitorByTimeOut(Visitor* v) {
  auto* data = Data();
  if (!v || !v->Info || !data) return;
  const int32_t r = v->Info->RoomId;
  if (!data->ResidentVisitorDic.ContainsKey(r)) return;
  data->ResidentVisitorDic.Remove(r);
  // Saved before the building is looked up, so the entry stays removed even when no building is
  // found.
  SaveData();
  Building* building = BuildingManager::I().GetBuilding(r, false);
  if (!building || !building->Data) return;
  auto room = building->Data;
  auto* guestRoom = dynamic_cast<GuestRoom*>(building);
  LobbyMgrSaveData* lobby = _lobbyManager ? _lobbyManager->GetLobbyMgrSaveData(building->FloorId()) : nullptr;
  if (lobby && lobby->HadLobbyMgr()) {
    const BigNum rent = guestRoom ? guestRoom->RentCash() : BigNum::Zero;
    room->ResidentRole = mc::RoleType::None;
    if (!_lobbyManager->IsStoreCoinCountMax(*lobby)) {
      lobby->StorageCash = lobby->StorageCash + rent;
      lobby->StoreCoinCount += 1;
      _lobbyManager->SaveData(*lobby);
      _lobbyManager->RefreshLobbyMgrView(lobby->FloorId);
    }
    room->ChargingTimer = 0.0f;
    if (guestRoom) guestRoom->SetInComeProgress();
  } else {
    // Without a lobby manager the room keeps its ResidentRole and a full timer, the same state in
    // which SetResidentVisitor leaves the role on a room.
    room->ChargingTimer = static_cast<float>(room->Buff().ChargingTime);
  }
  _saveModel->SaveBuildingData(room, false);
  RefreshRoomViews(r);
}

}  // namespace Marovia
