#include "facilities/core/BuildingManager.h"

#include "data/config/records/BuildingConfigRecords.h"
#include "runtime/core/EnumNames.h"

namespace Marovia {

std::string BuildingManager::GetBuildingPrefabName(const BuildingConfig& bConfig) const {
  using B = MaroviaCommon::BuildingType;
  switch (bConfig.BType) {
    case B::PresidentialSuite:
      return bConfig.Flip ? "PresidentialSuiteLeft" : "PresidentialSuiteRight";
    case B::GuestRoomLv2:
      return bConfig.Flip ? "GuestRoomLv2_F" : "GuestRoomLv2_Z";
    case B::GuestRoomLv1:
      return bConfig.Flip ? "GuestRoomLv1_F" : "GuestRoomLv1_Z";
    default:
      return sys::EnumToString(bConfig.BType);
  }
}

}  // namespace Marovia
