#include "voyage/VoyageManagers.h"

#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"

namespace Marovia {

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

}  // namespace Marovia
