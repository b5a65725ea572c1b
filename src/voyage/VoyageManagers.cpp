#include "voyage/VoyageManagers.h"

#include <algorithm>

#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"

namespace Marovia {

void PortCollectionManager::AddPort() {}

void SailingManager::InitSailingData() {
  auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
  if (!save || !save->SailingSaveData || save->SailingSaveData->StartPort != PortType::None) return;
  save->SailingSaveData->StartPort = PortType::Miami;
  save->SaveSailingData();
}

LobbyManager::~LobbyManager() = default;
PortBuildingManager::~PortBuildingManager() = default;
PortCollectionManager::~PortCollectionManager() = default;
SailingManager::~SailingManager() = default;
SettleManager::~SettleManager() = default;
SolicitingManager::~SolicitingManager() = default;
StaminaManager::~StaminaManager() = default;
bool SailingManager::IsAtPort() const {
  auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
  return save && save->SailingSaveData && save->SailingSaveData->IsAtWharf && !save->SailingSaveData->SailMark;
}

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

void PortBuildingManager::PortUpLevel(PortType portType) {
  auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
  if (!save || !save->PortBuildingData) return;
  auto& levels = save->PortBuildingData->PortLevelDic;
  const int32_t* current = levels.Find(portType);
  levels.Set(portType, std::min((current ? *current : 1) + 1, MaxPortLevel));
  save->SavePortBuildingData();
}

}  // namespace Marovia
