/*
 * Moves the HUD through a voyage: departure, arrival at the wharf, the settlement, and the app
 * losing or regaining focus in between. The handlers drive singletons such as MaroviaManager
 * directly and look up scoped managers and pop-ups with Find; a null from Find usually costs one
 * step, not the whole handler. Game state is changed before the views that show it are refreshed,
 * and old panels are hidden before a new pop-up is shown.
 */
#include "ui/hud/MainPanel.h"
#include "framework/scope/Send.h"
#include "store/shop/AllNotEnoughPanelMsg.h"
#include "store/shop/ShopPanelMsg.h"
#include "ui/hud/MainPanelFind.h"
#include "events/EventBtnControl.h"

#include "ui/hud/common/CutSenceExecutor.h"
#include "common/time/TimeSystem.h"
#include "data/assets/AssetsManager.h"
#include "data/profile/UserManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "facilities/core/BuildingManager.h"
#include "game/popup/AutoPopLayerManger.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/VisitorManager.h"
#include "voyage/ports/PortCollectionManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "game/floor/FloorManager.h"
#include "game/ship/MaroviaShipCtrl.h"
#include "store/shop/AllNotEnoughUIExecutor.h"
#include "store/shop/ShopPanelUIExecutor.h"
#include "ui/hud/counters/ExpView.h"
#include "ui/hud/counters/FuelOilBtn.h"
#include "ui/hud/sail/BeginSailView.h"
#include "ui/hud/voyage/ShippingProgressView.h"
#include "ui/hud/voyage/SpeedUpBtn.h"
#include "voyage/ShipAndWharfManager.h"
#include "ui/voyage/SailingPopUpExecutor.h"
#include "ui/voyage/SettlementUIExecutor.h"
#include "ui/voyage/AssuresUIExecutor.h"
#include "ui/voyage/PortExecutor.h"
#include "activities/carousel/MainPanelManager.h"
#include "common/audio/AudioManager.h"
#include "voyage/stamina/StaminaManager.h"
#include "voyage/sailing/SailingManager.h"
#include "online/notification/NotificationManager.h"
#include "data/services/IAnalytics.h"
#include "voyage/ports/PortBuildingManager.h"

namespace Marovia {

// Without a SailingManager the ship counts as in port, so OnApplicationFocus shows no banner about
// a voyage to continue.
bool MainPanel::AtPort() const {
  auto* sailing = Find<SailingManager>();
  return sailing ? sailing->IsAtPort() : true;
}
// PrepareSail runs before the sail view and the speed button refresh, so both draw the state it
// leaves behind.
void MainPanel::HandleBeginSail() {
  FloorManager::ChangeOutside(true);
  FloorManager::ResetFloorCameraPos();
  ShowUpAndDownUI(true);
  MaroviaManager::I().PrepareSail();
  if (BeginSailView* sail = beginSailView.Get()) sail->Refresh();
  if (SpeedUpBtn* speed = speedUpBtn.Get()) speed->RefreshSpeeding();
  if (auto* banner = Find<SailingPopUpExecutor>()) banner->Show({std::string("Main_text_start")});
  auto* save = Save();
  if (auto* track = IAnalytics::In(ThisScope); track && save && save->SailingSaveData)
    track->PortEF(static_cast<int32_t>(save->SailingSaveData->EndPort));
}

void MainPanel::ReachTheWharf() {
  if (MaroviaShipCtrl* ship = ShipAndWharfManager::I().ShipCtrl.Get()) ship->LastStairPrepareToExit();
  ShowUpAndDownUI(false);
  HideAllPanel();
  if (auto* curtain = Find<CutSenceExecutor>())
    curtain->Show({sys::Action<>([] {
      // Passengers whose stay is over leave while the curtain covers the ship.
      ShipAndWharfManager::I().RemoveTimeoutVisitor(true);
      // Unloads after the removal, so assets that nothing but the departed visitors used can go
      // too. Both steps hang on the curtain: with no CutSenceExecutor neither runs.
      engine::Resources::UnloadUnusedAssets();
    })});
  engine::PlayerPrefs::Save();
  if (auto* banner = Find<SailingPopUpExecutor>()) banner->Show({std::string("Main_text_end")});
  if (MaroviaShipCtrl* ship = ShipAndWharfManager::I().ShipCtrl.Get()) ship->SetPortCamera(FloorManager::OutsideFloorId);
  MaroviaManager::I().HandleBGM();
  if (ShippingProgressView* view = shippingProgressView.Get()) view->Refresh(false);
  if (EventBtnControl* events = eventBtnControl.Get()) events->Hide();
}

// The wharf mark is set before RefreshSpeeding, so the button is redrawn with the mark in place.
// HideAllPanel has to precede the settlement's Show, or it would run with that pop-up already up.
void MainPanel::ShowSettlement() {
  HideAllPanel();
  MaroviaManager::I().SetAtWharfMark(true);
  if (SpeedUpBtn* speed = speedUpBtn.Get()) speed->RefreshSpeeding();
  if (auto* settlement = Find<SettlementUIExecutor>()) settlement->Show({});
  RefreshCapacityUI();
  ShowAllUI(true);
}
void MainPanel::OnBeginSailBtnClick() {
  auto* save = Save();
  auto* sailing = Find<SailingManager>();
  auto* voyage = save ? save->SailingSaveData.get() : nullptr;
  if (!voyage) return;
  // With at most two unlocked ports the player is not asked for a destination. With 2 ports and
  // EndPort None a random one is set, and the next test, which reads EndPort again, then leads to
  // AssuresUIExecutor; with 3 ports and None the port panel opens instead.
  if (voyage->UnLockPortDic.Count() <= 2 && voyage->EndPort == PortType::None && sailing) sailing->SetRandomEndPort();
  if (voyage->EndPort != PortType::None) {
    if (auto* assures = Find<AssuresUIExecutor>()) assures->Show({});
  } else if (auto* port = Find<PortExecutor>()) {
    port->Show({});
  }
}

void MainPanel::OnFuelOilBtnBtnClick() {
  if (auto* shop = Find<ShopPanelUIExecutor>()) shop->Show({static_cast<int32_t>(MaroviaCommon::GoodsType::Oil)});
}
void MainPanel::OnApplicationFocus(bool hasFocus) {
  if (auto* entries = Find<MainPanelManager>()) entries->SyncSaveData();
  // The first focus call, whichever way it goes, does nothing beyond SyncSaveData, so a start of
  // the app is not treated as a return from the background.
  if (_firstFocus) {
    _firstFocus = false;
    return;
  }
  auto* save = Save();
  auto* stamina = Find<StaminaManager>();
  if (hasFocus) {
    if (save && save->IsManualOperationComplete() && !AtPort())
      if (auto* banner = Find<SailingPopUpExecutor>()) banner->Show({std::string("Main_text_continue")});
    if (auto* user = Find<UserManager>()) user->CalcOfflineTime(false);
    AudioManager::PauseBGM(false);
    MaroviaManager::I().HandleBGM();
    PopOfflineList();
    if (stamina) stamina->CalcOfflineStamina();
    engine::Resources::UnloadUnusedAssets();
  } else {
    if (stamina) {
      stamina->ResetTimer();
      stamina->RecallNoti();
    }
    AudioManager::PauseBGM(true);
    if (auto* notifications = Find<NotificationManager>()) notifications->OfflineRevenueNoti();
  }
  // A new day for the shop adverts: their counters started again.
  if (save && save->ShopADTimeStamp(Vosk::DateTimeEx(TimeSystem::GetLocalTime()))) {
    // Sits after the focus branch, so the stamp is checked on losing focus as well as on regaining
    // it, and both panels get the message.
    Send(Find<ShopPanelUIExecutor>(), ShopPanelMsg::UpdateADCount);
    Send(Find<AllNotEnoughUIExecutor>(), AllNotEnoughPanelMsg::UpdateADCount);
  }
}

void MainPanel::PopOfflineList() {
  auto* user = ThisScope ? ThisScope->Get<UserManager>(true) : nullptr;
  if (!user || !user->UserData || !user->UserData->ExitGameDate) return;
  // Measured before SetExitGameDate, which would otherwise replace the date the span is counted
  // from. An absence of exactly MinOfflineSeconds still shows nothing and leaves the old date in
  // place.
  const double away = (TimeSystem::GetLocalTime() - user->UserData->ExitGameDate->DateTime()).TotalSeconds();
  if (away <= UserManager::MinOfflineSeconds) return;
  user->SetExitGameDate();
  AutoPopLayerManger::I().PopOfflineList();
}

}  // namespace Marovia
