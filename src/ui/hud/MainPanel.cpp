/*
 * Ties the HUD's members to their template names and answers two calls of the panel framework.
 * UpdatePanel lets the base class work on each call and starts FirstShow a single time, once the
 * panel has a scope. UpdateText passes a language change on to the widgets that draw their own
 * texts. A widget reference can be empty, so each one is tested before use.
 */
#include "ui/hud/MainPanel.h"
#include "store/offers/entrance/EntranceButtons.h"
#include "store/offers/entrance/GiftCon.h"
#include "ui/hud/MainPanelFind.h"

#include "data/save/MaroviaSaveModel.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UISystem.h"
#include "ui/hud/counters/DiamondBtn.h"
#include "ui/hud/counters/ExpView.h"
#include "ui/hud/counters/FuelOilBtn.h"
#include "ui/hud/counters/MoneyBtn.h"
#include "ui/hud/floor/FloorSelect.h"
#include "ui/hud/sail/BeginSailView.h"
#include "ui/hud/voyage/ShippingProgressView.h"
#include "ui/hud/voyage/SpeedUpBtn.h"
#include "events/EventBtnControl.h"
#include "facilities/core/BuildingManager.h"
#include "ui/hud/activity/DisembarkCon.h"
#include "ui/hud/activity/MissionBtn.h"
#include "progression/missions/TaskCardItem.h"

namespace Marovia {

// The header only forward-declares the widget classes, so constructor and destructor are defined
// here, where the widgets' headers are included.
MainPanel::MainPanel() = default;
MainPanel::~MainPanel() = default;

// The names are plain strings that the compiler cannot compare with the members: a typo, or a
// rename of one side alone, goes unnoticed at build time. Odd spellings such as
// foueStarRoleCollectTips are therefore part of the key and should not be tidied on their own.
ENGINE_COMPONENT_FIELDS(MainPanel, "MainPanel", [](engine::FieldList<MainPanel>& f) {
  // The base panel declares its own fields through this call; without it, this list would hold the
  // HUD's fields alone.
  f.Base(&Vosk::UIPanel::DeclareFields);
  // The order of the links follows neither the header nor the screen layout, so search by name
  // when adding or removing one.
  f.Link("capacityBtn", &MainPanel::capacityBtn);
  f.Link("storeBtn", &MainPanel::storeBtn);
  f.Link("buildEngineerBtn", &MainPanel::buildEngineerBtn);
  f.Link("offlineBtn", &MainPanel::offlineBtn);
  f.Link("offlineTips", &MainPanel::offlineTips);
  f.Link("residentTips", &MainPanel::residentTips);
  f.Link("storeTagTips", &MainPanel::storeTagTips);
  f.Link("skinBtn", &MainPanel::skinBtn);
  f.Link("socialMediaBtn", &MainPanel::socialMediaBtn);
  f.Link("PortBuildBtn", &MainPanel::PortBuildBtn);
  f.Link("buildEngineerAdd", &MainPanel::buildEngineerAdd);
  f.Link("capacityText", &MainPanel::capacityText);
  f.Link("buildEngineerText", &MainPanel::buildEngineerText);
  f.Link("leftCon", &MainPanel::leftCon);
  f.Link("rightCon", &MainPanel::rightCon);
  f.Link("topCon", &MainPanel::topCon);
  f.Link("capacityCon", &MainPanel::capacityCon);
  f.Link("assistBtnsCon", &MainPanel::assistBtnsCon);
  f.Link("feedBackBtn", &MainPanel::feedBackBtn);
  f.Link("beginSailCon", &MainPanel::beginSailCon);
  f.Link("speedUpCon", &MainPanel::speedUpCon);
  f.Link("shippingProgressView", &MainPanel::shippingProgressView);
  f.Link("speedUpBtn", &MainPanel::speedUpBtn);
  f.Link("expView", &MainPanel::expView);
  f.Link("fuelOilBtn", &MainPanel::fuelOilBtn);
  f.Link("moneyBtn", &MainPanel::moneyBtn);
  f.Link("diamondBtn", &MainPanel::diamondBtn);
  f.Link("beginSailView", &MainPanel::beginSailView);
  f.Link("floorSelect", &MainPanel::floorSelect);
  f.Link("diamondImageIcon", &MainPanel::diamondImageIcon);
  f.Link("capacityIcon", &MainPanel::capacityIcon);
  f.Link("capacityPoint", &MainPanel::capacityPoint);
  f.Link("PortBuildBtnTagTips", &MainPanel::PortBuildBtnTagTips);
  f.Link("skinMergeBtn", &MainPanel::skinMergeBtn);
  f.Link("skinMergeBtnText", &MainPanel::skinMergeBtnText);
  f.Link("christmasEntryBtn", &MainPanel::christmasEntryBtn);
  f.Link("PassGiftBtn", &MainPanel::PassGiftBtn);
  f.Link("PassGiftBtnTagTips", &MainPanel::PassGiftBtnTagTips);
  // The offer bar and two of its entrances are linked as their own classes and not as plain
  // objects, because the panel calls their methods, as UpdateText does with savingGiftBtn.
  f.Link("giftCon", &MainPanel::giftCon);
  f.Link("firstGiftBtn", &MainPanel::firstGiftBtn);
  f.Link("savingGiftBtn", &MainPanel::savingGiftBtn);
  f.Link("HalloweenBtn", &MainPanel::HalloweenBtn);
  f.Link("HalloweenBtnTagTips", &MainPanel::HalloweenBtnTagTips);
  f.Link("TimePassCardBtn", &MainPanel::TimePassCardBtn);
  f.Link("TimePassCardBtnTagTips", &MainPanel::TimePassCardBtnTagTips);
  f.Link("residentReplaceBtn", &MainPanel::residentReplaceBtn);
  f.Link("settingBtn", &MainPanel::settingBtn);
  f.Link("modifierBtn", &MainPanel::modifierBtn);
  f.Link("roleCollectBtn", &MainPanel::roleCollectBtn);
  f.Link("roleCollectTip", &MainPanel::roleCollectTip);
  f.Link("foueStarRoleCollectTips", &MainPanel::foueStarRoleCollectTips);
  f.Link("employeeManagementBtn", &MainPanel::employeeManagementBtn);
  f.Link("employeeManagementTips", &MainPanel::employeeManagementTips);
  f.Link("SignDayBtn", &MainPanel::SignDayBtn);
  f.Link("signTips", &MainPanel::signTips);
  f.Link("signDayBtnCon", &MainPanel::signDayBtnCon);
  f.Link("RewardWheelBtn", &MainPanel::RewardWheelBtn);
  f.Link("wheelTips", &MainPanel::wheelTips);
  f.Link("rewardWheelBtnCon", &MainPanel::rewardWheelBtnCon);
  f.Link("guestLotteryBtn", &MainPanel::guestLotteryBtn);
  f.Link("guestLotteryBtnTips", &MainPanel::guestLotteryBtnTips);
  f.Link("guestLotteryBtnCon", &MainPanel::guestLotteryBtnCon);
  f.Link("giftBtnsCon", &MainPanel::giftBtnsCon);
  f.Link("activityBtnsCon", &MainPanel::activityBtnsCon);
  f.Link("activityEntryObj", &MainPanel::activityEntryObj);
  f.Link("eventBtnControl", &MainPanel::eventBtnControl);
  f.Link("missionBtn", &MainPanel::missionBtn);
  f.Link("taskCardItem", &MainPanel::taskCardItem);
  f.Link("disembarkCon", &MainPanel::disembarkCon);
  f.Link("tutSpeedUpRect", &MainPanel::tutSpeedUpRect);
  f.Link("testBtn1", &MainPanel::testBtn1);
  f.Link("testBtn2", &MainPanel::testBtn2);
  f.Link("testBtn3", &MainPanel::testBtn3);
  f.Link("testBtn4", &MainPanel::testBtn4);
  f.Link("testBtn5", &MainPanel::testBtn5);
  // The numbering goes from 5 to 7 in the header too; there is no testBtn6 member to link.
  f.Link("testBtn7", &MainPanel::testBtn7);
});

// Null while the panel has no scope, so a caller has to test the result before using it.
MaroviaSaveModel* MainPanel::Save() const { return ThisScope ? ThisScope->Get<MaroviaSaveModel>(true) : nullptr; }

void MainPanel::UpdatePanel() {
  Vosk::UIPanel::UpdatePanel();
  // Without a scope the call returns before the flag is set, so the first show is put off to a
  // later UpdatePanel and not lost.
  if (firstShown_ || !ThisScope) return;
  // Set before FirstShow and not after it, so that an UpdatePanel reached from inside FirstShow
  // cannot start it a second time.
  firstShown_ = true;
  FirstShow();
}

// Can run before the first show, as it does not look at firstShown_; the work rests on which
// references are linked.
void MainPanel::UpdateText() {
  UIPanel::UpdateText();
  if (ExpView* exp = expView.Get()) exp->OnLanguageChanged();
  if (ShippingProgressView* view = shippingProgressView.Get()) view->OnLanguageChanged();
  if (EventBtnControl* events = eventBtnControl.Get()) events->OnLanguageChanged();
  // The building manager is a singleton and no widget of this panel, so it is reached without a
  // null test, and its texts are renewed along with the HUD's.
  BuildingManager::I().UpdateText();
  // The piggy button is redrawn as a whole here, through the general RefreshUI, where the other
  // widgets get a call meant for language changes.
  if (SavingGiftBtn* piggy = savingGiftBtn.Get()) piggy->RefreshUI();
  if (TaskCardItem* card = taskCardItem.Get()) card->OnLanguageChanged();
}

}  // namespace Marovia
