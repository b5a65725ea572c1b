// The residents half of the recruiting manager: guest-room residents, staying special visitors,
// the resident panels' data, the HUD hint and the end of a resident's stay.
#include <algorithm>
#include <climits>
#include <map>

#include "common/i18n/I18n.h"
#include "data/abtest/ABTestManager.h"
#include "data/assets/AssetsManager.h"
#include "data/records/BuildingRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/kinds/GuestRoom.h"
#include "game/state/MaroviaManager.h"
#include "people/VisitorManager.h"
#include "people/visitors/Visitor.h"
#include "runtime/text/Formatter.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/hud/HudExecutors.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/UICommon.h"
#include "voyage/lobby/LobbyManager.h"
#include "voyage/recruit/SolicitingManager.h"

namespace Marovia {

namespace {
using B = mc::BuildingType;

std::string LocalText(const std::string& key) {
  return StagioSDK::I18n::Instance().GetTextOrNull(key).value_or(key);
}
}  // namespace

// ---- texts ----

std::string SolicitingVisitorInfo::RemainingTimeText(bool neverLeaves, int32_t t) {
  if (neverLeaves) return "\u221E";
  if (t >= 3600) return sys::Format("{0}h", t / 3600);
  if (t >= 60) return sys::Format("{0}m", t / 60);
  if (t > 0) return sys::Format("{0}s", t);
  return "0s";
}

std::string SolicitingVisitorInfo::RemainingTimeStr() const { return RemainingTimeText(IsResident, RemainingTime); }

int32_t ResidentRoomInfo::BId() const { return BuildingConfig ? BuildingConfig->Id : 0; }
int32_t ResidentRoomInfo::RoomLevel() const {
  const B type = BuildingConfig ? BuildingConfig->BType : B::None;
  return type == B::PresidentialSuite ? 3 : type == B::GuestRoomLv2 ? 2 : 1;
}
bool ResidentRoomInfo::IsUnlock() const { return BuildingData && BuildingData->CompleteBuild; }
std::string ResidentRoomInfo::RemainingTimeStr() const {
  return SolicitingVisitorInfo::RemainingTimeText(IsResident, RemainingTime);
}
void ResidentRoomInfo::Clear() {
  HadSet = false;
  VId = 0;
  IsResident = false;
  Level = 0;
  RoleType = mc::RoleType::None;
  RemainingTime = 0;
  InCome = BigNum::Zero;
  InComeTime.clear();
  IsBetter = false;
}

ResidentListRoomDetail::ResidentListRoomDetail(int32_t roomType) : RoomType(roomType) {
  Name = roomType == static_cast<int32_t>(B::GuestRoomLv2)        ? "Bname_102"
         : roomType == static_cast<int32_t>(B::PresidentialSuite) ? "Bname_103"
                                                                   : "Bname_101";
}

// ---- helpers ----

int32_t SolicitingManager::QueryRoomLowestVisitorLevel(int32_t roomType) {
  if (roomType == static_cast<int32_t>(B::GuestRoomLv2)) return 2;
  if (roomType == static_cast<int32_t>(B::PresidentialSuite)) return 3;
  return 1;
}

Visitor* SolicitingManager::VisitorAboard(int32_t vId) const {
  const auto* v = VisitorManager::I().AllVisitors.Find(vId);
  return v && *v ? v->Get() : nullptr;
}

// The live visitor's record is the one being saved; the file is read only for a visitor that is
// not aboard.
SolicitingManager::VisitorInfoPtr SolicitingManager::LoadInfo(int32_t vId) const {
  if (Visitor* v = VisitorAboard(vId); v && v->Info) return v->Info;
  return _saveModel ? _saveModel->LoadVisitorInfo(vId) : nullptr;
}

std::shared_ptr<BuildingSaveData> SolicitingManager::RoomData(int32_t roomId, bool ignoreBuilding) const {
  Building* room = BuildingManager::I().GetBuilding(roomId, ignoreBuilding);
  return room ? room->Data : nullptr;
}

bool SolicitingManager::IsResidentOfOtherRoom(int32_t vId, int32_t roomId) const {
  const auto* data = Data();
  if (!data) return false;
  for (const auto& [room, id] : data->ResidentVisitorDic)
    if (room != roomId && id == vId) return true;
  return false;
}

void SolicitingManager::RefreshRoomViews(int32_t roomId) {
  if (BuildingOptionView* view = MaroviaManager::I().GetBuildingOptionView(roomId)) view->Refresh();
  if (auto* room = dynamic_cast<GuestRoom*>(BuildingManager::I().GetBuilding(roomId, true))) room->RefreshResident();
}

// ---- the special-visitor list and the staying list ----

void SolicitingManager::RefreshSpecialVisitorInfos() {
  _specialVisitorInfos.clear();
  if (!_saveModel || !_saveModel->VisitorIdSaveData || !_assetsManager) return;
  for (int32_t id : _saveModel->VisitorIdSaveData->AllIds) {
    auto info = LoadInfo(id);
    if (!info || info->ActivityShowMark) continue;
    const auto* row = _assetsManager->_visitorConfigDic.Find(info->RoleType);
    if (row && *row && (*row)->IsSpecial) _specialVisitorInfos.push_back(info);
  }
}

const std::vector<SolicitingManager::VisitorInfoPtr>& SolicitingManager::SpecialVisitorInfos() {
  RefreshSpecialVisitorInfos();
  return _specialVisitorInfos;
}

bool SolicitingManager::HadSpecialVisitor() {
  if (!_specialVisitorInfos.empty()) return true;
  RefreshSpecialVisitorInfos();
  return !_specialVisitorInfos.empty();
}

void SolicitingManager::AddStayVisitor(const VisitorInfo& vInfo) {
  auto* data = Data();
  if (!data) return;
  if (!data->StayVisitorDic.ContainsKey(vInfo.RoomId)) data->StayVisitorDic.Set(vInfo.RoomId, {});
  auto& ids = data->StayVisitorDic[vInfo.RoomId];
  if (std::find(ids.begin(), ids.end(), vInfo.Id) == ids.end()) ids.push_back(vInfo.Id);
}

void SolicitingManager::RemoveStayVisitor(const VisitorInfo& vInfo) {
  auto* data = Data();
  if (!data) return;
  if (auto* ids = data->StayVisitorDic.Find(vInfo.RoomId)) std::erase(*ids, vInfo.Id);
}

int32_t SolicitingManager::GetStayVisitorCount(int32_t bId) const {
  const auto* data = Data();
  if (!data) return 0;
  const auto* ids = data->StayVisitorDic.Find(bId);
  return ids ? static_cast<int32_t>(ids->size()) : 0;
}

// ---- moving in and out ----

void SolicitingManager::SetNewResidentVisitor(int32_t vId, const std::shared_ptr<BuildingSaveData>& bData,
                                              bool cleanStayTime) {
  Visitor* v = VisitorAboard(vId);
  if (!v || !v->Info || !bData) return;
  auto& info = *v->Info;
  RemoveStayVisitor(info);
  info.IsResident = true;
  info.IsStay = false;
  info.RoomType = bData->Type;
  info.RoomId = bData->Id;
  if (cleanStayTime) {
    int32_t stay = 3 * (info.StayTime - info.Duration);
    const int32_t roleDuration = _assetsManager->GetVisitorConfig(info.RoleType).Duration;
    if (roleDuration > 0) stay = std::min(stay, 3 * roleDuration);
    info.StayTime = stay;
    info.Duration = 0;
  }
  _saveModel->SaveVisitorInfo(v->Info);
  bData->ResidentRole = info.RoleType;
  _saveModel->SaveBuildingData(bData, false);
}

void SolicitingManager::CancelResidentVisitor(int32_t vId, bool removeResidentRole, bool cleanStayTime) {
  Visitor* v = VisitorAboard(vId);
  if (!v || !v->Info) return;
  auto& info = *v->Info;
  if (removeResidentRole) {
    if (auto room = RoomData(info.RoomId, true)) {
      room->ResidentRole = mc::RoleType::None;
      _saveModel->SaveBuildingData(room, false);
    }
  }
  info.IsResident = false;
  info.RoomType = static_cast<mc::BuildingType>(-1);
  info.RoomId = -1;
  info.IsStay = _assetsManager->GetVisitorConfig(info.RoleType).IsSpecial;
  if (cleanStayTime) {
    const int32_t left = info.StayTime - info.Duration;
    // Rounded up, also for a stay already over.
    info.StayTime = left >= 0 ? (left + 2) / 3 : -((-left) / 3);
    info.Duration = 0;
  }
  _saveModel->SaveVisitorInfo(v->Info);
  AddStayVisitor(info);
}

std::vector<int32_t> SolicitingManager::SetResidentVisitor(const std::shared_ptr<BuildingSaveData>& bData,
                                                           const SolicitingVisitorInfo& vInfo) {
  std::vector<int32_t> result;
  auto* data = Data();
  if (!data || !bData) return result;
  result.push_back(bData->Id);
  const int32_t v = vInfo.VisitorID;
  const int32_t r = vInfo.RoomId;
  if (_saveModel->TutorialData && !_saveModel->TutorialData->ResidentVisitor) {
    _saveModel->TutorialData->ResidentVisitor = true;
    _saveModel->SaveTutorialData();
    if (_mainUI) _mainUI->Invoke(static_cast<int32_t>(MainPanelMsg::ShowOfflineBtnUI), {});
  }
  bool cleanStayTime = true;
  if (r != -1 && data->ResidentVisitorDic.ContainsKey(r)) {
    result.push_back(r);
    cleanStayTime = false;
  }
  if (const int32_t* current = data->ResidentVisitorDic.Find(bData->Id)) {
    const int32_t w = *current;
    if (VisitorAboard(w)) CancelResidentVisitor(w, true, cleanStayTime);
    if (!cleanStayTime) {
      data->ResidentVisitorDic[r] = w;
      if (VisitorAboard(w)) SetNewResidentVisitor(w, RoomData(r, true), false);
    }
    data->ResidentVisitorDic[bData->Id] = v;
  } else {
    if (!cleanStayTime) {
      auto from = RoomData(r, false);
      const bool keepHead = from && from->ChargingTimer >= static_cast<float>(from->Buff().ChargingTime);
      data->ResidentVisitorDic.Remove(r);
      CancelResidentVisitor(v, !keepHead, false);
    }
    data->ResidentVisitorDic.Set(bData->Id, v);
  }
  if (VisitorAboard(v)) SetNewResidentVisitor(v, bData, cleanStayTime);
  SaveData();
  CheckResidentListBtnTips(false);
  return result;
}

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
      if (std::find(listedFourStar.begin(), listedFourStar.end(), v->Info->RoleType) != listedFourStar.end()) continue;
      listedFourStar.push_back(v->Info->RoleType);
    }
    auto card = std::make_shared<SolicitingVisitorInfo>(v->Info->Id, v->Info->RoleType);
    card->FillRoomLevel = GuestRoomLevel::None;
    card->RoleIcon = row.RoleIcon;
    card->IsSpecial = true;
    card->Level = lv;
    if (row.Duration == -1) {
      card->RemainingTime = INT32_MAX;
      card->IsResident = true;
    } else {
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
    room->ChargingTimer = static_cast<float>(room->Buff().ChargingTime);
  }
  _saveModel->SaveBuildingData(room, false);
  RefreshRoomViews(r);
}

}  // namespace Marovia
