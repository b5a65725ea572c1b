/*
 * Answers questions about unlocked roles, staying visitors and residents from the recruiting save
 * data, and edits that data. Each method that needs the save model asks the scope for it anew and
 * falls back to false, zero, no visitor or no action when it or its record is absent. A room can
 * hold a list of staying visitor ids but just one resident id. Edits are saved within the same
 * call.
 */
#include "voyage/VoyageManagers.h"

#include <algorithm>

#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModel.h"

namespace Marovia {

LobbyManager::~LobbyManager() = default;
SolicitingManager::~SolicitingManager() = default;
bool SolicitingManager::IsRoleUnlocked(MaroviaCommon::RoleType roleType) const {
  auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
  if (!save || !save->SolicitingSaveData) return false;
  const auto& roles = save->SolicitingSaveData->UnlockRoleTypes;
  return std::find(roles.begin(), roles.end(), roleType) != roles.end();
}

void SolicitingManager::AddStayVisitor(const VisitorInfo& info) {
  auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
  if (!save || !save->SolicitingSaveData) return;
  auto& dic = save->SolicitingSaveData->StayVisitorDic;
  // A room's first visitor needs an empty list in the map before the search below can run on it.
  if (!dic.ContainsKey(info.RoomId)) dic.Add(info.RoomId, {});
  auto& ids = dic[info.RoomId];
  // An id already in the list is not added again, so GetStayVisitorCount, which returns the list's
  // size, does not count it twice.
  if (std::find(ids.begin(), ids.end(), info.Id) == ids.end()) ids.push_back(info.Id);
  save->SaveSolicitingData();
}

std::tuple<bool, int32_t, std::shared_ptr<VisitorInfo>> SolicitingManager::IsRoomHadSetResidentVisitor(int32_t roomId) {
  auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
  if (!save || !save->SolicitingSaveData) return {false, -1, nullptr};
  auto& dic = save->SolicitingSaveData->ResidentVisitorDic;
  const int32_t* vId = dic.Find(roomId);
  if (!vId) return {false, -1, nullptr};
  const int32_t id = *vId;
  auto info = save->LoadVisitorInfo(id);
  // A resident id whose visitor cannot be loaded is removed and the removal saved, so the next
  // call already stops at the lookup.
  if (!info) {
    dic.Remove(roomId);
    save->SaveSolicitingData();
    return {false, -1, nullptr};
  }
  return {true, id, info};
}

int32_t SolicitingManager::GetStayVisitorCount(int32_t bId) const {
  auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
  if (!save || !save->SolicitingSaveData) return 0;
  const auto* ids = save->SolicitingSaveData->StayVisitorDic.Find(bId);
  return ids ? static_cast<int32_t>(ids->size()) : 0;
}

void LobbyManager::HandleOldUserData() {
  auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
  if (!save || !save->LobbyMgrListData || save->LobbyMgrListData->IsHandleOldUserData) return;
  save->LobbyMgrListData->IsHandleOldUserData = true;
  save->SaveLobbyMgrListData();
}

}  // namespace Marovia
