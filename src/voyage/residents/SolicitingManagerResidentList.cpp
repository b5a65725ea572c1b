/*
 * Builds the list of guest rooms with their residents and assigns the best waiting visitors to
 * rooms automatically. GetResidentRoomListData makes the list, AutoSetResidentVisitor walks its
 * rooms with the candidates sorted best first, and SetSuitableVisitorAndReplace fills one room and
 * keeps the list, the candidates and ResidentVisitorDic in step. With onlyCheck the same walk
 * stops at the first possible improvement and moves nobody, which is how the HUD hint is computed.
 * HadBetterResidentVisitor and CanSetResidentVisitor read the special-visitor list as it stands
 * and do not refresh it.
 */
#include "data/records/BuildingKinds.h"
#include "data/services/MainPanelMsg.h"
#include "framework/ui/UIExecutor.h"
#include "voyage/recruit/SolicitingManager.h"
#include "framework/scope/Send.h"
#include "voyage/residents/SolicitingResidentsParts.h"
#include <algorithm>
#include <climits>
#include <map>

#include "data/assets/BuiltInTables.h"
#include "common/i18n/I18n.h"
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
#include "runtime/text/Formatter.h"
#include "voyage/lobby/LobbyManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "voyage/residents/ResidentListData.h"
#include "voyage/recruit/SolicitingDisplay.h"
#include "common/records/ConfigRows.h"
#include "data/records/VisitorRecords.h"

namespace Marovia {

// ---- the resident list ----

bool SolicitingManager::HadBetterResidentVisitor(int32_t roomId, int32_t curVId, int32_t curVLevel) {
  if (_specialVisitorInfos.empty()) return false;
  for (const auto& s : _specialVisitorInfos) {
    // Residents of other rooms are left out, so a room is marked as improvable only for a visitor
    // who is free to move in.
    if (s->Id == curVId || IsResidentOfOtherRoom(s->Id, roomId)) continue;
    if (StarLevel(s->RoleType) > curVLevel) return true;
  }
  return false;
}

bool SolicitingManager::CanSetResidentVisitor(const BuildingSaveData& bData) {
  if (_specialVisitorInfos.empty()) return false;
  const int32_t least = QueryRoomLowestVisitorLevel(static_cast<int32_t>(bData.Type));
  for (const auto& s : _specialVisitorInfos) {
    if (IsResidentOfOtherRoom(s->Id, bData.Id)) continue;
    if (StarLevel(s->RoleType) >= least) return true;
  }
  return false;
}

void SolicitingManager::InitHadSetResidentRoomInfo(ResidentRoomInfo& roomInfo, const VisitorInfo& vInfo) {
  const VisitorConfig& row = _assetsManager->GetVisitorConfig(vInfo.RoleType);
  roomInfo.Level = StarLevel(vInfo.RoleType);
  roomInfo.RoleType = vInfo.RoleType;
  if (roomInfo.BuildingConfig) roomInfo.InCome = BuildingManager::GetResidentInCome(row, *roomInfo.BuildingConfig);
  roomInfo.InComeTime = roomInfo.BuildingData ? sys::Format("{0}", roomInfo.BuildingData->Buff().ChargingTime) : "";
  roomInfo.HadSet = true;
  roomInfo.IsBetter = HadBetterResidentVisitor(roomInfo.BId(), vInfo.Id, roomInfo.Level);
  roomInfo.VId = vInfo.Id;
  roomInfo.IsResident = row.Duration == -1;
  roomInfo.RemainingTime = vInfo.StayTime - vInfo.Duration;
}

ResidentListData SolicitingManager::GetResidentRoomListData() {
  ResidentListData list;
  if (!_assetsManager) return list;
  for (B type : BuildingKinds::GuestRoomTypes()) {
    auto detail = std::make_shared<ResidentListRoomDetail>(static_cast<int32_t>(type));
    std::vector<const BuildingConfig*> rows;
    if (const auto* typed = _assetsManager->BuiltIn().BuildingTypeInfosDic.Find(type))
      for (const auto& row : *typed)
        if (row) rows.push_back(row.get());
    std::sort(rows.begin(), rows.end(), [](const BuildingConfig* a, const BuildingConfig* b) {
      // The id settles equal building numbers, so the order of the rooms does not depend on the
      // order in the table.
      return a->BNumber != b->BNumber ? a->BNumber < b->BNumber : a->Id < b->Id;
    });
    for (const BuildingConfig* row : rows) {
      auto info = std::make_shared<ResidentRoomInfo>();
      info->BuildingConfig = row;
      info->BuildingName = LocalText(row->BName) + (row->BNumber > 0 ? std::to_string(row->BNumber) : "");
      // A configured room without building data stays in the list with a null BuildingData, so the
      // panel data covers rooms not yet placed.
      if (auto bData = RoomData(row->Id, true)) {
        info->BuildingData = bData;
        auto [had, id, vInfo] = IsRoomHadSetResidentVisitor(row->Id);
        if (had)
          InitHadSetResidentRoomInfo(*info, *vInfo);
        else
          info->IsBetter = CanSetResidentVisitor(*bData);
      }
      detail->RoomInfos.push_back(info);
    }
    list.RoomDatas.push_back(detail);
  }
  return list;
}

bool SolicitingManager::SetSuitableVisitorAndReplace(ResidentListData& list, std::vector<VisitorInfoPtr>& candidates,
                                                     ResidentRoomInfo& room, bool onlyCheck) {
  const int32_t least = room.RoomLevel();
  // The candidates arrive best first, so the first match is the best one. Equal stars are no
  // reason for a change: a 2-star resident is not replaced by another 2-star visitor.
  auto it = std::find_if(candidates.begin(), candidates.end(), [&](const VisitorInfoPtr& c) {
    const int32_t lv = StarLevel(c->RoleType);
    if (lv < least) return false;
    if (room.HadSet && lv == room.Level) return false;
    return c->RoomId != room.BId();
  });
  if (it == candidates.end()) return false;
  if (onlyCheck) return true;
  VisitorInfoPtr candidate = *it;
  auto* data = Data();
  if (room.HadSet) {
    data->ResidentVisitorDic.Remove(room.BId());
    CancelResidentVisitor(room.VId, true, false);
    // If the replaced resident is among the candidates he stays there, marked as having no room,
    // so a later room in the walk can take him without looking for an old room to empty.
    for (auto& c : candidates)
      if (c->Id == room.VId) {
        c->RoomType = static_cast<mc::BuildingType>(-1);
        c->RoomId = -1;
      }
  }
  // Read before the old room is given up, as it also decides below whether SetNewResidentVisitor
  // cleans the stay time: yes for a visitor without a room, no for one who only moves.
  const bool fromNoRoom = candidate->RoomId == -1;
  // A candidate who lives elsewhere leaves that room first, so he is not entered in the map for
  // two rooms. The old room's list entry is emptied as well, and the walk can fill it again if it
  // comes later.
  if (!fromNoRoom) {
    for (auto& detail : list.RoomDatas)
      for (auto& other : detail->RoomInfos)
        if (other.get() != &room && other->BId() == candidate->RoomId) {
          data->ResidentVisitorDic.Remove(other->BId());
          CancelResidentVisitor(candidate->Id, true, false);
          other->HadSet = false;
          other->Clear();
        }
  }
  SetNewResidentVisitor(candidate->Id, room.BuildingData, fromNoRoom);
  data->ResidentVisitorDic.Set(room.BId(), candidate->Id);
  InitHadSetResidentRoomInfo(room, *candidate);
  // A placed visitor leaves the candidates, so no later room can take him away again.
  candidates.erase(std::find(candidates.begin(), candidates.end(), candidate));
  // False is returned after a successful placement too; true is only the answer of the check.
  return false;
}

bool SolicitingManager::AutoSetResidentVisitor(ResidentListData& list, bool onlyCheck) {
  RefreshSpecialVisitorInfos();
  if (_specialVisitorInfos.empty() || !Data()) return false;
  // The vector is a copy, so erasing candidates leaves _specialVisitorInfos whole. The records are
  // shared, however, so a changed RoomId shows in both.
  std::vector<VisitorInfoPtr> candidates = _specialVisitorInfos;
  std::sort(candidates.begin(), candidates.end(), [this](const VisitorInfoPtr& a, const VisitorInfoPtr& b) {
    const int32_t la = StarLevel(a->RoleType), lb = StarLevel(b->RoleType);
    if (la != lb) return la > lb;
    // Within one role the larger Duration goes first; with equal StayTime that is the visitor with
    // less time left.
    if (a->RoleType == b->RoleType) return a->Duration > b->Duration;
    return static_cast<int32_t>(a->RoleType) < static_cast<int32_t>(b->RoleType);
  });
  // Room types are walked from last to first, so the types at the end of the list get the best
  // visitors.
  for (auto d = list.RoomDatas.rbegin(); d != list.RoomDatas.rend(); ++d) {
    for (auto& room : (*d)->RoomInfos) {
      if (candidates.empty()) break;
      if (!room->IsUnlock()) continue;
      const int32_t best = StarLevel(candidates.front()->RoleType);
      if (room->HadSet && room->Level >= best) {
        // The resident is at least as good as the best candidate and keeps his room. Dropping him
        // from the candidates stops a later room from taking him: a 3-star resident stays when the
        // best candidate has 3 stars.
        std::erase_if(candidates, [&](const VisitorInfoPtr& c) { return c->Id == room->VId; });
        continue;
      }
      if (SetSuitableVisitorAndReplace(list, candidates, *room, onlyCheck) && onlyCheck) return true;
    }
  }
  // The check ends here, before timers are reset, views refreshed or anything saved.
  if (onlyCheck) return false;
  for (auto& detail : list.RoomDatas) {
    for (auto& room : detail->RoomInfos) {
      if (!room->IsUnlock()) continue;
      auto* guestRoom = dynamic_cast<GuestRoom*>(BuildingManager::I().GetBuilding(room->BId(), false));
      // A room left without a resident, perhaps because he moved to another one, starts its
      // charging again from 0, and its income display follows.
      if (!room->HadSet) {
        room->BuildingData->ChargingTimer = 0.0f;
        _saveModel->SaveBuildingData(room->BuildingData, false);
        if (guestRoom) guestRoom->SetInComeProgress();
      }
      RefreshRoomViews(room->BId());
    }
  }
  SaveData();
  // This calls AutoSetResidentVisitor again, but only as a check, which returns before reaching
  // this point, so the recursion ends there.
  CheckResidentListBtnTips(false);
  RefreshSpecialVisitorInfos();
  return false;
}

bool SolicitingManager::CanAutoSetResident(ResidentListData& list) {
  RefreshSpecialVisitorInfos();
  if (_specialVisitorInfos.empty()) return false;
  return AutoSetResidentVisitor(list, true);
}

void SolicitingManager::CheckResidentListBtnTips(bool /*refreshSpecialInfos*/) {
  auto list = GetResidentRoomListData();
  // The hint is on when at least one unlocked room could get a new or better resident.
  const bool tip = AutoSetResidentVisitor(list, true);
  Send(_mainUI, MainPanelMsg::RefreshResidentTips, tip);
}

}  // namespace Marovia
