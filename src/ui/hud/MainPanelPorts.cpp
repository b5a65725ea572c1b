/*
 * Drives the port building button of the HUD: its level gate, its tag, the tutorial step that
 * points at it and the click that opens the invest panel. The unlock level comes from the level
 * table, and the tag is worked out from the port, voyage and property parts of the save, then
 * passed on to PortBuildingExecutor. PortBuildingManager::IsShowTip is shared state: it seeds the
 * tag, the investment scan updates it, and a click clears it before the tag is worked out again.
 * The Christmas entry button is switched here too.
 */
#include "ui/hud/MainPanel.h"
#include "framework/scope/Send.h"
#include "ui/hud/MainPanelFind.h"

#include "data/assets/AssetsManager.h"
#include "data/assets/GeneralTables.h"
#include "data/profile/UserManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "facilities/core/BuildingManager.h"
#include "game/popup/AutoPopLayerManger.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/VisitorManager.h"
#include "ui/ports/PortBuildingPanelMsg.h"
#include "voyage/ports/PortCollectionManager.h"
#include "common/utils/Utils.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/floor/FloorManager.h"
#include "game/ship/MaroviaShipCtrl.h"
#include "ui/hud/counters/DiamondBtn.h"
#include "ui/hud/counters/ExpView.h"
#include "ui/hud/counters/FuelOilBtn.h"
#include "ui/hud/counters/MoneyBtn.h"
#include "ui/hud/floor/FloorSelect.h"
#include "ui/hud/sail/BeginSailView.h"
#include "ui/hud/voyage/ShippingProgressView.h"
#include "ui/hud/voyage/SpeedUpBtn.h"
#include "voyage/ShipAndWharfManager.h"
#include "ui/ports/PortInvestExecutors.h"
#include "ui/ports/PortBuildingExecutor.h"
#include "common/audio/AudioManager.h"
#include "voyage/stamina/StaminaManager.h"
#include "voyage/sailing/SailingManager.h"
#include "ui/hud/activity/DisembarkCon.h"
#include "seasonal/christmas/ChristmasActivityManager.h"
#include "data/services/ITutorialGuide.h"
#include "voyage/ports/PortBuildingManager.h"

namespace Marovia {

// Takes the first row flagged PortUPUnlock in the dictionary's iteration order, which decides the
// result if several rows carry the flag. With no flagged row it returns 0, and a gate of 0 holds
// back no level from 0 upwards.
int32_t MainPanel::PortBuildUnlockLv(const sys::Dictionary<int32_t, std::shared_ptr<const MaroviaLvInfo>>& rows) {
  for (const auto& [lv, row] : rows) {
    if (row && row->PortUPUnlock) return row->Level;
  }
  return 0;
}
int32_t MainPanel::PortUnlockLv() const {
  auto* assets = Find<AssetsManager>();
  return assets ? PortBuildUnlockLv(assets->GetMaroviaLvInfos()) : 0;
}

void MainPanel::RefreshPortBuildBtn(bool isShow) {
  auto* save = Save();
  if (!PortBuildBtn || !save) return;
  // Both conditions must hold: with an unlock level of 8, a player at level 7 sees no button even
  // when isShow is true.
  PortBuildBtn->SetActive(save->GetLv() >= PortUnlockLv() && isShow);
}

void MainPanel::ShowChristmasEntryBtn() {
  auto* christmas = Find<ChristmasActivityManager>();
  if (christmasEntryBtn) christmasEntryBtn->SetActive(christmas && christmas->ShowEntry());
}

void MainPanel::ShowPortBuildBtnTagTipsUI() {
  auto* save = Save();
  auto* manager = Find<PortBuildingManager>();
  auto* assets = Find<AssetsManager>();
  const auto* ports = save ? save->PortBuildingData.get() : nullptr;
  const auto* voyage = save ? save->SailingSaveData.get() : nullptr;
  const auto* property = save ? save->PropertySaveData.get() : nullptr;
  // Starting from the remembered flag keeps an earlier tag up without a new reason. A true value
  // also makes the reward and building loops below stop at their first pass.
  bool show = manager && manager->IsShowTip;
  if (ports && voyage && property) {
    // An investment ready to start or to collect.
    for (const auto& [port, invest] : ports->PortInvestTime) {
      if (!invest || !voyage->UnLockPortDic.ContainsKey(port)) continue;
      // An investment with IsBeginCD set withdraws the tag and the shared flag, but the scan goes
      // on, so a later port can raise both again.
      if (invest->IsBeginCD) {
        show = false;
        if (manager) manager->IsShowTip = false;
        continue;
      }
      const auto* rows = assets ? assets->General().PortInvestComfigs.Find(port) : nullptr;
      // Only the first row's amount counts, and equality is enough: if it is 50, an Invest of 50
      // passes and 49 does not.
      const bool affordable = rows && *rows && !(*rows)->Infos.empty() && property->Invest >= (*rows)->Infos[0].InvestmentAmount;
      if (affordable || invest->IsReceive) {
        show = true;
        if (manager) manager->IsShowTip = true;
        break;
      }
    }
    // A building reward to claim.
    for (const auto& [port, rewards] : ports->UnLockPortRawardDic) {
      if (show) break;
      for (const auto& reward : rewards)
        if (reward && reward->RawardState == UnLockPortRawardState::Claimable) show = true;
    }
    // A port building the coins pay for; ports at their last row are skipped.
    for (const auto& [port, level] : ports->PortLevelDic) {
      if (show) break;
      if (!voyage->UnLockPortDic.ContainsKey(port)) continue;
      const PortData* data = assets ? assets->GetPortData(port) : nullptr;
      // Levels count from 1 and rows from 0. With five rows, level 5 reads row 4, while level 6
      // gives row 5 and level 0 gives row -1, both skipped by the range check below.
      const int32_t row = level - 1;
      if (!data || row < 0 || row >= static_cast<int32_t>(data->Infos.size())) continue;
      if (property->Coin >= BigNum(data->Infos[static_cast<size_t>(row)].ConsumptionNum)) show = true;
    }
  }
  if (PortBuildBtnTagTips) PortBuildBtnTagTips->SetActive(show);
  Send(Find<PortBuildingExecutor>(), PortBuildingPanelMsg::ShowPortBuildBtnTagTips, show);
}

void MainPanel::SetPortBuildingPos() {
  auto* save = Save();
  auto* tutorial = ITutorialGuide::In(ThisScope);
  if (!save || !tutorial || !PortBuildBtn) return;
  // Ends here once the save marks this tutorial step as done. A save without TutorialData counts
  // as not done and goes on to the level check.
  if (save->TutorialData && save->TutorialData->PortInvest) return;
  if (save->GetLv() < PortUnlockLv()) return;
  tutorial->StartPortInvest(engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(PortBuildBtn->transform())));
}

void MainPanel::PortBuildBtnClick() {
  // The flag must be cleared before the refresh, which would otherwise start from true and keep
  // the old tag up.
  if (auto* manager = Find<PortBuildingManager>()) manager->IsShowTip = false;
  ShowPortBuildBtnTagTipsUI();
  ShowAllUI(false);
  if (auto* invest = Find<PortInvestUIExecutor>()) invest->Show({});
}

}  // namespace Marovia
