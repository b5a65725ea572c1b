#include "voyage/VoyageManagers.h"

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

}  // namespace Marovia
