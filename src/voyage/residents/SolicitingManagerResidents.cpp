// The residents half of the recruiting manager: guest-room residents, staying special visitors,
// the resident panels' data (a room's candidates in SolicitingManagerResidentCards.cpp, the lists
// in SolicitingManagerResidentList.cpp, the offline lists and the end of a resident's stay in
// SolicitingManagerResidentStays.cpp).
#include "voyage/recruit/SolicitingManager.h"
#include "data/services/MainPanelMsg.h"
#include "framework/scope/Send.h"
#include "framework/ui/UIExecutor.h"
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
#include "ui/building/BuildingOptionView.h"
#include "voyage/lobby/LobbyManager.h"
#include "common/bignum/BigNum.h"
#include "voyage/residents/ResidentListData.h"
#include "voyage/recruit/SolicitingDisplay.h"
#include "data/records/VisitorRecords.h"

namespace Marovia {

// ---- texts ----

std::string SolicitingVisitorInfo::RemainingTimeText(bool neverLeaves, int32_t t) {
  // The largest fitting unit is shown alone and rounded down: 7199 gives "1h" and 119 gives "1m".
  // Hours are the top unit, so 90000 gives "25h"; a negative time ends as "0s".
  if (neverLeaves) return "\u221E";
  if (t >= 3600) return sys::Format("{0}h", t / 3600);
  if (t >= 60) return sys::Format("{0}m", t / 60);
  if (t > 0) return sys::Format("{0}s", t);
  return "0s";
}

std::string SolicitingVisitorInfo::RemainingTimeStr() const { return RemainingTimeText(IsResident, RemainingTime); }

int32_t ResidentRoomInfo::BId() const { return BuildingConfig ? BuildingConfig->Id : 0; }
// A missing config counts as level 1, like any type other than the two named here.
int32_t ResidentRoomInfo::RoomLevel() const {
  const B type = BuildingConfig ? BuildingConfig->BType : B::None;
  return type == B::PresidentialSuite ? 3 : type == B::GuestRoomLv2 ? 2 : 1;
}
bool ResidentRoomInfo::IsUnlock() const { return BuildingData && BuildingData->CompleteBuild; }
std::string ResidentRoomInfo::RemainingTimeStr() const {
  return SolicitingVisitorInfo::RemainingTimeText(IsResident, RemainingTime);
}
// Resets what describes the resident. BuildingConfig and BuildingData stay, so BId, RoomLevel and
// IsUnlock answer as before.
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
  // These levels must match ResidentRoomInfo::RoomLevel, which maps the same building types to the
  // same numbers.
  if (roomType == static_cast<int32_t>(B::GuestRoomLv2)) return 2;
  if (roomType == static_cast<int32_t>(B::PresidentialSuite)) return 3;
  return 1;
}

// Null both for an id with no entry and for an entry whose reference is empty, so callers need one
// test.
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
  // The dictionary is keyed by room, so finding a visitor means walking its values.
  for (const auto& [room, id] : data->ResidentVisitorDic)
    if (room != roomId && id == vId) return true;
  return false;
}

void SolicitingManager::RefreshRoomViews(int32_t roomId) {
  if (BuildingOptionView* view = MaroviaManager::I().GetBuildingOptionView(roomId)) view->Refresh();
  // The cast gives null for a missing building and for one that is not a guest room; both are
  // passed over.
  if (auto* room = dynamic_cast<GuestRoom*>(BuildingManager::I().GetBuilding(roomId, true))) room->RefreshResident();
}

// ---- the special-visitor list and the staying list ----

void SolicitingManager::RefreshSpecialVisitorInfos() {
  // Cleared before the checks, so a missing save model leaves an empty list and not an old one.
  // The ids come from the save, which is why visitors who are not aboard are listed too.
  _specialVisitorInfos.clear();
  if (!_saveModel || !_saveModel->VisitorIdSaveData || !_assetsManager) return;
  for (int32_t id : _saveModel->VisitorIdSaveData->AllIds) {
    auto info = LoadInfo(id);
    if (!info || info->ActivityShowMark) continue;
    const auto* row = _assetsManager->BuiltIn()._visitorConfigDic.Find(info->RoleType);
    if (row && *row && (*row)->IsSpecial) _specialVisitorInfos.push_back(info);
  }
}

const std::vector<SolicitingManager::VisitorInfoPtr>& SolicitingManager::SpecialVisitorInfos() {
  // Rebuilt on each call. The caller gets a reference to the member itself, whose contents change
  // with the next rebuild.
  RefreshSpecialVisitorInfos();
  return _specialVisitorInfos;
}

bool SolicitingManager::HadSpecialVisitor() {
  // A filled list answers at once; the records are gone through again only while it is empty.
  if (!_specialVisitorInfos.empty()) return true;
  RefreshSpecialVisitorInfos();
  return !_specialVisitorInfos.empty();
}

// Files the visitor under its current RoomId, once however often it is called. Neither this nor
// RemoveStayVisitor saves; that is left to the caller.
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
  // Looks under the RoomId the record holds now, so it has to run before that field changes. An
  // emptied list stays in the dictionary and counts as 0.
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
  // Must come before RoomId is overwritten below, or the visitor would stay listed under its
  // former key.
  RemoveStayVisitor(info);
  info.IsResident = true;
  info.IsStay = false;
  info.RoomType = bData->Type;
  info.RoomId = bData->Id;
  if (cleanStayTime) {
    // A resident stays three times as long as the time left. With StayTime 600, Duration 200 and a
    // role duration of 300, the 400 left become 1200, then the cap of 3 * 300 makes it 900. A role
    // duration of -1 sets no cap.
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

// Turns a resident back into a staying visitor. ResidentVisitorDic is not touched here: the caller
// has to change the room's entry itself.
void SolicitingManager::CancelResidentVisitor(int32_t vId, bool removeResidentRole, bool cleanStayTime) {
  Visitor* v = VisitorAboard(vId);
  if (!v || !v->Info) return;
  auto& info = *v->Info;
  if (removeResidentRole) {
    // The room is found through the visitor's RoomId, so this has to be done before that is set to
    // -1.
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
    // Reverses the tripling done on moving in: 900 left become 300, 10 become 4, and -10 become
    // -3.
    const int32_t left = info.StayTime - info.Duration;
    // Rounded up, also for a stay already over.
    info.StayTime = left >= 0 ? (left + 2) / 3 : -((-left) / 3);
    info.Duration = 0;
  }
  _saveModel->SaveVisitorInfo(v->Info);
  // RoomId is already -1 here, so the visitor is filed under -1, where SetNewResidentVisitor finds
  // it if it moves in again.
  AddStayVisitor(info);
}

std::vector<int32_t> SolicitingManager::SetResidentVisitor(const std::shared_ptr<BuildingSaveData>& bData,
                                                           const SolicitingVisitorInfo& vInfo) {
  // Holds the ids of the rooms concerned: the target first, then the room the visitor comes from,
  // if it had one.
  std::vector<int32_t> result;
  auto* data = Data();
  if (!data || !bData) return result;
  result.push_back(bData->Id);
  const int32_t v = vInfo.VisitorID;
  const int32_t r = vInfo.RoomId;
  if (_saveModel->TutorialData && !_saveModel->TutorialData->ResidentVisitor) {
    _saveModel->TutorialData->ResidentVisitor = true;
    _saveModel->SaveTutorialData();
    Send(_mainUI, MainPanelMsg::ShowOfflineBtnUI);
  }
  // True means the visitor was no resident before, so its time is converted. A move between rooms
  // keeps StayTime and Duration as they are; otherwise each move would triple the time left again.
  bool cleanStayTime = true;
  if (r != -1 && data->ResidentVisitorDic.ContainsKey(r)) {
    result.push_back(r);
    cleanStayTime = false;
  }
  if (const int32_t* current = data->ResidentVisitorDic.Find(bData->Id)) {
    const int32_t w = *current;
    // The old resident leaves before the new one is written, because this clears the room's
    // ResidentRole and would otherwise wipe the newcomer's.
    if (VisitorAboard(w)) CancelResidentVisitor(w, true, cleanStayTime);
    if (!cleanStayTime) {
      // Two residents swap: the one pushed out takes the room the newcomer leaves. Moving in there
      // also takes it off the staying list that the cancel has just put it on.
      data->ResidentVisitorDic[r] = w;
      if (VisitorAboard(w)) SetNewResidentVisitor(w, RoomData(r, true), false);
    }
    data->ResidentVisitorDic[bData->Id] = v;
  } else {
    if (!cleanStayTime) {
      auto from = RoomData(r, false);
      // A room whose timer is full keeps its ResidentRole after the resident moves out. With a
      // ChargingTime of 60, a timer of 60 keeps it and 59 clears it.
      const bool keepHead = from && from->ChargingTimer >= static_cast<float>(from->Buff().ChargingTime);
      data->ResidentVisitorDic.Remove(r);
      CancelResidentVisitor(v, !keepHead, false);
    }
    data->ResidentVisitorDic.Set(bData->Id, v);
  }
  // The dictionary takes the visitor in any case; its own record and the room's role are written
  // only when it is aboard.
  if (VisitorAboard(v)) SetNewResidentVisitor(v, bData, cleanStayTime);
  SaveData();
  CheckResidentListBtnTips(false);
  return result;
}

}  // namespace Marovia
