#include "ui/building/DiyPanel.h"
#include "ui/building/DiyPanelParts.h"

#include <memory>
#include <stdexcept>

#include "data/assets/AssetsManager.h"
#include "common/ads/ADManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/templates/FieldList.h"
#include "framework/scope/ScopeService.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/state/MaroviaManager.h"
#include "online/track/TrackManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/building/BuildOrUpLevelView.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/staff/EmployeeAttributesView.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "common/module/ModuleMessageTypes.h"
#include "common/records/MergeRecords.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/ProfileRecords.h"
#include "ui/hud/counters/DiamondBtn.h"
#include "ui/hud/counters/MoneyBtn.h"
#include "ui/ports/ResidentExecutors.h"

namespace Marovia {

std::any DiyPanel::InvokeReturn(int32_t msgID, const sys::Args& /*args*/) {
  switch (static_cast<DiyUIMsg>(msgID)) {
    // Answered as a handle, as the HUD and the shop answer it: the reward flight reads a handle.
    case DiyUIMsg::GetCoinIcon:
      return moneyBtn ? std::any(TransformRef(moneyBtn->GetGasIconTween())) : std::any();
    case DiyUIMsg::GetDiamondIcon:
      return diamondBtn ? std::any(TransformRef(diamondBtn->GetGasIconTween())) : std::any();
    default:
      return {};
  }
}

void DiyPanel::Invoke(int32_t msgID, const sys::Args& args) {
  const auto entranceAt = [&](BuildingUpgradeEntrance def) {
    return args.size() > 1 ? sys::ArgAt<BuildingUpgradeEntrance>(args, 1) : def;
  };
  switch (static_cast<DiyUIMsg>(msgID)) {
    case DiyUIMsg::EnterBuild:
      EnterBuild(sys::ArgAt<int32_t>(args, 0), entranceAt(_entrance));
      break;
    case DiyUIMsg::EnterUpgrade:
      EnterUpgrade(sys::ArgAt<int32_t>(args, 0), entranceAt(_entrance));
      break;
    case DiyUIMsg::SelectDIYItem:
      SelectDIYItem(sys::ArgAt<mc::BuildingType>(args, 0), sys::ArgAt<std::string>(args, 1), sys::ArgAt<std::string>(args, 2));
      break;
    case DiyUIMsg::RefreshDIYItem:
      RefreshDIYItem(sys::ArgAt<int32_t>(args, 0), sys::ArgAt<bool>(args, 1));
      break;
    case DiyUIMsg::DIYItemDesShow:
      DIYItemDesShow(sys::ArgAt<std::string>(args, 0), sys::ArgAt<int32_t>(args, 1));
      break;
    case DiyUIMsg::EnterDIY:
      EnterDIY(sys::ArgAt<int32_t>(args, 0));
      break;
    case DiyUIMsg::RefreshDIYBuildingInfo:
      if (_upgradeBuilding) RefreshUpgradeInfo();
      break;
    case DiyUIMsg::SetUnlockBuild:
      if (_diyMode == DIYMode::Build && _buildOrUpLevelView && !_buildOrUpLevelView->IsCanBuy()) {
        if (auto* track = Service<TrackManager>(ThisScope)) track->UnlockBuild(sys::ArgAt<std::string>(args, 0));
      }
      break;
    case DiyUIMsg::CoverClick:
      OnBackBtnClick();
      break;
    case DiyUIMsg::CoinConAnima:
      if (BuildOrUpLevelView* view = _buildOrUpLevelView.Get()) {
        if (_diyMode == DIYMode::Build) view->RefreshBuildInfo(_bId, _entrance);
        if (_diyMode == DIYMode::Upgrade) view->UpdateCoinNumColor(_bId, _entrance, _upgradeBuilding);
      }
      break;
    case DiyUIMsg::HideCoinOrDiamond:
      HideRightObj(false);
      break;
    case DiyUIMsg::ShowCoinOrDiamond:
      HideRightObj(true);
      break;
    case DiyUIMsg::HideRightObj:
      HideRightObj(sys::ArgAt<bool>(args, 0));
      break;
    case DiyUIMsg::ResidentVisitor:
      if (_upgradeBuilding) {
        if (auto* residents = Service<ResidentUIExecutor>(ThisScope)) residents->Show(sys::MakeArgs(_upgradeBuilding->Data));
      }
      break;
    case DiyUIMsg::ResidentPanelOnClose:
      UpgradeBuildingFocus(sys::ArgAt<bool>(args, 0), nullptr);
      // The resident guide points at the panel's close button next.
      if (auto* tutorial = Service<TutorialManager>(ThisScope)) {
        engine::Button* back = backBtn.Get();
        tutorial->ResidentVisitor6(TutorialManager::Rect(back ? back->GetComponent<engine::RectTransform>() : nullptr));
      }
      break;
    case DiyUIMsg::TutDiyStep10:
      if (auto* tutorial = Service<TutorialManager>(ThisScope)) tutorial->DIYStep10(BackUpGradeBtn);
      break;
    case DiyUIMsg::RefreshAutomation:
      if (_upgradeBuilding) SetActive(autoTagTips.Get(), _upgradeBuilding->AutomateState());
      Marovia::EmployeeAttributesView::RefreshInPanel(*this);
      break;
    case DiyUIMsg::RefreshMergeTagTip:
      RefreshMergeTagTipTran();
      break;
    case DiyUIMsg::ShowBuildingAttributesView:
      BuildingAttributesClick(sys::ArgAt<BuildingAttributes>(args, 0));
      break;
    case DiyUIMsg::BackBtnRefreshByMission:
      BackBtnRefreshByMission();
      break;
    case DiyUIMsg::UnlockEmployee:
    case DiyUIMsg::UpgradeEmployee:
      OpenEmployee(sys::ArgAt<int32_t>(args, 0));
      break;
    case DiyUIMsg::SetSailHideDiyPanel:
      SetSailHideDiyPanel(args.empty() ? std::function<void()>() : sys::ArgAt<std::function<void()>>(args, 0));
      break;
    default:
      break;
  }
}

}  // namespace Marovia
