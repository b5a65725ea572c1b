/*
 * Sends the player from a mission's go button to the place where that mission is done. The two
 * public functions pick a branch from the config row's type, and the file-local helpers above them
 * do the steps they share: focusing a building, showing a panel, showing a hint, opening the
 * upgrade view and finding a locked area. Missing rows, services or views end a branch quietly.
 * The order of closing the caller and showing the target differs by branch, and some branches
 * leave the caller open.
 */
#include "progression/missions/MissionGo.h"

#include <string>

#include "common/enums/GameEnums.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/GeneralTables.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/config/records/MissionConfigRecords.h"
#include "engine/core/Ref.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/floor/MaroviaFloor.h"
#include "game/state/MaroviaManager.h"
#include "online/assetpack/RemoteAssetPackMgr.h"
#include "online/settings/QuestionnaireUIExecutor.h"
#include "online/settings/SettingPanelExecutor.h"
#include "progression/collection/IllustratedPanelUIExecutor.h"
#include "progression/missions/MissionItemInfo.h"
#include "progression/signin/SignDayPanelExecutor.h"
#include "progression/wheel/RewardWheelPanelUIExecutor.h"
#include "store/shop/ShopPanelUIExecutor.h"
#include "ui/building/BuildSpeedUpUIExecutor.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/building/BuyEngineerUIExecutor.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/deck/LockAreaView.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/common/GPDownloadUIExecutor.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/ToastUIExecutor.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using Vosk::Send;
using Vosk::Service;

namespace {

// A building without an option view is skipped, so callers need not check for one first.
void MissionGoFocus(int32_t bId) {
  if (BuildingOptionView* view = MaroviaManager::I().GetBuildingOptionView(bId)) view->Focus(nullptr);
}

// Looks the executor up in the scope by its type, so one helper serves every panel here; if the
// scope has none, nothing is shown.
template <class E>
void MissionGoShow(Vosk::ILifeScope* scope, const sys::Args& args = {}) {
  if (auto* executor = Service<E>(scope)) executor->Show(args);
}

void MissionGoToast(Vosk::ILifeScope* scope, const char* key) {
  MissionGoShow<ToastUIExecutor>(scope, sys::MakeArgs(HudText::Get(key)));
}

// The task card passes an empty function, and calling an empty std::function would throw, so each
// close in this file that is made directly goes through this check.
void MissionGoClose(const std::function<void()>& close) {
  if (close) close();
}

// Shows the building panel first and then tells it which building to upgrade; the message goes to
// the same executor that was just shown. The entrance value marks the visit as coming from a
// mission.
void MissionGoOpenUpgrade(Vosk::ILifeScope* scope, int32_t bId) {
  auto* diy = Service<DiyUIExecutor>(scope);
  if (!diy) return;
  diy->Show({});
  Send(diy, DiyUIMsg::EnterUpgrade, bId, BuildingUpgradeEntrance::Mission);
}

// Reaches a locked area in steps: area id to its table row, row to floor, floor to the area's lock
// view. Any missing step returns before the close, so the calling panel stays open when there is
// nothing to focus.
void MissionGoArea(Vosk::ILifeScope* scope, int32_t areaId, const std::function<void()>& close) {
  auto* assets = Service<AssetsManager>(scope);
  if (!assets) return;
  const auto* found = assets->General()._BuildingUnlockingInfos.Find(areaId);
  const BuildingUnlockingInfo* area = found ? found->get() : nullptr;
  if (!area) return;
  // An area on a floor whose assets are not downloaded yet leads to the download pop-up instead,
  // and the caller is not closed. Without a pack manager the floor is treated as present.
  auto* packs = Service<RemoteAssetPackMgr>(scope);
  if (packs && !packs->IsDownloadByFloorId(area->Floor)) {
    MissionGoShow<GPDownloadUIExecutor>(scope, sys::MakeArgs(packs->QueryAssetDeliveryTypeByFloorId(area->Floor)));
    return;
  }
  MaroviaBodyCtrl* body = MaroviaManager::I().MaroviaBody();
  if (!body) return;
  // Both lookups need two checks: Find may return no entry, and the entry found may hold an empty
  // reference.
  const engine::Ref<MaroviaFloor>* floor = body->GetFloorDic().Find(area->Floor);
  if (!floor || !floor->Get()) return;
  const engine::Ref<LockAreaView>* view = (*floor)->LockAreaViews.Find(areaId);
  if (!view || !view->Get()) return;
  (*view)->Focus(nullptr);
  MissionGoClose(close);
}

}  // namespace

void MissionGoNotStarted(Vosk::ILifeScope* scope, const MissionItemInfo& item, const std::function<void()>& close) {
  const MissionConfig* row = item.MissionConfig;
  if (!row) return;
  BuildingManager& buildings = BuildingManager::I();
  // Several types below act on an existing building. If it is not built, they return without
  // closing the panel, so the click has no effect.
  const bool built = buildings.GetBuilding(row->BId, false) != nullptr;
  switch (row->Type) {
    case MissionType::Build:
      // The close function is handed on rather than called here, so the build jump decides whether
      // and when it runs.
      buildings.StartBuildJump(row->BId, close, BuildingUpgradeEntrance::Mission);
      return;
    case MissionType::Turntable:
      MissionGoClose(close);
      MissionGoShow<RewardWheelPanelUIExecutor>(scope);
      return;
    case MissionType::SignIn:
      MissionGoClose(close);
      MissionGoShow<SignDayPanelExecutor>(scope);
      return;
    case MissionType::UnlockEmployee:
    case MissionType::EmployeeLevel:
      if (!built) return;
      MissionGoOpenUpgrade(scope, row->BId);
      // The helper returns nothing and may have stopped early, so the executor is fetched again.
      // The employee message must follow the upgrade message, as it picks an employee within the
      // building just opened.
      if (auto* diy = Service<DiyUIExecutor>(scope)) Send(diy, DiyUIMsg::UnlockEmployee, row->EId);
      MissionGoClose(close);
      return;
    case MissionType::BuildingCollectCoin:
      if (!built) return;
      MissionGoFocus(row->BId);
      MissionGoClose(close);
      return;
    case MissionType::OpenIllustrated:
      MissionGoShow<IllustratedPanelUIExecutor>(scope);
      MissionGoClose(close);
      return;
    case MissionType::UnlockArea:
      MissionGoArea(scope, row->AreaId, close);
      return;
    case MissionType::WatchVideo:
      MissionGoShow<ShopPanelUIExecutor>(scope, sys::MakeArgs(static_cast<int32_t>(mc::GoodsType::coin)));
      MissionGoClose(close);
      return;
    // Three outcomes depend on the engineers. With one idle, the building is focused and its
    // upgrade opened. With none idle and the number at its maximum, the speed-up pop-up is offered
    // for a building an engineer is working on, which may differ from the mission's own. With none
    // idle but room for more, buying an engineer is offered.
    case MissionType::BuildUpgrade:
      if (!built) return;
      if (buildings.HadIdleBuildEngineer()) {
        MissionGoFocus(row->BId);
        MissionGoOpenUpgrade(scope, row->BId);
      } else if (buildings.IsBuildEnengineerMax()) {
        MissionGoFocus(row->BId);
        if (Building* busy = buildings.FindEngineerWorkingBuilding())
          MissionGoShow<BuildSpeedUpUIExecutor>(scope, sys::MakeArgs(engine::Ref<Building>(busy), true));
      } else {
        MissionGoShow<BuyEngineerUIExecutor>(scope, sys::MakeArgs(false));
      }
      MissionGoClose(close);
      return;
    case MissionType::SailCount:
      MissionGoToast(scope, "Task_des_sail");
      MissionGoClose(close);
      return;
    case MissionType::FindGoods:
      MissionGoToast(scope, "Task_des_seek");
      MissionGoClose(close);
      return;
    case MissionType::DailyTaskCount:
      MissionGoToast(scope, "Task_des_task");  // the panel stays open
      return;
    case MissionType::RecruitmentCumulativeStar:
      MissionGoToast(scope, "Task_des_starrating");
      MissionGoClose(close);
      return;
    case MissionType::PortInvestCount:
      MissionGoClose(close);
      // This goes to the main panel as a message, since the port investment view is opened by that
      // executor and not by one of its own.
      Send(Service<MainUIExecutor>(scope), MainPanelMsg::ShowPortInvest);
      return;
    case MissionType::Login:
      MissionGoClose(close);
      MissionGoShow<SettingPanelExecutor>(scope);
      return;
    case MissionType::Questionnaire:
      MissionGoClose(close);
      MissionGoShow<QuestionnaireUIExecutor>(scope);
      return;
  }
}

void MissionGoUnderWay(Vosk::ILifeScope* scope, const MissionItemInfo& item, const std::function<void()>& close) {
  const MissionConfig* row = item.MissionConfig;
  if (!row) return;
  // Only builds and upgrades have a running time to shorten; for other types the button does
  // nothing while under way.
  if (row->Type != MissionType::Build && row->Type != MissionType::BuildUpgrade) return;
  // The second argument is true for a build and false for an upgrade, so the two cases look the
  // building up differently; keep it tied to the type.
  Building* building = BuildingManager::I().GetBuilding(row->BId, row->Type == MissionType::Build);
  if (!building) return;
  MissionGoFocus(row->BId);
  MissionGoShow<BuildSpeedUpUIExecutor>(scope, sys::MakeArgs(engine::Ref<Building>(building)));
  MissionGoClose(close);
}

}  // namespace Marovia
