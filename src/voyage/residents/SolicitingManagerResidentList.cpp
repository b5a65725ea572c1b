#include "voyage/recruit/SolicitingManager.h"
#include "voyage/residents/SolicitingResidentsParts.h"

#include <algorithm>
#include <climits>
#include <map>

#include "ui/hud/MainUIExecutor.h"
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
#include "ui/building/BuildingOptionView.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/UICommon.h"
#include "voyage/lobby/LobbyManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "voyage/residents/ResidentListData.h"
#include "voyage/recruit/SolicitingDisplay.h"
#include "common/records/ConfigRows.h"
#include "data/records/VisitorRecords.h"

namespace Marovia {

// ---- the room's resident ----

std::tuple<bool, int32_t, SolicitingManager::VisitorInfoPtr> SolicitingManager::IsRoomHadSetResidentVisitor(
    int32_t roomId) {
  auto* data = Data();
  const int32_t* vId = data ? data->ResidentVisitorDic.Find(roomId) : nullptr;
  if (!vId) return {false, -1, nullptr};
  const int32_t id = *vId;
  auto info = LoadInfo(id);
  if (!info) {
    data->ResidentVisitorDic.Remove(roomId);
    SaveData();
    return {false, -1, nullptr};
  }
  return {true, id, info};
}

std::tuple<bool, int32_t, mc::RoleType, bool> SolicitingManager::IsShowGuestRoomResidentHead(
    const BuildingSaveData& roomData) {
  auto [had, id, info] = IsRoomHadSetResidentVisitor(roomData.Id);
  return {roomData.ResidentRole != mc::RoleType::None || had, id, roomData.ResidentRole, !had};
}

// ---- candidate cards of one room ----

bool SolicitingManager::CheckVisitorCanCheckIn(const SolicitingVisitorInfo* vInfo, int32_t bId,
                                               int32_t buildingType) {
  if (!vInfo) return true;
  const auto* data = Data();
  if (!data || !data->ResidentVisitorDic.ContainsKey(bId)) return true;
  return vInfo->Level >= QueryRoomLowestVisitorLevel(buildingType);
}

std::vector<SolicitingManager::CardPtr> SolicitingManager::GetResidentList(int32_t roomType, int32_t roomId) {
  _residentList.clear();
  RefreshSpecialVisitorInfos();
  auto* data = Data();
  if (_specialVisitorInfos.empty() || !data) return _residentList;
  int32_t c = -1;
  int32_t L = -1;
  if (const int32_t* id = data->ResidentVisitorDic.Find(roomId); id && VisitorAboard(*id)) {
    c = *id;
    if (auto info = LoadInfo(c)) L = _assetsManager->GetRoleCollectionConfig(info->RoleType) ? StarLevel(info->RoleType) : -1;
  }
  const int32_t least = QueryRoomLowestVisitorLevel(roomType);
  CardPtr current;
  bool anyOpen = false;
  for (const auto& s : _specialVisitorInfos) {
    const int32_t lv = StarLevel(s->RoleType);
    if (lv < least) continue;
    auto card = std::make_shared<SolicitingVisitorInfo>(s->Id, s->RoleType);
    const int32_t cmp = lv > L ? 2 : lv == L ? 1 : 0;
    if (s->Id == c) {
      card->InUse = true;
      card->IsLocked = false;
      card->ComparisonResult = cmp;
      current = card;
      anyOpen = true;
    } else if (IsResidentOfOtherRoom(s->Id, roomId)) {
      card->InUse = false;
      card->IsLocked = true;
      card->ComparisonResult = 1;
    } else {
      card->InUse = false;
      card->IsLocked = false;
      card->ComparisonResult = cmp;
      anyOpen = true;
    }
    const VisitorConfig& row = _assetsManager->GetVisitorConfig(s->RoleType);
    card->Name = LocalText(row.Name);
    card->IsSpecial = true;
    card->Level = lv;
    card->RoleIcon = row.RoleIcon;
    card->RoomId = s->RoomId;
    card->RoomType = static_cast<int32_t>(s->RoomType);
    card->FillRoomLevel = GuestRoomLevel::None;
    if (row.Duration == -1) {
      card->RemainingTime = 0;
      card->IsResident = true;
    } else {
      card->RemainingTime = s->StayTime - s->Duration;
      card->IsResident = false;
    }
    _residentList.push_back(card);
  }
  CardPtr placeholder;
  if (!_residentList.empty() && !anyOpen) {
    placeholder = std::make_shared<SolicitingVisitorInfo>(-1, mc::RoleType::None);
    placeholder->FillRoomLevel = GuestRoomLevel::None;
    _residentList.push_back(placeholder);
  }
  if (current) {
    for (auto& card : _residentList)
      if (card != current && card->IsLocked)
        card->CanReplace = CheckVisitorCanCheckIn(current.get(), card->RoomId, card->RoomType);
  }
  // The placeholder, the current resident, then by star level the free cards, those that can
  // swap and those that cannot.
  std::vector<CardPtr> sorted;
  if (placeholder) sorted.push_back(placeholder);
  if (current) sorted.push_back(current);
  std::vector<CardPtr> buckets[3];
  for (const auto& card : _residentList) {
    if (card == placeholder || card == current) continue;
    buckets[!card->IsLocked ? 0 : card->CanReplace ? 1 : 2].push_back(card);
  }
  for (auto& bucket : buckets) {
    std::stable_sort(bucket.begin(), bucket.end(), [](const CardPtr& a, const CardPtr& b) { return a->Level > b->Level; });
    sorted.insert(sorted.end(), bucket.begin(), bucket.end());
  }
  _residentList = std::move(sorted);
  return _residentList;
}

// ---- the resident list ----

bool SolicitingManager::HadBetterResidentVisitor(int32_t roomId, int32_t curVId, int32_t curVLevel) {
  if (_specialVisitorInfos.empty()) return false;
  for (const auto& s : _specialVisitorInfos) {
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
  for (B type : UICommon::GuestRoomTypes()) {
    auto detail = std::make_shared<ResidentListRoomDetail>(static_cast<int32_t>(type));
    std::vector<const BuildingConfig*> rows;
    if (const auto* typed = _assetsManager->BuildingTypeInfosDic.Find(type))
      for (const auto& row : *typed)
        if (row) rows.push_back(row.get());
    std::sort(rows.begin(), rows.end(), [](const BuildingConfig* a, const BuildingConfig* b) {
      return a->BNumber != b->BNumber ? a->BNumber < b->BNumber : a->Id < b->Id;
    });
    for (const BuildingConfig* row : rows) {
      auto info = std::make_shared<ResidentRoomInfo>();
      info->BuildingConfig = row;
      info->BuildingName = LocalText(row->BName) + (row->BNumber > 0 ? std::to_string(row->BNumber) : "");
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
    for (auto& c : candidates)
      if (c->Id == room.VId) {
        c->RoomType = static_cast<mc::BuildingType>(-1);
        c->RoomId = -1;
      }
  }
  const bool fromNoRoom = candidate->RoomId == -1;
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
  candidates.erase(std::find(candidates.begin(), candidates.end(), candidate));
  return false;
}

bool SolicitingManager::AutoSetResidentVisitor(ResidentListData& list, bool onlyCheck) {
  RefreshSpecialVisitorInfos();
  if (_specialVisitorInfos.empty() || !Data()) return false;
  std::vector<VisitorInfoPtr> candidates = _specialVisitorInfos;
  std::sort(candidates.begin(), candidates.end(), [this](const VisitorInfoPtr& a, const VisitorInfoPtr& b) {
    const int32_t la = StarLevel(a->RoleType), lb = StarLevel(b->RoleType);
    if (la != lb) return la > lb;
    if (a->RoleType == b->RoleType) return a->Duration > b->Duration;
    return static_cast<int32_t>(a->RoleType) < static_cast<int32_t>(b->RoleType);
  });
  for (auto d = list.RoomDatas.rbegin(); d != list.RoomDatas.rend(); ++d) {
    for (auto& room : (*d)->RoomInfos) {
      if (candidates.empty()) break;
      if (!room->IsUnlock()) continue;
      const int32_t best = StarLevel(candidates.front()->RoleType);
      if (room->HadSet && room->Level >= best) {
        std::erase_if(candidates, [&](const VisitorInfoPtr& c) { return c->Id == room->VId; });
        continue;
      }
      if (SetSuitableVisitorAndReplace(list, candidates, *room, onlyCheck) && onlyCheck) return true;
    }
  }
  if (onlyCheck) return false;
  for (auto& detail : list.RoomDatas) {
    for (auto& room : detail->RoomInfos) {
      if (!room->IsUnlock()) continue;
      auto* guestRoom = dynamic_cast<GuestRoom*>(BuildingManager::I().GetBuilding(room->BId(), false));
      if (!room->HadSet) {
        room->BuildingData->ChargingTimer = 0.0f;
        _saveModel->SaveBuildingData(room->BuildingData, false);
        if (guestRoom) guestRoom->SetInComeProgress();
      }
      RefreshRoomViews(room->BId());
    }
  }
  SaveData();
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
  const bool tip = AutoSetResidentVisitor(list, true);
  if (_mainUI) _mainUI->Invoke(static_cast<int32_t>(MainPanelMsg::RefreshResidentTips), sys::MakeArgs(tip));
}

}  // namespace Marovia
