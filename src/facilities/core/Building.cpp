#include "facilities/core/Building.h"

#include "data/records/BuildingRecords.h"
#include "game/scope/MaroviaLifetimeScope.h"

namespace Marovia {

Building::Building() = default;
Building::~Building() = default;

std::type_index Building::LifeScopeType() const { return typeid(MaroviaLifetimeScope); }

void Building::SetSaveData(std::shared_ptr<BuildingSaveData> saveData, std::function<void()> initJPSCb) {
  Data = std::move(saveData);
  if (initJPSCb) initJPSCb();
}

}  // namespace Marovia
