/*
 * Refreshes the visibility, tips and counter texts of the main panel from the save and the
 * managers. The methods keep no results of their own: they read the current state and write it
 * straight to the objects, so they can be called again after any change. ViewInit and the button
 * setup call many of them at start, and the save's listeners later reach RefreshCoinAndLvUI and
 * OnLevelUp. In many of them a missing save or manager counts as a condition not met, which hides
 * the object.
 */
#include "ui/hud/MainPanel.h"
#include "ui/hud/MainPanelFind.h"

#include "data/assets/GeneralTables.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/BuildingManager.h"
#include "game/popup/AutoPopLayerManger.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/VisitorManager.h"
#include "voyage/ports/PortCollectionManager.h"
#include "common/utils/Utils.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/templates/ComponentFields.h"
#include "game/ship/MaroviaShipCtrl.h"
#include "ui/hud/counters/DiamondBtn.h"
#include "ui/hud/counters/FuelOilBtn.h"
#include "ui/hud/counters/MoneyBtn.h"
#include "ui/hud/voyage/ShippingProgressView.h"
#include "ui/hud/voyage/SpeedUpBtn.h"
#include "voyage/stamina/StaminaManager.h"
#include "voyage/sailing/SailingManager.h"
#include "ui/hud/activity/DisembarkCon.h"
#include "data/assets/AssetsManager.h"
#include "data/records/CollectionRecords.h"
#include "progression/collection/RoleCollectionManager.h"
#include "data/services/IMissions.h"
#include "progression/signin/SignDayManager.h"
#include "progression/wheel/RewardWheelManager.h"
#include "voyage/ports/PortBuildingManager.h"

namespace Marovia {

void MainPanel::ShowLeftCon() {
  auto* save = Save();
  if (leftCon) leftCon->gameObject()->SetActive(save && save->TutorialData && save->TutorialData->MissionReward);
}

// Without a save the button keeps its present state instead of being hidden.
void MainPanel::ShowShipSkinBtn() {
  auto* save = Save();
  if (!skinBtn || !save) return;
  const bool bought = save->MaroviaSkinSaveData && save->MaroviaSkinSaveData->HadBuySkin();
  // The level test is strict, so the button appears from level 10. At level 9 or below it shows
  // only if a skin has been bought.
  skinBtn->SetActive(save->GetLv() > 9 || bought);
}

// Can only switch the button on. Once it is active, the method returns before asking for the guest
// rooms, so hiding it is left to the caller.
void MainPanel::ShowResidentBtn() {
  if (!residentReplaceBtn || residentReplaceBtn->activeSelf()) return;
  residentReplaceBtn->SetActive(!BuildingManager::I().GetAllGuestRooms().empty());
}

void MainPanel::ShowResidentTips(bool show) {
  if (residentTips) residentTips->SetActive(show);
}

void MainPanel::ShowGuestLotteryBtnTips() {
  auto* save = Save();
  if (guestLotteryBtnTips)
    guestLotteryBtnTips->SetActive(save && save->GuestLotterySaveData && save->GuestLotterySaveData->StartFreeCount == 0);
}

// Works in two passes. ShowSystemItemWithoutCon sets each button and hides its container, then
// each container is given the state of its button, so a container ends up visible exactly when its
// button is active. Swapping the passes would leave the containers hidden.
void MainPanel::CanvasUpdateDailyBtn() {
  for (auto item : {MainPanelSystemItem::SignDay, MainPanelSystemItem::RewardWheel, MainPanelSystemItem::GuestLottery})
    ShowSystemItemWithoutCon(item);
  if (rewardWheelBtnCon && RewardWheelBtn) rewardWheelBtnCon->SetActive(RewardWheelBtn->activeSelf());
  if (signDayBtnCon && SignDayBtn) signDayBtnCon->SetActive(SignDayBtn->activeSelf());
  if (guestLotteryBtnCon && guestLotteryBtn) guestLotteryBtnCon->SetActive(guestLotteryBtn->activeSelf());
  auto* wheel = Find<RewardWheelManager>();
  auto* sign = Find<SignDayManager>();
  if (wheelTips) wheelTips->SetActive(wheel && wheel->IsNeedAutoPopUI());
  if (signTips) signTips->SetActive(sign && sign->IsNeedAutoPopUI());
}

void MainPanel::ShowSystemItemWithoutCon(MainPanelSystemItem item) {
  switch (item) {
    case MainPanelSystemItem::SignDay: {
      auto* sign = Find<SignDayManager>();
      if (SignDayBtn) SignDayBtn->SetActive(sign && sign->IsArriveLimitLv());
      if (signDayBtnCon) signDayBtnCon->SetActive(false);
      break;
    }
    case MainPanelSystemItem::RewardWheel: {
      auto* wheel = Find<RewardWheelManager>();
      if (RewardWheelBtn) RewardWheelBtn->SetActive(wheel && wheel->IsArriveLimitLv());
      if (rewardWheelBtnCon) rewardWheelBtnCon->SetActive(false);
      break;
    }
    // The lottery compares the player's level with the general table here, while the other two
    // items ask their managers. Reaching the opening level is enough.
    case MainPanelSystemItem::GuestLottery: {
      auto* save = Save();
      auto* assets = Find<AssetsManager>();
      if (guestLotteryBtn) guestLotteryBtn->SetActive(save && assets && save->GetLv() >= assets->General().GuestLotteryOpenLv);
      if (guestLotteryBtnCon) guestLotteryBtnCon->SetActive(false);
      break;
    }
    case MainPanelSystemItem::None: break;
  }
}

void MainPanel::RefreshCollectTip(bool allowRedTip) {
  auto* roles = Find<RoleCollectionManager>();
  auto* missions = IMissions::In(ThisScope);
  // The two tips exclude each other and the four-star one wins. It ignores allowRedTip, which can
  // only hold back the ordinary tip.
  if (roles && roles->GetFourStarRoleTipState()) {
    if (roleCollectTip) roleCollectTip->SetActive(false);
    if (foueStarRoleCollectTips) foueStarRoleCollectTips->SetActive(true);
    return;
  }
  if (foueStarRoleCollectTips) foueStarRoleCollectTips->SetActive(false);
  if (roleCollectTip) roleCollectTip->SetActive(allowRedTip && missions && missions->CanShowRedTips());
}

void MainPanel::ShowSocialMediaBtn() {
  if (socialMediaBtn) socialMediaBtn->SetActive(false);
}

void MainPanel::ShowAssistBtnsCon(bool show) {
  auto* save = Save();
  const bool done = save && save->TutorialData && save->TutorialData->ManualOperation;
  if (assistBtnsCon) assistBtnsCon->gameObject()->SetActive(show && done);
}

void MainPanel::RefreshCapacityUI() {
  if (!capacityText) return;
  // The text reads as visitors over capacity, so 120 visitors with room for 300 give "120/300".
  const int32_t onBoard = static_cast<int32_t>(VisitorManager::I().AllVisitors.Count());
  capacityText->SetText(std::to_string(onBoard) + "/" + std::to_string(MaroviaManager::I().GetTotalCapacity()));
}

void MainPanel::RefreshBuildEngineerText() {
  auto* save = Save();
  auto& buildings = BuildingManager::I();
  const int32_t owned = save && save->PropertySaveData ? save->PropertySaveData->BuildEnengineer : 0;
  const bool atMax = buildings.IsBuildEnengineerMax();
  if (buildEngineerText) {
    // Shows busy engineers over owned ones: with 1 at work out of 3 the text is "1/3". A missing
    // save gives 0 owned.
    buildEngineerText->SetText(std::to_string(buildings.BusyBuildEngineer) + "/" + std::to_string(owned));
    auto* rect = buildEngineerText->rectTransform();
    auto pos = rect->anchoredPosition();
    // Only x changes; y is written back as read. The text sits further right at the maximum, when
    // the add mark is hidden.
    pos.x = atMax ? 22.2f : -3.6f;
    rect->SetAnchoredPosition(pos);
  }
  if (buildEngineerAdd) buildEngineerAdd->SetActive(!atMax);
}

void MainPanel::ShowOfflineBtn() {
  auto* save = Save();
  if (offlineBtn) offlineBtn->SetActive(save && save->CanCalcOfflineTime());
}

void MainPanel::RefreshOfflineTips() {
  auto* sailing = Find<SailingManager>();
  if (offlineTips) offlineTips->SetActive(sailing && sailing->HaveOfflineRevenue());
}

void MainPanel::RefreshStoreTagTips() {
  auto* save = Save();
  if (storeTagTips) storeTagTips->SetActive(save && save->CanWatchadEmpCerFree());
}

// The property type is ignored: a change of any kind other than Add refreshes both the coin and
// the diamond counter.
void MainPanel::RefreshCoinAndLvUI(MaroviaCommon::PropertyType, MaroviaCommon::PropertyChange change) {
  // Additions are shown by the counters' own animations.
  if (change == MaroviaCommon::PropertyChange::Add) return;
  if (MoneyBtn* coins = moneyBtn.Get()) coins->RefreshUI(MaroviaCommon::PropertyChange::None, false);
  if (DiamondBtn* diamonds = diamondBtn.Get()) diamonds->RefreshUI(MaroviaCommon::PropertyChange::None, false);
}

// The new level is not used, because ShowShipSkinBtn reads it from the save. The save must
// therefore already hold that level when this runs.
void MainPanel::OnLevelUp(int32_t) {
  ShowShipSkinBtn();
  ShowSocialMediaBtn();
}

}  // namespace Marovia
