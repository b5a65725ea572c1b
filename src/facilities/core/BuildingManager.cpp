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
  saveModel_ = scope ? scope->Get<MaroviaSaveModel>(false) : nullptr;
  mainUI_ = scope ? scope->Get<MainUIExecutor>(false) : nullptr;
}

bool BuildingManager::IsBuildEnengineerMax() const {
  return saveModel_ && saveModel_->PropertySaveData &&
         saveModel_->PropertySaveData->BuildEnengineer >= UICommon::MaxBuildEngineerNum;
}

Building* BuildingManager::GetBuilding(MaroviaCommon::BuildingType, int32_t, bool) const { return nullptr; }

void BuildingManager::RefreshEmployeeManagementInfo(bool isOpenUI) {
  if (isOpenUI || !mainUI_) return;
  mainUI_->Invoke(static_cast<int32_t>(MainPanelMsg::RefreshEmployeeManagementTips), sys::MakeArgs(false));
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
