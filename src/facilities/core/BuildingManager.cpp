#include "facilities/core/BuildingManager.h"

#include "data/config/records/BuildingConfigRecords.h"
#include "runtime/core/EnumNames.h"

namespace Marovia {

BuildingManager::~BuildingManager() = default;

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

void BuildingManager::Init(MaroviaBodyCtrl* body, Vosk::ILifeScope* scope, engine::Transform* tmpCon) {
  body_ = body;
  scope_ = scope;
  tmpCon_ = tmpCon;
}

engine::Task<void> BuildingManager::RecoverBuilding(engine::Transform*) { return engine::Task<void>::Completed(); }

engine::Task<void> BuildingManager::RecoverSingleBuilding(const BuildingConfig*, std::shared_ptr<BuildingSaveData>) {
  return engine::Task<void>::Completed();
}

engine::Task<void> BuildingManager::CreateBuilding(BuildingUpgradeEntrance, MaroviaCommon::BuildingType, int32_t, bool) {
  return engine::Task<void>::Completed();
}

void BuildingManager::OnUpdate(float) {}

}  // namespace Marovia
