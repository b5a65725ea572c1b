/*
 * Checks and carries out the purchase of a new building. A click in Build mode has to pass the
 * price check and then the check for an idle engineer; only then does BuyBuilding take the coins,
 * wait for the placement and either refund or close the panel. A failed check leads to a pop-up
 * instead, and no coins are spent. _clickBuy is set before the purchase starts and blocks further
 * clicks while it waits.
 */
#include "ui/building/DiyPanel.h"
#include "framework/scope/Send.h"
#include "store/shop/AllNotEnoughPanelMsg.h"
#include "ui/building/DiyPanelParts.h"


#include <memory>
#include <stdexcept>

#include "engine/ui/Button.h"
#include "data/assets/AssetsManager.h"
#include "common/ads/ADManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Tweens.h"
#include "framework/scope/ScopeService.h"
#include "game/floor/FloorManager.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/floor/MaroviaFloor.h"
#include "game/state/MaroviaManager.h"
#include "data/services/IAnalytics.h"
#include "store/shop/AllNotEnoughUIExecutor.h"
#include "data/services/ITutorialGuide.h"
#include "ui/building/BuildOrUpLevelView.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/building/DIYDesItem.h"
#include "ui/staff/EmployeeAttributesView.h"
#include "ui/staff/EmployeeInfoExecutor.h"
#include "ui/building/BuyEngineerUIExecutor.h"
#include "ui/building/BuildSpeedUpUIExecutor.h"
#include "ui/building/MergeAttributesView.h"
#include "common/records/MergeRecords.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/ProfileRecords.h"
#include "ui/hud/counters/DiamondBtn.h"
#include "ui/hud/counters/MergeUnlockKeyBtn.h"
#include "ui/hud/counters/MoneyBtn.h"

namespace Marovia {

// Answers whether the coins cover the cost, and on a shortage also opens the pop-up, so it is more
// than a plain test. Having exactly the cost is enough. With 320 coins and a cost of 500, the
// pop-up is given the missing 180.
bool DiyPanel::CanPay(const BigNum& cost) {
  auto* save = Service<MaroviaSaveModel>(ThisScope);
  const BigNum coins = save ? save->GetCoin() : BigNum();
  if (coins >= cost) return true;
  // Despite the method's name, false moves the right column away and true brings it back.
  HideRightObj(false);
  if (auto* shortage = Service<AllNotEnoughUIExecutor>(ThisScope)) {
    shortage->Show(sys::MakeArgs(mc::GoodsType::coin, cost - coins));
    // The column comes back when the pop-up closes.
    engine::Ref<DiyPanel> self(this);
    Send(shortage, AllNotEnoughPanelMsg::TweenAction, std::function<void()>([self] {
      if (DiyPanel* p = self.Get()) p->HideRightObj(true);
    }));
  }
  return false;
}

void DiyPanel::OnBuildBtnClick() {
  if (_clickBuy) return;
  if (_diyMode == DIYMode::Upgrade) {
    OnUpgradeBtnClick();
    return;
  }
  // Upgrades were passed on above, so from here only a new building is bought; the decoration
  // modes ignore the button.
  if (_diyMode != DIYMode::Build) return;
  const BuildingConfig* config = BuildingManager::I().GetBuildingInfo(_bId);
  // BuyBuilding reads LvInfos.front() without a check of its own, so an empty list has to stop
  // here.
  if (!config || config->LvInfos.empty()) {
    engine::Debug::LogError("DiyPanel: no table row for building " + std::to_string(_bId));
    return;
  }
  const BigNum cost(config->LvInfos.front().CoinCost);
  if (!CanPay(cost)) {
    if (auto* track = IAnalytics::In(ThisScope)) track->UnlockBuild("build");
    return;
  }
  if (!BuildingManager::I().HadIdleBuildEngineer()) {
    HandleOtherBuildSpeedUp();
    return;
  }
  CachePreviewBuilding();
  // Set before the task starts, because a failed purchase clears it inside BuyBuilding. Setting it
  // afterwards could overwrite that and leave the button dead.
  _clickBuy = true;
  (void)tasks_.Run(BuyBuilding(config, cost));
}

// The cost is taken by value, so it lives in the coroutine and is still valid for the refund after
// the wait.
engine::Task<void> DiyPanel::BuyBuilding(const BuildingConfig* config, BigNum cost) {
  auto* save = Service<MaroviaSaveModel>(ThisScope);
  if (save) save->ReduceCoin(cost);
  // Copied before the wait, since _bId belongs to the panel and may name another building by the
  // time the result is logged.
  const int32_t bId = _bId;
  const int32_t paid = config->LvInfos.front().CoinCost;
  if (auto* track = IAnalytics::In(ThisScope)) {
    track->ResUse(mc::PropertyType::Coin, mc::UsePropertyType::Building, paid, bId, 1);
  }
  const bool created = co_await BuildingManager::I().CreateBuilding(_entrance, config->BType, config->Id, false);
  if (!created) {
    // Nothing was placed, so nothing is owned for the coins: they go back.
    engine::Debug::LogError("DiyPanel: building " + std::to_string(bId) + " could not be placed; the coins are returned");
    if (save) save->AddCoin(cost, mc::AddPropertyType::None, true, "");
    _clickBuy = false;
    co_return;
  }
  if (auto* tutorial = ITutorialGuide::In(ThisScope)) tutorial->BuildRestaurantStep5();
  MaroviaManager::I().ShowDiyCover(false);
  // The box and the decoration button slide back out before the panel goes.
  if (sequence && sequence->IsActive()) {
    engine::Ref<DiyPanel> self(this);
    // The close is hooked to the end of the rewind, and the hook is set before the tween is played
    // back. The _open test covers a panel that was closed by other means in the meantime, which
    // must not be hidden a second time.
    sequence->OnRewind([self] {
      if (DiyPanel* p = self.Get(); p && p->_open) p->HideDiyPanel();
    });
    sequence->PlayBackwards();
    co_return;
  }
  HideDiyPanel();
}

// Called when no engineer is free. With the engineer count at its maximum, the view moves to a
// building in progress, the speed-up pop-up opens for it and the panel takes a back step, which in
// Build mode closes it. Below the maximum, the offer to buy an engineer appears and the panel
// stays open.
void DiyPanel::HandleOtherBuildSpeedUp() {
  auto& buildings = BuildingManager::I();
  if (buildings.IsBuildEnengineerMax()) {
    if (Building* busy = buildings.FindEngineerWorkingBuilding()) {
      if (BuildingOptionView* view = MaroviaManager::I().GetBuildingOptionView(busy->bId)) view->Focus(nullptr);
      if (auto* speedUp = Service<BuildSpeedUpUIExecutor>(ThisScope)) speedUp->Show(sys::MakeArgs(engine::Ref<Building>(busy)));
    }
    OnBackBtnClick();
    return;
  }
  if (auto* buy = Service<BuyEngineerUIExecutor>(ThisScope)) buy->Show(sys::MakeArgs(false));
}

void DiyPanel::OpenEmployee(int32_t employeeId) {
  if (!_upgradeBuilding) return;
  if (auto* staff = Service<EmployeeInfoExecutor>(ThisScope)) staff->Show(sys::MakeArgs(_upgradeBuilding, employeeId));
}

// Clearing the pointer makes repeated calls harmless: the build click hands the preview over, and
// a later back step finds nothing left to return.
void DiyPanel::CachePreviewBuilding() {
  if (!_previewBuilding) return;
  BuildingManager::I().CacheBuildingObj(_previewBuilding, _bId);
  _previewBuilding = nullptr;
}

}  // namespace Marovia
