/*
 * Finds the resident of a guest room and builds the cards from which a new one is chosen. Both
 * lookups start from ResidentVisitorDic, which maps a room id to a visitor id. GetResidentList
 * refreshes the special visitors, makes a card for each one with enough stars for the room,
 * compares it with the current resident, and finally sorts the cards for display. Cards of
 * visitors living in other rooms are locked, and CheckVisitorCanCheckIn decides whether a swap
 * with them is possible.
 */
#include "voyage/recruit/SolicitingManager.h"
#include "voyage/residents/SolicitingResidentsParts.h"
#include <algorithm>
#include <climits>
#include <map>

#include "data/assets/AssetsManager.h"
#include "data/config/records/RoleConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/kinds/GuestRoom.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/VisitorManager.h"
#include "people/visitors/Visitor.h"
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
    // This lookup can change the map and save, so do not call it while iterating over
    // ResidentVisitorDic.
    data->ResidentVisitorDic.Remove(roomId);
    SaveData();
    return {false, -1, nullptr};
  }
  return {true, id, info};
}

std::tuple<bool, int32_t, mc::RoleType, bool> SolicitingManager::IsShowGuestRoomResidentHead(
    const BuildingSaveData& roomData) {
  auto [had, id, info] = IsRoomHadSetResidentVisitor(roomData.Id);
  // The last value is true when no current resident was found. If the room still has a
  // ResidentRole, its head is shown as a former resident's, with -1 as the visitor id.
  return {roomData.ResidentRole != mc::RoleType::None || had, id, roomData.ResidentRole, !had};
}

// ---- candidate cards of one room ----

bool SolicitingManager::CheckVisitorCanCheckIn(const SolicitingVisitorInfo* vInfo, int32_t bId,
                                               int32_t buildingType) {
  if (!vInfo) return true;
  const auto* data = Data();
  // A room without an entry in the map has no resident to swap out, so the star level is not
  // checked.
  if (!data || !data->ResidentVisitorDic.ContainsKey(bId)) return true;
  return vInfo->Level >= QueryRoomLowestVisitorLevel(buildingType);
}

std::vector<SolicitingManager::CardPtr> SolicitingManager::GetResidentList(int32_t roomType, int32_t roomId) {
  _residentList.clear();
  RefreshSpecialVisitorInfos();
  auto* data = Data();
  if (_specialVisitorInfos.empty() || !data) return _residentList;
  int32_t c = -1;
  // -1 stands for no resident to compare with. Star levels from 0 up then count as higher and get
  // the comparison result 2.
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
    // The current resident is filtered too: below the least level he gets no card, and current
    // stays null.
    if (lv < least) continue;
    auto card = std::make_shared<SolicitingVisitorInfo>(s->Id, s->RoleType);
    // 2 is better than the resident, 1 equal, 0 lower. Against a 2-star resident, visitors of 3, 2
    // and 1 stars get 2, 1 and 0.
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
    // The configuration row's Duration marks a permanent resident with -1. The visitor's own
    // Duration is a different value, subtracted from StayTime: 10 and 4 leave 6.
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
  // When every card belongs to a resident of another room, a card with id -1 and no role is added.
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
    // The stable sort keeps cards of equal star level in the order of the special-visitor list.
    std::stable_sort(bucket.begin(), bucket.end(), [](const CardPtr& a, const CardPtr& b) { return a->Level > b->Level; });
    sorted.insert(sorted.end(), bucket.begin(), bucket.end());
  }
  _residentList = std::move(sorted);
  return _residentList;
}

}  // namespace Marovia
