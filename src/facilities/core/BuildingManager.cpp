#include "facilities/core/BuildingManager.h"

#include "ui/hud/UICommon.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "framework/scope/ILifeScope.h"
#include "runtime/core/EnumNames.h"
#include "ui/hud/HudExecutors.h"
#include "ui/hud/MainPanelMsg.h"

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

void BuildingManager::Init(MaroviaBodyCtrl*, Vosk::ILifeScope* lifeScope, engine::Transform*) {
  _saveModel = lifeScope ? lifeScope->Get<MaroviaSaveModel>(false) : nullptr;
  _mainUI = lifeScope ? lifeScope->Get<MainUIExecutor>(false) : nullptr;
}

bool BuildingManager::IsBuildEnengineerMax() const {
  return _saveModel && _saveModel->PropertySaveData &&
         _saveModel->PropertySaveData->BuildEnengineer >= UICommon::MaxBuildEngineerNum;
}

Building* BuildingManager::GetBuilding(MaroviaCommon::BuildingType, int32_t, bool) const { return nullptr; }

void BuildingManager::RefreshEmployeeManagementInfo(bool isOpenUI) {
  if (isOpenUI || !_mainUI) return;
  _mainUI->Invoke(static_cast<int32_t>(MainPanelMsg::RefreshEmployeeManagementTips), sys::MakeArgs(false));
}

}  // namespace Marovia
