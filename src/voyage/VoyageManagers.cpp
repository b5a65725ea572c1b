#include "voyage/VoyageManagers.h"

#include "data/assets/AssetsManager.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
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

std::shared_ptr<LobbyMgrSaveData> LobbyManager::GetLobbyMgrSaveData(int32_t floorId) const {
  auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
  if (!save || !save->LobbyMgrListData) return nullptr;
  const auto* data = save->LobbyMgrListData->LobbyMgrDic.Find(floorId);
  return data ? *data : nullptr;
}

bool LobbyManager::IsLobbyMgrMaxLv(const LobbyMgrSaveData& data) const {
  auto* assets = ThisScope() ? ThisScope()->Get<AssetsManager>(false) : nullptr;
  const auto* row = assets ? assets->LobbyManagerConfigDic.Find(data.FloorId) : nullptr;
  if (!row || !*row) return true;
  return data.Lv >= (*row)->MaxLv();
}

}  // namespace Marovia
