/*
 * Lets the rest of the game drive the panel through numbered messages. Invoke unpacks the
 * arguments by position and passes them to the panel's own methods, while InvokeReturn answers the
 * two requests for a counter icon. Several messages take effect only in a certain mode or with a
 * building set, so a message that comes at the wrong moment is dropped quietly. Ids without a case
 * are ignored in both methods.
 */
#include "ui/building/DiyPanel.h"
#include "ui/building/DiyPanelParts.h"

#include <memory>
#include <stdexcept>

#include "data/assets/AssetsManager.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "common/ads/ADManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/templates/FieldList.h"
#include "framework/scope/ScopeService.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/state/MaroviaManager.h"
#include "data/services/IAnalytics.h"
#include "data/services/ITutorialGuide.h"
#include "ui/building/BuildOrUpLevelView.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/staff/EmployeeAttributesView.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "common/records/MergeRecords.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/ProfileRecords.h"
#include "ui/hud/counters/DiamondBtn.h"
#include "ui/hud/counters/MoneyBtn.h"
#include "ui/ports/ResidentExecutors.h"

namespace Marovia {

// An empty std::any stands for a missing counter, a missing icon or an unknown message alike, so
// the caller has to test for a value before casting. A filled one holds a Ref to Transform and has
// to be cast to exactly that type.
std::any DiyPanel::InvokeReturn(int32_t msgID, const sys::Args& /*args*/) {
  // The counters' icons are answered as the HUD answers its own: a transform handle, or nothing.
  auto node = [](engine::Transform* t) { return t ? std::any(engine::Ref<engine::Transform>(t)) : std::any(); };
  switch (static_cast<DiyUIMsg>(msgID)) {
    case DiyUIMsg::GetCoinIcon:
      return node(moneyBtn ? moneyBtn->GetGasIconTween() : nullptr);
    case DiyUIMsg::GetDiamondIcon:
      return node(diamondBtn ? diamondBtn->GetGasIconTween() : nullptr);
    default:
      return {};
  }
}

void DiyPanel::Invoke(int32_t msgID, const sys::Args& args) {
  // The entrance is an optional second argument. A message with only the building id keeps the
  // panel's current _entrance; one with two arguments replaces it.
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
      // The upgrade info describes _upgradeBuilding, so without one, as when a new building is
      // being bought, there is nothing to refresh.
      if (_upgradeBuilding) RefreshUpgradeInfo();
      break;
    case DiyUIMsg::SetUnlockBuild:
      // Tracked only while a new building is on offer that cannot be bought yet; the text in the
      // message is passed on as the event's argument.
      if (_diyMode == DIYMode::Build && _buildOrUpLevelView && !_buildOrUpLevelView->IsCanBuy()) {
        if (auto* track = IAnalytics::In(ThisScope)) track->UnlockBuild(sys::ArgAt<std::string>(args, 0));
      }
      break;
    // A tap on the cover counts as a press of the back button, so what it does depends on the mode
    // in the same way.
    case DiyUIMsg::CoverClick:
      OnBackBtnClick();
      break;
    case DiyUIMsg::CoinConAnima:
      // Updates the cost by the same mode rule as RefreshExpAndCoin, but leaves the counters
      // alone.
      if (BuildOrUpLevelView* view = _buildOrUpLevelView.Get()) {
        if (_diyMode == DIYMode::Build) view->RefreshBuildInfo(_bId, _entrance);
        if (_diyMode == DIYMode::Upgrade) view->UpdateCoinNumColor(_bId, _entrance, _upgradeBuilding);
      }
      break;
    case DiyUIMsg::HideCoinOrDiamond:
      // False moves the column away and true brings it back, as in the two messages below.
      HideRightObj(false);
      break;
    case DiyUIMsg::ShowCoinOrDiamond:
      HideRightObj(true);
      break;
    case DiyUIMsg::HideRightObj:
      HideRightObj(sys::ArgAt<bool>(args, 0));
      break;
    case DiyUIMsg::ResidentVisitor:
      // The resident panel is given the building's data, so it opens only with a building set.
      if (_upgradeBuilding) {
        if (auto* residents = Service<ResidentUIExecutor>(ThisScope)) residents->Show(sys::MakeArgs(_upgradeBuilding->Data));
      }
      break;
    case DiyUIMsg::ResidentPanelOnClose:
      UpgradeBuildingFocus(sys::ArgAt<bool>(args, 0), nullptr);
      // The resident guide points at the panel's close button next.
      if (auto* tutorial = ITutorialGuide::In(ThisScope)) {
        engine::Button* back = backBtn.Get();
        // Without a back button the guide is still told, but with a null rect.
        tutorial->ResidentVisitor6(ITutorialGuide::Rect(back ? back->GetComponent<engine::RectTransform>() : nullptr));
      }
      break;
    case DiyUIMsg::TutDiyStep10:
      if (auto* tutorial = ITutorialGuide::In(ThisScope)) tutorial->DIYStep10(BackUpGradeBtn);
      break;
    case DiyUIMsg::RefreshAutomation:
      // The tag follows the building's automation state and needs a building; the employee view is
      // refreshed either way.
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
    // Both messages open the same employee window, which is given the building and the employee
    // id. OpenEmployee does nothing without a building.
    case DiyUIMsg::UnlockEmployee:
    case DiyUIMsg::UpgradeEmployee:
      OpenEmployee(sys::ArgAt<int32_t>(args, 0));
      break;
    case DiyUIMsg::SetSailHideDiyPanel:
      // The callback is optional: without arguments an empty function is passed, and
      // SetSailHideDiyPanel tests it before the call.
      SetSailHideDiyPanel(args.empty() ? std::function<void()>() : sys::ArgAt<std::function<void()>>(args, 0));
      break;
    default:
      break;
  }
}

}  // namespace Marovia
